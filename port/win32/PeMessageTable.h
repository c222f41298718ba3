// Reading a message out of the message-table resource of a PE image held in memory. The image is data
// only: every offset it carries is checked against the image before it is followed, and a malformed
// image gives "not found", never a read outside it.
#pragma once

#include "port/win32/WinTypes.h"

#include <span>
#include <string>

constexpr WORD RT_MESSAGETABLE = 11;

// Whether the bytes begin as a PE image does ("MZ").
bool HasImageSignature(std::span<const BYTE> image);

// Finds message messageId in the language asked (0: neutral, else the user's, the system's, English, or
// the first there is) and gives its text in 8-bit form (Unicode entries narrowed, characters above 0xFF
// as '?'), up to its NUL or the end of its entry. ERROR_SUCCESS, or ERROR_RESOURCE_DATA_NOT_FOUND (no
// readable resource directory), ERROR_RESOURCE_TYPE_NOT_FOUND (no message table),
// ERROR_RESOURCE_NAME_NOT_FOUND, ERROR_RESOURCE_LANG_NOT_FOUND or ERROR_MR_MID_NOT_FOUND.
DWORD FindImageMessage(std::span<const BYTE> image, DWORD messageId, DWORD languageId, std::string& text);

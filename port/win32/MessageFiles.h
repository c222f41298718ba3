// Message modules and FormatMessage. A module is a PE file read as data, never run: LoadLibrary takes the
// file name of the path it is given (after the last '\' or '/') and finds it, without regard to case, in
// $SORVIK_ROOT/messages/. A name that is empty, "." or "..", or holds a control character, finds nothing.
#pragma once

#include "port/win32/WinTypes.h"

#include <cstdarg>

constexpr DWORD DONT_RESOLVE_DLL_REFERENCES = 0x00000001;
constexpr DWORD LOAD_LIBRARY_AS_DATAFILE = 0x00000002;

// Null with ERROR_MOD_NOT_FOUND when there is no such file, ERROR_BAD_EXE_FORMAT when it is not a PE file.
HMODULE LoadLibraryA(LPCSTR fileName);
// The same; every module is loaded as data whatever the flags.
HMODULE LoadLibraryExA(LPCSTR fileName, HANDLE reserved, DWORD flags);
BOOL FreeLibrary(HMODULE module);
// The path of a message module, or of the running program for a null module. A buffer too small gets the
// path cut (NUL-terminated), the result size and ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x00000100;
constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
constexpr DWORD FORMAT_MESSAGE_FROM_HMODULE = 0x00000800;
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;
constexpr DWORD FORMAT_MESSAGE_ARGUMENT_ARRAY = 0x00002000;
constexpr DWORD FORMAT_MESSAGE_MAX_WIDTH_MASK = 0x000000FF;

// Formats message messageId of a module (FORMAT_MESSAGE_FROM_HMODULE, source = the module) and/or of the
// system table (FORMAT_MESSAGE_FROM_SYSTEM: the ERROR_* texts), by the rules of MessageFormat.h.
// The arguments are taken only as an array (FORMAT_MESSAGE_ARGUMENT_ARRAY, the array cast to va_list*),
// and the array ends at its first null entry: an insert past it stays as written. Without the flag the
// inserts stay as written. The result is the number of characters without the NUL, 0 on failure
// (ERROR_INSUFFICIENT_BUFFER when the text and its NUL do not fit in size characters). With
// FORMAT_MESSAGE_ALLOCATE_BUFFER, buffer is an LPSTR* that receives a LocalAlloc block of at least size.
DWORD FormatMessageA(
    DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPSTR buffer, DWORD size, va_list* arguments);
// The same with a counted argument array, for arguments that may be 0 (numbers).
DWORD FormatMessageWithArguments(DWORD flags,
                                 LPCVOID source,
                                 DWORD messageId,
                                 DWORD languageId,
                                 LPSTR buffer,
                                 DWORD size,
                                 const DWORD_PTR* arguments,
                                 DWORD argumentCount);

inline constexpr auto& LoadLibrary = LoadLibraryA;
inline constexpr auto& LoadLibraryEx = LoadLibraryExA;
inline constexpr auto& GetModuleFileName = GetModuleFileNameA;
inline constexpr auto& FormatMessage = FormatMessageA;

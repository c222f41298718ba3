// The notification page's texts: the customer information as the edit control shows it, and the checks
// of the QIRL acknowledge address before it is stored.
#pragma once

#include "port/afx/CString.h"

// The text with a carriage return put before every line feed that does not already follow one (line
// feeds in a row count as following the last character before them that is not a line feed).
CString ToEditLineEnds(const char* text, size_t length);

// The customer information file's text, read through the parameter manager; empty when it is empty,
// missing or cannot be read.
CString LoadCustomerInfo();

// An address that can go into a mail header: at most 254 characters, exactly one '@', no blank and no
// control character. The page's QIRL rule itself takes any non-empty text.
bool IsUsableAckMailAddress(const CString& address);

// The library's registry helpers: named values under one key of the machine part,
// HKEY_LOCAL_MACHINE\SOFTWARE\Orsival\Sorvik NT\Translation (created on the first write).
#pragma once

#include "port/afx/CString.h"
#include "port/translation/TranslationApi.h"
#include "port/win32/WinTypes.h"

inline constexpr const char* TRANSLATION_REGISTRY_KEY = "SOFTWARE\\Orsival\\Sorvik NT\\Translation";

// The DWORD value; 0 when it is absent or not a DWORD.
TRANSLATION_API DWORD RegGetDWORD(LPCTSTR valueName);
// TRUE when the DWORD value is there, with it in *value.
TRANSLATION_API BOOL RegGetSpecDWORD(LPCTSTR valueName, DWORD* value);
// Nonzero when written.
TRANSLATION_API BOOL RegSetDWORD(LPCTSTR valueName, DWORD value);
// TRUE when the string value is there, with it in *value.
TRANSLATION_API BOOL RegGetString(LPCTSTR valueName, CString* value);
TRANSLATION_API BOOL RegSetString(LPCTSTR valueName, LPCTSTR value);

// Numbers of Ambrith's field-name tables.
#pragma once

#include "port/win32/WinTypes.h"

constexpr DWORD TABLE_RESERVED = 0;
constexpr DWORD TABLE_CORRECTABLE = 5;
constexpr DWORD TABLE_UNCORRECTABLE = 6;
constexpr DWORD TABLE_CACHE_ERROR = 7;
constexpr DWORD TABLE_MEMORY_ERROR = 8;
constexpr DWORD TABLE_IO_ERROR = 9;
constexpr DWORD TABLE_SYSTEM_ERROR = 10;
constexpr DWORD TABLE_SYSTEM_INFO = 11;
constexpr DWORD TABLE_PROCESSOR_INFO = 12;

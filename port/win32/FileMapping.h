// Shared memory sections (file mappings backed by the page file). A named section is shared by every
// process of the machine that opens the name, and lives as long as any of them keeps a handle or a view
// of it; the next creation after that starts it anew, zero-filled. Names are compared exactly; a
// "Global\" or "Local\" prefix is dropped. The handles are kernel objects, closed with CloseHandle.
#pragma once

#include "port/win32/SecurityAttributes.h"
#include "port/win32/WinTypes.h"

constexpr DWORD PAGE_READONLY = 0x02;
constexpr DWORD PAGE_READWRITE = 0x04;

constexpr DWORD FILE_MAP_COPY = 0x0001;
constexpr DWORD FILE_MAP_WRITE = 0x0002;
constexpr DWORD FILE_MAP_READ = 0x0004;
constexpr DWORD FILE_MAP_ALL_ACCESS = 0x000F001F;

// file must be INVALID_HANDLE_VALUE (a section of the page file). A new section is private to the
// creator's account unless the attributes carry a descriptor (SecurityDescriptor.h), which it then gets. For a name that exists already the
// existing section is opened as it is and the last error is ERROR_ALREADY_EXISTS (else 0). A size of 0
// is refused for a new section. Null on failure.
HANDLE CreateFileMappingA(HANDLE file,
                          LPSECURITY_ATTRIBUTES attributes,
                          DWORD protect,
                          DWORD maximumSizeHigh,
                          DWORD maximumSizeLow,
                          LPCSTR name);
// Null with ERROR_FILE_NOT_FOUND when no process holds a section of that name.
HANDLE OpenFileMappingA(DWORD desiredAccess, BOOL inheritHandle, LPCSTR name);
// bytes 0 maps from the offset to the end of the section. The view keeps the section alive until
// UnmapViewOfFile, also after its handle is closed.
LPVOID MapViewOfFile(HANDLE mapping, DWORD desiredAccess, DWORD offsetHigh, DWORD offsetLow, size_t bytes);
BOOL UnmapViewOfFile(LPCVOID baseAddress);

inline constexpr auto& CreateFileMapping = CreateFileMappingA;
inline constexpr auto& OpenFileMapping = OpenFileMappingA;

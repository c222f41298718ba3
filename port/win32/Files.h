// File calls over Linux paths: a backslash in a path is taken as a separator. Find-first/next match the
// last part of the pattern (* and ?) without regard to case, as at home; the directory part is taken
// as given. The find handle is a kernel object of its own, closed with FindClose.
#pragma once

#include "port/win32/WinTypes.h"

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATAA = WIN32_FIND_DATAA*;

// INVALID_HANDLE_VALUE with ERROR_FILE_NOT_FOUND when nothing matches, ERROR_PATH_NOT_FOUND when the
// directory is missing. Names too long for cFileName are passed over.
HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
// FALSE with ERROR_NO_MORE_FILES at the end.
BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data);
BOOL FindClose(HANDLE find);

// Copies contents and permission bits; failIfExists gives ERROR_FILE_EXISTS for an existing target.
// The target is written under a temporary name beside it and renamed into place.
BOOL CopyFileA(LPCSTR existingFile, LPCSTR newFile, BOOL failIfExists);

constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x00000001;
constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x00000002;
constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x00000008;

// An existing target gives ERROR_ALREADY_EXISTS unless MOVEFILE_REPLACE_EXISTING; a move to another file
// system copies and deletes when MOVEFILE_COPY_ALLOWED (files only).
BOOL MoveFileExA(LPCSTR existingFile, LPCSTR newFile, DWORD flags);
// MoveFileEx with MOVEFILE_COPY_ALLOWED.
BOOL MoveFileA(LPCSTR existingFile, LPCSTR newFile);
// A directory gives ERROR_ACCESS_DENIED.
BOOL DeleteFileA(LPCSTR fileName);

using WIN32_FIND_DATA = WIN32_FIND_DATAA;
using LPWIN32_FIND_DATA = LPWIN32_FIND_DATAA;
inline constexpr auto& FindFirstFile = FindFirstFileA;
inline constexpr auto& FindNextFile = FindNextFileA;
inline constexpr auto& CopyFile = CopyFileA;
inline constexpr auto& MoveFileEx = MoveFileExA;
inline constexpr auto& MoveFile = MoveFileA;
inline constexpr auto& DeleteFile = DeleteFileA;

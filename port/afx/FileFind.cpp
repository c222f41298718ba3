#include "port/afx/Files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CFileFind, CObject)

namespace {

// FILE_ATTRIBUTE_* of the home platform, as MatchesMask takes them.
constexpr DWORD attributeReadOnly = 0x01;
constexpr DWORD attributeHidden = 0x02;
constexpr DWORD attributeDirectory = 0x10;
constexpr DWORD attributeArchive = 0x20;

char Folded(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Iterative match with one backtrack point per star: linear in practice and never recursive.
bool Match(const char* pattern, const char* name)
{
    const char* starPattern = nullptr;
    const char* starName = nullptr;
    while (*name != '\0') {
        if (*pattern == '*') {
            starPattern = ++pattern;
            starName = name;
        } else if (*pattern == '?' || (*pattern != '\0' && Folded(*pattern) == Folded(*name))) {
            ++pattern;
            ++name;
        } else if (starPattern != nullptr) {
            pattern = starPattern;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

bool LessNoCase(const CString& a, const CString& b)
{
    int order = a.CompareNoCase(b);
    return order != 0 ? order < 0 : a.Compare(b) < 0;
}

}  // namespace

bool WildcardMatchNoCase(const char* pattern, const char* name)
{
    if (pattern == nullptr || name == nullptr)
        return false;
    if (std::strcmp(pattern, "*.*") == 0)
        return true;  // the home form of "every name", dot or not
    return Match(pattern, name);
}

CFileFind::CFileFind() = default;

CFileFind::~CFileFind() = default;

void CFileFind::Close()
{
    found.clear();
    root.Empty();
    next = 0;
}

BOOL CFileFind::FindFile(LPCTSTR name, DWORD)
{
    Close();
    CString pattern(name != nullptr && *name != '\0' ? name : "*.*");
    int slash = std::max(pattern.ReverseFind('/'), pattern.ReverseFind('\\'));
    CString mask = pattern.Mid(slash + 1);
    if (slash >= 0) {
        root = pattern.Left(slash + 1);
    } else {
        char cwd[PATH_MAX];
        if (::getcwd(cwd, sizeof cwd) == nullptr)
            return FALSE;
        root = cwd;
        root += '/';
    }
    std::string directory(static_cast<LPCTSTR>(root));
    std::replace(directory.begin(), directory.end(), '\\', '/');

    DIR* listing = ::opendir(directory.c_str());
    if (listing == nullptr) {
        root.Empty();
        return FALSE;
    }
    int directoryFd = ::dirfd(listing);
    while (dirent* entry = ::readdir(listing)) {
        if (!WildcardMatchNoCase(mask, entry->d_name))
            continue;
        Found match;
        match.name = entry->d_name;
        struct stat info;
        if (::fstatat(directoryFd, entry->d_name, &info, 0) == 0) {
            match.directory = S_ISDIR(info.st_mode);
            match.readOnly = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
            match.length = info.st_size > UINT32_MAX ? UINT32_MAX : static_cast<DWORD>(info.st_size);
            match.written = info.st_mtime;
        } else {
            match.directory = entry->d_type == DT_DIR;
        }
        found.push_back(std::move(match));
    }
    ::closedir(listing);
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return LessNoCase(a.name, b.name); });
    if (found.empty()) {
        root.Empty();
        return FALSE;
    }
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (next >= found.size())
        return FALSE;
    ++next;
    return next < found.size() ? TRUE : FALSE;
}

const CFileFind::Found* CFileFind::Current() const
{
    return next == 0 ? nullptr : &found[next - 1];
}

CString CFileFind::GetFileName() const
{
    const Found* current = Current();
    return current != nullptr ? current->name : CString();
}

CString CFileFind::GetFilePath() const
{
    const Found* current = Current();
    return current != nullptr ? root + current->name : CString();
}

CString CFileFind::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

CString CFileFind::GetRoot() const
{
    return Current() != nullptr ? root : CString();
}

DWORD CFileFind::GetLength() const
{
    const Found* current = Current();
    return current != nullptr ? current->length : 0;
}

BOOL CFileFind::GetLastWriteTime(CTime& time) const
{
    const Found* current = Current();
    if (current == nullptr)
        return FALSE;
    time = CTime(current->written);
    return TRUE;
}

BOOL CFileFind::IsDirectory() const
{
    return MatchesMask(attributeDirectory);
}

BOOL CFileFind::IsDots() const
{
    const Found* current = Current();
    return (current != nullptr && current->directory && (current->name == "." || current->name == "..")) ? TRUE : FALSE;
}

BOOL CFileFind::IsReadOnly() const
{
    return MatchesMask(attributeReadOnly);
}

BOOL CFileFind::IsHidden() const
{
    return MatchesMask(attributeHidden);
}

BOOL CFileFind::IsArchived() const
{
    return MatchesMask(attributeArchive);
}

BOOL CFileFind::MatchesMask(DWORD mask) const
{
    const Found* current = Current();
    if (current == nullptr)
        return FALSE;
    DWORD attributes = current->directory ? attributeDirectory : attributeArchive;
    if (current->readOnly)
        attributes |= attributeReadOnly;
    // Linux hides names that begin with a dot; "." and ".." are not hidden at home.
    bool dots = current->name == "." || current->name == "..";
    if (current->name[0] == '.' && !dots)
        attributes |= attributeHidden;
    return (attributes & mask) != 0 ? TRUE : FALSE;
}

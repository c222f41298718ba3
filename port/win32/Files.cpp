/*
 * Runs directory searches and file copies, moves and deletions through Linux system calls,
 * answering with the home platform's results and last-error numbers. A search reads the whole
 * directory at FindFirstFileA into a FindObject, so FindNextFileA only steps through that sorted
 * snapshot and later changes on disk don't show; FindClose ends it. MoveFileExA tries a rename
 * first and falls back on CopyFileA plus unlink when the target lies on another file system.
 * Failures are read from errno before another call can change it.
 */
#include "port/win32/Files.h"

#include "port/win32/ErrorText.h"
#include "port/win32/KernelObject.h"
#include "port/win32/LastError.h"
#include "port/win32/RegFile.h"
#include "port/win32/WinError.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The entries are filled and sorted before the handle is given out and don't change afterwards;
// from then on only next moves, and only under lock.
class FindObject : public KernelObject {
public:
    std::mutex lock;
    std::vector<WIN32_FIND_DATAA> entries;
    size_t next = 0;
};

std::string HostPath(LPCSTR path)
{
    std::string host = path;
    std::replace(host.begin(), host.end(), '\\', '/');
    return host;
}

BOOL Fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

BOOL FailErrno()
{
    return Fail(Win32ErrorFromErrno(errno));
}

char Fold(char c)
{
    return FoldRegName(std::string_view(&c, 1))[0];
}

// * and ? without regard to case; a star backs up only to the last star, so matching is linear in practice.
bool Matches(std::string_view pattern, std::string_view name)
{
    // This form must also find names without a dot, so it becomes a plain star.
    if (pattern == "*.*")
        pattern = "*";
    // starP is the last star met, starN the place in the name where the text after it is being
    // tried. With *.txt and a.b.txt the first dot matches but b fails against t, so the star takes
    // in one more character at a time until the second dot, from where .txt fits to the end.
    size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over match nothing at all, so log* finds log as well.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

FILETIME ToFileTime(const timespec& t)
{
    // FILETIME counts 100 ns steps from 1601, timespec seconds from 1970; 11644473600 seconds lie
    // between them. One second and 500 ns into 1970 gives 11644473601 * 10000000 + 5 =
    // 116444736010000005.
    const std::uint64_t ticks = (static_cast<std::uint64_t>(t.tv_sec) + 11644473600ull) * 10000000ull +
                                static_cast<std::uint64_t>(t.tv_nsec) / 100;
    return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

WIN32_FIND_DATAA Describe(const std::string& name, const struct stat& st)
{
    WIN32_FIND_DATAA data{};
    data.dwFileAttributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : 0;
    // Read-only means that nobody has a write bit: 0444 gets the attribute, 0644 doesn't.
    if ((st.st_mode & 0222) == 0)
        data.dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
    if (data.dwFileAttributes == 0)
        data.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
    data.ftCreationTime = ToFileTime(st.st_ctim);
    data.ftLastAccessTime = ToFileTime(st.st_atim);
    data.ftLastWriteTime = ToFileTime(st.st_mtim);
    const auto size = static_cast<std::uint64_t>(st.st_size);
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size);
    // Fits with its NUL because FindFirstFileA passes over names of MAX_PATH characters or more.
    std::memcpy(data.cFileName, name.c_str(), name.size() + 1);
    return data;
}

// A search that is found comes back with a reference added, which the caller must release; a live
// handle of another kind loses that reference again and gives null.
FindObject* FindFromHandle(HANDLE find)
{
    KernelObject* object = KernelObject::Reference(find);
    auto* search = dynamic_cast<FindObject*>(object);
    if (search == nullptr && object != nullptr)
        object->Release();
    return search;
}

bool CopyContents(int from, int to)
{
    char chunk[65536];
    while (true) {
        const ssize_t got = read(from, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        for (ssize_t done = 0; done < got;) {
            const ssize_t wrote = write(to, chunk + done, static_cast<size_t>(got - done));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                return false;
            done += wrote;
        }
    }
}

}  // namespace

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data)
{
    if (pattern == nullptr || data == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::string path = HostPath(pattern);
    const size_t slash = path.rfind('/');
    // logs\*.txt searches logs for *.txt, /x* searches the root, and x* the current directory. A
    // path ending in a separator leaves an empty pattern, which matches no name.
    const std::string directory = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string filePattern = slash == std::string::npos ? path : path.substr(slash + 1);
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr) {
        SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : Win32ErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    auto* search = new FindObject;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() >= MAX_PATH || !Matches(filePattern, name))
            continue;
        struct stat st {};
        // A symbolic link is described by its target, and one that leads nowhere as the link
        // itself. An entry deleted since readdir fails both calls and is left out.
        if (fstatat(dirfd(dir), entry->d_name, &st, 0) != 0 &&
            fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        search->entries.push_back(Describe(name, st));
    }
    closedir(dir);
    if (search->entries.empty()) {
        search->Release();
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    // In name order without regard to case, as the home file system gives them.
    std::sort(search->entries.begin(), search->entries.end(), [](const auto& a, const auto& b) {
        return FoldRegName(a.cFileName) < FoldRegName(b.cFileName);
    });
    *data = search->entries[0];
    search->next = 1;
    return search->AsHandle();
}

BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data)
{
    FindObject* search = FindFromHandle(find);
    if (search == nullptr)
        return Fail(ERROR_INVALID_HANDLE);
    BOOL result = FALSE;
    {
        std::lock_guard guard(search->lock);
        if (data == nullptr) {
            SetLastError(ERROR_INVALID_PARAMETER);
        } else if (search->next >= search->entries.size()) {
            SetLastError(ERROR_NO_MORE_FILES);
        } else {
            *data = search->entries[search->next++];
            result = TRUE;
        }
    }
    // Released only after the guard is gone: if FindClose ran meanwhile, this is the last
    // reference and deletes the object together with its mutex.
    search->Release();
    return result;
}

BOOL FindClose(HANDLE find)
{
    FindObject* search = FindFromHandle(find);
    if (search == nullptr)
        return Fail(ERROR_INVALID_HANDLE);
    search->Release();  // the reference just taken
    search->Release();  // the handle's own
    return TRUE;
}

BOOL CopyFileA(LPCSTR existingFile, LPCSTR newFile, BOOL failIfExists)
{
    if (existingFile == nullptr || newFile == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    const std::string source = HostPath(existingFile);
    const std::string target = HostPath(newFile);
    const int from = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return FailErrno();
    struct stat st {};
    if (fstat(from, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(from);
        return Fail(ERROR_ACCESS_DENIED);
    }
    const size_t slash = target.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : target.substr(0, slash);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    // out/a.txt is first written as out/.a.txt. plus six generated characters. Lying in the
    // target's directory keeps it on the same file system, which both link and rename need.
    std::string temporary = directory + "/." + base + ".XXXXXX";
    const int to = mkostemp(temporary.data(), O_CLOEXEC);
    if (to < 0) {
        const int error = errno;
        close(from);
        return Fail(error == ENOENT ? ERROR_PATH_NOT_FOUND : Win32ErrorFromErrno(error));
    }
    // mkostemp creates the file for its owner alone, so the source's mode is set explicitly.
    const bool copied = CopyContents(from, to) && fchmod(to, st.st_mode & 07777) == 0;
    const int copyError = errno;
    close(from);
    close(to);
    if (!copied) {
        unlink(temporary.c_str());
        return Fail(copyError == ENOSPC ? ERROR_DISK_FULL : ERROR_WRITE_FAULT);
    }
    // link() refuses an existing target, so "fail if it exists" holds against a racing creator too.
    const int placed =
        failIfExists ? link(temporary.c_str(), target.c_str()) : rename(temporary.c_str(), target.c_str());
    const int placeError = errno;
    // After link the temporary name is a second name of the finished file and must go; a
    // successful rename has already used it up.
    if (placed != 0 || failIfExists)
        unlink(temporary.c_str());
    if (placed != 0)
        return Fail(placeError == EEXIST ? ERROR_FILE_EXISTS : Win32ErrorFromErrno(placeError));
    return TRUE;
}

BOOL MoveFileExA(LPCSTR existingFile, LPCSTR newFile, DWORD flags)
{
    if (existingFile == nullptr || newFile == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    const std::string source = HostPath(existingFile);
    const std::string target = HostPath(newFile);
    struct stat st {};
    // lstat, because a symbolic link is moved itself and not what it points to.
    if (lstat(source.c_str(), &st) != 0)
        return FailErrno();
    const bool replace = (flags & MOVEFILE_REPLACE_EXISTING) != 0;
    int moved = replace ? rename(source.c_str(), target.c_str())
                        : renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    if (moved != 0 && !replace && errno == EINVAL && S_ISREG(st.st_mode)) {
        // A file system without RENAME_NOREPLACE: a hard link refuses an existing target just as well.
        moved = link(source.c_str(), target.c_str());
        if (moved == 0)
            unlink(source.c_str());
    }
    if (moved == 0)
        return TRUE;
    // errno still comes from the failed rename or link, so no call that could change it may come
    // before these tests.
    if (errno == EEXIST)
        return Fail(ERROR_ALREADY_EXISTS);
    if (errno != EXDEV)
        return FailErrno();
    if (!(flags & MOVEFILE_COPY_ALLOWED) || !S_ISREG(st.st_mode))
        return Fail(ERROR_NOT_SAME_DEVICE);
    // Without replace the copy must refuse an existing target, hence the inverted flag; its
    // ERROR_FILE_EXISTS then becomes the code a move reports.
    if (!CopyFileA(existingFile, newFile, replace ? FALSE : TRUE)) {
        if (GetLastError() == ERROR_FILE_EXISTS)
            SetLastError(ERROR_ALREADY_EXISTS);
        return FALSE;
    }
    // The source goes only once the target is complete. If it can't be removed, the call fails and
    // both files remain.
    if (unlink(source.c_str()) != 0)
        return FailErrno();
    return TRUE;
}

BOOL MoveFileA(LPCSTR existingFile, LPCSTR newFile)
{
    return MoveFileExA(existingFile, newFile, MOVEFILE_COPY_ALLOWED);
}

BOOL DeleteFileA(LPCSTR fileName)
{
    if (fileName == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    const std::string path = HostPath(fileName);
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return FailErrno();
    if (S_ISDIR(st.st_mode))
        return Fail(ERROR_ACCESS_DENIED);
    if (unlink(path.c_str()) != 0)
        return FailErrno();
    return TRUE;
}

/*
 * Maps sections into memory: named ones are files shared between processes, nameless ones memfds.
 * Creating and opening both end in NewHandle, which wraps the descriptor in a FileMappingObject;
 * MapViewOfFile turns that into an address and records it in views, where UnmapViewOfFile finds it
 * again. A view keeps its own reference to the object, so the descriptor and any shared lock on it
 * last while the view is mapped, even after the handle is closed. The guard lock orders creators
 * and openers across processes; viewMutex protects the view table within this one.
 */
#include "port/win32/FileMapping.h"

#include "port/win32/ErrorText.h"
#include "port/win32/KernelObject.h"
#include "port/win32/LastError.h"
#include "port/win32/SecurityDescriptor.h"
#include "port/win32/SorvikRoot.h"
#include "port/win32/WinError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <string>

namespace {

// A section is a file under $SORVIK_ROOT/run/mapping. Each handle holds a shared flock on it, so a
// creator that gets an exclusive lock knows that no process holds the section any more (the kernel
// drops the locks of a process that died) and starts it anew. The guard file makes the test and the
// taking of the shared lock one step for every creator and opener.
class FileMappingObject : public KernelObject {
public:
    FileMappingObject(int fd, bool writable, std::uint64_t size) : fd(fd), writable(writable), size(size) {}
    ~FileMappingObject() override { close(fd); }

    const int fd;
    const bool writable;
    const std::uint64_t size;
};

struct View {
    FileMappingObject* mapping;  // holds a reference while the view is mapped
    size_t length;
};

std::mutex viewMutex;
std::map<const void*, View> views;

std::string MappingDirectory()
{
    return SorvikRootDir() + "/run/mapping";
}

bool MakeDirectories(const std::string& directory)
{
    // The search starts behind the first character, so a leading slash gives no empty part: "/a/b"
    // makes "/a", then "/a/b".
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = directory.find('/', pos + 1);
        const std::string partial = directory.substr(0, pos);
        if (!partial.empty() && mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// The file name of a section name; empty for a name that could name a path.
std::string SectionFileName(std::string name)
{
    // Both prefixes lead to the same file: "Global\Stats" and "Local\Stats" are one section,
    // Stats. A backslash left after this is refused below.
    for (const char* prefix : {"Global\\", "Local\\"})
        if (name.rfind(prefix, 0) == 0)
            name.erase(0, std::char_traits<char>::length(prefix));
    if (name.empty() || name == "." || name == "..")
        return {};
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '/' || c == '\\')
            return {};
    }
    return name;
}

class GuardLock {
public:
    GuardLock()
    {
        const std::string directory = MappingDirectory();
        if (!MakeDirectories(directory))
            return;
        fd = open((directory + "/.guard").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        // A signal may interrupt the blocking wait, so EINTR tries again; any other failure sets
        // fd back to -1, which Held reports. Closing the descriptor releases the lock.
        while (flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                close(fd);
                fd = -1;
                return;
            }
        }
    }
    ~GuardLock()
    {
        if (fd >= 0)
            close(fd);
    }
    bool Held() const { return fd >= 0; }

private:
    int fd = -1;
};

HANDLE Fail(DWORD error)
{
    SetLastError(error);
    return nullptr;
}

HANDLE NewHandle(int fd, bool writable, bool existed)
{
    // The size comes from the file, not from the caller, so whoever joins an existing section gets
    // the size its creator set.
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        const DWORD error = Win32ErrorFromErrno(errno);
        close(fd);
        return Fail(error);
    }
    auto* mapping = new FileMappingObject(fd, writable, static_cast<std::uint64_t>(st.st_size));
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return mapping->AsHandle();
}

}  // namespace

HANDLE CreateFileMappingA(HANDLE file,
                          LPSECURITY_ATTRIBUTES attributes,
                          DWORD protect,
                          DWORD maximumSizeHigh,
                          DWORD maximumSizeLow,
                          LPCSTR name)
{
    if (file != INVALID_HANDLE_VALUE)
        return Fail(ERROR_INVALID_HANDLE);
    const bool writable = (protect & PAGE_READWRITE) != 0;
    const std::uint64_t size = (std::uint64_t(maximumSizeHigh) << 32) | maximumSizeLow;
    if (name == nullptr) {
        if (size == 0)
            return Fail(ERROR_INVALID_PARAMETER);
        const int fd = memfd_create("sorvik-section", MFD_CLOEXEC);
        if (fd < 0)
            return Fail(Win32ErrorFromErrno(errno));
        if (ftruncate(fd, static_cast<off_t>(size)) != 0) {
            close(fd);
            return Fail(ERROR_NOT_ENOUGH_MEMORY);
        }
        return NewHandle(fd, writable, false);
    }
    const std::string fileName = SectionFileName(name);
    if (fileName.empty())
        return Fail(ERROR_INVALID_NAME);
    // Held until the function returns, so no other creator or opener can act between the exclusive
    // test and the shared lock.
    GuardLock guard;
    if (!guard.Held())
        return Fail(ERROR_ACCESS_DENIED);
    const int fd = open((MappingDirectory() + "/" + fileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return Fail(Win32ErrorFromErrno(errno));
    bool existed = true;
    // Each open has its own lock, so even another handle in this process makes this fail. Success
    // means the section starts anew; LOCK_NB keeps a section in use from blocking the call.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        existed = false;
        // Cutting the file to 0 first drops the bytes of an earlier section, so the new one reads
        // as zeros. For a section in use the requested size is ignored, and 0 is accepted.
        if (size == 0 || ftruncate(fd, 0) != 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
            close(fd);
            return Fail(size == 0 ? ERROR_INVALID_PARAMETER : ERROR_NOT_ENOUGH_MEMORY);
        }
        const SECURITY_DESCRIPTOR* descriptor = SecurityDescriptorOf(attributes);
        if (descriptor != nullptr && !ApplySecurityDescriptor(*descriptor, fd, SharedObjectKind::File)) {
            close(fd);
            return Fail(ERROR_ACCESS_DENIED);
        }
    }
    // Turns the exclusive lock into a shared one, or takes a shared one on a section in use. flock
    // may drop the old lock before granting the new one, a gap that the guard covers.
    if (flock(fd, LOCK_SH) != 0) {
        close(fd);
        return Fail(ERROR_LOCK_VIOLATION);
    }
    return NewHandle(fd, writable, existed);
}

HANDLE OpenFileMappingA(DWORD desiredAccess, BOOL, LPCSTR name)
{
    if (name == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    const std::string fileName = SectionFileName(name);
    if (fileName.empty())
        return Fail(ERROR_INVALID_NAME);
    const bool writable = (desiredAccess & FILE_MAP_WRITE) != 0;
    GuardLock guard;
    if (!guard.Held())
        return Fail(ERROR_FILE_NOT_FOUND);
    const int fd = open((MappingDirectory() + "/" + fileName).c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        return Fail(errno == ENOENT ? ERROR_FILE_NOT_FOUND : Win32ErrorFromErrno(errno));
    // A file that nobody holds is what a section left behind when its last holder went.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 || flock(fd, LOCK_SH) != 0) {
        close(fd);
        return Fail(ERROR_FILE_NOT_FOUND);
    }
    const HANDLE handle = NewHandle(fd, writable, false);
    if (handle != nullptr)
        SetLastError(ERROR_SUCCESS);
    return handle;
}

LPVOID MapViewOfFile(HANDLE mapping, DWORD desiredAccess, DWORD offsetHigh, DWORD offsetLow, size_t bytes)
{
    KernelObject* object = KernelObject::Reference(mapping);
    auto* section = dynamic_cast<FileMappingObject*>(object);
    if (section == nullptr) {
        if (object != nullptr)
            object->Release();
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const std::uint64_t offset = (std::uint64_t(offsetHigh) << 32) | offsetLow;
    // FILE_MAP_ALL_ACCESS contains the copy bit, so it is excluded by value; otherwise full access
    // would give a private view whose writes nobody else sees.
    const bool copy = (desiredAccess & FILE_MAP_COPY) != 0 && desiredAccess != FILE_MAP_ALL_ACCESS;
    const bool write = (desiredAccess & FILE_MAP_WRITE) != 0;
    DWORD error = ERROR_SUCCESS;
    // With 4096-byte pages, a size of 10000 and offset 4096, bytes 0 maps the remaining 5904 and
    // 6000 is refused. Testing the offset first keeps size - offset from wrapping.
    if (offset % static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)) != 0 || offset >= section->size)
        error = ERROR_INVALID_PARAMETER;
    else if (bytes == 0)
        bytes = static_cast<size_t>(section->size - offset);
    else if (bytes > section->size - offset)
        error = ERROR_INVALID_PARAMETER;
    if (error == ERROR_SUCCESS && write && !copy && !section->writable)
        error = ERROR_ACCESS_DENIED;
    void* base = MAP_FAILED;
    if (error == ERROR_SUCCESS) {
        const int protection = PROT_READ | ((write || copy) ? PROT_WRITE : 0);
        base =
            mmap(nullptr, bytes, protection, copy ? MAP_PRIVATE : MAP_SHARED, section->fd, static_cast<off_t>(offset));
        if (base == MAP_FAILED)
            error = Win32ErrorFromErrno(errno);
    }
    if (error != ERROR_SUCCESS) {
        section->Release();
        SetLastError(error);
        return nullptr;
    }
    std::lock_guard guard(viewMutex);
    // The reference from KernelObject::Reference moves into the table here; the error paths give
    // it back themselves.
    views[base] = {section, bytes};
    return base;
}

BOOL UnmapViewOfFile(LPCVOID baseAddress)
{
    View view{};
    {
        std::lock_guard guard(viewMutex);
        const auto found = views.find(baseAddress);
        if (found == views.end()) {
            SetLastError(ERROR_INVALID_ADDRESS);
            return FALSE;
        }
        view = found->second;
        // The entry goes before munmap, since another thread's mmap could get the freed address at
        // once and its new entry would then be erased.
        views.erase(found);
    }
    // Unmapping precedes Release, which may drop the last shared lock and so let a creator
    // truncate the file under the mapping.
    munmap(const_cast<void*>(baseAddress), view.length);
    view.mapping->Release();
    return TRUE;
}

/*
 * Loads PE files as data and turns their message texts, or the system's, into finished strings.
 * LoadLibraryExA finds the file, gets its bytes from imageCache or the disk and registers a
 * DataModule whose address is the handle. FormatMessageA and FormatMessageWithArguments differ
 * only in how they describe the arguments; FormatWith then finds the text, formats it and delivers
 * it. moduleMutex guards the set of modules and the cache, while shared image pointers let a
 * search go on after its module was freed.
 */
#include "port/win32/MessageFiles.h"

#include "port/win32/ErrorText.h"
#include "port/win32/LastError.h"
#include "port/win32/MessageFormat.h"
#include "port/win32/PeMessageTable.h"
#include "port/win32/RegFile.h"
#include "port/win32/SorvikRoot.h"
#include "port/win32/System.h"
#include "port/win32/WinError.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

// Message files are small and read again for every event described, so their bytes are kept while the
// file stays the same.
constexpr off_t largestImage = 64 * 1024 * 1024;
constexpr size_t cachedImages = 16;
// The home's ceiling for a formatted message.
constexpr size_t largestMessage = 64 * 1024;

using Image = std::shared_ptr<const std::vector<BYTE>>;

// Shares the image with the cache, so the bytes stay valid after the cache has dropped or replaced
// its entry.
struct DataModule {
    std::string path;
    Image image;
};

// The file's identity as fstat gave it when the bytes were read; if any of these differs, the file
// is read again.
struct CachedImage {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    Image image;
};

// ReadImage and LiveModule don't lock this themselves: their callers must hold it.
std::mutex moduleMutex;
std::set<const DataModule*> loadedModules;
std::map<std::string, CachedImage> imageCache;

bool IsPlainFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name) {
        // Where char is signed, bytes from 0x80 up would be negative, and non-ASCII names would be
        // refused as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

// The entry of the messages directory with that name without regard to case; an exact match first.
std::string FindMessageFile(const std::string& name)
{
    const std::string directory = SorvikRootDir() + "/messages";
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr)
        return {};
    const std::string folded = FoldRegName(name);
    std::string match;
    while (const dirent* entry = readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (candidate == name) {
            match = candidate;
            break;
        }
        // Keeps the first name that differs only in case but reads on, since an exact match may
        // still follow.
        if (match.empty() && FoldRegName(candidate) == folded)
            match = candidate;
    }
    closedir(dir);
    return match.empty() ? std::string() : directory + "/" + match;
}

DWORD ReadImage(const std::string& path, Image& image)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ERROR_MOD_NOT_FOUND;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return ERROR_MOD_NOT_FOUND;
    }
    if (st.st_size > largestImage) {
        close(fd);
        return ERROR_BAD_EXE_FORMAT;
    }
    const auto cached = imageCache.find(path);
    if (cached != imageCache.end() && cached->second.device == st.st_dev && cached->second.inode == st.st_ino &&
        cached->second.size == st.st_size && cached->second.modified.tv_sec == st.st_mtim.tv_sec &&
        cached->second.modified.tv_nsec == st.st_mtim.tv_nsec) {
        close(fd);
        image = cached->second.image;
        return ERROR_SUCCESS;
    }
    auto bytes = std::make_shared<std::vector<BYTE>>();
    BYTE chunk[65536];
    while (true) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || bytes->size() + static_cast<size_t>(got) > static_cast<size_t>(largestImage))
            break;
        bytes->insert(bytes->end(), chunk, chunk + got);
    }
    close(fd);
    if (!HasImageSignature(*bytes))
        return ERROR_BAD_EXE_FORMAT;
    // Drops the entry whose path sorts first, whatever its age; modules that use its image keep
    // it.
    if (imageCache.size() >= cachedImages)
        imageCache.erase(imageCache.begin());
    imageCache[path] = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, bytes};
    image = bytes;
    return ERROR_SUCCESS;
}

// Only compares the address with the loaded ones and never follows it, so a freed or made-up
// handle gives null. The result is good only while the caller keeps moduleMutex.
const DataModule* LiveModule(LPCVOID handle)
{
    const auto* module = static_cast<const DataModule*>(handle);
    return loadedModules.count(module) != 0 ? module : nullptr;
}

// The message text before formatting.
DWORD FindMessage(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, std::string& text)
{
    DWORD error = ERROR_MR_MID_NOT_FOUND;
    if (flags & FORMAT_MESSAGE_FROM_HMODULE) {
        Image image;
        {
            // The image pointer is copied under the lock and searched outside it; FreeLibrary on
            // another thread then can't take the bytes away.
            std::lock_guard guard(moduleMutex);
            if (const DataModule* module = LiveModule(source))
                image = module->image;
        }
        if (image == nullptr) {
            // With both source flags set this error isn't final: the system table is tried next,
            // and its outcome counts.
            error = source == nullptr ? ERROR_RESOURCE_DATA_NOT_FOUND : ERROR_INVALID_HANDLE;
        } else {
            error = FindImageMessage(*image, messageId, languageId, text);
            if (error == ERROR_SUCCESS)
                return error;
        }
    }
    if (flags & FORMAT_MESSAGE_FROM_SYSTEM) {
        if (const char* system = SystemMessageText(messageId)) {
            text = system;
            return ERROR_SUCCESS;
        }
        error = ERROR_MR_MID_NOT_FOUND;
    }
    return error;
}

}  // namespace

HMODULE LoadLibraryA(LPCSTR fileName)
{
    return LoadLibraryExA(fileName, nullptr, LOAD_LIBRARY_AS_DATAFILE);
}

HMODULE LoadLibraryExA(LPCSTR fileName, HANDLE, DWORD)
{
    if (fileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string name = fileName;
    // C:\app\msgs.dll becomes msgs.dll. A path that ends in a separator leaves an empty name,
    // which IsPlainFileName refuses.
    const size_t separator = name.find_last_of("\\/");
    if (separator != std::string::npos)
        name.erase(0, separator + 1);
    const std::string path = IsPlainFileName(name) ? FindMessageFile(name) : std::string();
    if (path.empty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    std::lock_guard guard(moduleMutex);
    Image image;
    const DWORD error = ReadImage(path, image);
    if (error != ERROR_SUCCESS) {
        SetLastError(error);
        return nullptr;
    }
    // Each load makes a module of its own, so a file loaded twice has two handles and each needs
    // its FreeLibrary.
    auto* module = new DataModule{path, image};
    loadedModules.insert(module);
    return const_cast<DataModule*>(module);
}

BOOL FreeLibrary(HMODULE module)
{
    // Lookup, erase and delete happen under one lock, so of two racing calls with the same handle
    // only one deletes.
    std::lock_guard guard(moduleMutex);
    const auto* live = LiveModule(module);
    if (live == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    loadedModules.erase(live);
    delete live;
    return TRUE;
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size)
{
    std::string path;
    if (module == nullptr) {
        char link[4096];
        const ssize_t length = readlink("/proc/self/exe", link, sizeof link);
        // readlink adds no NUL and doesn't tell when it cuts, so a result that fills the buffer is
        // taken as cut.
        if (length <= 0 || length >= static_cast<ssize_t>(sizeof link)) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return 0;
        }
        path.assign(link, static_cast<size_t>(length));
    } else {
        std::lock_guard guard(moduleMutex);
        const DataModule* live = LiveModule(module);
        if (live == nullptr) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return 0;
        }
        path = live->path;
    }
    if (buffer == nullptr || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // A path of 10 characters fits in a size of 11 and returns 10. With size 10 it is cut to 9 and
    // a NUL, and the result equals the size, which is how a caller can see the cut.
    if (path.size() + 1 > size) {
        std::memcpy(buffer, path.data(), size - 1);
        buffer[size - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
}

namespace {

DWORD FormatWith(
    DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPSTR buffer, DWORD size, InsertArguments arguments)
{
    if (buffer == nullptr || !(flags & (FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string pattern;
    const DWORD error = FindMessage(flags, source, messageId, languageId, pattern);
    if (error != ERROR_SUCCESS) {
        SetLastError(error);
        return 0;
    }
    const bool allocate = (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) != 0;
    // Must come before the limit is worked out, where 0 - 1 would wrap to the largest DWORD. A
    // size of 16 gives a limit of 15, keeping one place for the NUL.
    if (!allocate && size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    const size_t limit = allocate ? largestMessage : size - 1;
    std::string text;
    if (FormatMessageText(pattern, arguments, (flags & FORMAT_MESSAGE_IGNORE_INSERTS) != 0, limit, text) !=
        FormatResult::Done) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    char* target = buffer;
    if (allocate) {
        // size is a minimum here: 100 with a text of 20 characters allocates 100 bytes, and 0
        // allocates 21. The block passes to the caller, who has to free it.
        target = static_cast<char*>(LocalAlloc(LMEM_FIXED, std::max<size_t>(size, text.size() + 1)));
        if (target == nullptr)
            return 0;
        *reinterpret_cast<char**>(buffer) = target;
    }
    std::memcpy(target, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

}  // namespace

DWORD FormatMessageA(
    DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPSTR buffer, DWORD size, va_list* arguments)
{
    // A va_list passed without the array flag is not read at all; the list then goes on without
    // values.
    InsertArguments list;
    if ((flags & FORMAT_MESSAGE_ARGUMENT_ARRAY) && arguments != nullptr) {
        list.values = reinterpret_cast<const DWORD_PTR*>(arguments);
        list.endsAtNull = true;
    }
    return FormatWith(flags, source, messageId, languageId, buffer, size, list);
}

DWORD FormatMessageWithArguments(DWORD flags,
                                 LPCVOID source,
                                 DWORD messageId,
                                 DWORD languageId,
                                 LPSTR buffer,
                                 DWORD size,
                                 const DWORD_PTR* arguments,
                                 DWORD argumentCount)
{
    // A null array counts as having no entries, whatever argumentCount says. The final false lets
    // a 0 be a value instead of the end.
    return FormatWith(flags,
                      source,
                      messageId,
                      languageId,
                      buffer,
                      size,
                      InsertArguments{arguments, arguments != nullptr ? argumentCount : 0u, false});
}

/*
 * Provides the registry calls on top of .reg files, one for each computer's machine part and one
 * for the user. A handle holds a file, a path and access rights rather than a tree node, so calls
 * look the key up anew. Reading resolves the handle and takes the cached tree, which is parsed
 * again when the file's stamp or write generation has moved. Changes run through ChangeHive, which
 * locks, reloads, edits the tree and replaces the file. One mutex guards the cache and the set of
 * open handles inside the process; the lock file orders writers of different processes.
 */
#include "port/win32/Registry.h"

#include "port/eventlog/EventLogStore.h"
#include "port/win32/ErrorText.h"
#include "port/win32/SorvikRoot.h"
#include "port/win32/System.h"
#include "port/win32/WinError.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// What an HKEY points to. It names its key by path because a reload destroys the old tree and any
// pointer into it; a key removed meanwhile is then noticed as a path that leads nowhere.
struct SorvikRegistryKey {
    std::string file;               // the .reg file of the hive
    std::string rootName;           // the root its keys are written under
    std::vector<std::string> path;  // from the hive's root
    REGSAM access = KEY_ALL_ACCESS;
    // Also set for an event-log key that was opened while absent from the file.
    bool isTop = false;  // a predefined or connected root: its key is there even when absent
};

namespace {

constexpr const char* machineRoot = "HKEY_LOCAL_MACHINE";
constexpr const char* userRoot = "HKEY_CURRENT_USER";

// Identity, size and times of a file, compared to see whether it was replaced or rewritten. The
// default value stands for a file that does not exist, so a hive without a file can be cached too.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileStamp Of(const struct stat& st)
    {
        return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

// A parsed hive, valid while the file has the same stamp and the lock file the same write generation.
// The generation catches a rewrite that a reused inode and a coarse clock would hide from the stamp.
struct CachedHive {
    // Cleared to make the next LoadHive read the file again, whatever the stamp says.
    bool valid = false;
    FileStamp stamp;
    std::uint64_t generation = 0;
    std::unique_ptr<RegKeyNode> root;
};

// Guards hives and openKeys. The helpers below expect it to be held and do not take it themselves,
// since it cannot be locked twice by one thread.
std::mutex storeMutex;
// By file path. Trees stay here between calls, and node pointers are good only until the same file
// is parsed again.
std::map<std::string, CachedHive> hives;
// Owns the handles given out by NewHandle until RegCloseKey.
std::set<const SorvikRegistryKey*> openKeys;

// The lock needs a file of its own: ReplaceFile renames a new file over the hive, and a lock on
// the hive would stay with the old inode. The write generation is kept in it as well.
std::string LockPath(const std::string& file)
{
    return file + ".lock";
}

std::string DirectoryOf(const std::string& file)
{
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? "." : file.substr(0, slash);
}

std::string BaseNameOf(const std::string& file)
{
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

std::string UserConfigDir()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory specification asks; then
    // come HOME and the user's entry in the password database.
    if (xdg != nullptr && *xdg == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return std::string(home) + "/.config";
    const passwd* entry = getpwuid(getuid());
    return std::string(entry != nullptr ? entry->pw_dir : "") + "/.config";
}

std::string MachineFile(const std::string& hostDir)
{
    // StoreLogNames goes back from this path to hostDir by dropping two components, so the depth
    // must stay the same in both.
    return hostDir + "/registry/" + machineRoot + ".reg";
}

bool IsPredefined(HKEY key)
{
    return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE;
}

// The key a handle stands for; predefined handles are resolved afresh each time, so that they follow
// the environment of the moment.
bool ResolveHandle(HKEY key, SorvikRegistryKey& out)
{
    if (key == HKEY_LOCAL_MACHINE || key == HKEY_CLASSES_ROOT) {
        out = {MachineFile(SorvikRootDir()), machineRoot, {}, KEY_ALL_ACCESS, true};
        // HKEY_CLASSES_ROOT has no file of its own; it is the SOFTWARE\Classes key of the machine
        // hive.
        if (key == HKEY_CLASSES_ROOT)
            out.path = {"SOFTWARE", "Classes"};
        return true;
    }
    if (key == HKEY_CURRENT_USER) {
        out = {UserConfigDir() + "/sorvik/" + userRoot + ".reg", userRoot, {}, KEY_ALL_ACCESS, true};
        return true;
    }
    // The pointer is looked up by its address before it is followed, so a closed or made-up handle
    // is refused without being read.
    if (openKeys.count(key) == 0)
        return false;
    out = *key;
    return true;
}

// Splits a backslash-separated key path; a trailing backslash is allowed, an empty part is not.
LONG SplitPath(LPCSTR subKey, std::vector<std::string>& parts)
{
    // Null, an empty text and a lone backslash all name the key itself and give no parts.
    if (subKey == nullptr)
        return ERROR_SUCCESS;
    std::string_view path(subKey);
    if (!path.empty() && path.back() == '\\')
        path.remove_suffix(1);
    if (path.empty())
        return ERROR_SUCCESS;
    while (true) {
        const size_t slash = path.find('\\');
        const std::string_view part = path.substr(0, slash);
        // Only one trailing backslash was taken off, so "A\B\" gives A and B, while "A\\B" and
        // "A\\" end here.
        if (part.empty())
            return ERROR_BAD_PATHNAME;
        parts.emplace_back(part);
        if (slash == std::string_view::npos)
            return ERROR_SUCCESS;
        path.remove_prefix(slash + 1);
    }
}

LONG ReadWholeFile(const std::string& file, std::string& text, FileStamp& stamp)
{
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A hive that was not written yet is no error: it reads as empty text with the stamp of a
        // missing file.
        if (errno == ENOENT) {
            text.clear();
            stamp = {};
            return ERROR_SUCCESS;
        }
        return static_cast<LONG>(Win32ErrorFromErrno(errno));
    }
    struct stat st {};
    LONG result = ERROR_SUCCESS;
    if (fstat(fd, &st) != 0) {
        result = static_cast<LONG>(Win32ErrorFromErrno(errno));
    } else {
        // Taken from the open descriptor, so it describes the very file being read even if another
        // is renamed into its place meanwhile. In that case the stamp no longer matches the path,
        // and the next load reads again.
        stamp = FileStamp::Of(st);
        text.clear();
        char chunk[65536];
        while (true) {
            const ssize_t got = read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result = ERROR_CANTREAD;
                break;
            }
            if (got == 0)
                break;
            text.append(chunk, static_cast<size_t>(got));
        }
    }
    close(fd);
    return result;
}

// Gives 0 when the lock file is missing or still empty, which is the state before the first write.
std::uint64_t ReadGeneration(const std::string& file)
{
    std::uint64_t generation = 0;
    const int fd = open(LockPath(file).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    if (pread(fd, &generation, sizeof generation, 0) != static_cast<ssize_t>(sizeof generation))
        generation = 0;
    close(fd);
    return generation;
}

FileStamp StampOf(const std::string& file)
{
    struct stat st {};
    return stat(file.c_str(), &st) == 0 ? FileStamp::Of(st) : FileStamp{};
}

// The hive as the file holds it now.
LONG LoadHive(const SorvikRegistryKey& key, RegKeyNode*& root)
{
    CachedHive& cache = hives[key.file];
    // Read before the file on purpose. A writer replaces the file first and raises the generation
    // after, so a write in between leaves new text under an old number, which merely costs another
    // read. The other order could put the new number on old text.
    const std::uint64_t generation = ReadGeneration(key.file);
    if (cache.valid && cache.generation == generation && cache.stamp == StampOf(key.file)) {
        root = cache.root.get();
        return ERROR_SUCCESS;
    }
    std::string text;
    FileStamp stamp;
    const LONG result = ReadWholeFile(key.file, text, stamp);
    if (result != ERROR_SUCCESS) {
        cache.valid = false;
        return result;
    }
    // Frees the tree parsed before, and with it the nodes that earlier calls found in this file.
    cache.root = ParseRegText(text, key.rootName);
    cache.stamp = stamp;
    cache.generation = generation;
    cache.valid = true;
    root = cache.root.get();
    return ERROR_SUCCESS;
}

// An empty path gives the node itself, and a missing part gives null.
RegKeyNode* Descend(RegKeyNode* node, const std::vector<std::string>& path)
{
    for (const auto& part : path) {
        if (node == nullptr)
            return nullptr;
        node = node->Subkey(part);
    }
    return node;
}

// The handle's key in the hive; a root that is not there yet reads as an empty key.
LONG FindKey(const SorvikRegistryKey& key, RegKeyNode*& node)
{
    RegKeyNode* root = nullptr;
    const LONG result = LoadHive(key, root);
    if (result != ERROR_SUCCESS)
        return result;
    node = Descend(root, key.path);
    if (node != nullptr)
        return ERROR_SUCCESS;
    // A handle below a root was opened on an existing key, so a path that leads nowhere now means
    // the key was deleted since.
    if (!key.isTop)
        return ERROR_KEY_DELETED;
    // Shared by all absent roots, so it must only be read; changes get their node from
    // KeyToChange.
    static RegKeyNode emptyKey;
    node = &emptyKey;
    return ERROR_SUCCESS;
}

// Any temporary file left beside the hive by a writer that died; only called under the file's lock,
// when no writer is at work.
void RemoveStaleTemporaries(const std::string& file)
{
    const std::string directory = DirectoryOf(file);
    // Matches the names ReplaceFile makes: a dot, the hive's file name, a dot and six characters.
    // The lock file has no leading dot and so is not touched.
    const std::string prefix = "." + BaseNameOf(file) + ".";
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
            unlinkat(dirfd(dir), name.c_str(), 0);
    }
    closedir(dir);
}

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        // A write of nothing counts as failure too, or the loop might not end.
        if (wrote <= 0)
            return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// Writes a temporary file in the same directory and renames it over the hive, so a reader finds
// either the old file or the new one, whole. Must run under the hive's lock, because it clears
// away other temporaries first.
LONG ReplaceFile(const SorvikRegistryKey& key, const RegKeyNode& root)
{
    RemoveStaleTemporaries(key.file);
    const std::string directory = DirectoryOf(key.file);
    std::string temporary = directory + "/." + BaseNameOf(key.file) + ".XXXXXX";
    // Fills in the X's inside the string itself, which then holds the real name for the rename or
    // the unlink.
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return static_cast<LONG>(Win32ErrorFromErrno(errno));
    struct stat old {};
    // mkostemp makes the file readable by its owner alone, so the mode of the old hive is carried
    // over; a new hive gets 0644.
    const mode_t mode = stat(key.file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    // The data is flushed before the rename, or a crash could leave the hive's name on a file
    // whose contents never reached the disk.
    const bool written = WriteAll(fd, FormatRegText(root, key.rootName)) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    // Saved here because close may overwrite errno.
    const int writeError = errno;
    close(fd);
    if (!written || rename(temporary.c_str(), key.file.c_str()) != 0) {
        const int error = written ? errno : writeError;
        unlink(temporary.c_str());
        return error == ENOSPC || error == EDQUOT ? ERROR_DISK_FULL : ERROR_REGISTRY_IO_FAILED;
    }
    // Flushing the directory makes the rename itself last through a crash. A failure is not
    // reported, as the new file is already in place.
    const int dirFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return ERROR_SUCCESS;
}

bool MakeDirectories(const std::string& directory)
{
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 passes the leading slash: "/a/b" gives "/a", then "/a/b" when no
        // slash is left. A directory that exists already is fine.
        pos = directory.find('/', pos + 1);
        partial = directory.substr(0, pos);
        if (!partial.empty() && mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// Runs a change on the hive under its lock, on the hive as the file holds it at that moment, and
// writes the file when the change says it changed something.
using Change = std::function<LONG(RegKeyNode& root, bool& changed)>;

// The change edits the cached tree in place, so it has to set changed once it has touched the
// tree, even if it then returns an error; otherwise the edit would stay in the cache without being
// in the file.
LONG ChangeHive(const SorvikRegistryKey& key, const Change& change)
{
    if (!MakeDirectories(DirectoryOf(key.file)))
        return static_cast<LONG>(Win32ErrorFromErrno(errno));
    const int lockFd = open(LockPath(key.file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd < 0)
        return static_cast<LONG>(Win32ErrorFromErrno(errno));
    // A signal may interrupt the wait, which then starts again.
    while (flock(lockFd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            close(lockFd);
            return ERROR_LOCK_VIOLATION;
        }
    }
    RegKeyNode* root = nullptr;
    // Loaded after the lock is taken, so what another process wrote last is the basis and is not
    // overwritten.
    LONG result = LoadHive(key, root);
    if (result == ERROR_SUCCESS) {
        bool changed = false;
        result = change(*root, changed);
        CachedHive& cache = hives[key.file];
        if (result == ERROR_SUCCESS && changed) {
            result = ReplaceFile(key, *root);
            if (result == ERROR_SUCCESS) {
                // LoadHive read the cached number under this lock, so no other ChangeHive can have
                // raised it since.
                const std::uint64_t generation = cache.generation + 1;
                if (pwrite(lockFd, &generation, sizeof generation, 0) == static_cast<ssize_t>(sizeof generation)) {
                    cache.generation = generation;
                    // With the new stamp and number the edited tree stays valid, and the next call
                    // need not parse the file just written.
                    cache.stamp = StampOf(key.file);
                } else {
                    // The file was replaced, so the change stands and the call succeeds; only the
                    // cached tree is given up.
                    cache.valid = false;
                }
            }
        }
        // A change that did not reach the file must not stay in memory.
        if (result != ERROR_SUCCESS && changed)
            cache.valid = false;
    }
    // Closing the descriptor also releases the lock.
    close(lockFd);
    return result;
}

// The handle's key inside the hive being changed: a root is created when missing.
RegKeyNode* KeyToChange(RegKeyNode& root, const SorvikRegistryKey& key, bool& changed)
{
    // A key below a root is not made again here: null tells the caller that it was deleted.
    if (!key.isTop)
        return Descend(&root, key.path);
    RegKeyNode* node = &root;
    for (const auto& part : key.path) {
        bool created = false;
        node = &node->AddSubkey(part, created);
        // Collected over all parts, since AddSubkey sets created anew for each one.
        changed = changed || created;
    }
    return node;
}

HKEY NewHandle(SorvikRegistryKey key)
{
    auto* handle = new SorvikRegistryKey(std::move(key));
    openKeys.insert(handle);
    return handle;
}

LONG CopyName(const std::string& name, LPSTR buffer, LPDWORD size)
{
    if (buffer == nullptr || size == nullptr)
        return ERROR_INVALID_PARAMETER;
    // The size counts the NUL on the way in but not on the way out: "Setup" needs 6 and reports 5.
    // When the buffer is too small, the size is left as it was.
    if (name.size() + 1 > *size)
        return ERROR_MORE_DATA;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *size = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// The type is given even when the data does not fit. Null data asks for the size alone.
LONG CopyData(const RegValue& value, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    if (type != nullptr)
        *type = value.type;
    const auto size = static_cast<DWORD>(value.data.size());
    if (data == nullptr) {
        if (dataSize != nullptr)
            *dataSize = size;
        return ERROR_SUCCESS;
    }
    if (dataSize == nullptr)
        return ERROR_INVALID_PARAMETER;
    if (*dataSize < size) {
        *dataSize = size;
        // The caller finds the size needed in dataSize and can try again with a larger buffer.
        return ERROR_MORE_DATA;
    }
    if (size != 0)
        std::memcpy(data, value.data.data(), size);
    *dataSize = size;
    return ERROR_SUCCESS;
}

// With several bits in right, every one must have been granted.
bool Allows(const SorvikRegistryKey& key, REGSAM right)
{
    return (key.access & right) == right;
}

// Every computer's machine part has the event-log service's key with a subkey for each log of the
// computer's store, as the service keeps them at home: a log dropped into the store is listed without
// anyone registering it. Absent from the file, these keys read as empty and are made when written to.
const char* const eventLogKey[] = {"SYSTEM", "CurrentControlSet", "Services", "EventLog"};
constexpr size_t eventLogDepth = std::size(eventLogKey);

// Compares the first depth parts without regard to case; depth may exceed neither the path nor
// eventLogKey.
bool IsEventLogKeyPart(const std::vector<std::string>& path, size_t depth)
{
    for (size_t i = 0; i < depth; ++i)
        if (FoldRegName(path[i]) != FoldRegName(eventLogKey[i]))
            return false;
    return true;
}

bool IsEventLogKey(const SorvikRegistryKey& key)
{
    return key.rootName == machineRoot && key.path.size() == eventLogDepth &&
           IsEventLogKeyPart(key.path, eventLogDepth);
}

std::vector<std::string> StoreLogNames(const SorvikRegistryKey& machinePart)
{
    // From "/h/registry/HKEY_LOCAL_MACHINE.reg" up twice to "/h", the computer's own directory.
    return EventLogNamesIn(DirectoryOf(DirectoryOf(machinePart.file)));
}

// The path in its shown case when it names the event-log key, a key above it or a log of the store.
bool AlwaysPresentKey(const SorvikRegistryKey& machinePart, std::vector<std::string>& path)
{
    if (machinePart.rootName != machineRoot || path.size() > eventLogDepth + 1)
        return false;
    const size_t depth = std::min(path.size(), eventLogDepth);
    if (!IsEventLogKeyPart(path, depth))
        return false;
    // From here on path is rewritten, even if the log is then not found, so the caller must not
    // use it after a false result.
    for (size_t i = 0; i < depth; ++i)
        path[i] = eventLogKey[i];
    if (path.size() <= eventLogDepth)
        return true;
    // A fifth part counts only when it names a log in the store, with the store's spelling taken
    // over.
    for (const std::string& log : StoreLogNames(machinePart)) {
        if (FoldRegName(log) == FoldRegName(path.back())) {
            path.back() = log;
            return true;
        }
    }
    return false;
}

// The subkey names of the event-log key: those of the file and the store's logs, in name order.
std::vector<std::string> EventLogSubkeys(const SorvikRegistryKey& key, const RegKeyNode& node)
{
    std::vector<std::string> names;
    std::set<std::string> folded;
    node.ForEachSubkey([&](const RegKeyNode& sub) {
        names.push_back(sub.Name());
        folded.insert(FoldRegName(sub.Name()));
    });
    // A log that the file lists already is not added again, and the file's spelling wins.
    for (const std::string& log : StoreLogNames(key))
        if (folded.insert(FoldRegName(log)).second)
            names.push_back(log);
    // Sorted by folded name, the order SubkeyAt also uses, so an index means the same kind of
    // position for every key.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return FoldRegName(a) < FoldRegName(b);
    });
    return names;
}

// The key a handle names and the parts of a path below it.
LONG ResolveSubKey(HKEY key, LPCSTR subKey, SorvikRegistryKey& base, std::vector<std::string>& parts)
{
    if (!ResolveHandle(key, base))
        return ERROR_INVALID_HANDLE;
    return SplitPath(subKey, parts);
}

}  // namespace

LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM desired, PHKEY result)
{
    if (result == nullptr)
        return ERROR_INVALID_PARAMETER;
    std::lock_guard guard(storeMutex);
    SorvikRegistryKey base;
    std::vector<std::string> parts;
    LONG status = ResolveSubKey(key, subKey, base, parts);
    if (status != ERROR_SUCCESS)
        return status;
    RegKeyNode* node = nullptr;
    status = FindKey(base, node);
    if (status != ERROR_SUCCESS)
        return status;
    SorvikRegistryKey opened = base;
    // With no parts this is just another handle on the same key, so a root stays a root.
    opened.isTop = base.isTop && parts.empty();
    for (size_t i = 0; i < parts.size(); ++i) {
        RegKeyNode* sub = node->Subkey(parts[i]);
        if (sub == nullptr) {
            // Joins the part already walked with all that is left. If the file holds only SYSTEM
            // and the path goes on to EventLog, the walk stops at the second part, but the full
            // path is still recognised.
            std::vector<std::string> full = opened.path;
            full.insert(full.end(), parts.begin() + static_cast<std::ptrdiff_t>(i), parts.end());
            if (!AlwaysPresentKey(base, full))
                return ERROR_FILE_NOT_FOUND;
            opened.path = std::move(full);
            // Lets the key read as empty and be created by the first write.
            opened.isTop = true;
            break;
        }
        node = sub;
        // Takes the stored spelling, not the one the caller used.
        opened.path.push_back(node->Name());
    }
    // Kept as asked for; later calls on the handle test it with Allows.
    opened.access = desired;
    *result = NewHandle(std::move(opened));
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY key,
                     LPCSTR subKey,
                     DWORD,
                     LPSTR,
                     DWORD,
                     REGSAM desired,
                     LPSECURITY_ATTRIBUTES,
                     PHKEY result,
                     LPDWORD disposition)
{
    if (result == nullptr)
        return ERROR_INVALID_PARAMETER;
    std::lock_guard guard(storeMutex);
    SorvikRegistryKey base;
    std::vector<std::string> parts;
    LONG status = ResolveSubKey(key, subKey, base, parts);
    if (status != ERROR_SUCCESS)
        return status;
    // Names the file cannot hold are refused before the hive is locked or changed.
    for (const auto& part : parts)
        if (!IsStorableKeyName(part))
            return ERROR_INVALID_NAME;
    SorvikRegistryKey created = base;
    // Ends up telling about the last part alone, which decides the disposition. Without parts it
    // stays false, and the key counts as opened.
    bool lastCreated = false;
    status = ChangeHive(base, [&](RegKeyNode& root, bool& changed) -> LONG {
        RegKeyNode* node = KeyToChange(root, base, changed);
        if (node == nullptr)
            return ERROR_KEY_DELETED;
        for (const auto& part : parts) {
            // The right is needed only where a key is missing; existing ones are walked through
            // without it.
            if (node->Subkey(part) == nullptr && !Allows(base, KEY_CREATE_SUB_KEY))
                return ERROR_ACCESS_DENIED;
            node = &node->AddSubkey(part, lastCreated);
            changed = changed || lastCreated;
            created.path.push_back(node->Name());
        }
        return ERROR_SUCCESS;
    });
    if (status != ERROR_SUCCESS)
        return status;
    created.access = desired;
    created.isTop = base.isTop && parts.empty();
    *result = NewHandle(std::move(created));
    if (disposition != nullptr)
        *disposition = lastCreated ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    if (IsPredefined(key))
        return ERROR_SUCCESS;
    std::lock_guard guard(storeMutex);
    // Erasing both tests and removes the handle, so closing it a second time gives an error
    // instead of a second delete.
    if (openKeys.erase(key) == 0)
        return ERROR_INVALID_HANDLE;
    delete key;
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    std::lock_guard guard(storeMutex);
    SorvikRegistryKey handle;
    if (!ResolveHandle(key, handle))
        return ERROR_INVALID_HANDLE;
    if (!Allows(handle, KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    RegKeyNode* node = nullptr;
    const LONG status = FindKey(handle, node);
    if (status != ERROR_SUCCESS)
        return status;
    // A null name means the default value, which is stored under the empty name.
    const RegValue* value = node->Value(valueName != nullptr ? valueName : "");
    if (value == nullptr)
        return ERROR_FILE_NOT_FOUND;
    return CopyData(*value, type, data, dataSize);
}

LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize)
{
    if (data == nullptr && dataSize != 0)
        return ERROR_INVALID_PARAMETER;
    const std::string name = valueName != nullptr ? valueName : "";
    if (!IsStorableValueName(name))
        return ERROR_INVALID_PARAMETER;
    std::lock_guard guard(storeMutex);
    SorvikRegistryKey handle;
    if (!ResolveHandle(key, handle))
        return ERROR_INVALID_HANDLE;
    if (!Allows(handle, KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    // The bytes are kept exactly as given; a string gets no NUL added.
    RegValue value{name, type, std::vector<BYTE>(data, data + dataSize)};
    return ChangeHive(handle, [&](RegKeyNode& root, bool& changed) -> LONG {
        RegKeyNode* node = KeyToChange(root, handle, changed);
        if (node == nullptr)
            return ERROR_KEY_DELETED;
        const RegValue* old = node->Value(name);
        // Setting what is there already does not rewrite the file. The name is compared with its
        // case, so a new spelling does count as a change.
        if (old == nullptr || old->name != value.name || old->type != value.type || old->data != value.data) {
            node->SetValue(value);
            changed = true;
        }
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValueA(HKEY key, LPCSTR valueName)
{
    const std::string name = valueName != nullptr ? valueName : "";
    std::lock_guard guard(storeMutex);
    SorvikRegistryKey handle;
    if (!ResolveHandle(key, handle))
        return ERROR_INVALID_HANDLE;
    if (!Allows(handle, KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    return ChangeHive(handle, [&](RegKeyNode& root, bool& changed) -> LONG {
        // Uses Descend and not KeyToChange, since deleting must not create a missing root.
        RegKeyNode* node = Descend(&root, handle.path);
        if (node == nullptr)
            return handle.isTop ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
        if (!node->RemoveValue(name))
            return ERROR_FILE_NOT_FOUND;
        changed = true;
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteKeyA(HKEY key, LPCSTR subKey)
{
    std::lock_guard guard(storeMutex);
    SorvikRegistryKey handle;
    if (!ResolveHandle(key, handle))
        return ERROR_INVALID_HANDLE;
    std::vector<std::string> parts;
    const LONG status = SplitPath(subKey, parts);
    if (status != ERROR_SUCCESS)
        return status;
    std::vector<std::string> target = handle.path;
    target.insert(target.end(), parts.begin(), parts.end());
    // The hive's root and a key opened as a root cannot delete themselves. This also makes sure
    // target has a last part to split off below.
    if (target.empty() || (parts.empty() && handle.isTop))
        return ERROR_ACCESS_DENIED;
    return ChangeHive(handle, [&](RegKeyNode& root, bool& changed) -> LONG {
        RegKeyNode* parent = Descend(&root, std::vector<std::string>(target.begin(), target.end() - 1));
        RegKeyNode* node = parent != nullptr ? parent->Subkey(target.back()) : nullptr;
        // With no parts the handle's own key was meant, so its absence means it was deleted
        // earlier.
        if (node == nullptr)
            return parts.empty() ? ERROR_KEY_DELETED : ERROR_FILE_NOT_FOUND;
        // Only a key without subkeys can go; its values go with it.
        if (node->SubkeyCount() != 0)
            return ERROR_ACCESS_DENIED;
        parent->RemoveSubkey(target.back());
        changed = true;
        return ERROR_SUCCESS;
    });
}

LONG RegEnumKeyExA(HKEY key,
                   DWORD index,
                   LPSTR name,
                   LPDWORD nameSize,
                   LPDWORD,
                   LPSTR keyClass,
                   LPDWORD classSize,
                   PFILETIME lastWriteTime)
{
    std::lock_guard guard(storeMutex);
    SorvikRegistryKey handle;
    if (!ResolveHandle(key, handle))
        return ERROR_INVALID_HANDLE;
    if (!Allows(handle, KEY_ENUMERATE_SUB_KEYS))
        return ERROR_ACCESS_DENIED;
    RegKeyNode* node = nullptr;
    LONG status = FindKey(handle, node);
    if (status != ERROR_SUCCESS)
        return status;
    // The logs of the store belong in this listing even when the file does not mention them.
    if (IsEventLogKey(handle)) {
        const std::vector<std::string> names = EventLogSubkeys(handle, *node);
        if (index >= names.size())
            return ERROR_NO_MORE_ITEMS;
        status = CopyName(names[index], name, nameSize);
    } else {
        const RegKeyNode* sub = node->SubkeyAt(index);
        if (sub == nullptr)
            return ERROR_NO_MORE_ITEMS;
        status = CopyName(sub->Name(), name, nameSize);
    }
    if (status != ERROR_SUCCESS)
        return status;
    // The hive keeps neither classes nor write times, so both are reported as empty.
    if (keyClass != nullptr && classSize != nullptr && *classSize > 0) {
        *keyClass = '\0';
        *classSize = 0;
    }
    if (lastWriteTime != nullptr)
        *lastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
}

LONG RegEnumKeyA(HKEY key, DWORD index, LPSTR name, DWORD nameSize)
{
    // nameSize is a local copy, so the caller does not learn the length. The mutex is left to the
    // function called, which takes it itself.
    return RegEnumKeyExA(key, index, name, &nameSize, nullptr, nullptr, nullptr, nullptr);
}

LONG RegEnumValueA(
    HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    std::lock_guard guard(storeMutex);
    SorvikRegistryKey handle;
    if (!ResolveHandle(key, handle))
        return ERROR_INVALID_HANDLE;
    if (!Allows(handle, KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    RegKeyNode* node = nullptr;
    LONG status = FindKey(handle, node);
    if (status != ERROR_SUCCESS)
        return status;
    if (index >= node->Values().size())
        return ERROR_NO_MORE_ITEMS;
    const RegValue& value = node->Values()[index];
    status = CopyName(value.name, name, nameSize);
    // Stops before type and data are touched when the name does not fit.
    if (status != ERROR_SUCCESS)
        return status;
    return CopyData(value, type, data, dataSize);
}

LONG RegConnectRegistryA(LPCSTR machineName, HKEY key, PHKEY result)
{
    if (result == nullptr)
        return ERROR_INVALID_PARAMETER;
    if (key != HKEY_LOCAL_MACHINE)
        return ERROR_INVALID_HANDLE;
    std::string machine = machineName != nullptr ? machineName : "";
    // Accepts the name with its usual leading backslashes, so "\\HOST" becomes "HOST".
    while (!machine.empty() && machine.front() == '\\')
        machine.erase(0, 1);
    char local[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD localSize = sizeof local;
    // No name, or this computer's own name in any case, leads to the same file that
    // HKEY_LOCAL_MACHINE uses, so both share one cached hive.
    const bool isLocal =
        machine.empty() || (GetComputerNameA(local, &localSize) && FoldRegName(machine) == FoldRegName(local));
    std::string file;
    if (isLocal) {
        file = MachineFile(SorvikRootDir());
    } else {
        const std::string hostDir = SorvikHostDir(machine.c_str());
        struct stat st {};
        // Another computer is known by its directory alone. Its hive file may still be missing, in
        // which case the root reads as empty.
        if (hostDir.empty() || stat(hostDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return ERROR_BAD_NETPATH;
        file = MachineFile(hostDir);
    }
    std::lock_guard guard(storeMutex);
    *result = NewHandle({file, machineRoot, {}, KEY_ALL_ACCESS, true});
    return ERROR_SUCCESS;
}

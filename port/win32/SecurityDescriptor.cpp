#include "port/win32/SecurityDescriptor.h"

#include "port/win32/SorvikGroup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

mode_t ModeOf(SharedObjectKind kind)
{
    return kind == SharedObjectKind::Directory ? 02770 : 0660;
}

// The group may be given by root and by its members (chown to one of one's own groups).
bool MayGiveGroup(gid_t group)
{
    if (geteuid() == 0 || getegid() == group)
        return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

bool IsDirectory(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

SECURITY_DESCRIPTOR WorldSecurityDescriptor()
{
    SECURITY_DESCRIPTOR descriptor{};
    descriptor.owner = geteuid();
    const std::optional<gid_t> sorvik = SorvikGroupId();
    descriptor.group = sorvik && MayGiveGroup(*sorvik) ? *sorvik : getegid();
    return descriptor;
}

const SECURITY_DESCRIPTOR* SecurityDescriptorOf(const SECURITY_ATTRIBUTES* attributes)
{
    if (attributes == nullptr)
        return nullptr;
    return static_cast<const SECURITY_DESCRIPTOR*>(attributes->lpSecurityDescriptor);
}

bool ApplySecurityDescriptor(const SECURITY_DESCRIPTOR& descriptor, int fd, SharedObjectKind kind)
{
    // The owner changes first: the set-group-id bit that a directory gets is cleared by a later chown.
    return fchown(fd, descriptor.owner, descriptor.group) == 0 && fchmod(fd, ModeOf(kind)) == 0;
}

bool ApplySecurityDescriptor(const SECURITY_DESCRIPTOR& descriptor, const char* path, SharedObjectKind kind)
{
    struct stat st {};
    if (lstat(path, &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode)) {
        errno = ELOOP;
        return false;
    }
    return fchownat(AT_FDCWD, path, descriptor.owner, descriptor.group, AT_SYMLINK_NOFOLLOW) == 0 &&
           fchmodat(AT_FDCWD, path, ModeOf(kind), 0) == 0;
}

bool CreateSharedDirectory(const SECURITY_DESCRIPTOR& descriptor, const std::string& path)
{
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    if (IsDirectory(path))
        return true;
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !IsDirectory(path.substr(0, slash))) {
        for (size_t pos = path.find('/', 1); pos != std::string::npos && pos <= slash; pos = path.find('/', pos + 1))
            if (mkdir(path.substr(0, pos).c_str(), 0755) != 0 && errno != EEXIST)
                return false;
    }
    // Made private first: nobody else may use it before it has its owner, group and mode.
    if (mkdir(path.c_str(), 0700) != 0) {
        if (errno != EEXIST)
            return false;
        if (IsDirectory(path))
            return true;
        errno = ENOTDIR;
        return false;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool applied = ApplySecurityDescriptor(descriptor, fd, SharedObjectKind::Directory);
    const int error = errno;
    close(fd);
    errno = error;
    return applied;
}

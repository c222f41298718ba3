#include "port/win32/SecurityDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

mode_t ModeOf(SharedObjectKind kind)
{
    return kind == SharedObjectKind::Directory ? 02770 : 0660;
}

}  // namespace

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

// The Linux form of the security descriptor that objects shared between processes are created with
// (files, directories, sockets): the creator owns the object, one group shares it, others get nothing,
// and nobody gets the right to change its access. WorldSecurityDescriptor builds it (CWorldSecurityAttributes
// carries it to the create calls); a create call that is handed one applies it to what it made.
#pragma once

#include "port/win32/SecurityAttributes.h"

#include <sys/types.h>

#include <string>

struct SECURITY_DESCRIPTOR {
    uid_t owner;
    gid_t group;
};
using PSECURITY_DESCRIPTOR = SECURITY_DESCRIPTOR*;

enum class SharedObjectKind {
    File,       // 0660
    Directory,  // 02770: files made inside keep the group
    Socket,     // 0660: connecting needs write access
};

// The creating process's effective user as owner; the group "sorvik" when the machine has it and the
// process may give it (root and the group's members), else the process's own group.
SECURITY_DESCRIPTOR WorldSecurityDescriptor();

// The descriptor that the attributes carry, or null.
const SECURITY_DESCRIPTOR* SecurityDescriptorOf(const SECURITY_ATTRIBUTES* attributes);

// Gives an object that the caller just created the descriptor's owner, group and the kind's mode, set
// with fchown and fchmod so that the umask plays no part. False with errno set when either step fails.
bool ApplySecurityDescriptor(const SECURITY_DESCRIPTOR& descriptor, int fd, SharedObjectKind kind);
// The same for an object reached by its path (a bound socket, which has no descriptor of its own);
// a symbolic link is refused, not followed.
bool ApplySecurityDescriptor(const SECURITY_DESCRIPTOR& descriptor, const char* path, SharedObjectKind kind);
// Creates the directory, and the missing directories above it (0755), when it is missing; one that it
// creates gets the descriptor, one that exists is left as it is. False (errno set) when it is not a
// directory afterwards.
bool CreateSharedDirectory(const SECURITY_DESCRIPTOR& descriptor, const std::string& path);

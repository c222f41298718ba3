// The security attributes of the named objects that the service, the applet, the parameter manager and
// the programs share (settings files and their directories, shared locks, pipes; the event-log store
// is made with the same descriptor, WorldSecurityDescriptor). On Linux they say: the
// creating account owns the object, the group "sorvik" shares it when the machine has that group and
// the creator may give it (else the creator's own group), and others get nothing; nobody gets the right
// to change the access. Files and sockets get 0660, directories 02770, whatever the umask.
#pragma once

#include "port/win32/SecurityDescriptor.h"

#include <string>

class CWorldSecurityAttributes {
public:
    CWorldSecurityAttributes();
    CWorldSecurityAttributes(const CWorldSecurityAttributes&) = delete;
    CWorldSecurityAttributes& operator=(const CWorldSecurityAttributes&) = delete;

    // Whether the owner and the group are settled (on Linux always, once constructed); users create
    // no shared object without it.
    bool IsValid() const { return m_valid; }
    // Valid while the object lives; handle inheritance is off.
    SECURITY_ATTRIBUTES* GetSecurityAttributes() { return &m_attributes; }
    const SECURITY_DESCRIPTOR& GetDescriptor() const { return m_descriptor; }

    // Gives an object that the caller just created these attributes (false, errno set, on failure).
    bool Apply(int fd, SharedObjectKind kind) const;
    bool Apply(const char* path, SharedObjectKind kind) const;
    // Creates the directory, and the missing directories above it (0755), when it is missing; one that it
    // creates gets these attributes, one that exists is left as it is. False when it is not a directory
    // afterwards.
    bool MakeDirectory(const std::string& path) const;

private:
    bool m_valid = false;
    SECURITY_DESCRIPTOR m_descriptor{};
    SECURITY_ATTRIBUTES m_attributes{};
};

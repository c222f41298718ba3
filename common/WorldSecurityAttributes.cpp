/*
 * Builds one descriptor at construction and uses it for whatever file, path or directory a caller
 * passes, refusing while the object is not valid.
 */
#include "common/WorldSecurityAttributes.h"

CWorldSecurityAttributes::CWorldSecurityAttributes() : m_descriptor(WorldSecurityDescriptor())
{
    m_attributes.nLength = sizeof m_attributes;
    // This points into the object itself, so a member-by-member copy would still refer to the
    // first object's descriptor.
    m_attributes.lpSecurityDescriptor = &m_descriptor;
    m_attributes.bInheritHandle = FALSE;
    m_valid = true;
}

bool CWorldSecurityAttributes::Apply(int fd, SharedObjectKind kind) const
{
    return m_valid && ApplySecurityDescriptor(m_descriptor, fd, kind);
}

bool CWorldSecurityAttributes::Apply(const char* path, SharedObjectKind kind) const
{
    return m_valid && ApplySecurityDescriptor(m_descriptor, path, kind);
}

bool CWorldSecurityAttributes::MakeDirectory(const std::string& path) const
{
    return m_valid && CreateSharedDirectory(m_descriptor, path);
}

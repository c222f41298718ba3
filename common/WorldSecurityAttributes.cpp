#include "common/WorldSecurityAttributes.h"

#include "port/win32/SorvikGroup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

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

CWorldSecurityAttributes::CWorldSecurityAttributes()
{
    m_descriptor.owner = geteuid();
    const std::optional<gid_t> sorvik = SorvikGroupId();
    m_descriptor.group = sorvik && MayGiveGroup(*sorvik) ? *sorvik : getegid();
    m_attributes.nLength = sizeof m_attributes;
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
    if (path.empty() || IsDirectory(path))
        return !path.empty();
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        const std::string parent = path.substr(0, slash);
        if (!IsDirectory(parent)) {
            for (size_t pos = path.find('/', 1); pos != std::string::npos && pos <= slash;
                 pos = path.find('/', pos + 1))
                if (mkdir(path.substr(0, pos).c_str(), 0755) != 0 && errno != EEXIST)
                    return false;
        }
    }
    if (mkdir(path.c_str(), 0700) != 0)
        return errno == EEXIST && IsDirectory(path);
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool applied = Apply(fd, SharedObjectKind::Directory);
    close(fd);
    return applied;
}

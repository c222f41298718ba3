/*
 * Looks up the "sorvik" group in the system's group database and tests an account against it.
 * Nothing is cached, so a change in the databases is seen by the next call.
 */
#include "port/win32/SorvikGroup.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

constexpr const char* GroupName = "sorvik";

}  // namespace

std::optional<gid_t> SorvikGroupId()
{
    std::vector<char> buffer(1024);
    for (;;) {
        group entry{};
        group* found = nullptr;
        const int error = getgrnam_r(GroupName, &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means the entry did not fit, so the buffer doubles from 1024 bytes up to 1 MiB;
        // ERANGE at that size counts as not found.
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr)
            return std::nullopt;
        return found->gr_gid;
    }
}

bool IsSorvikGroupMember(uid_t uid, gid_t primaryGroup)
{
    const std::optional<gid_t> sorvik = SorvikGroupId();
    if (!sorvik)
        return false;
    // A primary group match settles it without a passwd lookup, so it also holds for a uid that
    // has no account entry.
    if (primaryGroup == *sorvik)
        return true;
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    while ((error = getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (error != 0 || found == nullptr)
        return false;
    std::vector<gid_t> groups(32);
    for (;;) {
        int count = static_cast<int>(groups.size());
        if (getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) >= 0) {
            groups.resize(static_cast<size_t>(count));
            return std::find(groups.begin(), groups.end(), *sorvik) != groups.end();
        }
        // A failed call leaves the number needed in count: with 40 groups against 32 slots it is
        // 40, and the retry fits. A count that did not grow would loop forever, so it ends the
        // search.
        if (count <= static_cast<int>(groups.size()) || count > 65536)
            return false;
        groups.resize(static_cast<size_t>(count));
    }
}

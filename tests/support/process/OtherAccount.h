// Running a test's step as another account, and on a machine with or without the group "sorvik", without
// touching the accounts of the machine the other tests share. Both need root; callers skip otherwise.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace otheraccount {

// The unprivileged account of Debian: in no group that the tests' files have.
constexpr uid_t Uid = 65534;
constexpr gid_t Gid = 65534;

// Becomes that account for good: for a forked child only. False when this process may not.
inline bool BecomeOther()
{
    return setgroups(0, nullptr) == 0 && setgid(Gid) == 0 && setuid(Uid) == 0 && geteuid() == Uid;
}

// Acts as that account until destroyed (effective ids and groups of the whole process; root gets them
// back). For a step of an in-process test that must be refused as the other account would be.
class ActingAsOther {
public:
    ActingAsOther()
    {
        if (geteuid() != 0)
            return;
        const int count = getgroups(0, nullptr);
        groups.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
        if (count > 0 && getgroups(count, groups.data()) != count)
            return;
        wasRoot = true;
        acting = setgroups(0, nullptr) == 0 && setegid(Gid) == 0 && seteuid(Uid) == 0;
    }
    ~ActingAsOther()
    {
        if (!wasRoot)
            return;
        if (geteuid() != 0 && seteuid(0) != 0)
            std::abort();  // a test process that cannot become root again must not go on
        if (setegid(0) != 0 || setgroups(groups.size(), groups.data()) != 0)
            std::abort();
    }
    ActingAsOther(const ActingAsOther&) = delete;
    ActingAsOther& operator=(const ActingAsOther&) = delete;
    bool Acting() const { return acting; }

private:
    std::vector<gid_t> groups;
    bool wasRoot = false;
    bool acting = false;
};

// Gives this process (a forked child) a machine whose group "sorvik" has the id given, or which has no such
// group: a private mount namespace in which /etc/group is replaced by a copy with that change. False when
// the namespace cannot be had.
inline bool UseSorvikGroup(std::optional<gid_t> group, const std::string& scratchDir)
{
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    std::ifstream in("/etc/group");
    std::ostringstream copy;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("sorvik:", 0) != 0)
            copy << line << '\n';
    if (group)
        copy << "sorvik:x:" << *group << ":\n";
    const std::string file = scratchDir + "/group";
    std::ofstream(file) << copy.str();
    return mount(file.c_str(), "/etc/group", nullptr, MS_BIND, nullptr) == 0;
}

}  // namespace otheraccount

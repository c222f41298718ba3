// The group that shares the system's settings, locks and pipes between the service, the applet and the
// programs of its administrators: "sorvik", when the machine has one.
#pragma once

#include <sys/types.h>

#include <optional>

// The group's id; nothing when the machine has no such group.
std::optional<gid_t> SorvikGroupId();
// Whether the account (its uid and primary group) belongs to the group.
bool IsSorvikGroupMember(uid_t uid, gid_t primaryGroup);

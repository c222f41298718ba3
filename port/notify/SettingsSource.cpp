// The places of the settings, as the program named them.
#include "port/notify/Notify.h"
#include "port/notify/SmtpConfig.h"

#include <mutex>

namespace {

std::mutex sourceLock;
NotifySettingsSource source;

// The callback is copied under the lock and called after the lock is released, so it may itself
// call SetNotifySettingsSource without deadlocking, and a replacement meanwhile cannot destroy it
// in mid-call. An unset callback gives an empty string.
std::string Ask(std::function<std::string()> NotifySettingsSource::*which)
{
    std::function<std::string()> ask;
    {
        std::lock_guard guard(sourceLock);
        ask = source.*which;
    }
    return ask ? ask() : std::string();
}

}  // namespace

void SetNotifySettingsSource(NotifySettingsSource given)
{
    std::lock_guard guard(sourceLock);
    source = std::move(given);
}

namespace ravelle {

std::optional<SmtpConfig> ReadMainSmtpConfig()
{
    const std::string path = Ask(&NotifySettingsSource::smtpConfigFile);
    // Without a path there are no settings at all, not empty ones.
    if (path.empty())
        return std::nullopt;
    return ReadSmtpConfig(path);
}

std::string MainRouteCode()
{
    return Ask(&NotifySettingsSource::routeCode);
}

}  // namespace ravelle

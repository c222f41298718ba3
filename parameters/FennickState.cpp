#include "parameters/FennickState.h"

#include "common/WorldSecurityAttributes.h"
#include "parameters/DeviceFiles.h"
#include "parameters/InstallDirectory.h"
#include "parameters/ParameterManager.h"
#include "parameters/QirlSettings.h"
#include "parameters/SettingsFile.h"
#include "parameters/SettingsStore.h"
#include "port/win32/SorvikRoot.h"

namespace fennick {

namespace {

// Initialised before the library's load runs (which has the default priority), so that its initialiser
// never runs over a filled state; its destructor closes the objects at unload.
FennickState theState __attribute__((init_priority(101)));

FennickState& TheState()
{
    return theState;
}

// The mail settings of the default profile start as a copy of the install directory's template, once:
// an SMTP.cfg that exists is never overwritten. A failed copy is not an error.
void SeedMailSettings(const CWorldSecurityAttributes& security)
{
    const FennickState& state = TheState();
    Image mailTemplate;
    if (ReadImage(state.installDirectory + "/AANotify.cfg", mailTemplate))
        CreateImage(state.notificationDirectory + "/Main/SMTP.cfg", mailTemplate, security);
}

// Finds the install directory and lays out the tree below $SORVIK_ROOT (programs are read-only here);
// false when the load ends. No current directory is changed: every path is a full one.
bool LayOut()
{
    FennickState& state = TheState();
    std::optional<std::string> install = FindInstallDirectory();
    if (!install)
        return false;
    state.installDirectory = *install;
    const std::string analysis = SorvikRootDir() + "/Analysis";
    const std::string notification = analysis + "/Notification";
    const std::string eventTrack = analysis + "/EvtTrack";
    if (notification.size() + std::char_traits<char>::length("/Main") > LongestPath || eventTrack.size() > LongestPath)
        return false;
    state.analysisDirectory = analysis;
    state.notificationDirectory = notification;
    state.eventTrackDirectory = eventTrack;
    // Existing directories are normal; a directory that cannot be made fails only the objects inside it.
    CWorldSecurityAttributes security;
    for (const std::string& directory : {analysis, notification, eventTrack, notification + "/Main"})
        security.MakeDirectory(directory);
    SeedMailSettings(security);
    return true;
}

}  // namespace

const FennickState& State()
{
    return TheState();
}

void Load()
{
    Unload();
    FennickState& state = TheState();
    if (!LayOut())
        return;
    state.settings = std::make_unique<CSettingsFile>(state.analysisDirectory);
    state.devices = LoadDevices(state.analysisDirectory);
    state.profiles = LoadProfiles(state.notificationDirectory, state.devices);
    state.eventTracks = LoadEventTracks(state.eventTrackDirectory);
    state.qirl = std::make_unique<CQirlSettings>(state.notificationDirectory + "/Main");
    state.notifyTypes = std::make_unique<CNotifyTypesFile>(state.notificationDirectory);
}

void Unload()
{
    FennickState& state = TheState();
    state.notifyTypes.reset();
    state.qirl.reset();
    state.eventTracks.clear();
    state.profiles.clear();
    state.devices.clear();
    state.settings.reset();
    state.installDirectory.clear();
    state.analysisDirectory.clear();
    state.notificationDirectory.clear();
    state.eventTrackDirectory.clear();
}

}  // namespace fennick

const char* PMGetSorvikDir()
{
    return fennick::State().installDirectory.c_str();
}

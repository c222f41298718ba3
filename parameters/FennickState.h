// What the library holds for its process, set at load and freed at unload.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fennick {

class CSettingsFile;
class CNotifyTypesFile;
class CQirlSettings;
class CDeviceFile;
class CNotificationProfile;
class CEventTrackFile;

// Every text below 1024 bytes with its terminator, as the path buffers of the callers hold them.
constexpr size_t LongestPath = 1023;

// The objects in the order of the load: destroyed in reverse, they close in the order of the unload.
struct FennickState {
    std::string installDirectory;  // empty until found
    std::string analysisDirectory;
    std::string notificationDirectory;
    std::string eventTrackDirectory;
    std::unique_ptr<CSettingsFile> settings;
    std::vector<std::unique_ptr<CDeviceFile>> devices;
    std::vector<std::unique_ptr<CNotificationProfile>> profiles;
    std::vector<std::unique_ptr<CEventTrackFile>> eventTracks;
    std::unique_ptr<CQirlSettings> qirl;
    std::unique_ptr<CNotifyTypesFile> notifyTypes;
};

const FennickState& State();

// Library load: finds the install directory, lays out the tree and opens the objects. Runs once before
// any function can be called; Unload closes everything again (and a later Load starts anew). The state's
// own destruction, when the library is unloaded, is the library's unload.
void Load();
void Unload();

}  // namespace fennick

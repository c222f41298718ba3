// The further files that the library opens at load and holds open until unload, for reading and
// writing by others too: device records ("*.dev") of the analysis directory and of each notification
// profile, and event-track files ("*.etk"). Nothing reads them through a PM function; a file added
// later is seen at the next load. A device record is 56 bytes the library does not read, then the device
// name and a second text, each non-empty and ended by a zero byte inside the file.
#pragma once

#include "common/SharedLock.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fennick {

struct DeviceRecordTexts {
    std::string deviceName;
    std::string secondText;
};
// The two texts of a device record's bytes, or nothing when they break the rules.
std::optional<DeviceRecordTexts> ParseDeviceRecord(std::span<const unsigned char> record);

class CDeviceFile {
public:
    CDeviceFile(const std::string& directory, const std::string& fileName);
    ~CDeviceFile();
    CDeviceFile(const CDeviceFile&) = delete;
    CDeviceFile& operator=(const CDeviceFile&) = delete;

    bool IsUsable() const { return m_usable; }
    const std::string& FileName() const { return m_fileName; }
    const std::string& DeviceName() const { return m_texts.deviceName; }
    const std::string& SecondText() const { return m_texts.secondText; }
    // The records of the same device name in the profiles; owned by their profiles.
    const std::vector<const CDeviceFile*>& ProfileCopies() const { return m_profileCopies; }
    void AddProfileCopy(const CDeviceFile* copy) { m_profileCopies.push_back(copy); }

private:
    CSharedLock m_lock;
    bool m_usable = false;
    int m_fd = -1;
    std::string m_fileName;
    DeviceRecordTexts m_texts;
    std::vector<const CDeviceFile*> m_profileCopies;
};

class CEventTrackFile {
public:
    CEventTrackFile(const std::string& directory, const std::string& fileName);
    ~CEventTrackFile();
    CEventTrackFile(const CEventTrackFile&) = delete;
    CEventTrackFile& operator=(const CEventTrackFile&) = delete;

    bool IsUsable() const { return m_fd >= 0; }

private:
    CSharedLock m_lock;
    int m_fd = -1;
};

class CNotificationProfile {
public:
    CNotificationProfile(std::string name, std::vector<std::unique_ptr<CDeviceFile>> devices)
        : m_name(std::move(name)), m_devices(std::move(devices))
    {
    }
    const std::string& Name() const { return m_name; }
    const std::vector<std::unique_ptr<CDeviceFile>>& Devices() const { return m_devices; }

private:
    std::string m_name;
    std::vector<std::unique_ptr<CDeviceFile>> m_devices;
};

// The usable records of "*.dev" in the directory, in the order the directory lists them.
std::vector<std::unique_ptr<CDeviceFile>> LoadDevices(const std::string& directory);
// Each subdirectory of the notification directory with at least one usable record, each record linked
// to the analysis directory's first device of the same name (byte for byte).
std::vector<std::unique_ptr<CNotificationProfile>> LoadProfiles(
    const std::string& notificationDirectory, const std::vector<std::unique_ptr<CDeviceFile>>& devices);
std::vector<std::unique_ptr<CEventTrackFile>> LoadEventTracks(const std::string& directory);

}  // namespace fennick

// AASettings.cfg and Notify.cfg: small files of big-endian 32-bit words, one object of each per process.
// Each is guarded by its shared lock, named after the file name; every call takes it for itself.
#pragma once

#include "common/WorldSecurityAttributes.h"
#include "parameters/SettingsStore.h"
#include "port/win32/WinTypes.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace fennick {

// A file of words created with its defaults when missing. A file shorter than its format is damaged: every
// getter fails, and a setter writes a whole new file of the defaults and its value.
class CWordSettingsFile {
public:
    CWordSettingsFile(const std::string& directory, const char* fileName, const Image& defaults);
    CWordSettingsFile(const CWordSettingsFile&) = delete;
    CWordSettingsFile& operator=(const CWordSettingsFile&) = delete;

    bool IsUsable() const { return m_usable; }
    const std::string& Path() const { return m_path; }

    // Under the read lock.
    bool ReadWord(size_t offset, DWORD& value) const;
    // Under the write lock: the value into every offset, the rest of the file as it was.
    bool WriteWord(std::initializer_list<size_t> offsets, DWORD value, bool durable);
    // Why the file is damaged, or nothing when it is sound or cannot be read.
    std::optional<std::string> Damage() const;

private:
    const std::string m_lockName;
    const std::string m_path;
    const Image m_defaults;
    bool m_usable = false;
    CWorldSecurityAttributes m_security;
};

// AASettings.cfg in the analysis directory.
class CSettingsFile : public CWordSettingsFile {
public:
    static constexpr const char* FileName = "AASettings.cfg";
    static constexpr size_t Version = 0, Logs = 4;
    static constexpr size_t ScanPeriod[3] = {8, 16, 24};
    static constexpr size_t LastEventTime[3] = {12, 20, 28};

    explicit CSettingsFile(const std::string& analysisDirectory);
};

// Notify.cfg in the notification directory.
class CNotifyTypesFile : public CWordSettingsFile {
public:
    static constexpr const char* FileName = "Notify.cfg";
    static constexpr size_t Version = 0, Types = 4;

    explicit CNotifyTypesFile(const std::string& notificationDirectory);
};

}  // namespace fennick

// AASettings.cfg and Notify.cfg: small files of big-endian 32-bit words, one object of each per process.
// Each is guarded by its shared lock, named after the file name; every call takes it for itself.
#pragma once

#include "common/WorldSecurityAttributes.h"
#include "parameters/SettingsStore.h"
#include "port/win32/WinTypes.h"

#include <initializer_list>
#include <string>

namespace fennick {

// A file of words created with its defaults when missing. A file shorter than its format fails every call.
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

private:
    const std::string m_lockName;
    const std::string m_path;
    const size_t m_formatSize;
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

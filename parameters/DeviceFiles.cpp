/*
 * Scans directories for files by suffix, opens them behind a shared lock and keeps the descriptors
 * open for as long as their objects live. LoadDevices and LoadEventTracks both go through
 * LoadUsable, which builds an object per matching name and drops those that could not be opened
 * or, for device records, parsed. LoadProfiles needs the result of LoadDevices, because it links
 * the records of the notification subdirectories to devices already loaded. A failure leaves the
 * object out of the result and is not reported.
 */
#include "parameters/DeviceFiles.h"

#include "parameters/FennickState.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace fennick {

namespace {

constexpr size_t DeviceNameAt = 56;
// Only the texts are read; a record whose texts do not end within this much is not one.
constexpr size_t LongestRecordRead = 1 << 20;

// A regular file of the directory opened for reading and writing, or -1; links are not followed.
int OpenSharedFile(const std::string& directory, const std::string& fileName)
{
    const int fd = open((directory + "/" + fileName).c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    // The check runs on the open descriptor, not on the path, so it describes the very file that
    // is then held.
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        return -1;
    }
    return fd;
}

// The file's bytes up to the second zero byte after the name's start (or to the end, or the limit).
std::vector<unsigned char> ReadRecordHead(int fd)
{
    std::vector<unsigned char> data;
    unsigned char chunk[4096];
    int zeros = 0;
    // Counting starts at offset 56, since the unread bytes before it may hold zeros. Whole chunks
    // are kept, so the result can run past the second zero; a read error ends it just like the end
    // of the file.
    while (data.size() < LongestRecordRead && zeros < 2) {
        const ssize_t n = pread(fd, chunk, sizeof chunk, static_cast<off_t>(data.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i)
            if (data.size() + static_cast<size_t>(i) >= DeviceNameAt && chunk[i] == 0)
                ++zeros;
        data.insert(data.end(), chunk, chunk + n);
    }
    return data;
}

bool HasSuffix(const std::string& name, const char* suffix)
{
    const size_t length = std::strlen(suffix);
    return name.size() >= length && strcasecmp(name.c_str() + name.size() - length, suffix) == 0;
}

// The names of a directory's entries, in its own order.
std::vector<std::string> Entries(const std::string& directory)
{
    std::vector<std::string> names;
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

// The usable objects over the directory's files whose names end in the suffix (any case), in its order.
template <typename File>
std::vector<std::unique_ptr<File>> LoadUsable(const std::string& directory, const char* suffix)
{
    std::vector<std::unique_ptr<File>> files;
    for (const std::string& name : Entries(directory)) {
        if (!HasSuffix(name, suffix))
            continue;
        auto file = std::make_unique<File>(directory, name);
        if (file->IsUsable())
            files.push_back(std::move(file));
    }
    return files;
}

bool IsDirectory(const std::string& path)
{
    struct stat st {};
    // lstat does not follow a link, so a link to a directory is not taken as a profile.
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::optional<DeviceRecordTexts> ParseDeviceRecord(std::span<const unsigned char> record)
{
    if (record.size() <= DeviceNameAt + 1 || record[DeviceNameAt] == 0)
        return std::nullopt;
    const auto nameEnd = std::find(record.begin() + DeviceNameAt, record.end(), 0);
    // The shortest tail is the name's zero, one character and a closing zero, hence 3. With no
    // zero after the name, nameEnd is the end and the difference is 0. The shortest record
    // accepted is thus 56 + 1 + 3 = 60 bytes.
    if (record.end() - nameEnd < 3 || nameEnd[1] == 0)
        return std::nullopt;
    const auto secondEnd = std::find(nameEnd + 1, record.end(), 0);
    if (secondEnd == record.end())
        return std::nullopt;
    return DeviceRecordTexts{std::string(record.begin() + DeviceNameAt, nameEnd), std::string(nameEnd + 1, secondEnd)};
}

CDeviceFile::CDeviceFile(const std::string& directory, const std::string& fileName)
    : m_lock(fileName.c_str()), m_fileName(fileName)
{
    if (!m_lock.IsOpen())
        return;
    m_fd = OpenSharedFile(directory, fileName);
    if (m_fd < 0)
        return;
    const std::optional<DeviceRecordTexts> texts = ParseDeviceRecord(ReadRecordHead(m_fd));
    if (!texts) {
        close(m_fd);
        // Without this the destructor would close the same descriptor number a second time.
        m_fd = -1;
        return;
    }
    m_texts = *texts;
    m_usable = true;
}

CDeviceFile::~CDeviceFile()
{
    // The descriptor is closed here, before the members are destroyed, so m_lock outlives it.
    if (m_fd >= 0)
        close(m_fd);
}

CEventTrackFile::CEventTrackFile(const std::string& directory, const std::string& fileName) : m_lock(fileName.c_str())
{
    // The contents are not looked at: an event-track file is usable as soon as it is open.
    if (m_lock.IsOpen())
        m_fd = OpenSharedFile(directory, fileName);
}

CEventTrackFile::~CEventTrackFile()
{
    if (m_fd >= 0)
        close(m_fd);
}

std::vector<std::unique_ptr<CDeviceFile>> LoadDevices(const std::string& directory)
{
    return LoadUsable<CDeviceFile>(directory, ".dev");
}

std::vector<std::unique_ptr<CNotificationProfile>> LoadProfiles(
    const std::string& notificationDirectory, const std::vector<std::unique_ptr<CDeviceFile>>& devices)
{
    std::vector<std::unique_ptr<CNotificationProfile>> profiles;
    for (const std::string& name : Entries(notificationDirectory)) {
        const std::string path = notificationDirectory + "/" + name;
        if (path.size() > LongestPath || !IsDirectory(path))
            continue;
        std::vector<std::unique_ptr<CDeviceFile>> records = LoadDevices(path);
        if (records.empty())
            continue;
        for (const auto& record : records) {
            const auto same = std::find_if(devices.begin(), devices.end(), [&](const auto& device) {
                return device->DeviceName() == record->DeviceName();
            });
            // The device only borrows the pointer. Moving the vector into the profile below moves
            // the owning pointers, not the records, so the address stays valid until the profile
            // is destroyed.
            if (same != devices.end())
                (*same)->AddProfileCopy(record.get());
        }
        profiles.push_back(std::make_unique<CNotificationProfile>(name, std::move(records)));
    }
    return profiles;
}

std::vector<std::unique_ptr<CEventTrackFile>> LoadEventTracks(const std::string& directory)
{
    return LoadUsable<CEventTrackFile>(directory, ".etk");
}

}  // namespace fennick

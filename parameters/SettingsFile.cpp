/*
 * Keeps big-endian 32-bit words at fixed offsets in a small file that is read anew on each call,
 * so no word is cached in the object. The constructor creates the file from a default image and
 * sets m_usable, which reads, writes and Damage test before they open the lock. The length of that
 * default image doubles as the smallest sound size of the file. The two derived classes add only a
 * file name and a default image.
 */
#include "parameters/SettingsFile.h"

#include "common/SharedLock.h"
#include "util/Bytes.h"

namespace fennick {

namespace {

constexpr DWORD FormatVersion = 0x00010000;

// The order of the pushes fixes the offsets that CSettingsFile names: 4 + 4 + 3 * 8 = 32 bytes,
// with copy 0 at 8 and 12 and copy 2 at 24 and 28.
Image AnalysisDefaults()
{
    constexpr DWORD SevenDays = 604800;
    Image image;
    PutBe32(image, FormatVersion);
    PutBe32(image, 3);  // System and Application
    for (int copy = 0; copy < 3; ++copy) {
        PutBe32(image, SevenDays);
        PutBe32(image, 0);
    }
    return image;
}

Image NotifyDefaults()
{
    Image image;
    PutBe32(image, FormatVersion);
    PutBe32(image, 0);
    return image;
}

}  // namespace

CWordSettingsFile::CWordSettingsFile(const std::string& directory, const char* fileName, const Image& defaults)
    : m_lockName(fileName), m_path(directory + "/" + fileName), m_defaults(defaults)
{
    CSharedLock lock(m_lockName.c_str());
    if (!lock.IsOpen() || !m_security.IsValid())
        return;
    // The result is dropped because IsUsableFile decides. The lock is opened but not taken, as
    // CreateImage never replaces an existing file.
    CreateImage(m_path, defaults, m_security);
    m_usable = IsUsableFile(m_path);
}

bool CWordSettingsFile::ReadWord(size_t offset, DWORD& value) const
{
    if (!m_usable)
        return false;
    CSharedLock lock(m_lockName.c_str());
    Image image;
    if (!lock.LockRead(LockWaitMilliseconds) || !ReadImage(m_path, image) || image.size() < m_defaults.size())
        return false;
    const std::optional<DWORD> word = bytes::Be32(image, offset);
    if (!word)
        return false;
    value = *word;
    return true;
}

bool CWordSettingsFile::WriteWord(std::initializer_list<size_t> offsets, DWORD value, bool durable)
{
    if (!m_usable)
        return false;
    CSharedLock lock(m_lockName.c_str());
    Image image;
    // The write lock spans the read and the replacement, so a change another process makes to a
    // different word is not lost.
    if (!lock.LockWrite(LockWaitMilliseconds) || !ReadImage(m_path, image))
        return false;
    // Nothing of a damaged file can be trusted: the new one holds the defaults besides the value.
    if (image.size() < m_defaults.size())
        image = m_defaults;
    for (size_t offset : offsets) {
        // Leaving here changes nothing on disk, since only the copy in memory was edited.
        if (!bytes::Fits(image.size(), offset, 4))
            return false;
        // Highest byte first: 604800 is 0x00093A80 and is stored as 00 09 3A 80.
        image[offset] = static_cast<unsigned char>(value >> 24);
        image[offset + 1] = static_cast<unsigned char>(value >> 16);
        image[offset + 2] = static_cast<unsigned char>(value >> 8);
        image[offset + 3] = static_cast<unsigned char>(value);
    }
    return ReplaceImage(m_path, image, m_security, durable);
}

std::optional<std::string> CWordSettingsFile::Damage() const
{
    if (!m_usable)
        return std::nullopt;
    CSharedLock lock(m_lockName.c_str());
    Image image;
    if (!lock.LockRead(LockWaitMilliseconds) || !ReadImage(m_path, image) || image.size() >= m_defaults.size())
        return std::nullopt;
    return std::to_string(image.size()) + " bytes, shorter than its " + std::to_string(m_defaults.size()) +
           "-byte format";
}

CSettingsFile::CSettingsFile(const std::string& analysisDirectory)
    : CWordSettingsFile(analysisDirectory, FileName, AnalysisDefaults())
{
}

CNotifyTypesFile::CNotifyTypesFile(const std::string& notificationDirectory)
    : CWordSettingsFile(notificationDirectory, FileName, NotifyDefaults())
{
}

}  // namespace fennick

/*
 * Forwards the records of one support log to the event log and remembers its place in a companion
 * file. The constructor restores the saved state, registers the event source and makes the first
 * scan. Scan compares the file's identity with the one last read and calls Forward, which takes
 * record after record from m_readPosition, gets past unreadable bytes with SkipToNextRecord and
 * hands each record to Report. The position moves past a record only after Report has returned
 * true, so a failed report is tried again at the next scan.
 */
#include "apps/service/SupportLogWatcher.h"

#include "apps/service/ServiceLog.h"
#include "common/SupportLogReader.h"
#include "layvex/headers/StorageHdr.h"
#include "port/afx/Archive.h"
#include "port/afx/Exceptions.h"
#include "port/afx/Files.h"
#include "port/eventlog/EventLog.h"
#include "port/win32/System.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

// The 1 is the schema number that Serialize compares when loading; a state with another number is
// replaced by the defaults.
IMPLEMENT_SERIAL(CVSTCLogs, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// A state file is 31 bytes; anything far larger is no state of ours.
constexpr size_t LargestStateFile = 4096;

std::string StatePath(const std::string& path)
{
    return path + ".Ins";
}

// Something must stand before the ending: "a.log" and "A.LOG" pass, ".log" alone does not.
bool EndsWithLog(const char* name)
{
    const size_t length = std::strlen(name);
    return length > 4 && strcasecmp(name + length - 4, ".log") == 0;
}

// The value of a field of 1, 2 or 4 bytes that lies inside the record.
bool FieldValue(Layvex* map, WORD id, DWORD width, ULONGLONG& value)
{
    // A null map is allowed because Report passes on the body's map without testing it.
    DataField* field = map != nullptr ? map->GetField(id) : nullptr;
    if (field == nullptr || !field->IsValid() || field->GetData() == nullptr || field->GetLength() != width)
        return false;
    value = field->GetInt();
    return true;
}

bool ReadAll(int fd, std::vector<BYTE>& bytes)
{
    BYTE buffer[1024];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // The limit is checked before the bytes are added, so the vector never grows past 4096.
        // The test for a negative result comes first, since the cast would turn -1 into a huge
        // size.
        if (got < 0 || bytes.size() + static_cast<size_t>(got) > LargestStateFile)
            return false;
        if (got == 0)
            return true;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

}  // namespace

CVSTCLogs::CVSTCLogs() : m_dueTime(std::time(nullptr) + DefaultInterval) {}

CVSTCLogs::CVSTCLogs(const char* path) : CVSTCLogs()
{
    if (path == nullptr || *path == '\0')
        return;
    m_path = path;
    // O_NOFOLLOW refuses a symbolic link under this name, and O_NONBLOCK keeps the open from
    // hanging on a FIFO. The fstat check below then lets only a regular file be read.
    const int fd = open(StatePath(m_path).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        std::vector<BYTE> bytes;
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ReadAll(fd, bytes)) {
            CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
            CArchive archive(&file, CArchive::load, 4096);
            Serialize(archive);
            archive.Abort();
        }
        close(fd);
        m_scanned = true;
        m_dirty = true;
    }
    const std::string source = SourceName(m_path);
    if (!source.empty())
        if (HANDLE handle = RegisterEventSourceA(nullptr, source.c_str()))
            m_eventSource.reset(handle, [](void* registered) { DeregisterEventSource(registered); });
    Scan();
}

CVSTCLogs::~CVSTCLogs()
{
    if (!m_path.empty() && m_dirty)
        SaveState();
}

bool CVSTCLogs::operator==(const CVSTCLogs& other) const
{
    return strcasecmp(m_path.c_str(), other.m_path.c_str()) == 0 && m_interval == other.m_interval;
}

std::string CVSTCLogs::SourceName(const std::string& path)
{
    // The file's name alone: an underscore in a directory name must not name the source.
    const std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    const size_t first = name.find('_');
    if (first == std::string::npos)
        return {};
    const size_t second = name.find('_', first + 1);
    if (second == std::string::npos)
        return {};
    // The dot is looked for after the second underscore, so an earlier dot does not cut the name.
    // In "ab_cd_ef.log" the underscores are at 2 and 5 and the dot is at 8, which gives the two
    // characters from 6 on, "ef".
    const size_t stop = name.find('.', second + 1);
    if (stop == std::string::npos)
        return {};
    return name.substr(second + 1, stop - second - 1);
}

std::vector<std::string> CVSTCLogs::FindLogFiles() const
{
    char system[MAX_PATH];
    const UINT length = GetSystemDirectoryA(system, sizeof system);
    // When the buffer is too small the call returns the size it needs, so a length that does not
    // fit inside the buffer is a failure as well.
    if (length == 0 || length >= sizeof system)
        return {};
    const std::string directory = std::string(system) + "/VSTCSupLogs";
    struct stat info {};
    // lstat looks at a link itself, so a symbolic link in the directory's place is not taken for a
    // directory.
    if (lstat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || (info.st_mode & S_IWOTH) != 0)
        return {};
    std::vector<std::string> found;
    DIR* search = opendir(directory.c_str());
    if (search == nullptr)
        return {};
    while (const dirent* entry = readdir(search)) {
        const std::string path = directory + "/" + entry->d_name;
        struct stat file {};
        // The same holds for each entry: links and directories are left out even when their names
        // end in ".log".
        if (EndsWithLog(entry->d_name) && lstat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode))
            found.push_back(path);
    }
    closedir(search);
    return found;
}

bool CVSTCLogs::Scan()
{
    // Zero means that no interval is known, either in a new watcher or after Serialize turned a
    // negative stored value into 0.
    if (m_interval == 0)
        m_interval = m_defaultInterval;
    bool forwarded = false;
    // Kept to notice a position that moved without a record being sent, as happens after skipped
    // bytes.
    const LONG readFrom = m_readPosition;
    struct stat info {};
    if (stat(m_path.c_str(), &info) == 0) {
        // Taken before the file is read: bytes appended during the read make the identity differ
        // at the next scan, so they are picked up then.
        const FileIdentity file{info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
        // Reading an unchanged file again would only find its end.
        if (!m_scanned || !m_haveLastRead || !(file == m_lastRead)) {
            m_scanned = true;
            int reported = 0;
            // A false result makes the next scan read the file again even if it has not changed,
            // which is how a failed report gets its retry.
            m_haveLastRead = Forward(file, reported);
            m_lastRead = file;
            forwarded = reported > 0;
        }
    }
    // Set even when stat failed, so a file that is missing for now is looked for again after the
    // interval.
    m_dueTime = std::time(nullptr) + m_interval;
    // Kept at once: a service that ends before the next due scan must not forward these records again,
    // nor report skipped bytes twice.
    if (forwarded || m_readPosition != readFrom) {
        m_dirty = true;
        SaveState();
    }
    return true;
}

bool CVSTCLogs::Forward(const FileIdentity& file, int& reported)
{
    CSupportLogReader reader(m_path.c_str());
    if (!reader.IsOpen())
        return false;
    // Only a file that was replaced, or is now shorter than what was read, is forwarded from its start
    // again; a record still being written is waited for.
    const bool replaced = m_haveLastRead && (file.device != m_lastRead.device || file.inode != m_lastRead.inode);
    // After a restart no earlier identity is known and only the size can show a new file: a
    // position of 500 in a file of 300 bytes goes back to 0.
    if (replaced || file.size < m_readPosition)
        m_readPosition = 0;
    for (;;) {
        LONG offset = m_readPosition;
        // ReadAt moves offset to the end of the record, so its distance from m_readPosition is the
        // record's length.
        std::unique_ptr<BYTE[]> record = reader.ReadAt(offset);
        if (!record && reader.AtBytesThatAreNoRecord() && SkipToNextRecord(reader))
            continue;
        // Nothing whole to read, and nothing that can be skipped yet: the position stays, and the
        // next change to the file brings the reader back to it.
        if (!record)
            return true;
        bool sent = false;
        if (!Report(record.get(), static_cast<DWORD>(offset - m_readPosition), sent))
            return false;
        reported += sent ? 1 : 0;
        m_readPosition = offset;
    }
}

bool CVSTCLogs::SkipToNextRecord(CSupportLogReader& reader)
{
    // Until a whole record follows, where reading goes on is not known: the bytes are skipped, and reported,
    // once one does.
    const LONG next = reader.FindNextRecord(m_readPosition);
    if (next < 0)
        return false;
    const std::string why = reader.Problem().empty() ? "no storage-console record marker" : reader.Problem();
    WriteServiceLog("Vigilon: the support log " + m_path + ": skipped " + std::to_string(next - m_readPosition) +
                    " bytes at offset " + std::to_string(m_readPosition) + " that are no record (" + why +
                    "); forwarding goes on at offset " + std::to_string(next));
    m_readPosition = next;
    return true;
}

bool CVSTCLogs::Report(BYTE* record, DWORD length, bool& sent)
{
    MAP_StorageHdr map(record, length);
    ULONGLONG eventLength = 0, sequence = 0, type = 0;
    DataField* bodyField = map.GetField(static_cast<WORD>(MAP_StorageHdr::idEventBody));
    Layvex* body = bodyField != nullptr ? bodyField->GetMap() : nullptr;
    // A record without these fields returns true with sent still false, so Forward moves past it
    // and does not count it.
    if (!FieldValue(&map, MAP_StorageHdr::idEventLength, 4, eventLength) || !FieldValue(body, 3, 2, sequence) ||
        !FieldValue(body, 2, 1, type))
        return true;
    // Sequence numbers compare as signed 16-bit values: 40000 becomes -25536 and does not replace
    // a highest number of 100.
    const auto number = static_cast<std::int16_t>(sequence);
    if (number > static_cast<std::int16_t>(m_highestSequence))
        m_highestSequence = number;
    // The type byte is sign-extended into the event id: 0x05 gives 5, while 0x85 gives 0xFFFFFF85.
    const DWORD eventId = static_cast<DWORD>(static_cast<std::int32_t>(static_cast<std::int8_t>(type)));
    // Never more than the record holds, whatever its header claims.
    const DWORD dataSize = static_cast<DWORD>(std::min<ULONGLONG>(eventLength, length));
    if (!ReportEventA(
            m_eventSource.get(), EVENTLOG_INFORMATION_TYPE, 0, eventId, nullptr, 0, dataSize, nullptr, record))
        return false;
    m_dirty = true;
    sent = true;
    return true;
}

void CVSTCLogs::Serialize(CArchive& archive)
{
    try {
        if (archive.IsStoring()) {
            archive.WriteClass(RUNTIME_CLASS(CVSTCLogs));
            // The order and widths of these four values are the file format, and the loading
            // branch must read them in the same order.
            archive << m_interval << static_cast<DWORD>(m_dueTime) << m_highestSequence << m_readPosition;
            return;
        }
        UINT schema = 0;
        archive.ReadClass(RUNTIME_CLASS(CVSTCLogs), &schema);
        if (schema == 1) {
            LONG interval = 0, highest = 0, position = 0;
            DWORD due = 0;
            // Read into locals first: if the archive ends early, the exception leaves before any
            // member has changed.
            archive >> interval >> due >> highest >> position;
            m_interval = interval < 0 ? 0 : interval;
            m_dueTime = due;
            m_highestSequence = highest;
            m_readPosition = position < 0 ? 0 : position;
        } else {
            m_interval = m_defaultInterval;
            m_dueTime = std::time(nullptr) + m_defaultInterval;
            m_highestSequence = 0;
            m_readPosition = 0;
            m_dirty = false;
        }
    } catch (CArchiveException* error) {
        // A damaged state file: the fields keep what they held.
        error->Delete();
    }
}

bool CVSTCLogs::SaveState()
{
    CMemFile file;
    {
        CArchive archive(&file, CArchive::store, 4096);
        Serialize(archive);
        archive.Close();
    }
    const DWORD size = file.GetLength();
    // The length is taken before this call because detaching empties the file. The buffer now
    // belongs to this method, which frees it.
    BYTE* bytes = file.Detach();
    const std::string path = StatePath(m_path);
    const std::string temporary = path + ".new";
    // A temporary file left by an interrupted save would make the O_EXCL open fail.
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // A short write counts as a failure, so a cut-off state never replaces the old one.
    bool saved = fd >= 0 && write(fd, bytes, size) == static_cast<ssize_t>(size);
    if (fd >= 0)
        saved = close(fd) == 0 && saved;
    std::free(bytes);
    // Replaced whole, so a crash leaves the old state or the new one.
    if (saved && rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return false;
}

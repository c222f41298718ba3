#include "port/eventlog/EvtFileWriter.h"

#include "port/eventlog/EvtFileReader.h"
#include "port/eventlog/EvtLayout.h"
#include "port/eventlog/FileLock.h"
#include "port/win32/SecurityDescriptor.h"
#include "port/win32/WinError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Every record is bounded as the home platform bounds it; the raw-record scanners rely on it too.
constexpr DWORD maxRecordSize = 0x7FFFF;

DWORD ErrnoToError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case EEXIST:
        return ERROR_ALREADY_EXISTS;
    case ENOSPC:
    case EDQUOT:
        return ERROR_LOG_FILE_FULL;
    default:
        return ERROR_WRITE_FAULT;
    }
}

bool WriteAll(int fd, const void* bytes, std::size_t len, off_t at)
{
    const auto* from = static_cast<const BYTE*>(bytes);
    while (len > 0) {
        const ssize_t put = pwrite(fd, from, len, at);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        from += put;
        at += put;
        len -= static_cast<std::size_t>(put);
    }
    return true;
}

std::string DirectoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file beside target with the access of what several processes share, removed again unless Keep
// is called. Fd is negative, errno set, when it could not be made.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target)
    {
        name = DirectoryOf(target) + "/.evt-XXXXXX";
        fd = mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0 && !ApplySecurityDescriptor(WorldSecurityDescriptor(), fd, SharedObjectKind::File)) {
            const int error = errno;
            Discard();
            errno = error;
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (kept && fd >= 0)
            close(fd);
        else
            Discard();
    }
    int Fd() const { return fd; }
    const std::string& Name() const { return name; }
    void Keep() { kept = true; }

private:
    void Discard()
    {
        if (fd < 0)
            return;
        close(fd);
        unlink(name.c_str());
        fd = -1;
    }

    std::string name;
    int fd = -1;
    bool kept = false;
};

// Writes a log that holds the records of reader, then extra (with its record number set), from offset 0x30 on.
DWORD WriteLinearLog(int fd, EvtFileReader& reader, std::vector<BYTE>* extra, DWORD& extraNumber)
{
    std::vector<BYTE> out(EVT_HEADER_SIZE);
    DWORD first = 0;
    DWORD next = 1;
    std::size_t written = 0;
    const auto flush = [&](bool force) {
        if (!force && out.size() < (1u << 20))
            return true;
        if (!WriteAll(fd, out.data(), out.size(), static_cast<off_t>(written)))
            return false;
        written += out.size();
        out.clear();
        return true;
    };
    for (std::size_t i = 0; i < reader.Known(); ++i) {
        const auto entry = reader.At(i);
        if (!entry)
            return ERROR_EVENTLOG_FILE_CORRUPT;
        const std::size_t at = out.size();
        out.resize(at + entry->length);
        if (!reader.CopyRecord(*entry, out.data() + at))
            return ERROR_EVENTLOG_FILE_CORRUPT;
        if (i == 0)
            first = entry->number;
        next = entry->number + 1;
        if (!flush(false))
            return ErrnoToError(errno);
    }
    if (extra != nullptr) {
        extraNumber = next;
        std::memcpy(extra->data() + 8, &extraNumber, 4);
        if (first == 0)
            first = next;
        ++next;
        out.insert(out.end(), extra->begin(), extra->end());
    }
    const std::size_t end = written + out.size();
    if (end + EVT_EOF_SIZE > 0xFFFFFFFF)
        return ERROR_LOG_FILE_FULL;
    EvtEofRecord eof = MakeEvtEofRecord();
    eof.EndRecord = static_cast<DWORD>(end);
    eof.CurrentRecordNumber = next;
    eof.OldestRecordNumber = first;
    out.resize(out.size() + sizeof eof);
    std::memcpy(out.data() + out.size() - sizeof eof, &eof, sizeof eof);
    if (!flush(true))
        return ErrnoToError(errno);
    EvtFileHeader header = MakeEvtHeader();
    header.EndOffset = eof.EndRecord;
    header.CurrentRecordNumber = next;
    header.OldestRecordNumber = first;
    header.MaxSize = static_cast<DWORD>(end + EVT_EOF_SIZE);
    if (!WriteAll(fd, &header, sizeof header, 0))
        return ErrnoToError(errno);
    return ERROR_SUCCESS;
}

DWORD WriteEmptyLog(int fd)
{
    EvtFileHeader header = MakeEvtHeader();
    header.MaxSize = EVT_HEADER_SIZE + EVT_EOF_SIZE;
    const EvtEofRecord eof = MakeEvtEofRecord();
    BYTE bytes[EVT_HEADER_SIZE + EVT_EOF_SIZE];
    std::memcpy(bytes, &header, sizeof header);
    std::memcpy(bytes + sizeof header, &eof, sizeof eof);
    return WriteAll(fd, bytes, sizeof bytes, 0) ? ERROR_SUCCESS : ErrnoToError(errno);
}

// The log at path, opened for writing and locked, and still the file that the path names.
class LockedLog {
public:
    DWORD Open(const std::string& path)
    {
        for (int attempt = 0; attempt < 16; ++attempt) {
            fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT) {
                if (const DWORD created = CreateEmptyEvtFile(path); created != ERROR_SUCCESS)
                    return created;
                continue;
            }
            if (fd < 0)
                return ErrnoToError(errno);
            lock = std::make_unique<ExclusiveFileLock>(fd);
            struct stat opened, named;
            // A log replaced while this one waited for the lock is written in its new file.
            if (fstat(fd, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
                opened.st_dev == named.st_dev)
                return ERROR_SUCCESS;
            Close();
        }
        return ERROR_SHARING_VIOLATION;
    }
    ~LockedLog() { Close(); }
    int Fd() const { return fd; }

private:
    void Close()
    {
        lock.reset();
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
    int fd = -1;
    std::unique_ptr<ExclusiveFileLock> lock;
};

// A log that replaces another keeps the access that one had (it may be the administrator's choice): its
// mode, its owner when this process is root, its group when this process may give it, else without the
// group's rights, so that a replacement is never open to more users than the log was.
bool KeepAccess(int fd, int replacedFd)
{
    struct stat replaced {};
    if (fstat(replacedFd, &replaced) != 0)
        return false;
    mode_t mode = replaced.st_mode & 0777;
    const uid_t owner = geteuid() == 0 ? replaced.st_uid : static_cast<uid_t>(-1);
    if (fchown(fd, owner, replaced.st_gid) != 0)
        mode &= ~mode_t{070};
    return fchmod(fd, mode) == 0;
}

DWORD ReplaceLog(
    const std::string& path, int replacedFd, EvtFileReader* reader, std::vector<BYTE>* extra, DWORD& number)
{
    TemporaryFile temporary(path);
    if (temporary.Fd() < 0)
        return ErrnoToError(errno);
    if (!KeepAccess(temporary.Fd(), replacedFd))
        return ErrnoToError(errno);
    const DWORD written =
        reader != nullptr ? WriteLinearLog(temporary.Fd(), *reader, extra, number) : WriteEmptyLog(temporary.Fd());
    if (written != ERROR_SUCCESS)
        return written;
    if (rename(temporary.Name().c_str(), path.c_str()) != 0)
        return ErrnoToError(errno);
    temporary.Keep();
    return ERROR_SUCCESS;
}

DWORD WriteBackup(EvtFileReader& reader, const std::string& target)
{
    if (const DWORD all = reader.ReachAll(); all != ERROR_SUCCESS)
        return all;
    TemporaryFile temporary(target);
    if (temporary.Fd() < 0)
        return ErrnoToError(errno);
    DWORD unused = 0;
    if (const DWORD written = WriteLinearLog(temporary.Fd(), reader, nullptr, unused); written != ERROR_SUCCESS)
        return written;
    // link, unlike rename, never replaces a file that is there.
    if (link(temporary.Name().c_str(), target.c_str()) != 0)
        return ErrnoToError(errno);
    return ERROR_SUCCESS;
}

}  // namespace

DWORD CreateEmptyEvtFile(const std::string& path)
{
    TemporaryFile temporary(path);
    if (temporary.Fd() < 0)
        return ErrnoToError(errno);
    if (const DWORD written = WriteEmptyLog(temporary.Fd()); written != ERROR_SUCCESS)
        return written;
    if (link(temporary.Name().c_str(), path.c_str()) != 0 && errno != EEXIST)
        return ErrnoToError(errno);
    return ERROR_SUCCESS;
}

DWORD AppendEvtRecord(const std::string& path, std::vector<BYTE> record, DWORD& number)
{
    if (record.size() < EVT_MIN_RECORD_SIZE || record.size() > maxRecordSize)
        return ERROR_INVALID_PARAMETER;
    LockedLog log;
    if (const DWORD opened = log.Open(path); opened != ERROR_SUCCESS)
        return opened;
    struct stat st;
    if (fstat(log.Fd(), &st) != 0)
        return ERROR_READ_FAULT;
    FileWindow window(log.Fd(), 4096);
    EvtRecordSpan span;
    if (const DWORD located = LocateEvtRecords(window, static_cast<std::uint64_t>(st.st_size), span);
        located != ERROR_SUCCESS)
        return located;
    EvtFileHeader header;
    EvtEofRecord eof;
    const bool inPlace = !span.Wrapped() && span.end + std::uint64_t{EVT_EOF_SIZE} <= span.ringEnd &&
                         window.Copy(0, &header, sizeof header) && window.Copy(span.end, &eof, sizeof eof) &&
                         IsEvtEofRecord(eof) && eof.EndRecord == span.end;
    if (!inPlace) {
        // A log that wrapped, or lost its end-of-file record, is rewritten from its oldest record on.
        EvtFileReader reader;
        if (const DWORD attached = reader.Attach(log.Fd(), path); attached != ERROR_SUCCESS)
            return attached;
        if (const DWORD all = reader.ReachAll(); all != ERROR_SUCCESS)
            return all;
        return ReplaceLog(path, log.Fd(), &reader, &record, number);
    }
    const std::uint64_t end = span.end + std::uint64_t{record.size()};
    if (end + EVT_EOF_SIZE > 0xFFFFFFFF)
        return ERROR_LOG_FILE_FULL;
    number = eof.CurrentRecordNumber;
    std::memcpy(record.data() + 8, &number, 4);
    eof.BeginRecord = span.start;
    eof.EndRecord = static_cast<DWORD>(end);
    eof.CurrentRecordNumber = number + 1;
    if (eof.OldestRecordNumber == 0)
        eof.OldestRecordNumber = number;
    // The record and the new end-of-file record go in one write; the header follows and names them.
    const std::size_t recordSize = record.size();
    record.resize(recordSize + sizeof eof);
    std::memcpy(record.data() + recordSize, &eof, sizeof eof);
    if (!WriteAll(log.Fd(), record.data(), record.size(), static_cast<off_t>(span.end)))
        return ErrnoToError(errno);
    header.StartOffset = span.start;
    header.EndOffset = eof.EndRecord;
    header.CurrentRecordNumber = eof.CurrentRecordNumber;
    header.OldestRecordNumber = eof.OldestRecordNumber;
    header.Flags &= ~(EVT_FLAG_DIRTY | EVT_FLAG_WRAPPED);
    header.MaxSize = std::max<DWORD>(header.MaxSize, static_cast<DWORD>(end + EVT_EOF_SIZE));
    if (!WriteAll(log.Fd(), &header, sizeof header, 0))
        return ErrnoToError(errno);
    return ERROR_SUCCESS;
}

DWORD BackupEvtFile(const std::string& path, const std::string& target)
{
    EvtFileReader reader;
    if (const DWORD opened = reader.Open(path, false); opened != ERROR_SUCCESS)
        return opened;
    return WriteBackup(reader, target);
}

DWORD ClearEvtFile(const std::string& path, const char* backupTarget)
{
    LockedLog log;
    if (const DWORD opened = log.Open(path); opened != ERROR_SUCCESS)
        return opened;
    if (backupTarget != nullptr) {
        // Under the same lock, so that no record written meanwhile is lost between backup and clear.
        EvtFileReader reader;
        if (const DWORD attached = reader.Attach(log.Fd(), path); attached != ERROR_SUCCESS)
            return attached;
        if (const DWORD saved = WriteBackup(reader, backupTarget); saved != ERROR_SUCCESS)
            return saved;
    }
    DWORD unused = 0;
    return ReplaceLog(path, log.Fd(), nullptr, nullptr, unused);
}

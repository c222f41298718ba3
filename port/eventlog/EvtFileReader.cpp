#include "port/eventlog/EvtFileReader.h"

#include "port/eventlog/EvtLayout.h"
#include "port/eventlog/FileLock.h"
#include "port/win32/WinError.h"
#include "util/Bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

// The four marker words of the end-of-file record after its leading size.
constexpr BYTE eofMarker[16] = {
    0x11, 0x11, 0x11, 0x11, 0x22, 0x22, 0x22, 0x22, 0x33, 0x33, 0x33, 0x33, 0x44, 0x44, 0x44, 0x44};

// An end-of-file record that can close the records: inside the file, and naming itself as the end.
bool IsUsableEof(const EvtEofRecord& eof, DWORD at, std::uint64_t fileSize)
{
    return IsEvtEofRecord(eof) && eof.EndRecord == at && eof.BeginRecord >= EVT_HEADER_SIZE &&
           eof.BeginRecord < fileSize;
}

// Reads the end-of-file record at offset at; one that runs past the end of a wrapped log goes on after the header.
bool ReadEof(FileWindow& window, std::uint64_t fileSize, std::uint64_t at, EvtEofRecord& eof)
{
    if (at < EVT_HEADER_SIZE || at >= fileSize)
        return false;
    auto* bytes = reinterpret_cast<BYTE*>(&eof);
    const std::size_t head = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof eof, fileSize - at));
    if (!window.Copy(at, bytes, head))
        return false;
    return head == sizeof eof || window.Copy(EVT_HEADER_SIZE, bytes + head, sizeof eof - head);
}

bool SpanFromOffsets(std::uint64_t fileSize, DWORD start, DWORD end, EvtRecordSpan& span)
{
    if (start < EVT_HEADER_SIZE || end < EVT_HEADER_SIZE || start >= fileSize || end >= fileSize)
        return false;
    // The end-of-file record never overlaps the oldest record: in a wrapped log it lies before it, and
    // the part of a record that runs past the end of the file lies after the header.
    if (end < start && end + EVT_EOF_SIZE > start)
        return false;
    if (end >= start && end + std::uint64_t{EVT_EOF_SIZE} > fileSize &&
        EVT_HEADER_SIZE + (end + std::uint64_t{EVT_EOF_SIZE} - fileSize) > start)
        return false;
    span.ringEnd = fileSize;
    span.start = start;
    span.end = end;
    return true;
}

// The end-of-file record with the highest record number, found by its marker anywhere in the file.
std::optional<EvtEofRecord> SearchEof(FileWindow& window, std::uint64_t fileSize, DWORD& at)
{
    const std::size_t chunkSize = static_cast<std::size_t>(std::min<std::uint64_t>(1 << 20, fileSize));
    std::vector<BYTE> chunk(chunkSize);
    std::optional<EvtEofRecord> best;
    for (std::uint64_t base = EVT_HEADER_SIZE; base + EVT_EOF_SIZE <= fileSize;) {
        const std::size_t len = static_cast<std::size_t>(std::min<std::uint64_t>(chunkSize, fileSize - base));
        if (!window.Copy(base, chunk.data(), len))
            break;
        const BYTE* from = chunk.data();
        const BYTE* limit = chunk.data() + len;
        while (limit - from >= static_cast<std::ptrdiff_t>(sizeof eofMarker)) {
            const void* hit = memmem(from, static_cast<std::size_t>(limit - from), eofMarker, sizeof eofMarker);
            if (hit == nullptr)
                break;
            const auto* marker = static_cast<const BYTE*>(hit);
            const std::uint64_t recordAt = base + static_cast<std::uint64_t>(marker - chunk.data()) - 4;
            EvtEofRecord eof;
            if (recordAt >= EVT_HEADER_SIZE && recordAt + EVT_EOF_SIZE <= fileSize &&
                window.Copy(recordAt, &eof, sizeof eof) && IsUsableEof(eof, static_cast<DWORD>(recordAt), fileSize) &&
                (!best || eof.CurrentRecordNumber > best->CurrentRecordNumber)) {
                best = eof;
                at = static_cast<DWORD>(recordAt);
            }
            from = marker + 1;
        }
        if (base + len >= fileSize)
            break;
        base += len - (EVT_EOF_SIZE - 1);  // a record cut by the chunk's end is found in the next chunk
    }
    // A record cut by the end of a wrapped log.
    for (std::uint64_t recordAt = fileSize > EVT_EOF_SIZE ? fileSize - EVT_EOF_SIZE + 1 : fileSize; recordAt < fileSize;
         ++recordAt) {
        EvtEofRecord eof;
        if (ReadEof(window, fileSize, recordAt, eof) && IsUsableEof(eof, static_cast<DWORD>(recordAt), fileSize) &&
            (!best || eof.CurrentRecordNumber > best->CurrentRecordNumber)) {
            best = eof;
            at = static_cast<DWORD>(recordAt);
        }
    }
    return best;
}

}  // namespace

DWORD LocateEvtRecords(FileWindow& window, std::uint64_t fileSize, EvtRecordSpan& span)
{
    // The layout's offsets are 32 bits: bytes past 4 GiB cannot belong to the log.
    fileSize = std::min<std::uint64_t>(fileSize, 0xFFFFFFFF);
    EvtFileHeader header;
    if (fileSize < EVT_HEADER_SIZE || !window.Copy(0, &header, sizeof header) || !IsEvtHeader(header))
        return ERROR_EVENTLOG_FILE_CORRUPT;
    // A clean header names the end-of-file record; trust it once the record is there.
    EvtEofRecord eof;
    if ((header.Flags & EVT_FLAG_DIRTY) == 0 && ReadEof(window, fileSize, header.EndOffset, eof) &&
        IsUsableEof(eof, header.EndOffset, fileSize) &&
        SpanFromOffsets(fileSize, header.StartOffset, header.EndOffset, span))
        return ERROR_SUCCESS;
    // A dirty or stale header: the end-of-file record, wherever it is, says where the records lie.
    DWORD at = 0;
    if (auto found = SearchEof(window, fileSize, at); found && SpanFromOffsets(fileSize, found->BeginRecord, at, span))
        return ERROR_SUCCESS;
    // No end-of-file record: the records run from the header's oldest to the end of the file.
    span.ringEnd = fileSize;
    span.start = (header.StartOffset >= EVT_HEADER_SIZE && header.StartOffset <= fileSize) ? header.StartOffset
                                                                                           : EVT_HEADER_SIZE;
    span.end = static_cast<DWORD>(fileSize);
    return ERROR_SUCCESS;
}

std::uint64_t EvtRecordSpan::Length() const
{
    return Wrapped() ? (ringEnd - start) + (end - EVT_HEADER_SIZE) : end - start;
}

EvtFileReader::~EvtFileReader()
{
    if (fd >= 0)
        close(fd);
}

DWORD EvtFileReader::Open(const std::string& filePath, bool liveLog)
{
    path = filePath;
    live = liveLog;
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return ERROR_FILE_NOT_FOUND;
        if (errno == EACCES || errno == EPERM)
            return ERROR_ACCESS_DENIED;
        return ERROR_CANTOPEN;
    }
    return Start();
}

DWORD EvtFileReader::Attach(int lockedFd, const std::string& filePath)
{
    path = filePath;
    takeLocks = false;
    fd = fcntl(lockedFd, F_DUPFD_CLOEXEC, 0);
    return fd < 0 ? ERROR_TOO_MANY_OPEN_FILES : Start();
}

DWORD EvtFileReader::Start()
{
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return ERROR_EVENTLOG_FILE_CORRUPT;
    device = st.st_dev;
    inode = st.st_ino;
    window = std::make_unique<FileWindow>(fd);
    // Writers append under an exclusive lock; the shared one keeps a half-written record out of sight.
    SharedFileLock lock(takeLocks ? fd : -1);
    if (fstat(fd, &st) != 0)
        return ERROR_READ_FAULT;
    seenSize = static_cast<std::uint64_t>(st.st_size);
    seenModified = st.st_mtim;
    return LocateEvtRecords(*window, seenSize, span);
}

bool EvtFileReader::CopyLogical(std::uint64_t offset, void* destination, std::size_t len)
{
    if (offset > span.Length() || len > span.Length() - offset)
        return false;
    auto* out = static_cast<BYTE*>(destination);
    std::uint64_t physical = span.start + offset;
    if (span.Wrapped() && physical < span.ringEnd) {
        const std::size_t head = static_cast<std::size_t>(std::min<std::uint64_t>(len, span.ringEnd - physical));
        if (!window->Copy(physical, out, head))
            return false;
        out += head;
        len -= head;
        physical += head;
    }
    if (len == 0)
        return true;
    if (span.Wrapped())
        physical = physical - span.ringEnd + EVT_HEADER_SIZE;
    return window->Copy(physical, out, len);
}

const BYTE* EvtFileReader::ViewLogical(std::uint64_t offset, std::size_t len)
{
    if (offset > span.Length() || len > span.Length() - offset)
        return nullptr;
    std::uint64_t physical = span.start + offset;
    if (span.Wrapped()) {
        if (physical < span.ringEnd && len > span.ringEnd - physical)
            return nullptr;
        if (physical >= span.ringEnd)
            physical = physical - span.ringEnd + EVT_HEADER_SIZE;
    }
    return window->View(physical, len);
}

DWORD EvtFileReader::ScanOne()
{
    const std::uint64_t left = span.Length() - cursor;
    BYTE head[offsetof(EVENTLOGRECORD, RecordNumber) + sizeof(DWORD)];
    if (left < EVT_MIN_RECORD_SIZE || !CopyLogical(cursor, head, sizeof head))
        return ERROR_EVENTLOG_FILE_CORRUPT;
    const DWORD length = bytes::Le32(head, offsetof(EVENTLOGRECORD, Length)).value_or(0);
    BYTE trailer[sizeof(DWORD)];
    if (length < EVT_MIN_RECORD_SIZE || length > left ||
        bytes::Le32(head, offsetof(EVENTLOGRECORD, Reserved)) != ELF_LOG_SIGNATURE ||
        !CopyLogical(cursor + length - sizeof trailer, trailer, sizeof trailer) || bytes::Le32(trailer, 0) != length)
        return ERROR_EVENTLOG_FILE_CORRUPT;
    const Entry entry{
        static_cast<DWORD>(cursor), length, bytes::Le32(head, offsetof(EVENTLOGRECORD, RecordNumber)).value_or(0)};
    if (known % kStride == 0) {
        marks.push_back(entry);
        newest.clear();
    }
    newest.push_back(entry);
    ++known;
    cursor += length;
    return ERROR_SUCCESS;
}

DWORD EvtFileReader::Refresh()
{
    struct stat now;
    if (fstat(fd, &now) != 0)
        return ERROR_READ_FAULT;
    if (Replaced())
        return ERROR_EVENTLOG_FILE_CHANGED;
    if (static_cast<std::uint64_t>(now.st_size) == seenSize && now.st_mtim.tv_sec == seenModified.tv_sec &&
        now.st_mtim.tv_nsec == seenModified.tv_nsec)
        return ERROR_HANDLE_EOF;
    SharedFileLock lock(takeLocks ? fd : -1);
    if (fstat(fd, &now) != 0)
        return ERROR_READ_FAULT;
    window->Invalidate();
    EvtRecordSpan grown;
    if (LocateEvtRecords(*window, static_cast<std::uint64_t>(now.st_size), grown) != ERROR_SUCCESS)
        return ERROR_EVENTLOG_FILE_CORRUPT;
    // Records are only ever appended in place; anything else is a log that was rewritten under us.
    if (grown.start != span.start || grown.Wrapped() != span.Wrapped() || grown.Length() < cursor ||
        (span.Wrapped() && grown.ringEnd != span.ringEnd))
        return ERROR_EVENTLOG_FILE_CHANGED;
    span = grown;
    seenSize = static_cast<std::uint64_t>(now.st_size);
    seenModified = now.st_mtim;
    return cursor < span.Length() ? ERROR_SUCCESS : ERROR_HANDLE_EOF;
}

bool EvtFileReader::Replaced() const
{
    struct stat atPath;
    return live && (stat(path.c_str(), &atPath) != 0 || atPath.st_ino != inode || atPath.st_dev != device);
}

DWORD EvtFileReader::CheckReplaced()
{
    if (failure)
        return *failure == ERROR_EVENTLOG_FILE_CHANGED ? *failure : ERROR_SUCCESS;
    if (Replaced())
        failure = ERROR_EVENTLOG_FILE_CHANGED;
    return failure ? *failure : ERROR_SUCCESS;
}

DWORD EvtFileReader::Reach(std::size_t index)
{
    while (known <= index) {
        if (failure)
            return *failure;
        if (cursor < span.Length()) {
            if (const DWORD result = ScanOne(); result != ERROR_SUCCESS)
                failure = result;
            continue;
        }
        const DWORD result = Refresh();
        if (result == ERROR_HANDLE_EOF)
            return result;
        if (result != ERROR_SUCCESS)
            failure = result;
    }
    return ERROR_SUCCESS;
}

DWORD EvtFileReader::ReachAll()
{
    const DWORD result = Reach(SIZE_MAX - 1);
    return result == ERROR_HANDLE_EOF ? ERROR_SUCCESS : result;
}

bool EvtFileReader::LoadBlock(std::size_t block)
{
    visited.clear();
    visitedBlock = SIZE_MAX;
    const std::size_t count = std::min(kStride, known - block * kStride);
    Entry entry = marks[block];
    for (std::size_t k = 0;; ++k) {
        visited.push_back(entry);
        if (k + 1 == count)
            break;
        // The records were validated when they became known; only their heads are read again.
        BYTE head[offsetof(EVENTLOGRECORD, RecordNumber) + sizeof(DWORD)];
        entry.offset += entry.length;
        if (!CopyLogical(entry.offset, head, sizeof head))
            return false;
        entry.length = bytes::Le32(head, offsetof(EVENTLOGRECORD, Length)).value_or(0);
        entry.number = bytes::Le32(head, offsetof(EVENTLOGRECORD, RecordNumber)).value_or(0);
    }
    visitedBlock = block;
    return true;
}

std::optional<EvtFileReader::Entry> EvtFileReader::At(std::size_t index)
{
    if (index >= known)
        return std::nullopt;
    const std::size_t block = index / kStride;
    if (index % kStride == 0)
        return marks[block];
    if (block == (known - 1) / kStride)
        return newest[index % kStride];
    if (block != visitedBlock && !LoadBlock(block))
        return std::nullopt;
    return visited[index % kStride];
}

std::optional<std::size_t> EvtFileReader::Find(DWORD number)
{
    if (known == 0)
        return std::nullopt;
    // Numbers normally run on by one from the oldest record.
    const DWORD guess = number - marks.front().number;
    if (const auto entry = guess < known ? At(guess) : std::nullopt; entry && entry->number == number)
        return guess;
    for (std::size_t i = 0; i < known; ++i)
        if (const auto entry = At(i); entry && entry->number == number)
            return i;
    return std::nullopt;
}

bool EvtFileReader::CopyRecord(const Entry& entry, BYTE* destination)
{
    return CopyLogical(entry.offset, destination, entry.length);
}

const BYTE* EvtFileReader::RecordBytes(const Entry& entry, std::vector<BYTE>& copy)
{
    if (const BYTE* bytes = ViewLogical(entry.offset, entry.length))
        return bytes;
    copy.resize(entry.length);
    return CopyRecord(entry, copy.data()) ? copy.data() : nullptr;
}

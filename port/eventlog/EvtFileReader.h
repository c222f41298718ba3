// Reads a log file of the NT layout: finds where its records lie (also in a file whose header is marked
// dirty, a log that wrapped around its end, and a file with trailing space), and indexes the records
// lazily in order from the oldest, validating each one before it is known. A live log is re-read when
// it has grown, and reported as changed once the file at its path was replaced (cleared).
#pragma once

#include "port/eventlog/FileWindow.h"
#include "port/win32/WinTypes.h"

#include <sys/stat.h>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Where the records of a log file lie. Offsets past the header are logical: they count from the oldest
// record and run on after the header when the log wrapped.
struct EvtRecordSpan {
    std::uint64_t ringEnd = 0;  // the file size: where a wrapped log continues after the header
    DWORD start = 0;            // file offset of the oldest record
    DWORD end = 0;              // file offset of the end-of-file record, or of the file's end when there is none

    // The records run past the end of the file and go on after the header.
    bool Wrapped() const { return end < start; }
    // Bytes of records.
    std::uint64_t Length() const;
};

class EvtFileReader {
public:
    struct Entry {
        DWORD offset;  // logical
        DWORD length;
        DWORD number;
    };

    EvtFileReader() = default;
    EvtFileReader(const EvtFileReader&) = delete;
    EvtFileReader& operator=(const EvtFileReader&) = delete;
    ~EvtFileReader();

    // ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, or ERROR_EVENTLOG_FILE_CORRUPT for a file without the header.
    // A live log is watched for being replaced at its path.
    DWORD Open(const std::string& path, bool live);
    // Reads a log file that the caller holds open and locked (a writer walking its own log); takes no lock.
    DWORD Attach(int lockedFd, const std::string& path);

    // Makes the record at index (0 is the oldest) known, re-reading a grown file at the known end.
    // ERROR_HANDLE_EOF when the log holds no such record; ERROR_EVENTLOG_FILE_CORRUPT when a record
    // before it is malformed; ERROR_EVENTLOG_FILE_CHANGED once the log was replaced.
    DWORD Reach(std::size_t index);
    // Makes every record known; ERROR_SUCCESS at the end of the log, else as Reach.
    DWORD ReachAll();
    // ERROR_EVENTLOG_FILE_CHANGED (from now on) when a live log's path names another file than the one read.
    DWORD CheckReplaced();

    std::size_t Known() const { return known; }
    // The known record at index; nothing when the file no longer holds its head (it changed under us).
    std::optional<Entry> At(std::size_t index);
    // Index of the known record with that number.
    std::optional<std::size_t> Find(DWORD number);
    // Copies the known record's bytes; false when the file no longer holds them.
    bool CopyRecord(const Entry& entry, BYTE* destination);
    // The known record's bytes where they are read, valid until the next call on this reader: in the file
    // window, or copied to copy when they do not lie whole in it (a record over the end of a wrapped log,
    // or one larger than half the window). Null when the file no longer holds them.
    const BYTE* RecordBytes(const Entry& entry, std::vector<BYTE>& copy);

    const std::string& Path() const { return path; }
    bool Live() const { return live; }

private:
    DWORD Start();
    DWORD ScanOne();
    DWORD Refresh();
    bool Replaced() const;
    bool CopyLogical(std::uint64_t offset, void* destination, std::size_t len);
    // The bytes at a logical offset in the window; null when they run over the end of a wrapped log, or
    // as FileWindow::View.
    const BYTE* ViewLogical(std::uint64_t offset, std::size_t len);

    std::string path;
    bool live = false;
    bool takeLocks = true;
    int fd = -1;
    std::unique_ptr<FileWindow> window;
    EvtRecordSpan span;
    std::uint64_t cursor = 0;  // logical offset of the first record not indexed yet
    // The known records, kept small for logs of millions of records: every kStride-th entry, the entries
    // of the block that holds the newest, and those of the block read last (read again from the file).
    static constexpr std::size_t kStride = 256;
    bool LoadBlock(std::size_t block);
    std::vector<Entry> marks;
    std::size_t known = 0;
    std::vector<Entry> newest;
    std::vector<Entry> visited;
    std::size_t visitedBlock = SIZE_MAX;
    std::optional<DWORD> failure;  // a corrupt record or a replaced file: every later record is out of reach
    dev_t device = 0;              // the file that was opened
    ino_t inode = 0;
    std::uint64_t seenSize = 0;
    timespec seenModified{};
};

// Finds where the records lie in an open log file of fileSize bytes.
DWORD LocateEvtRecords(FileWindow& window, std::uint64_t fileSize, EvtRecordSpan& span);

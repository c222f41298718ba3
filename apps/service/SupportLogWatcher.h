// The storage console's support logs (<system directory>/VSTCSupLogs/*.log) forwarded into the event
// log: one CVSTCLogs per file remembers how far it has read and reports each new record through an event
// source named after the file. Its state (interval, due time, highest sequence number, read position)
// survives restarts in the file's ".Ins" companion, a class-library archive.
#pragma once

#include "port/afx/Object.h"
#include "port/win32/WinTypes.h"

#include <sys/types.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

class CArchive;
class CSupportLogReader;

class CVSTCLogs : public CObject {
    DECLARE_SERIAL(CVSTCLogs)

public:
    static constexpr LONG DefaultInterval = 60;

    // A watcher of no file: it only finds the files (and lets the archive create objects).
    CVSTCLogs();
    // Reads the state file, registers the event source and scans the file once.
    explicit CVSTCLogs(const char* path);
    CVSTCLogs(const CVSTCLogs& other) = default;
    CVSTCLogs& operator=(const CVSTCLogs& other) = default;
    // Writes the state file when there is a path and the state is worth saving.
    ~CVSTCLogs() override;
    // The same file, without regard to case, and the same interval.
    bool operator==(const CVSTCLogs& other) const;

    // The support-log files, in the order of the directory search. Empty when the directory is missing,
    // unreadable, or writable by others (a file's name chooses the event source the service writes under).
    std::vector<std::string> FindLogFiles() const;
    // Reports the records after the read position when the file has changed since it was last read;
    // sets the next due time. Always true.
    bool Scan();
    void Serialize(CArchive& archive) override;
    bool SaveState();

    // The event source a file's name gives: in "first_second_third.log", "third"; empty without that shape.
    static std::string SourceName(const std::string& path);

    const std::string& Path() const { return m_path; }
    bool IsDirty() const { return m_dirty; }
    LONG Interval() const { return m_interval; }
    std::time_t DueTime() const { return m_dueTime; }
    LONG HighestSequence() const { return m_highestSequence; }
    LONG ReadPosition() const { return m_readPosition; }

private:
    // What tells a changed file: the file itself, its size and its last write.
    struct FileIdentity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::time_t seconds = 0;
        long nanoseconds = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    // The records from the read position on, counted in reported; false when a report failed (that
    // record is read again).
    bool Forward(const FileIdentity& file, int& reported);
    // After bytes at the read position that are no record: moves the position to the next whole record
    // and says so in the service log; false, leaving the position, while no whole record follows.
    bool SkipToNextRecord(CSupportLogReader& reader);
    // Reports one whole record (sent); false only when the report failed. A record lacking a field is
    // skipped.
    bool Report(BYTE* record, DWORD length, bool& sent);

    LONG m_defaultInterval = DefaultInterval;
    bool m_scanned = false;
    bool m_dirty = false;
    LONG m_interval = 0;
    std::string m_path;
    std::time_t m_dueTime = 0;
    LONG m_highestSequence = 0;
    LONG m_readPosition = 0;
    // Shared by copies; deregistered with the last of them.
    std::shared_ptr<void> m_eventSource;
    bool m_haveLastRead = false;
    FileIdentity m_lastRead;
};

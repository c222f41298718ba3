// Marlet's event sources: a live log of this computer (APPLOG, SYSLOG, SECLOG), a backup log (a name
// holding ".evt"), a storage-console log, or any file scanned for records. Every record handed out has
// 8-bit names and was checked to be a whole record first; it stays the source's and is valid until the
// next record is asked for.
#pragma once

#include "apps/cli/EventRecord.h"
#include "common/RawEventScanner.h"
#include "common/SupportLogReader.h"
#include "port/win32/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace marlet {

// A live log or a backup log, read through the event-log calls.
class EventLogSource {
public:
    EventLogSource(const char* name, bool reverse);
    ~EventLogSource();
    EventLogSource(const EventLogSource&) = delete;
    EventLogSource& operator=(const EventLogSource&) = delete;

    bool IsOpen() const { return m_handle != nullptr; }
    // In the read buffer: the log's records are handed out where they were read.
    BYTE* First();
    BYTE* Next();
    DWORD Count();
    DWORD LastError() const { return m_lastError; }

private:
    HANDLE Open();
    void Fill();

    const char* m_name;
    HANDLE m_handle = nullptr;
    bool m_reverse;
    std::vector<BYTE> m_buffer;
    DWORD m_cursor = 0;
    DWORD m_unread = 0;
    DWORD m_lastError = 0;
};

class InputSource {
public:
    enum Kind { EventLog, SupportLog, RawScan, Empty };

    InputSource(const char* name, bool reverse);

    Kind GetKind() const { return m_kind; }
    // Whether a scanned file could be opened for reading.
    bool IsReadable() const { return m_scanner && m_scanner->IsOpen(); }
    DWORD Count();
    BYTE* First();
    BYTE* Next();
    // Why a backup log or live log is read in another way, empty when it was opened as named.
    const std::string& OpenNote() const { return m_openNote; }
    // Whether the system refused this account the live log; the source is then empty.
    bool IsRefused() const { return m_refused; }
    // What ended the last read early, empty when the source simply ran out of records.
    std::string Problem() const;

private:
    BYTE* Hand(BYTE* record);
    // Holds a record made as a block of its own until the next is asked for.
    BYTE* Keep(RecordPtr record);
    RecordPtr FromScanner(RecordPtr record);
    RecordPtr FromSupportLog(RecordPtr raw);

    Kind m_kind = Empty;
    std::unique_ptr<EventLogSource> m_log;
    std::unique_ptr<CSupportLogReader> m_support;
    std::unique_ptr<CRawEventScanner> m_scanner;
    RecordPtr m_kept;
    LONG m_offset = 0;
    int m_scanned = 0;  // records of the raw scan handed out by this reading
    std::string m_problem;
    std::string m_openNote;
    bool m_refused = false;
};

}  // namespace marlet

/*
 * Opens a name as the first kind of input that accepts it and hands out its records one at a time.
 * The order is event log, then storage-console log, then a raw scan for records; the choice is
 * made once, in the InputSource constructor, and First, Next, Count and Problem switch on it.
 * First starts or restarts a pass and must come before Next, because it sets the position that
 * Next continues from. A null record ends the pass, and Problem then tells a plain end from a
 * failure.
 */
#include "apps/cli/InputSource.h"

#include "port/eventlog/EventLog.h"
#include "port/eventlog/EventLogStore.h"
#include "port/win32/ErrorText.h"
#include "port/win32/LastError.h"
#include "port/win32/WinError.h"

#include <strings.h>
#include <cstring>

namespace marlet {

namespace {

constexpr DWORD InitialBufferBytes = 64 * 1024;

// The live log a name stands for, or null.
const char* LiveLogName(const char* name)
{
    if (strcasecmp(name, "APPLOG") == 0)
        return "Application";
    if (strcasecmp(name, "SYSLOG") == 0)
        return "System";
    if (strcasecmp(name, "SECLOG") == 0)
        return "Security";
    return nullptr;
}

bool IsBackupName(const char* name)
{
    // The match is case-sensitive and may lie anywhere in the name: "a.evt.old" counts, "A.EVT"
    // does not.
    return std::strstr(name, ".evt") != nullptr;
}

// "what (error N: the system's text)" for an error number.
std::string Describe(const char* what, DWORD error)
{
    std::string text = what;
    text += " (error " + std::to_string(error);
    if (const char* message = SystemMessageText(error)) {
        std::string line = message;
        // System messages may end in a line break, which would push the closing parenthesis onto
        // its own line.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        text += ": " + line;
    }
    return text + ")";
}

}  // namespace

EventLogSource::EventLogSource(const char* name, bool reverse) : m_name(name), m_reverse(reverse)
{
    m_handle = Open();
}

EventLogSource::~EventLogSource()
{
    if (m_handle)
        CloseEventLog(m_handle);
}

HANDLE EventLogSource::Open()
{
    if (const char* log = LiveLogName(m_name)) {
        // Opening a standard log the store lacks would make it empty; at home the three always exist, so a
        // missing one is a log that cannot be opened, and the name is then tried as a file.
        if (const DWORD found = FindLocalEventLog(log); found != ERROR_SUCCESS) {
            // Callers learn the reason for a null handle from GetLastError, so the lookup's result
            // is stored there.
            SetLastError(found);
            return nullptr;
        }
        return OpenEventLogA(nullptr, log);
    }
    if (IsBackupName(m_name))
        return OpenBackupEventLogA(nullptr, m_name);
    return nullptr;
}

BYTE* EventLogSource::First()
{
    m_lastError = 0;
    m_unread = 0;
    // Sequential reads continue from the handle's position, so a new pass needs a fresh handle. If
    // reopening fails, m_handle becomes null and the destructor does not close the old one again.
    if (m_handle)
        CloseEventLog(m_handle);
    m_handle = Open();
    if (!m_handle) {
        m_lastError = GetLastError();
        return nullptr;
    }
    return Next();
}

void EventLogSource::Fill()
{
    const DWORD mode = EVENTLOG_SEQUENTIAL_READ | (m_reverse ? EVENTLOG_BACKWARDS_READ : EVENTLOG_FORWARDS_READ);
    DWORD read = 0, needed = 0;
    BOOL ok = ReadEventLogA(m_handle, mode, 0, m_buffer.data(), static_cast<DWORD>(m_buffer.size()), &read, &needed);
    if (!ok) {
        m_lastError = GetLastError();
        // A record larger than the buffer makes the read fail and report the size needed. The
        // buffer grows to that size, keeps it for later reads, and the read is tried once more.
        if (m_lastError == ERROR_INSUFFICIENT_BUFFER && needed > m_buffer.size()) {
            m_buffer.assign(needed, 0);
            ok = ReadEventLogA(m_handle, mode, 0, m_buffer.data(), needed, &read, &needed);
            if (!ok)
                m_lastError = GetLastError();
        }
    }
    m_unread = ok ? std::min<DWORD>(read, static_cast<DWORD>(m_buffer.size())) : 0;
    m_cursor = 0;
}

BYTE* EventLogSource::Next()
{
    m_lastError = 0;
    if (!m_handle)
        return nullptr;
    if (m_buffer.empty())
        m_buffer.assign(InitialBufferBytes, 0);
    if (m_unread == 0)
        Fill();
    if (m_unread == 0)
        return nullptr;
    // The record is handed out in place, so it lasts only until a later call refills the buffer.
    // With 200 bytes read and records of 120 and 80, the cursor goes 0, 120, 200 and the unread
    // count 200, 80, 0; the following call then refills.
    BYTE* record = m_buffer.data() + m_cursor;
    const DWORD length = m_unread >= 4 ? RecordLength(record) : 0;
    // A record must at least hold its fixed part and lie inside what was read.
    if (length < RecordFixedBytes || length > m_unread) {
        m_unread = 0;
        return nullptr;
    }
    m_cursor += length;
    m_unread -= length;
    return record;
}

DWORD EventLogSource::Count()
{
    // Counting uses a handle of its own, which leaves the reading position of m_handle alone.
    HANDLE handle = Open();
    if (!handle)
        return 0;
    DWORD count = 0;
    if (!GetNumberOfEventLogRecords(handle, &count)) {
        m_lastError = GetLastError();
        count = 0;
    }
    CloseEventLog(handle);
    return count;
}

InputSource::InputSource(const char* name, bool reverse)
{
    const bool live = LiveLogName(name) != nullptr;
    if (live || IsBackupName(name)) {
        m_log = std::make_unique<EventLogSource>(name, reverse);
        if (m_log->IsOpen()) {
            m_kind = EventLog;
            return;
        }
        // The error is taken before the reset and the later attempts can replace it.
        const DWORD error = GetLastError();
        m_log.reset();
        // A log the system keeps from this account is said to be so; a file of its name is not read instead.
        if (live && error == ERROR_ACCESS_DENIED) {
            m_refused = true;
            m_openNote =
                Describe(("this account may not read the " + std::string(LiveLogName(name)) + " log").c_str(), error);
            return;
        }
        m_openNote = Describe(live ? "the live log cannot be opened" : "not readable as a backup log", error);
        m_openNote += live ? "; tried as a storage-console log file of that name"
                           : "; read as a storage-console log or scanned for records";
    }
    m_support = std::make_unique<CSupportLogReader>(name);
    // This read only probes the format; its offset is local, and First reads the first record
    // again into m_offset.
    LONG offset = 0;
    if (m_support->ReadFirst(offset)) {
        m_kind = SupportLog;
        return;
    }
    m_support.reset();
    // A live log name is never scanned for raw records: when neither attempt succeeds, no reader
    // is left and m_kind is not changed.
    if (live)
        return;
    m_scanner = std::make_unique<CRawEventScanner>(name, reverse);
    m_kind = RawScan;
}

DWORD InputSource::Count()
{
    switch (m_kind) {
    case EventLog:
        return m_log->Count();
    case SupportLog:
        return static_cast<DWORD>(m_support->Count());
    case RawScan:
        return static_cast<DWORD>(m_scanner->Index());
    case Empty:
        break;
    }
    return 0;
}

BYTE* InputSource::Hand(BYTE* record)
{
    // Records of all three kinds pass through here, so callers see 8-bit names whatever the
    // source. The change is made in the record itself.
    if (record)
        NarrowNames(record);
    return record;
}

BYTE* InputSource::Keep(RecordPtr record)
{
    // Storing the new record frees the previous one, so a pointer handed out earlier ends with the
    // next First or Next. A null record also clears the old one.
    m_kept = std::move(record);
    return m_kept.get();
}

RecordPtr InputSource::FromSupportLog(RecordPtr raw)
{
    // No raw record means the reader has stopped, and Problem asks the reader why. A failed
    // conversion also ends the pass, but leaves its own text in m_problem.
    if (!raw)
        return nullptr;
    RecordPtr made = CSupportLogReader::ToEventRecord(raw.get());
    if (!made)
        m_problem = "storage-console record could not be made into an event record";
    return made;
}

// The scanner hands out a record only while it is still the whole record indexed.
RecordPtr InputSource::FromScanner(RecordPtr record)
{
    if (record) {
        ++m_scanned;
    } else if (m_scanned < m_scanner->Index()) {
        // Stopping short of the index is a failure, not an end: after 7 of 10 indexed records the
        // text reads "7 of 10 records read".
        m_problem = "the file changed while it was read: " + std::to_string(m_scanned) + " of " +
                    std::to_string(m_scanner->Index()) + " records read";
    }
    return record;
}

BYTE* InputSource::First()
{
    m_problem.clear();
    switch (m_kind) {
    case EventLog:
        return Hand(m_log->First());
    case SupportLog:
        return Hand(Keep(FromSupportLog(m_support->ReadFirst(m_offset))));
    case RawScan:
        // The count must restart with each pass, or a second pass that stops early could look
        // complete.
        m_scanned = 0;
        return Hand(Keep(FromScanner(m_scanner->GetFirst())));
    case Empty:
        break;
    }
    return nullptr;
}

BYTE* InputSource::Next()
{
    switch (m_kind) {
    case EventLog:
        return Hand(m_log->Next());
    case SupportLog:
        return Hand(Keep(FromSupportLog(m_support->ReadAt(m_offset))));
    case RawScan:
        return Hand(Keep(FromScanner(m_scanner->GetNext())));
    case Empty:
        break;
    }
    return nullptr;
}

std::string InputSource::Problem() const
{
    // Text set during the pass takes precedence over what the reader reports.
    if (!m_problem.empty())
        return m_problem;
    switch (m_kind) {
    case EventLog: {
        const DWORD error = m_log->LastError();
        // End of file is how a log read normally finishes, so it is not a problem.
        if (error == 0 || error == ERROR_HANDLE_EOF)
            return {};
        return Describe("reading the log stopped", error);
    }
    case SupportLog:
        return m_support->Problem();
    case RawScan:
    case Empty:
        break;
    }
    return {};
}

}  // namespace marlet

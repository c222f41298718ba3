/*
 * Reads the records of an event log into a list of owned CEvtStruct copies, and copies, edits and
 * archives that list. A log must be opened with OpenLog or OpenBackupLog before ReadLog, which
 * appends to the events already held. Closing the log leaves the events in place. Copying and
 * loading close the target's own log and replace its events, so an open handle belongs to one
 * source only.
 */
#include "port/translation/EvtSrc.h"

#include "port/eventlog/EventLog.h"
#include "port/win32/LastError.h"
#include "port/win32/WinError.h"
#include "util/Bytes.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace {

constexpr DWORD kReadBuffer = 64 * 1024;

LPCSTR ServerArgument(const CString& server)
{
    // A null server name means the local computer to the event-log functions.
    return server.IsEmpty() ? nullptr : static_cast<LPCSTR>(server);
}

DWORD FailedOpen()
{
    DWORD error = GetLastError();
    // The open functions return 0 for success, so a failure that left no error code still needs a
    // nonzero one.
    return error != 0 ? error : ERROR_INVALID_HANDLE;
}

void DeleteEvents(CPtrList& events)
{
    for (POSITION p = events.GetHeadPosition(); p != nullptr;)
        delete static_cast<CEvtStruct*>(events.GetNext(p));
    events.RemoveAll();
}

}  // namespace

CEvtSrc::CEvtSrc() = default;

CEvtSrc::CEvtSrc(LPCTSTR server, LPCTSTR logName) : m_strServer(server), m_strLogName(logName) {}

CEvtSrc::CEvtSrc(LPCTSTR server, LPCTSTR fileName, BOOL liveLog)
    : m_strServer(server), m_strLogName(fileName), m_bBackup(liveLog ? FALSE : TRUE)
{
}

CEvtSrc::CEvtSrc(const CEvtSrc& other)
    : m_strServer(other.m_strServer), m_strLogName(other.m_strLogName), m_bBackup(other.m_bBackup)
{
    CopyEvents(other);
}

CEvtSrc& CEvtSrc::operator=(const CEvtSrc& other)
{
    // Without this test a self-assignment would delete the events in CopyEvents before they could
    // be copied.
    if (this == &other)
        return *this;
    CloseLog();
    m_strServer = other.m_strServer;
    m_strLogName = other.m_strLogName;
    m_bBackup = other.m_bBackup;
    CopyEvents(other);
    return *this;
}

CEvtSrc::~CEvtSrc()
{
    CloseLog();
    DeleteEvents(m_Events);
}

void CEvtSrc::CopyEvents(const CEvtSrc& other)
{
    DeleteEvents(m_Events);
    for (POSITION p = other.m_Events.GetHeadPosition(); p != nullptr;) {
        auto copy = std::make_unique<CEvtStruct>(*static_cast<const CEvtStruct*>(other.m_Events.GetNext(p)));
        // The unique_ptr keeps the copy until the list holds it, so an exception from AddTail does
        // not leak it.
        m_Events.AddTail(copy.get());
        copy.release();
    }
}

DWORD CEvtSrc::OpenLog()
{
    CloseLog();
    m_hLog = OpenEventLogA(ServerArgument(m_strServer), m_strLogName);
    return m_hLog != nullptr ? 0 : FailedOpen();
}

DWORD CEvtSrc::OpenBackupLog()
{
    CloseLog();
    m_hLog = OpenBackupEventLogA(ServerArgument(m_strServer), m_strLogName);
    return m_hLog != nullptr ? 0 : FailedOpen();
}

void CEvtSrc::CloseLog()
{
    if (m_hLog != nullptr)
        CloseEventLog(m_hLog);
    m_hLog = nullptr;
}

DWORD CEvtSrc::GetEventLogSize()
{
    // A failed count also gives 0, which ReadLog then takes as a range without steps.
    DWORD records = 0;
    if (m_hLog == nullptr || !GetNumberOfEventLogRecords(m_hLog, &records))
        return 0;
    return records;
}

DWORD CEvtSrc::ReadLog(EVTREAD_CALLBACK callback, CReadProgress* progress)
{
    if (m_hLog == nullptr)
        return ERROR_INVALID_HANDLE;
    DWORD expected = GetEventLogSize();
    if (progress != nullptr) {
        progress->SetRange32(0, static_cast<int>(expected));
        progress->SetPos(0);
    }
    CString key = GetEventSourceName();
    DWORD added = 0;
    std::vector<BYTE> buffer(kReadBuffer);
    for (;;) {
        DWORD read = 0;
        DWORD needed = 0;
        if (!ReadEventLogA(m_hLog,
                           EVENTLOG_SEQUENTIAL_READ | EVENTLOG_FORWARDS_READ,
                           0,
                           buffer.data(),
                           static_cast<DWORD>(buffer.size()),
                           &read,
                           &needed)) {
            DWORD error = GetLastError();
            // A record larger than the buffer is not consumed by the failed call, so the same read
            // is repeated with the size asked for. The retry needs a real increase, or the loop
            // could repeat the same failure for ever.
            if (error == ERROR_INSUFFICIENT_BUFFER && needed > buffer.size()) {
                buffer.resize(needed);
                continue;
            }
            return error == ERROR_HANDLE_EOF ? 0 : error;
        }
        if (read == 0 || read > buffer.size())
            return 0;
        // One read delivers several whole records back to back. With read = 300 and lengths 120
        // and 180, at goes from 0 to 120 to 300 and the loop ends.
        for (DWORD at = 0; at < read;) {
            const DWORD length = bytes::Le32({buffer.data(), read}, at + offsetof(EVENTLOGRECORD, Length)).value_or(0);
            if (read - at < sizeof(EVENTLOGRECORD))
                return ERROR_EVENTLOG_FILE_CORRUPT;
            // A length below the fixed part, 0 included, could keep the walk from advancing
            // properly, and one beyond the bytes read would reach past the data. Events added
            // before the damaged record stay in the list.
            if (length < sizeof(EVENTLOGRECORD) || length > read - at)
                return ERROR_EVENTLOG_FILE_CORRUPT;
            // The event copies its bytes, because the next read overwrites the buffer.
            auto event =
                std::make_unique<CEvtStruct>(reinterpret_cast<const EVENTLOGRECORD*>(buffer.data() + at), length);
            POSITION position = m_Events.AddTail(event.get());
            event.release();
            at += length;
            // Records written while the log is read lie beyond the control's range.
            BOOL step = ++added <= expected ? TRUE : FALSE;
            // The event is already in the list here, so the callback can fetch it through the
            // notice's position. With expected = 3, a fourth event is still announced, but with
            // step FALSE. The notice lives only for the duration of the call.
            if (callback != nullptr) {
                CEvtReadNotice notice(key, position, step, progress);
                callback(&notice);
            } else if (progress != nullptr && step) {
                progress->StepIt();
            }
        }
    }
}

POSITION CEvtSrc::GetOldestEventPosition() const
{
    return m_Events.GetHeadPosition();
}

CEvtStruct* CEvtSrc::GetEvent(POSITION& position) const
{
    if (position == nullptr)
        return nullptr;
    return static_cast<CEvtStruct*>(m_Events.GetNext(position));
}

void CEvtSrc::AddNewEvent(CEvtStruct* event)
{
    if (event != nullptr)
        m_Events.AddTail(event);
}

BOOL CEvtSrc::RemoveEvent(CEvtStruct* event)
{
    // Find compares pointers, not contents: an equal copy or another source's event is not found
    // and so not deleted.
    POSITION position = event != nullptr ? m_Events.Find(event) : nullptr;
    if (position == nullptr)
        return FALSE;
    m_Events.RemoveAt(position);
    delete event;
    return TRUE;
}

CString CEvtSrc::GetEventSourceName() const
{
    // Server "pc1" with log "System" gives "\\PC1\SYSTEM"; an empty server leaves three
    // backslashes before the log name. Upper case makes names that differ only in case share a
    // key.
    CString key = CString("\\\\") + m_strServer + "\\" + m_strLogName;
    key.MakeUpper();
    return key;
}

void CEvtSrc::Serialize(CArchive& ar)
{
    // Both branches must keep the same order: server, log name, kind, event count, events.
    if (ar.IsStoring()) {
        ar << m_strServer << m_strLogName << static_cast<DWORD>(m_bBackup ? 1 : 0);
        ar.WriteCount(static_cast<DWORD>(m_Events.GetCount()));
        for (POSITION p = m_Events.GetHeadPosition(); p != nullptr;)
            static_cast<CEvtStruct*>(m_Events.GetNext(p))->Serialize(ar);
        return;
    }
    // The names are about to change, so a handle opened under the old ones must not remain.
    CloseLog();
    DWORD backup = 0;
    ar >> m_strServer >> m_strLogName >> backup;
    m_bBackup = backup != 0 ? TRUE : FALSE;
    DeleteEvents(m_Events);
    for (DWORD left = ar.ReadCount(); left > 0; --left) {
        auto event = std::make_unique<CEvtStruct>();
        event->Serialize(ar);
        m_Events.AddTail(event.get());
        event.release();
    }
}

void SerializeElements(CArchive& ar, CEvtSrc* sources, int count)
{
    // The count is not archived here; when loading, the caller must supply that many constructed
    // sources.
    for (int i = 0; i < count; ++i)
        sources[i].Serialize(ar);
}

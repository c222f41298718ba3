#include "apps/service/EventLogMonitor.h"

#include "apps/service/ServiceExceptions.h"
#include "apps/service/ServiceLog.h"
#include "port/eventlog/EventLog.h"
#include "port/win32/LastError.h"
#include "port/win32/Waits.h"
#include "port/win32/WinError.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

constexpr std::size_t FirstBufferSize = 4096;
constexpr DWORD RecordHeaderSize = 56;

DWORD WordAt(const std::uint8_t* at)
{
    DWORD value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

}  // namespace

EventRecordSink::~EventRecordSink() = default;

EventLogReader::EventLogReader(const std::string& logName, HANDLE changeEvent) : m_logName(logName)
{
    m_log = OpenEventLogA(nullptr, logName.c_str());
    if (m_log == nullptr)
        throw NTException("OpenEventLog", GetLastError());
    if (!NotifyChangeEventLog(m_log, changeEvent)) {
        const DWORD error = GetLastError();
        CloseEventLog(m_log);
        throw NTException("NotifyChangeEventLog", error);
    }
}

EventLogReader::~EventLogReader()
{
    CloseEventLog(m_log);
}

EventRecordRef EventLogReader::ReadNext(DWORD& error)
{
    error = 0;
    if (m_buffer.empty())
        m_buffer.resize(FirstBufferSize);
    if (m_left == 0) {
        DWORD read = 0;
        DWORD needed = 0;
        const DWORD flags = EVENTLOG_SEQUENTIAL_READ | EVENTLOG_FORWARDS_READ;
        BOOL ok = ReadEventLogA(m_log, flags, 0, m_buffer.data(), static_cast<DWORD>(m_buffer.size()), &read, &needed);
        if (!ok && GetLastError() == ERROR_INSUFFICIENT_BUFFER && needed > m_buffer.size()) {
            m_buffer.assign(needed, 0);
            ok = ReadEventLogA(m_log, flags, 0, m_buffer.data(), static_cast<DWORD>(m_buffer.size()), &read, &needed);
        }
        if (!ok) {
            error = GetLastError();
            m_left = 0;
            return {};
        }
        m_position = 0;
        m_left = std::min<std::size_t>(read, m_buffer.size());
    }
    // The log's bytes are outside input: a Length that cannot be a record would loop or over-read.
    const DWORD length = m_left >= 4 ? WordAt(m_buffer.data() + m_position) : 0;
    if (length < RecordHeaderSize || length % 4 != 0 || length > m_left) {
        error = ERROR_EVENTLOG_FILE_CORRUPT;
        m_left = 0;
        return {};
    }
    auto* copy = new (std::nothrow) std::uint8_t[length];
    if (copy == nullptr)
        return {};
    std::memcpy(copy, m_buffer.data() + m_position, length);
    m_position += length;
    m_left -= length;
    return EventRecordRef(copy, m_logName);
}

EventLogMonitor::EventLogMonitor(const std::string& logName, EventRecordSink* sink, const MonitorBackOff& waits)
    : m_logName(logName), m_sink(sink), m_waits(waits)
{
    m_reader = std::make_unique<EventLogReader>(logName, StopEvent());
    try {
        ReadAll(*m_reader, m_lastResult, true);
        Start();
    } catch (...) {
        m_reader.reset();
    }
}

EventLogMonitor::~EventLogMonitor()
{
    // The body uses the reader and the sink: it must have ended before they go.
    StopAndJoin();
    m_reader.reset();
}

bool EventLogMonitor::ReadAll(EventLogReader& reader, DWORD& error, bool initial)
{
    CheckStopRequested();
    bool handedOver = false;
    for (EventRecordRef record = reader.ReadNext(error); !record.IsEmpty(); record = reader.ReadNext(error)) {
        CheckStopRequested();
        const DWORD number = record.Record()->RecordNumber;
        if (m_atFirstRecord) {
            m_atFirstRecord = false;
            if (m_firstNumber && number < *m_firstNumber)
                m_skipUpTo.reset();
            m_firstNumber = number;
        }
        if (m_skipUpTo && number <= *m_skipUpTo)
            continue;
        m_skipUpTo.reset();
        m_lastDelivered = number;
        m_sink->OnRecord(record, initial);
        handedOver = true;
    }
    CheckStopRequested();
    return handedOver;
}

void EventLogMonitor::WaitAndRead(EventLogReader& reader, DWORD& result)
{
    while (result == ERROR_HANDLE_EOF) {
        CheckStopRequested();
        WaitForSingleObject(StopEvent(), m_waits[static_cast<std::size_t>(m_step)]);
        CheckStopRequested();
        result = 0;
        m_step = ReadAll(reader, result, false) ? 0 : std::min(m_step + 1, 4);
    }
}

void EventLogMonitor::OpenReader()
{
    m_reader.reset();
    m_reader = std::make_unique<EventLogReader>(m_logName, StopEvent());
    m_atFirstRecord = true;
}

void EventLogMonitor::Run()
{
    int corrupt = 0;
    DWORD result = m_lastResult;
    try {
        if (m_reader) {
            CheckStopRequested();
            WaitAndRead(*m_reader, result);
            if (result == ERROR_EVENTLOG_FILE_CORRUPT) {
                ++corrupt;
                m_skipUpTo = m_lastDelivered;
            } else if (result != ERROR_EVENTLOG_FILE_CHANGED) {
                throw NTException("ReadEventLog", result);
            }
        }
        for (;;) {
            CheckStopRequested();
            OpenReader();
            result = 0;
            ReadAll(*m_reader, result, false);
            WaitAndRead(*m_reader, result);
            if (result == ERROR_EVENTLOG_FILE_CORRUPT) {
                if (++corrupt > 3)
                    throw NTException("ReadEventLog", ERROR_EVENTLOG_FILE_CORRUPT);
                m_skipUpTo = m_lastDelivered;
            } else if (result != ERROR_EVENTLOG_FILE_CHANGED) {
                throw NTException("ReadEventLog", result);
            } else {
                m_skipUpTo.reset();
            }
        }
    } catch (const NTException& e) {
        // One line in the journal, so an administrator learns that this log is no longer watched.
        std::ostringstream line;
        line << "EventLogMonitor: " << m_logName << ": ";
        e.Print(line);
        WriteServiceLog(line.str());
    }
    m_reader.reset();
}

EventLogMonitorSet::~EventLogMonitorSet()
{
    for (auto& monitor : m_monitors) {
        try {
            monitor->RequestStop();
        } catch (...) {
        }
    }
    m_monitors.clear();
}

void EventLogMonitorSet::Add(const std::string& logName, EventRecordSink* sink, const MonitorBackOff& waits)
{
    try {
        m_monitors.push_back(std::make_unique<EventLogMonitor>(logName, sink, waits));
    } catch (const NTException& e) {
        // The service stops on it with the error as its exit code, which alone names neither the log nor why.
        WriteServiceLog("Vigilon: the " + logName + " log cannot be watched: " + e.what() + " (" +
                        ErrorDescription(e.GetErrorCode()) + "); the service stops");
        throw;
    }
}

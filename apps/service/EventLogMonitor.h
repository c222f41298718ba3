// One monitor per watched event log: at creation it hands every record the log holds to the sink as
// an initial record; its thread then waits for the log to grow (the change notification and the
// back-off waits share the stop event) and hands each new record over as a later one. It survives a
// cleared log, and up to three corrupt ones, by opening the log again.
#pragma once

#include "apps/service/EventRecordRef.h"
#include "apps/service/Thread.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class EventRecordSink {
public:
    virtual ~EventRecordSink() = 0;
    virtual void OnRecord(EventRecordRef, bool) {}
};

// One open handle on a log, read forwards record by record.
class EventLogReader {
public:
    EventLogReader(const std::string& logName, HANDLE changeEvent);
    EventLogReader(const EventLogReader&) = delete;
    EventLogReader& operator=(const EventLogReader&) = delete;
    ~EventLogReader();

    // The next record in a block of its own, or an empty reference; error is the Win32 result of the
    // last read (0 when none). A record whose Length is below the record header, not a multiple of 4 or
    // beyond the bytes read is ERROR_EVENTLOG_FILE_CORRUPT.
    EventRecordRef ReadNext(DWORD& error);

private:
    std::string m_logName;
    HANDLE m_log = nullptr;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_position = 0;
    std::size_t m_left = 0;
};

// Waiting times of the back-off steps 0 to 4.
using MonitorBackOff = std::array<DWORD, 5>;
inline constexpr MonitorBackOff DefaultMonitorBackOff{15000, 30000, 300000, 900000, 3600000};

class EventLogMonitor : public Thread {
public:
    EventLogMonitor(const std::string& logName, EventRecordSink* sink, const MonitorBackOff& waits);
    ~EventLogMonitor() override;

protected:
    void Run() override;

private:
    bool ReadAll(EventLogReader& reader, DWORD& error, bool initial);
    void WaitAndRead(EventLogReader& reader, DWORD& result);
    void OpenReader();

    std::string m_logName;
    EventRecordSink* m_sink;
    std::unique_ptr<EventLogReader> m_reader;
    DWORD m_lastResult = 0;
    MonitorBackOff m_waits;
    int m_step = 0;
    // What a reopened log has already delivered: after a corrupt log, records up to the last number
    // handed over are skipped, unless the log restarted (its first number is lower than before).
    std::optional<DWORD> m_lastDelivered;
    std::optional<DWORD> m_skipUpTo;
    std::optional<DWORD> m_firstNumber;
    bool m_atFirstRecord = true;
};

class EventLogMonitorSet {
public:
    EventLogMonitorSet() = default;
    EventLogMonitorSet(const EventLogMonitorSet&) = delete;
    EventLogMonitorSet& operator=(const EventLogMonitorSet&) = delete;
    ~EventLogMonitorSet();

    void Add(const std::string& logName, EventRecordSink* sink, const MonitorBackOff& waits = DefaultMonitorBackOff);
    std::size_t Size() const { return m_monitors.size(); }

private:
    std::vector<std::unique_ptr<EventLogMonitor>> m_monitors;
};

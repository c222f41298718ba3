// A shared, reference-counted handle to one private copy of an event-log record, and the record order
// of the backlog and the queue: by TimeGenerated, TimeWritten, Length, then bytes; the empty reference
// (the worker's stop marker) sorts first.
#pragma once

#include "port/win32/EventLogRecord.h"
#include "port/win32/WinTypes.h"

#include <atomic>
#include <cstdint>
#include <set>
#include <string>

class EventRecordRef {
public:
    EventRecordRef();
    // Takes ownership of a record allocated with new std::uint8_t[]; null gives an empty reference. The
    // caller has checked that the block holds the record's Length bytes. The log's name travels with it.
    explicit EventRecordRef(std::uint8_t* record, std::string log = {});
    EventRecordRef(const EventRecordRef& other);
    EventRecordRef& operator=(const EventRecordRef& other);
    ~EventRecordRef();

    bool IsEmpty() const { return m_record == nullptr; }
    const EVENTLOGRECORD* Record() const { return reinterpret_cast<const EVENTLOGRECORD*>(m_record); }
    const std::uint8_t* Bytes() const { return m_record; }
    DWORD Length() const;
    DWORD TimeGenerated() const;
    DWORD TimeWritten() const;
    DWORD RecordNumber() const;
    // The name of the log the record was read from; empty when it came from elsewhere.
    const std::string& Log() const { return m_block->log; }
    // TimeGenerated with its top bit cleared: the time the service compares.
    DWORD Time() const { return TimeGenerated() & 0x7FFFFFFF; }

    bool operator<(const EventRecordRef& other) const;
    bool operator==(const EventRecordRef& other) const;

private:
    struct ControlBlock {
        std::atomic<std::uint32_t> count{1};
        std::uint8_t* record = nullptr;
        std::string log;
    };
    void Release();

    ControlBlock* m_block;
    std::uint8_t* m_record;
};

using EventBacklog = std::multiset<EventRecordRef>;

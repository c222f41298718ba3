/*
 * Copies of a handle share one control block, which owns the record's bytes and the log name; the
 * last handle to go frees both. Fields are read straight from the bytes at fixed offsets, and on
 * an empty handle the accessors defined here give 0.
 */
#include "apps/service/EventRecordRef.h"

#include <cstring>
#include <utility>

namespace {

DWORD Word(const std::uint8_t* record, std::size_t offset)
{
    DWORD value = 0;
    // The record is a plain byte array, so memcpy reads the field without needing alignment.
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

}  // namespace

// Even an empty handle has a block, so copying and Release need no null test.
EventRecordRef::EventRecordRef() : m_block(new ControlBlock), m_record(nullptr) {}

EventRecordRef::EventRecordRef(std::uint8_t* record, std::string log) : m_block(new ControlBlock), m_record(record)
{
    m_block->record = record;
    m_block->log = std::move(log);
}

EventRecordRef::EventRecordRef(const EventRecordRef& other) : m_block(other.m_block), m_record(other.m_record)
{
    m_block->count.fetch_add(1, std::memory_order_relaxed);
}

EventRecordRef& EventRecordRef::operator=(const EventRecordRef& other)
{
    // Handles on one block already agree in both members, self-assignment included.
    if (m_block == other.m_block)
        return *this;
    other.m_block->count.fetch_add(1, std::memory_order_relaxed);
    Release();
    m_block = other.m_block;
    m_record = other.m_record;
    return *this;
}

EventRecordRef::~EventRecordRef()
{
    Release();
}

void EventRecordRef::Release()
{
    // fetch_sub returns the count before the subtraction, so 1 means this was the last handle.
    if (m_block->count.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete[] m_block->record;
        delete m_block;
    }
}

DWORD EventRecordRef::Length() const
{
    return m_record != nullptr ? Word(m_record, 0) : 0;
}

DWORD EventRecordRef::TimeGenerated() const
{
    return m_record != nullptr ? Word(m_record, 12) : 0;
}

DWORD EventRecordRef::TimeWritten() const
{
    return m_record != nullptr ? Word(m_record, 16) : 0;
}

DWORD EventRecordRef::RecordNumber() const
{
    return m_record != nullptr ? Word(m_record, 8) : 0;
}

bool EventRecordRef::operator<(const EventRecordRef& other) const
{
    // Nothing sorts before an empty handle, not even another empty one, so two of them count as
    // equivalent.
    if (other.IsEmpty())
        return false;
    if (IsEmpty())
        return true;
    if (TimeGenerated() != other.TimeGenerated())
        return TimeGenerated() < other.TimeGenerated();
    if (TimeWritten() != other.TimeWritten())
        return TimeWritten() < other.TimeWritten();
    if (Length() != other.Length())
        return Length() < other.Length();
    return std::memcmp(m_record, other.m_record, Length()) < 0;
}

bool EventRecordRef::operator==(const EventRecordRef& other) const
{
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() && other.IsEmpty();
    return Length() == other.Length() && std::memcmp(m_record, other.m_record, Length()) == 0;
}

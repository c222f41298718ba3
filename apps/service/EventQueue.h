// The records written while the service runs: an ordered, blocking, thread-safe multiset that the
// monitors fill and the worker empties, oldest first.
#pragma once

#include "apps/service/EventRecordRef.h"

#include <mutex>

class EventQueue {
public:
    EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;
    ~EventQueue();

    void Put(const EventRecordRef& record);
    // Blocks until the queue holds a record, then takes the first.
    void Get(EventRecordRef& record);

private:
    std::mutex m_getLock;
    std::mutex m_setLock;
    HANDLE m_itemEvent;
    EventBacklog m_items;
};

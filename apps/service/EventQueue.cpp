#include "apps/service/EventQueue.h"

#include "apps/service/ServiceExceptions.h"
#include "port/win32/Events.h"
#include "port/win32/Handles.h"
#include "port/win32/LastError.h"
#include "port/win32/Waits.h"
#include "port/win32/WinError.h"

EventQueue::EventQueue() : m_itemEvent(CreateEvent(nullptr, FALSE, FALSE, nullptr))
{
    if (m_itemEvent == nullptr)
        throw NTException("CreateEvent", GetLastError());
}

EventQueue::~EventQueue()
{
    CloseHandle(m_itemEvent);
}

void EventQueue::Put(const EventRecordRef& record)
{
    {
        std::lock_guard guard(m_setLock);
        m_items.insert(record);
    }
    if (!SetEvent(m_itemEvent))
        throw NTException("SetEvent", GetLastError());
}

void EventQueue::Get(EventRecordRef& record)
{
    std::lock_guard consumer(m_getLock);
    for (;;) {
        {
            std::lock_guard guard(m_setLock);
            if (!m_items.empty()) {
                record = *m_items.begin();
                m_items.erase(m_items.begin());
                return;
            }
        }
        // One signal may stand for several insertions; the loop looks again either way.
        if (WaitForSingleObject(m_itemEvent, INFINITE) == WAIT_FAILED)
            throw NTException("WaitForSingleObject", GetLastError());
    }
}

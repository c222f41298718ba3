/*
 * Works through a multimap of watchers keyed by due time: the first entry is scanned once due,
 * saved if dirty, and put back under the due time that Scan has set. m_watchers owns the objects
 * and m_due only points at them.
 */
#include "apps/service/SupportLogScheduler.h"

#include "port/win32/Waits.h"

#include <algorithm>

SupportLogScheduler::SupportLogScheduler(std::vector<std::unique_ptr<CVSTCLogs>> watchers)
    : m_watchers(std::move(watchers))
{
    for (const auto& watcher : m_watchers)
        m_due.emplace(watcher->DueTime(), watcher.get());
}

SupportLogScheduler::~SupportLogScheduler()
{
    // The base destructor joins too, but only after these members are gone, while Run could still
    // be using them.
    StopAndJoin();
    // Each watcher saves its latest state as it goes.
    m_due.clear();
    m_watchers.clear();
}

void SupportLogScheduler::Run()
{
    if (m_due.empty())
        return;
    for (;;) {
        CheckStopRequested();
        const std::time_t now = std::time(nullptr);
        auto first = m_due.begin();
        if (first->first <= now) {
            CVSTCLogs* watcher = first->second;
            watcher->Scan();
            m_due.erase(first);
            if (watcher->IsDirty())
                watcher->SaveState();
            m_due.emplace(watcher->DueTime(), watcher);
        }
        const CVSTCLogs& next = *m_due.begin()->second;
        // A watcher due in 45 seconds gives a sleep of 45, one due in 2000 a sleep of 600.
        long wait = std::min<long>(static_cast<long>(m_due.begin()->first - now), LongestSleep);
        if (wait < 0)
            wait = next.Interval();
        // A stop request signals the stop event and ends the sleep at once.
        if (wait > 0)
            WaitForSingleObject(StopEvent(), static_cast<DWORD>(wait) * 1000);
    }
}

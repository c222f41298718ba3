// The thread that scans each support-log watcher when it is due, earliest first, and saves its state.
#pragma once

#include "apps/service/SupportLogWatcher.h"
#include "apps/service/Thread.h"

#include <ctime>
#include <map>
#include <memory>
#include <vector>

class SupportLogScheduler : public Thread {
public:
    // Takes the watchers; they are scanned, saved and freed by the scheduler from now on.
    explicit SupportLogScheduler(std::vector<std::unique_ptr<CVSTCLogs>> watchers);
    // Each dirty watcher writes its state file, then the watchers go.
    ~SupportLogScheduler() override;

    // The longest sleep between two passes, in seconds; a stop request cuts it short.
    static constexpr long LongestSleep = 600;

protected:
    void Run() override;

private:
    std::vector<std::unique_ptr<CVSTCLogs>> m_watchers;
    std::multimap<std::time_t, CVSTCLogs*> m_due;
};

/*
 * Holds one atomic flag that any thread may set and that CheckStop turns into an exception.
 */
#include "apps/service/StopSignal.h"

#include <atomic>

namespace {

std::atomic<bool> stopFlag{false};

}  // namespace

void SetStopFlag()
{
    stopFlag.store(true);
}

bool IsStopFlagSet()
{
    return stopFlag.load();
}

void CheckStop()
{
    if (stopFlag.load())
        throw Stopping();
}

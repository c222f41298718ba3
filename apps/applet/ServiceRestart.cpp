#include "apps/applet/ServiceRestart.h"

#include "port/win32/System.h"

namespace {

RestartWait& Wait()
{
    static RestartWait wait;
    return wait;
}

}  // namespace

RestartWait SetRestartWait(RestartWait wait)
{
    RestartWait previous = std::move(Wait());
    Wait() = std::move(wait);
    return previous;
}

void WaitForRestart(DWORD milliseconds)
{
    if (Wait())
        Wait()(milliseconds);
    else
        Sleep(milliseconds);
}

int RestartService(CServiceControl& control, LPCSTR name)
{
    control.Stop(name);
    int started = control.Start(name);
    for (int retry = 0; started != CServiceControl::NoError && retry < RestartRetries; ++retry) {
        WaitForRestart(RestartRetryMs);
        started = control.Start(name);
    }
    return started;
}

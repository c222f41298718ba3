// The analysis page's listener: a thread connected to the service's update pipe that calls its notice
// function once for every batch of messages holding a busy-state change (code 5). It touches only its
// channel and its stop event, so the page may wait for it at any time.
#pragma once

#include "common/PipeChannel.h"
#include "port/win32/WinTypes.h"

#include <atomic>
#include <functional>

class CAutoUpdateListener {
public:
    // How often, and how far apart, the thread tries the pipe after its first try fails.
    static constexpr int ConnectRetries = 20;
    static constexpr DWORD ConnectRetryMs = 250;

    CAutoUpdateListener();
    ~CAutoUpdateListener();
    CAutoUpdateListener(const CAutoUpdateListener&) = delete;
    CAutoUpdateListener& operator=(const CAutoUpdateListener&) = delete;

    // Starts the thread unless it runs or the stop event could not be made; notice runs on the thread
    // (the page posts itself a message from it). False when nothing was started.
    bool Start(std::function<void()> notice);
    // Signals the stop event and waits for the thread, which ends at once: the wait has no time bound, so
    // nothing the thread uses is freed before it has ended.
    void Stop();
    bool IsRunning() const { return m_running; }

private:
    static DWORD Run(LPVOID listener);
    void Listen();
    void Join();

    CPipeChannel m_channel;
    HANDLE m_stop = nullptr;
    HANDLE m_thread = nullptr;
    std::atomic<bool> m_running = false;
    std::function<void()> m_notice;
};

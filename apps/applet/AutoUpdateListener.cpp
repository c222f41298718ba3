#include "apps/applet/AutoUpdateListener.h"

#include "port/afx/CString.h"
#include "port/win32/Events.h"
#include "port/win32/Handles.h"
#include "port/win32/Threads.h"
#include "port/win32/Waits.h"

CAutoUpdateListener::CAutoUpdateListener() : m_channel(5000000)
{
    m_stop = CreateEvent(nullptr, FALSE, FALSE, nullptr);
}

CAutoUpdateListener::~CAutoUpdateListener()
{
    Stop();
    if (m_stop != nullptr)
        CloseHandle(m_stop);
}

bool CAutoUpdateListener::Start(std::function<void()> notice)
{
    if (m_stop == nullptr || m_running)
        return false;
    Join();  // a thread that ended by itself, when the service went
    m_notice = std::move(notice);
    m_running = true;
    m_thread = CreateThread(nullptr, 0, &CAutoUpdateListener::Run, this, 0, nullptr);
    if (m_thread == nullptr)
        m_running = false;
    return m_thread != nullptr;
}

void CAutoUpdateListener::Stop()
{
    if (m_stop == nullptr || m_thread == nullptr)
        return;
    if (m_running)
        SetEvent(m_stop);
    Join();
}

void CAutoUpdateListener::Join()
{
    if (m_thread == nullptr)
        return;
    WaitForSingleObject(m_thread, INFINITE);
    CloseHandle(m_thread);
    m_thread = nullptr;
    // A stop signalled while the thread was ending by itself must not end the next one at once.
    ResetEvent(m_stop);
}

DWORD CAutoUpdateListener::Run(LPVOID listener)
{
    static_cast<CAutoUpdateListener*>(listener)->Listen();
    return 0;
}

void CAutoUpdateListener::Listen()
{
    const CString path = CString(LocalPipePrefix) + UpdatePipeName;
    bool connected = m_channel.Connect(path) == CPipeChannel::Success;
    for (int retry = 0; !connected && retry < ConnectRetries; ++retry) {
        if (WaitForSingleObject(m_stop, ConnectRetryMs) == WAIT_OBJECT_0)
            break;
        connected = m_channel.Connect(path) == CPipeChannel::Success;
    }
    // When the service stops, its end breaks and the channel closes itself: the loop ends on its own.
    while (connected && m_channel.Poll()) {
        const HANDLE handles[] = {m_stop, m_channel.GetEvent()};
        const DWORD woke = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
        if (woke != WAIT_OBJECT_0 + 1)
            break;
        bool changed = false;
        while (CPipeMessage* message = m_channel.Receive()) {
            changed = changed || message->code == PipeBusyChanged;
            CPipeChannel::FreeMessage(message);
        }
        if (changed && m_notice)
            m_notice();
    }
    m_channel.Close();
    ResetEvent(m_stop);
    m_running = false;
}

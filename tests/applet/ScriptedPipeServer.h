// The service's end of a pipe for the applet's tests: answers each request by a script and sends what
// the test queues, on a thread of its own, through the same channel the service uses.
#pragma once

#include "common/PipeChannel.h"
#include "port/win32/Waits.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct PipeFrame {
    DWORD code;
    std::string payload;
};

class ScriptedPipeServer {
public:
    // The frames sent back for a request's code (none: no answer).
    using Script = std::function<std::vector<PipeFrame>(DWORD code)>;

    ScriptedPipeServer(const char* name, Script script = {}) : m_channel(5000000), m_script(std::move(script))
    {
        listening = m_channel.Listen(name) == CPipeChannel::Success;
        if (listening)
            m_thread = std::thread([this] { Serve(); });
    }
    ~ScriptedPipeServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    ScriptedPipeServer(const ScriptedPipeServer&) = delete;
    ScriptedPipeServer& operator=(const ScriptedPipeServer&) = delete;

    // Sent once a client is connected.
    void Queue(PipeFrame frame)
    {
        std::lock_guard guard(m_lock);
        m_queued.push_back(std::move(frame));
    }
    std::vector<DWORD> Requests() const
    {
        std::lock_guard guard(m_lock);
        return m_requests;
    }
    bool Connected() const { return m_connected; }

    bool listening = false;

private:
    void Serve()
    {
        while (!m_stop) {
            WaitForSingleObject(m_channel.GetEvent(), 20);
            m_connected = m_channel.Poll();
            if (!m_connected)
                continue;
            std::vector<PipeFrame> out;
            {
                std::lock_guard guard(m_lock);
                out.swap(m_queued);
            }
            while (CPipeMessage* message = m_channel.Receive()) {
                {
                    std::lock_guard guard(m_lock);
                    m_requests.push_back(message->code);
                }
                if (m_script)
                    for (PipeFrame& frame : m_script(message->code))
                        out.push_back(std::move(frame));
                CPipeChannel::FreeMessage(message);
            }
            for (const PipeFrame& frame : out)
                m_channel.Send(frame.code, static_cast<DWORD>(frame.payload.size()), frame.payload.data());
        }
    }

    CPipeChannel m_channel;
    Script m_script;
    mutable std::mutex m_lock;
    std::vector<PipeFrame> m_queued;
    std::vector<DWORD> m_requests;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_connected = false;
    std::thread m_thread;
};

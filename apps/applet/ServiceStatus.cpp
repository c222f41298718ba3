/*
 * Builds the status text by walking down a chain of checks: service manager, installed, running,
 * pipe, ping, report. The first check that fails ends the walk with its own line, so the text
 * shows how far things got. Ask runs both exchanges over the one channel, the second only once the
 * first was answered, and writes its failure line into the caller's text itself.
 */
#include "apps/applet/ServiceStatus.h"

#include "apps/applet/ServiceControl.h"
#include "common/PipeChannel.h"
#include "port/win32/Waits.h"

#include <cstring>
#include <memory>

namespace {

constexpr const char* kTimedOut = "   TIMED OUT WHILE WAITING FOR RESPONSE FROM SERVICE!";
constexpr const char* kNoResponse = "   NO RESPONSE FROM SERVICE!";

// Messages are handed back through FreeMessage, so each early return releases what it holds
// without a plain delete.
struct MessageDeleter {
    void operator()(CPipeMessage* message) const { CPipeChannel::FreeMessage(message); }
};
using Message = std::unique_ptr<CPipeMessage, MessageDeleter>;

// Sends a request without payload and takes the one answer; null, with the line to show, when none came.
Message Ask(CPipeChannel& channel, DWORD code, CString& status)
{
    channel.Send(code, 0, nullptr);
    if (WaitForSingleObject(channel.GetEvent(), ServiceAnswerMs) != WAIT_OBJECT_0) {
        status += kTimedOut;
        return nullptr;
    }
    Message answer(channel.Receive());
    if (answer == nullptr)
        status += kNoResponse;
    return answer;
}

// The report up to its terminator, within the bytes that came: a report without one ends with the frame.
CString ReportText(const CPipeMessage& message)
{
    if (message.payload == nullptr)
        return CString();
    const auto* text = reinterpret_cast<const char*>(message.payload.get());
    // The payload need not hold a NUL, so strnlen stops at message.length: 300 bytes without one
    // give 300 characters, while "OK" and a NUL at the start of 300 bytes give 2.
    return CString(text, static_cast<int>(strnlen(text, message.length)));
}

}  // namespace

// Blocks its caller: the waits for the two answers alone can take up to 5000 ms each, about ten
// seconds together.
CString BuildServiceStatusText()
{
    CServiceControl control;
    if (!control.IsConnected())
        return "Cannot Connect to Service Control Manager!";
    CString status = "Service is:\r\n";
    if (!control.IsInstalled(AutoAnalysisServiceName))
        return status + "   Not Installed";
    if (!control.IsRunning(AutoAnalysisServiceName))
        return status + "   Stopped";
    status += "   Running\r\n";

    CPipeChannel channel(5000000);
    const CString path = CString(LocalPipePrefix) + CommandPipeName;
    if (channel.Connect(path) != CPipeChannel::Success)
        return status + "   NOT COMMUNICATING!";
    Message ping = Ask(channel, PipePing, status);
    if (ping == nullptr)
        return status;
    if (ping->code != PipePingAnswer)
        return status + "   UNEXPECTED RESPONSE FROM SERVICE (Ping)!";
    status += "   Responding\r\n";
    Message report = Ask(channel, PipeStatusRequest, status);
    if (report == nullptr)
        return status;
    if (report->code != PipeStatusReport)
        return status + "   UNEXPECTED RESPONSE FROM SERVICE (Status)!";
    return status + "\r\nStatus Report" + "\r\n" + CString('-', 44) + "\r\n" + ReportText(*report);
}

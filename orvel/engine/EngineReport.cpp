/*
 * Builds the manager's message lines and sends each to one of two places, remembering its code for
 * the calling thread. Report prints through the engine's router under the engine mutex, while
 * ReportInterface uses the installed handler and takes no lock. Both fall back to standard output
 * and flush it.
 */
#include "orvel/engine/EngineReport.h"

#include <atomic>
#include <cstdio>

#include "orvel/engine/Engine.h"

namespace engine {
namespace {

thread_local int t_lastCode = kNoError;
std::atomic<InterfaceErrorHandler> g_interfaceHandler{nullptr};

}  // namespace

// The cut comes before the newline is added, so a line has at most 255 characters and still ends
// in a newline. An empty detail leaves the blank before it: "[Orvek V105] Initiate, text \n".
std::string FormatMessageLine(const std::string& op, const std::string& text, const std::string& detail)
{
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "[Orvek %c%d%d%d] ", 'V', 1, 0, 5);
    std::string line = prefix + op + ", " + text + " " + detail;
    if (line.size() > kMaxMessageLine)
        line.resize(kMaxMessageLine);
    return line + "\n";
}

void Report(const std::string& op, const std::string& text, const std::string& detail, int code)
{
    t_lastCode = code;
    std::string line = FormatMessageLine(op, text, detail);
    // The mutex is recursive, so callers that already hold it can report.
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    if (EngineExists()) {
        PrintRouter("werror", line.c_str());
    } else {
        std::fputs(line.c_str(), stdout);
        std::fflush(stdout);
    }
}

void ReportInterface(const std::string& op, const std::string& text, const std::string& detail)
{
    t_lastCode = kInterfaceViolation;
    std::string line = FormatMessageLine(op, text, detail);
    // The handler is loaded once, so the pointer tested is the one called even if another thread
    // replaces it meanwhile. The line it receives lives only until the call ends.
    if (InterfaceErrorHandler h = g_interfaceHandler.load()) {
        h("ORVEL INTERFACE ERROR", line.c_str());
    } else {
        std::fputs(line.c_str(), stdout);
        std::fflush(stdout);
    }
}

int LastErrorCode()
{
    return t_lastCode;
}
void SetLastErrorCode(int code)
{
    t_lastCode = code;
}

void SetInterfaceErrorHandler(InterfaceErrorHandler handler)
{
    g_interfaceHandler = handler;
}

}  // namespace engine

// The one message path of the engine manager: "[Orvek V105] op, text detail\n" lines on the
// engine's "werror" router, or to the interface-error handler for misuse of the interface.
#pragma once

#include <string>

namespace engine {

enum ErrorCode : int {
    kNoError = 0,
    kFailure = -1,
    kBadData = -2,
    kInterfaceViolation = -4,
    kEngineWarnings = -5,
    kEngineErrors = -6,
};

constexpr std::size_t kMaxMessageLine = 254;  // characters before the final newline

std::string FormatMessageLine(const std::string& op, const std::string& text, const std::string& detail);

// Kind 0: to "werror" once an environment exists, else to standard output.
void Report(const std::string& op, const std::string& text, const std::string& detail = "", int code = kFailure);
// Kind 1 (interface violation, code -4): to the interface-error handler, else standard output.
void ReportInterface(const std::string& op, const std::string& text, const std::string& detail);

// The code of the last report made on this thread.
int LastErrorCode();
void SetLastErrorCode(int code);

using InterfaceErrorHandler = void (*)(const char* title, const char* line);
void SetInterfaceErrorHandler(InterfaceErrorHandler handler);

}  // namespace engine

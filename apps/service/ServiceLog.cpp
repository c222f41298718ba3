/*
 * Writes log lines to standard error and puts system error numbers into words for them.
 */
#include "apps/service/ServiceLog.h"

#include "port/win32/ErrorText.h"

#include <unistd.h>

#include <cerrno>

void WriteServiceLog(const std::string& line)
{
    const std::string whole = line + "\n";
    // A write may take only part of the line, so the loop continues behind it: with 20 of 50 bytes
    // written, the next call offers 30. An interrupted call is repeated; any other failure drops
    // the rest.
    for (std::size_t written = 0; written < whole.size();) {
        const ssize_t n = write(STDERR_FILENO, whole.data() + written, whole.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += static_cast<std::size_t>(n);
    }
}

std::string ErrorDescription(DWORD error)
{
    std::string description = "Error " + std::to_string(error);
    if (const char* text = SystemMessageText(error)) {
        std::string message(text);
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
            message.pop_back();
        if (!message.empty())
            description += ": " + message;
    }
    return description;
}

#include "apps/cli/ResultsStream.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdarg>

#include <vector>

namespace marlet {

namespace {

std::FILE* g_resultsFile = nullptr;  // null: descriptor 1

}  // namespace

std::FILE* Results()
{
    return g_resultsFile ? g_resultsFile : stdout;
}

namespace {

// Event texts come from other machines: on a terminal their control bytes (escape sequences among them)
// are shown as '.', so a record can never drive the terminal. Files get the bytes as they are.
bool IsTerminal(std::FILE* stream)
{
    static const bool stdoutIsTerminal = isatty(STDOUT_FILENO) != 0;
    return stream == stdout && stdoutIsTerminal;
}

void MaskControls(char* text, int length)
{
    for (int i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t' && c != '\n') || (c >= 0x7F && c < 0xA0))
            text[i] = '.';
    }
}

}  // namespace

void Out(const char* format, ...)
{
    std::FILE* out = Results();
    va_list args;
    va_start(args, format);
    if (!IsTerminal(out)) {
        std::vfprintf(out, format, args);
        va_end(args);
        return;
    }
    char small[512];
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length >= 0) {
        std::vector<char> large;
        char* text = small;
        if (static_cast<size_t>(length) >= sizeof small) {
            large.resize(static_cast<size_t>(length) + 1);
            std::vsnprintf(large.data(), large.size(), format, again);
            text = large.data();
        }
        MaskControls(text, length);
        std::fwrite(text, 1, static_cast<size_t>(length), out);
    }
    va_end(again);
}

void EndLine()
{
    std::fputc('\n', Results());
}

void Err(const char* format, ...)
{
    std::fflush(Results());
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

void ErrSystem(const char* prefix)
{
    const int error = errno;
    std::fflush(Results());
    errno = error;
    std::perror(prefix);
}

void CloseResults()
{
    if (g_resultsFile)
        std::fclose(g_resultsFile);
    g_resultsFile = nullptr;
    std::fflush(stdout);
}

void OpenResultsFile(const char* path)
{
    CloseResults();
    const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    std::FILE* file = fd >= 0 ? fdopen(fd, "a") : nullptr;
    if (!file) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        Err(" failed to open alternate output \n");
        errno = error;
        ErrSystem(" file error ");
        return;
    }
    g_resultsFile = file;
}

}  // namespace marlet

#include "apps/cli/ResultsStream.h"

#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <unistd.h>

namespace marlet {

namespace {

std::FILE* g_resultsFile = nullptr;  // null: descriptor 1
std::FILE* g_batch = nullptr;

}  // namespace

std::FILE* Results()
{
    return g_resultsFile ? g_resultsFile : stdout;
}

void Out(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(Results(), format, args);
    va_end(args);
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

void CloseBatch()
{
    if (g_batch)
        std::fclose(g_batch);
    g_batch = nullptr;
}

void OpenBatchFile(const char* path)
{
    CloseBatch();
    g_batch = std::fopen(path, "re");
    if (!g_batch) {
        const int error = errno;
        Err(" failed to open batch input file \n");
        errno = error;
        ErrSystem(" file error ");
    }
}

std::FILE* Batch()
{
    return g_batch;
}

}  // namespace marlet

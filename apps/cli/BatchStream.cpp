/*
 * Keeps the program's one batch stream in g_batch, which Batch hands out by reference; taking up
 * another stream closes the one before.
 */
#include "apps/cli/BatchStream.h"

#include "apps/cli/ResultsStream.h"

#include <cerrno>

namespace marlet {

namespace {

BatchInput g_batch;

}  // namespace

BatchInput& Batch()
{
    return g_batch;
}

void CloseBatch()
{
    if (g_batch.file)
        std::fclose(g_batch.file);
    g_batch = {};
}

void UseBatchStream(std::FILE* stream, const char* name)
{
    // Closing also resets the name and the line count, so it must come before the new values are
    // set.
    CloseBatch();
    g_batch.file = stream;
    g_batch.name = name;
}

void OpenBatchFile(const char* path)
{
    std::FILE* file = std::fopen(path, "re");
    if (!file) {
        const int error = errno;
        Err(" failed to open batch input file \n");
        errno = error;
        ErrSystem(" file error ");
    }
    UseBatchStream(file, path);
}

}  // namespace marlet

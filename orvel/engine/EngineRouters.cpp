/*
 * Sends three of the engine's logical output names to files or standard streams. Installing picks
 * the stream from the environment, then registers callbacks that find their table entry by index;
 * removing unregisters the router, then closes the stream. The table outlives each install and
 * remove cycle, which is how a log file is continued instead of emptied.
 */
#include "orvel/engine/EngineRouters.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "orvel/engine/Engine.h"

namespace engine {
namespace {

struct OutputRouter {
    const char* name;
    const char* variable;
    bool toStdout;
    std::FILE* stream = nullptr;
    bool ownsStream = false;
    bool installed = false;
    bool openedBefore = false;
};

// install, query, print and onExit reach an entry by its position, so InstallOutputRouters needs
// one install call for each entry.
OutputRouter g_routers[] = {
    {"wwarning", "ANALYSIS_WARNING_FN", false},
    {"werror", "ANALYSIS_ERROR_FN", false},
    {"wtrace", "ANALYSIS_TRACE_FN", true},
};

template <int I>
int query(void*, const char* logicalName)
{
    return std::strcmp(logicalName, g_routers[I].name) == 0;
}
template <int I>
int print(void*, const char*, const char* text)
{
    std::FILE* f = g_routers[I].stream;
    if (!f)
        return 0;
    std::fprintf(f, "%s", text);
    // Flushing at a newline puts finished lines in the file at once, while pieces of a line stay
    // buffered.
    if (std::strchr(text, '\n'))
        std::fflush(f);
    return 1;
}
void closeStream(OutputRouter& r)
{
    // Only files opened here are closed; stdout and stderr belong to the process. The null stream
    // makes a later print return 0.
    if (r.ownsStream && r.stream)
        std::fclose(r.stream);
    r.stream = nullptr;
    r.ownsStream = false;
}
template <int I>
int onExit(void*, int)
{
    closeStream(g_routers[I]);
    return 1;
}

template <int I>
void install()
{
    OutputRouter& r = g_routers[I];
    if (r.installed)
        return;
    const char* path = std::getenv(r.variable);
    if (path && *path) {
        // openedBefore is set only after a successful open, so a failed first try still truncates
        // later. An empty variable counts as unset.
        r.stream = std::fopen(path, r.openedBefore ? "a" : "w");
        if (!r.stream)
            return;
        r.ownsStream = true;
        r.openedBefore = true;
    } else {
        r.stream = r.toStdout ? stdout : stderr;
    }
    // A router already registered under this name is dropped before ours is added.
    DeleteRouter(r.name);
    r.installed = AddRouter(r.name, kOutputRouterPriority, query<I>, print<I>, nullptr, nullptr, onExit<I>);
    if (!r.installed)
        closeStream(r);
}

}  // namespace

void InstallOutputRouters()
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    install<0>();
    install<1>();
    install<2>();
}

void RemoveOutputRouters()
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    for (OutputRouter& r : g_routers) {
        if (!r.installed)
            continue;
        // The router goes before its stream is closed, so that no print can reach a closed file.
        DeleteRouter(r.name);
        r.installed = false;
        if (r.ownsStream && r.stream)
            std::fflush(r.stream);
        closeStream(r);
    }
}

}  // namespace engine

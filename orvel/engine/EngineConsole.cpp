/*
 * Feeds characters from the "stdin" router to the engine's command buffer and runs each command
 * once it is complete. The engine lock is held for one character at a time, including any command
 * it completes, and is free during the wait. Other threads steer the loop only through atomics.
 */
#include "orvel/engine/EngineConsole.h"

#include <atomic>
#include <cstdio>

#include "orvel/engine/Engine.h"

namespace engine {
namespace {

std::atomic<void (*)()> g_inputWait{nullptr};
std::atomic<bool> g_exitRequested{false};
std::atomic<bool> g_running{false};

}  // namespace

void SetConsoleInputWait(void (*wait)())
{
    g_inputWait = wait;
}
void RequestConsoleExit()
{
    g_exitRequested = true;
}
bool ConsoleRunning()
{
    return g_running;
}

void RunConsole()
{
    // Drops a request made before the start, so only later ones end this session.
    g_exitRequested = false;
    g_running = true;
    PrintPrompt();
    while (!g_exitRequested) {
        if (void (*wait)() = g_inputWait.load())
            wait();
        // The exit may be requested during the wait; without this second test the loop would go on
        // to read a character.
        if (g_exitRequested)
            break;
        std::lock_guard<std::recursive_mutex> lk(EngineMutex());
        int c = GetcRouter("stdin");
        if (c == EOF)
            break;
        ExpandCommand(c);
        ExecuteIfCommandComplete();  // runs a complete command and prompts again
    }
    g_running = false;
}

}  // namespace engine

// The interactive console over the caller's routers: one character at a time from the
// "stdin" router, each complete command run, until "exit" or the end of input.
#pragma once

namespace engine {

// Called before each character without the engine lock, so that waiting for the user
// never keeps an analysis from the engine. Null: no wait (the router blocks itself).
void SetConsoleInputWait(void (*wait)());
// Runs the console on the calling thread until RequestConsoleExit or the end of input.
void RunConsole();
void RequestConsoleExit();
bool ConsoleRunning();

}  // namespace engine

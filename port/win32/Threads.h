// System threads as kernel objects: a thread handle is signalled once the thread has ended, so it is
// waitable with WaitForSingleObject and WaitForMultipleObjects; CloseHandle lets the thread run on.
#pragma once

#include "port/win32/SecurityAttributes.h"
#include "port/win32/WinTypes.h"

#include <cstddef>

#ifndef WINAPI
#define WINAPI
#endif

using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID);

constexpr DWORD CREATE_SUSPENDED = 0x00000004;
constexpr DWORD STILL_ACTIVE = 259;

constexpr int THREAD_PRIORITY_IDLE = -15;
constexpr int THREAD_PRIORITY_LOWEST = -2;
constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 1;
constexpr int THREAD_PRIORITY_HIGHEST = 2;
constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;
constexpr int THREAD_PRIORITY_ERROR_RETURN = 0x7FFFFFFF;

// A stack size of 0 takes the default. CREATE_SUSPENDED holds the thread until ResumeThread.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes,
                    std::size_t stackSize,
                    LPTHREAD_START_ROUTINE start,
                    LPVOID parameter,
                    DWORD creationFlags,
                    LPDWORD threadId);
// The suspend count before the call (the thread runs when it reaches 0); 0xFFFFFFFF for a bad handle.
DWORD ResumeThread(HANDLE thread);
// STILL_ACTIVE while the thread runs, then the value its routine returned.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
// One thread of a Linux process cannot be killed without corrupting the process (its locks and its stack's
// objects), so this always fails, with ERROR_NOT_SUPPORTED; threads are stopped by asking them.
BOOL TerminateThread(HANDLE thread, DWORD exitCode);
// Priorities are kept and reported but not applied: Linux gives ordinary threads one scheduling class.
BOOL SetThreadPriority(HANDLE thread, int priority);
int GetThreadPriority(HANDLE thread);
// A pseudo handle that stands for the calling thread in SetThreadPriority and GetThreadPriority.
HANDLE GetCurrentThread();
DWORD GetCurrentThreadId();

// The pipe frame between the service and the applet, and its codes: the one place that fixes them.
// A frame is one message of the pipe, little-endian: total length (payload + 8), code, payload.
#pragma once

#include "port/win32/WinTypes.h"

#include <memory>

constexpr DWORD PipeFrameHeaderBytes = 8;
constexpr DWORD LargestPipeFrame = 65536;

// The home platform's local pipe prefix; names after it are pipes of this machine.
constexpr const char* LocalPipePrefix = "\\\\.\\pipe\\";
constexpr const char* CommandPipeName = "AACmdPipe";             // the applet asks, the service answers
constexpr const char* UpdatePipeName = "AACtrlPanelAutoUpdate";  // the service tells the applet

enum PipeCode : DWORD {
    PipePing = 1,           // applet, no payload: the service answers PipePingAnswer
    PipePingAnswer = 2,     // service, no payload
    PipeStatusRequest = 3,  // applet, no payload: the service answers PipeStatusReport
    PipeStatusReport = 4,   // service: the status text with its terminating zero byte
    PipeBusyChanged = 5,    // service, update pipe, no payload: read the status again
};

// A received frame; the payload is owned, and absent for a length of 0.
class CPipeMessage {
public:
    DWORD code = 0;
    DWORD length = 0;
    std::unique_ptr<BYTE[]> payload;
};

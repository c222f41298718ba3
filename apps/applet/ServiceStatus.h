// The analysis page's status text: the service's state from the service control manager and, while it
// runs, its own report fetched over the command pipe. Pipe failures become lines of the text, never boxes.
#pragma once

#include "port/afx/CString.h"
#include "port/win32/WinTypes.h"

// How long the page waits for each answer of the service.
constexpr DWORD ServiceAnswerMs = 5000;

CString BuildServiceStatusText();

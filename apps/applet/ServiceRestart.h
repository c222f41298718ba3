// The restart that makes a running service read changed settings: it reads them only at its start.
#pragma once

#include "apps/applet/ServiceControl.h"

#include <functional>

// Starts retried this often after the first, this far apart.
constexpr int RestartRetries = 100;
constexpr DWORD RestartRetryMs = 250;

// Stops the service (a refused stop is not fatal: the start shows it) and starts it, retrying while the
// start fails as the service is still stopping. The last start's code (0 when it started).
int RestartService(CServiceControl& control, LPCSTR name);

// The pause between tries; tests replace it (null: Sleep) and get the previous one back.
using RestartWait = std::function<void(DWORD milliseconds)>;
RestartWait SetRestartWait(RestartWait wait);
void WaitForRestart(DWORD milliseconds);

// The engine's output router "capture": everything the engine prints during an analysis is appended to
// one "Analysis Debug Output" text window of the main frame.
#pragma once

// The initialisation hook the analysis hands to the engine's initiation: installs the router.
void InstallCaptureRouter(void* user);

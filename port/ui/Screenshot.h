// Screenshot mode, for documentation, tests and people without a display. With SORVIK_SCREENSHOT_DIR
// set, once start-up is idle the program sends the command ids of SORVIK_SCREENSHOT_COMMANDS
// (comma-separated, one per idle moment, along the main frame's route as a menu choice would), then
// writes main.png, child-N.png for each MDI child, window-N.png for each other visible top-level window
// (and window-N-tab-T.png for each other page of a tabbed one) and windows.txt (the windows, their children and
// controls, and the commands skipped as disabled), and ends the process with status 0. A modal dialog or box waiting
// for the user counts as idle; a wait of the layer for a worker does not.
#pragma once

// The widget property by which a text window tells windows.txt its number of lines.
inline constexpr const char* TEXT_LINES_PROPERTY = "sorvikTextLines";

// Starts the mode when the environment asks for it; called by AfxWinMain before InitInstance, so that
// a box the start waits in counts as idle. Its steps wait for the main frame.
void StartScreenshotMode();

// A wait for a worker: screenshot steps are held back while one lasts.
class CWorkerWaitScope {
public:
    CWorkerWaitScope();
    ~CWorkerWaitScope();
    CWorkerWaitScope(const CWorkerWaitScope&) = delete;
    CWorkerWaitScope& operator=(const CWorkerWaitScope&) = delete;
};

// Writes what screenshot mode writes into a directory (for tests); false when it cannot be written.
bool WriteScreenshots(const char* directory);

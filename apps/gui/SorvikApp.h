// CSorvikApp: the windowed program. It builds the document template of event-log windows and the main
// frame, handles the program's switches, registers the shell file types when asked or when they are
// missing, and opens the local Application log in a new document at start.
#pragma once

#include "apps/gui/SorvikCommandLineInfo.h"
#include "port/ui/WinApp.h"

class CMultiDocTemplate;
class Orvel;

class CSorvikApp : public CWinApp {
public:
    CSorvikApp();
    ~CSorvikApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // Registers the shell file types and writes the version values.
    void RegisterShell();
    // Writes VersionMajor and VersionMinor; TRUE when both were written.
    static BOOL WriteVersionValues();

    CMultiDocTemplate* GetEventLogTemplate() const { return m_pEventLogTemplate; }
    // The analysis reports (".qvn"), after the event logs so that File New makes an event log.
    CMultiDocTemplate* GetAnalysisTemplate() const { return m_pAnalysisTemplate; }
    // The engine console's windows on an event-log document; not in the template list.
    CMultiDocTemplate* GetConsoleTemplate() const { return m_pConsoleTemplate; }

protected:
    void OnAppAbout();
    void OnFilePrintSetup();
    void OnFileCloseAll();
    DECLARE_MESSAGE_MAP()

private:
    // The rule-set switches; the process's status.
    int RunRuleSetSwitches(const CSorvikCommandLineInfo& info);

    CMultiDocTemplate* m_pEventLogTemplate = nullptr;
    CMultiDocTemplate* m_pAnalysisTemplate = nullptr;
    CMultiDocTemplate* m_pConsoleTemplate = nullptr;
    // The program's reference to the shared engine: it stays initiated between analyses.
    Orvel& m_Orvel;
};

// The shell's open command of the event-log type, whose presence means the file types are registered.
inline constexpr const char* SHELL_OPEN_COMMAND_KEY = "SOFTWARE\\Classes\\Sorvik.Document\\shell\\open\\command";
inline constexpr const char* VERSION_KEY = "SOFTWARE\\Orsival\\Sorvik NT\\CurrentVersion";

// CWinApp: the one application object. AfxWinMain makes the Qt application, runs InitInstance and the
// message loop, then ExitInstance. It keeps the document templates, the profile (the user part of
// the registry under Software\<registry key>\<application name>) and the recent files.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Position.h"
#include "port/ui/CmdTarget.h"

#include <memory>
#include <vector>

class CDocTemplate;
class CDocument;
class CWnd;

class CCommandLineInfo : public CObject {
public:
    enum {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppUnregister,
        FileNothing = -1
    } m_nShellCommand = FileNew;

    virtual ~CCommandLineInfo() = default;
    // One argument: flag when it began with '/' or '-' (then taken off), last for the last argument.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    CString m_strFileName;
    CString m_strPrinterName;
};

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();
    // Called when the loop goes idle; the update pass of the main frame.
    virtual BOOL OnIdle(LONG count);

    void SetRegistryKey(LPCTSTR key);
    void LoadStdProfileSettings(UINT maxMRU = 4);
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);

    void AddDocTemplate(CDocTemplate* docTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& position) const;

    // The template that has the path open, else the one whose extension it has, else the first.
    virtual CDocument* OpenDocumentFile(LPCTSTR fileName);
    virtual void AddToRecentFileList(LPCTSTR pathName);
    const std::vector<CString>& RecentFiles() const { return m_recentFiles; }

    // Each argument through ParseParam, in order.
    void ParseCommandLine(CCommandLineInfo& info);
    // New document, open or nothing; FALSE when it failed.
    BOOL ProcessShellCommand(CCommandLineInfo& info);

    void CloseAllDocuments(BOOL endSession);
    BOOL SaveAllModified();
    // Asks for a file name with the templates' filters (all of them, or just one).
    BOOL DoPromptFileName(CString& fileName, LPCTSTR title, BOOL open, CDocTemplate* docTemplate);
    // Writes the templates' document types to the registry: extension, type name, icon, and the open and
    // print commands with this program's absolute path.
    void RegisterShellFileTypes(BOOL compat = FALSE);
    // This program's absolute path.
    static CString ProgramPath();

    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    void OnFileMruFile(UINT id);

    CWnd* m_pMainWnd = nullptr;
    CString m_strAppName;
    CString m_strRegistryKey;
    int m_nCmdShow = 1;
    int m_argc = 0;
    char** m_argv = nullptr;
    // The status of the process when InitInstance fails (a start that only registers ends with 0).
    int m_nInitFailureCode = 1;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void LoadRecentFiles();
    void SaveRecentFiles();
    // An existing file (not a directory), or a name ending in a template's extension.
    bool NamesDocumentFile(const char* path) const;

    std::vector<CDocTemplate*> m_templates;
    std::vector<CString> m_recentFiles;
    UINT m_nMaxMRU = 0;
};

CWinApp* AfxGetApp();
// The main frame on the GUI thread; null on other threads.
CWnd* AfxGetMainWnd();
// The program's main: makes the Qt application, installs the message box, starts screenshot mode when
// asked, runs the application.
int AfxWinMain(int argc, char** argv);
// Makes the Qt application (once) without running anything: for tests and tools.
void AfxEnsureQtApplication(int argc = 0, char** argv = nullptr);

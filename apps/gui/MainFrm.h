// CMainFrame: the program's main window, with its toolbar, status bar and the options of the text
// windows that later requests use.
#pragma once

#include "apps/gui/TextOutManager.h"
#include "port/ui/ControlBars.h"
#include "port/ui/FrameWnd.h"

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    // Option bits of the text windows when the registry holds none.
    static constexpr DWORD DEFAULT_TEXT_WINDOW_OPTIONS = 220;

    CMainFrame();
    ~CMainFrame() override;

    int OnCreate() override;
    CStatusBar* GetStatusBar() { return &m_wndStatusBar; }
    DWORD GetTextWindowOptions() const { return m_dwTextWindowOptions; }
    const CString& GetTextWindowFont() const { return m_strTextWindowFont; }
    CTextOutManager& GetTextOutManager() { return m_TextOut; }

protected:
    void OnHelpFinder();
    void OnOptionsNotification();
    void OnOptionsTranslation();
    // The "Analysis Options" sheet; OK writes the watch flags and lets the engine facilitate again.
    void OnOptionsAnalysis();
    // A console window on the active document (no menu, button or key issues it).
    void StartAnalysis();
    void OnUpdateHelpFinder(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

private:
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CString m_strTextWindowFont;
    DWORD m_dwTextWindowOptions = DEFAULT_TEXT_WINDOW_OPTIONS;
    // Last: its windows end before the frame's own parts.
    CTextOutManager m_TextOut;
};

// The help index when it is installed (share/doc/sorvik/index.html beside the program), else empty.
CString HelpIndexPath();

// The main frame's control bars and the progress control that shows over the status bar's first pane.
#pragma once

#include "port/ui/Wnd.h"

class CFrameWnd;
class QProgressBar;
class QStatusBar;
class QToolBar;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
};

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    // The toolbar at the top of the frame.
    BOOL CreateEx(CFrameWnd* parent);
    // Its buttons from toolbar resource id, with their tool tips and status texts from the strings of
    // the commands.
    BOOL LoadToolBar(UINT id);
    QToolBar* Bar() const;
};

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    BOOL Create(CFrameWnd* parent);
    // Pane 0 (ID_SEPARATOR) shows messages; the others show the text of their ids when set.
    BOOL SetIndicators(const UINT* ids, int count);
    BOOL SetPaneText(int index, LPCTSTR text);
    CString GetPaneText(int index) const;
    int GetPaneCount() const;
    QStatusBar* Bar() const;

private:
    int m_nPanes = 0;
};

class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    // Over the first pane when the parent is a status bar; a plain child window otherwise.
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    void SetRange32(int lower, int upper);
    int SetPos(int position);
    int GetPos() const;
    int SetStep(int step);
    int StepIt();

private:
    QProgressBar* Bar() const;
    int m_nStep = 10;
};

constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;

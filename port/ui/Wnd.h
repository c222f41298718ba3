// CWnd: a window of the program over one Qt widget. The widget belongs to Qt's parent chain; the CWnd
// learns of its end (DestroyWindow or the parent's destruction) and then runs PostNcDestroy, where
// frames and views delete themselves, as at home.
#pragma once

#include "port/afx/CString.h"
#include "port/ui/CmdTarget.h"
#include "port/ui/Geometry.h"

class QWidget;
class CFrameWnd;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    // Lets go of a widget still attached: it is hidden and deleted once its events are done.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    QWidget* GetWidget() const { return m_pWidget; }
    BOOL IsWindow() const { return m_pWidget != nullptr ? TRUE : FALSE; }

    void SetWindowText(LPCTSTR text);
    CString GetWindowText() const;
    BOOL ShowWindow(int cmdShow);
    BOOL IsWindowVisible() const;
    void EnableWindow(BOOL enable = TRUE);
    void SetFocus();
    void Invalidate();
    void UpdateWindow();
    void GetClientRect(CRect* rect) const;

    // Delivers a registered message to this window's message map; 0 when it has no handler.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Hides the widget, runs OnDestroy and PostNcDestroy, and deletes the widget once its events are
    // done. FALSE when there is no window.
    virtual BOOL DestroyWindow();

    CWnd* GetParent() const { return m_pParentWnd; }
    // The nearest frame among the parents.
    CFrameWnd* GetParentFrame() const;

protected:
    // Attaches a widget: its destruction by Qt ends this window too.
    void SetWidget(QWidget* widget);
    virtual void OnDestroy() {}
    virtual void PostNcDestroy() {}

    CWnd* m_pParentWnd = nullptr;

private:
    void Detach();
    void WidgetGone();

    QWidget* m_pWidget = nullptr;
    bool m_bDestroying = false;
    struct Link;
    Link* m_pLink = nullptr;
};

// Shows the wait cursor for its lifetime.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();

private:
    bool m_bShown = false;
};

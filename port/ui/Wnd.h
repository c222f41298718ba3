// CWnd: a window of the program over one Qt widget. The widget belongs to Qt's parent chain; the CWnd
// learns of its end (DestroyWindow or the parent's destruction) and then runs PostNcDestroy, where
// frames and views delete themselves, as at home.
//
// A window's HWND is a 32-bit number in a registry, never its address: a message posted to a window that
// has gone finds no window when it is delivered and is dropped, as at home.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/MessageBox.h"
#include "port/ui/CmdTarget.h"
#include "port/ui/Geometry.h"

#include <functional>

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
    // The window's handle (null without a window), and the window of a handle (null when it has gone).
    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND window);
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

    // Delivers a message now: WM_COMMAND runs the command of wParam's low word along the window's route,
    // WM_CLOSE closes it, any other message goes to its message map (0 when it has no handler).
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queues the message for the GUI thread; FALSE when there is no window.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual void OnClose() { DestroyWindow(); }

    // A timer of the window: OnTimer(id) every elapse milliseconds on the GUI thread until KillTimer or
    // the window's end. Setting an id again replaces its timer. 0 when there is no window.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse);
    BOOL KillTimer(UINT_PTR id);
    virtual void OnTimer(UINT_PTR /*id*/) {}

    // Hides the widget, runs OnDestroy and PostNcDestroy, and deletes the widget once its events are
    // done. FALSE when there is no window.
    virtual BOOL DestroyWindow();

    // Of the extended styles only WS_EX_CONTEXTHELP exists: help keys and clicks come to WinHelp.
    BOOL ModifyStyleEx(DWORD remove, DWORD add);
    // A help request for the window; by default the help system's (ContextHelp.h).
    virtual void WinHelp(DWORD data, UINT command);

    CWnd* GetParent() const { return m_pParentWnd; }
    // The nearest frame among the parents.
    CFrameWnd* GetParentFrame() const;

protected:
    // Attaches a widget: its destruction by Qt ends this window too.
    void SetWidget(QWidget* widget);
    // Lets go of the widget without ending it: a subclassed control stays with its dialog.
    void UnsubclassWindow();
    virtual void OnDestroy() {}
    virtual void PostNcDestroy() {}

    CWnd* m_pParentWnd = nullptr;

private:
    void Detach();
    void WidgetGone();

    QWidget* m_pWidget = nullptr;
    HWND m_hWnd = nullptr;
    bool m_bDestroying = false;
    struct Link;
    Link* m_pLink = nullptr;
};

// The calls on handles, from any thread: a message to a window of the GUI thread is delivered on it (Send
// waits for the result; a Send from the GUI thread is delivered at once).
BOOL IsWindow(HWND window);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL PostMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The first top-level window whose run-time class (when className is given) and title (when title is
// given) match; null when there is none.
HWND FindWindow(LPCTSTR className, LPCTSTR title);

// Runs work whole on the GUI thread: directly there, else as a blocking call that waits for it.
void CallOnGuiThread(const std::function<void()>& work);

// Queues work for the GUI thread, to run once the events before it are done (from any thread).
void PostToGuiThread(std::function<void()> work);

// Waits without time limit for a kernel object of the port layer (an event, a thread) and takes it. On
// the GUI thread the wait is a nested event loop: windows, posted messages and the workers' blocking
// calls go on being served meanwhile. Elsewhere it is a plain wait. FALSE for a handle that cannot be
// waited on.
BOOL WaitPumping(HANDLE object);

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

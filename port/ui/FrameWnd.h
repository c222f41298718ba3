// Frames: CFrameWnd routes commands, CMDIFrameWnd is the main window (menu bar, toolbar, status bar and
// the MDI area of overlapping child windows), CMDIChildWnd one child window with its view.
//
// Commands are routed as at home: the active child's view, its document and template, the child frame,
// the main frame, then the application. A command with no handler on the route is disabled; menus
// are updated when they open, the toolbar and keys when the program goes idle, and a key or button
// command is updated once more before it runs and dropped when disabled.
#pragma once

#include "port/ui/DocTemplate.h"
#include "port/ui/Wnd.h"

#include <map>
#include <memory>
#include <vector>

class CControlBar;
class CDocument;
class CMDIChildWnd;
class CStatusBar;
class CToolBar;
class CView;
class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    virtual CView* GetActiveView() const;
    virtual CDocument* GetActiveDocument();
    virtual CFrameWnd* GetActiveFrame() { return this; }
    void SetActiveView(CView* view);

    // Makes the view of the context inside this frame.
    virtual BOOL OnCreateClient(CCreateContext* context);
    CWnd* CreateView(CCreateContext* context, UINT id = 0);
    virtual void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    // The user asked to close the frame.
    void OnClose() override;

    // Sends a command along this frame's route after its update: FALSE when it is disabled or nobody
    // handles it.
    BOOL SendCommand(UINT id);
    // Runs the update pass of one command on this frame's route.
    void UpdateCommand(CCmdUI& ui);

    BOOL OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe = false) override;

    void AddFrameView(CView* view);
    void RemoveFrameView(CView* view);
    const std::vector<CView*>& FrameViews() const { return m_views; }

    UINT m_nIDHelp = 0;

protected:
    void OnDestroy() override;
    void PostNcDestroy() override;

    std::vector<CView*> m_views;
    CView* m_pActiveView = nullptr;
};

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    // Makes the window, runs OnCreate, and shows menu resourceId and its keys (resource of the same id).
    virtual BOOL LoadFrame(UINT resourceId);
    // Creates the control bars; -1 fails the creation.
    virtual int OnCreate();
    // Files dropped on the window open as documents.
    void DragAcceptFiles(BOOL accept = TRUE);

    CMDIChildWnd* MDIGetActive() const;
    CView* GetActiveView() const override;
    CDocument* GetActiveDocument() override;
    CFrameWnd* GetActiveFrame() override;
    void MDIActivate(CMDIChildWnd* child);
    std::vector<CMDIChildWnd*> MDIChildren() const;

    // The child's route first, then this frame's own map, then the application.
    BOOL OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe = false) override;
    void OnClose() override;
    // "Program - child title".
    void OnUpdateFrameTitle(BOOL addToTitle) override;

    // The layer's parts of the window.
    QMainWindow* MainWindow() const;
    QMdiArea* MdiArea() const;
    void AddControlBar(CControlBar* bar);
    CToolBar* ToolBar() const;
    CStatusBar* StatusBar() const;

    // Shows the menu set of a resource (the menu of the active child's template, or the frame's own).
    void ShowMenu(UINT resourceId);
    // Runs the update pass of the toolbar's and the keys' commands.
    void UpdateIdleCommands();
    // Shows pop-up index of menu resourceId at a screen point; its commands go along this frame's route.
    void TrackPopupMenu(UINT resourceId, int index, CPoint point);
    // Prompt text of a command for the status bar (the part before the line feed of its string).
    static CString CommandPrompt(UINT id);

protected:
    void OnWindowNew();
    void OnWindowArrange();
    void OnWindowCascade();
    void OnWindowTile();
    void OnViewToolBar();
    void OnUpdateViewToolBar(CCmdUI* ui);
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CCmdUI* ui);

    DECLARE_MESSAGE_MAP()

private:
    friend class CMDIChildWnd;
    void UpdateMenu(QMenu* menu);
    void RefreshRecentFiles(QMenu* menu);
    void RefreshWindowList(QMenu* menu);
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // Makes the child window in the main frame's area and its view from the context.
    virtual BOOL LoadFrame(UINT resourceId, CMDIFrameWnd* parent, CCreateContext* context);
    CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
    UINT GetMenuResource() const { return m_nMenuResource; }
    QMdiSubWindow* SubWindow() const;
    void MDIActivate();

    void OnUpdateFrameTitle(BOOL addToTitle) override;
    // The view's route, then this frame's own map.
    BOOL OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe = false) override;

    // The number of this window among its document's windows (0 when it is the only one).
    int m_nWindow = 0;

private:
    CMDIFrameWnd* m_pMDIFrame = nullptr;
    UINT m_nMenuResource = 0;
};

/*
 * Ties views, documents and windows together for a frame and for the MDI child built on it.
 * Creation runs from LoadFrame through OnCreateClient to CreateView, and InitialUpdateFrame then
 * fills the views, picks the active one and shows the window. Commands go to the active view
 * before the frame's own map. Closing asks the document first and then ends either the whole
 * document or just this frame. The frame deletes itself after its window is gone, so it has to be
 * allocated with new.
 */
#include "port/ui/FrameWnd.h"

#include "port/ui/ControlBars.h"
#include "port/ui/Document.h"
#include "port/ui/FrameParts.h"
#include "port/ui/MDIPlacement.h"
#include "port/ui/QtText.h"
#include "port/ui/UiIds.h"
#include "port/ui/View.h"
#include "port/ui/WinApp.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

// Falls back to the first view when none was made active, so commands and titles find a document
// before the first activation. Null only when the frame has no views.
CView* CFrameWnd::GetActiveView() const
{
    if (m_pActiveView != nullptr)
        return m_pActiveView;
    return m_views.empty() ? nullptr : m_views.front();
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* view = GetActiveView();
    return view != nullptr ? view->GetDocument() : nullptr;
}

void CFrameWnd::SetActiveView(CView* view)
{
    m_pActiveView = view;
}

void CFrameWnd::AddFrameView(CView* view)
{
    m_views.push_back(view);
}

void CFrameWnd::RemoveFrameView(CView* view)
{
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it != m_views.end())
        m_views.erase(it);
    // Forgetting the active view here keeps GetActiveView from returning a pointer to a removed
    // view.
    if (m_pActiveView == view)
        m_pActiveView = nullptr;
}

BOOL CFrameWnd::OnCreateClient(CCreateContext* context)
{
    // The order of the tests matters: CreateView uses the context and its view class without
    // checking them.
    return context != nullptr && context->m_pNewViewClass != nullptr && CreateView(context) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT /*id*/)
{
    CObject* object = context->m_pNewViewClass->CreateObject();
    if (object == nullptr)
        return nullptr;
    auto* view = static_cast<CView*>(object);
    // The view joins the frame's list before its window is made, so a failed Create has to take it
    // out again before deleting it.
    AddFrameView(view);
    if (!view->Create(this, context)) {
        RemoveFrameView(view);
        delete view;
        return nullptr;
    }
    if (auto* child = dynamic_cast<CMDIChildWnd*>(this))
        child->SubWindow()->setWidget(view->GetWidget());
    return view;
}

void CFrameWnd::InitialUpdateFrame(CDocument* /*doc*/, BOOL makeVisible)
{
    // Works on a copy, because an update may add or remove views and so invalidate iterators into
    // m_views.
    for (CView* view : std::vector<CView*>(m_views))
        view->OnInitialUpdate();
    if (!m_views.empty())
        SetActiveView(m_views.front());
    OnUpdateFrameTitle(TRUE);
    if (makeVisible && GetWidget() != nullptr) {
        GetWidget()->show();
        if (auto* child = dynamic_cast<CMDIChildWnd*>(this))
            child->MDIActivate();
    }
}

void CFrameWnd::OnUpdateFrameTitle(BOOL /*addToTitle*/) {}

// The document can refuse, and then nothing changes. If all its views are in this frame, the
// document itself is closed; if a second window also shows it, only this frame is destroyed.
void CFrameWnd::OnClose()
{
    CDocument* doc = GetActiveDocument();
    if (doc != nullptr && !doc->CanCloseFrame(this))
        return;
    bool onlyFrame = doc != nullptr;
    if (doc != nullptr) {
        for (POSITION p = doc->GetFirstViewPosition(); p != nullptr;) {
            if (doc->GetNextView(p)->GetParentFrame() != this)
                onlyFrame = false;
        }
    }
    if (onlyFrame)
        doc->OnCloseDocument();
    else
        DestroyWindow();
}

// The update pass runs on the same route just before the command, so a command that has become
// disabled returns FALSE without reaching its handler.
BOOL CFrameWnd::SendCommand(UINT id)
{
    CCmdUI ui;
    ui.m_nID = id;
    UpdateCommand(ui);
    if (!ui.m_bEnabled)
        return FALSE;
    return OnCmdMsg(id, CN_COMMAND, nullptr);
}

void CFrameWnd::UpdateCommand(CCmdUI& ui)
{
    ui.DoUpdate(this);
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe)
{
    if (CView* view = GetActiveView(); view != nullptr && view->OnCmdMsg(id, code, ui, probe))
        return TRUE;
    return DispatchCmdMsg(id, code, ui, probe);
}

void CFrameWnd::OnDestroy()
{
    // The views go with the frame's widget.
    for (CView* view : std::vector<CView*>(m_views))
        view->DestroyWindow();
}

void CFrameWnd::PostNcDestroy()
{
    delete this;
}

// Child frames.

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

namespace {

// Hands Qt's close request to the frame. The pointer is cleared when the frame is destroyed, so a
// window that outlives it ignores the close and calls nobody.
class ChildWindow final : public QMdiSubWindow {
public:
    CMDIChildWnd* frame = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The frame decides and destroys the window itself.
        event->ignore();
        if (frame != nullptr)
            frame->OnClose();
    }
};

}  // namespace

CMDIChildWnd::CMDIChildWnd() = default;

// Cuts both links from the window back to this frame, the pointer and the property, so neither is
// left dangling. The cast holds because LoadFrame installs a ChildWindow.
CMDIChildWnd::~CMDIChildWnd()
{
    if (auto* window = static_cast<ChildWindow*>(SubWindow())) {
        window->frame = nullptr;
        window->setProperty(kFrameProperty, QVariant::fromValue<void*>(nullptr));
    }
}

QMdiSubWindow* CMDIChildWnd::SubWindow() const
{
    return static_cast<QMdiSubWindow*>(GetWidget());
}

BOOL CMDIChildWnd::LoadFrame(UINT resourceId, CMDIFrameWnd* parent, CCreateContext* context)
{
    if (parent == nullptr || parent->MdiArea() == nullptr)
        return FALSE;
    m_pMDIFrame = parent;
    m_pParentWnd = parent;
    m_nMenuResource = resourceId;
    auto* window = new ChildWindow;
    window->frame = this;
    window->setProperty(kFrameProperty, QVariant::fromValue<void*>(this));
    // Qt must not delete the window on close, because the frame decides when it goes.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    SetWidget(window);
    if (!OnCreateClient(context)) {
        DestroyWindow();
        return FALSE;
    }
    QMdiArea* area = parent->MdiArea();
    // Counted before the window joins the area, so the new child is not included in its own
    // stagger position.
    const int before = static_cast<int>(parent->MDIChildren().size());
    area->addSubWindow(window);
    if (area->isVisible()) {
        window->setGeometry(StaggeredChildRect(*area, *window, before));
    } else {
        // The area has no size of its own before the main window is first shown.
        QSize size = area->size();
        // Three quarters of the area, but at least 640 by 400: an area of 1000 by 600 gives 750 by
        // 450, one of 800 by 400 gives 640 by 400.
        window->resize(std::max(size.width() * 3 / 4, 640), std::max(size.height() * 3 / 4, 400));
    }
    return TRUE;
}

void CMDIChildWnd::MDIActivate()
{
    if (m_pMDIFrame == nullptr || SubWindow() == nullptr)
        return;
    m_pMDIFrame->MdiArea()->setActiveSubWindow(SubWindow());
    // The area tells of an activation also while a window is still being shown, before it counts as
    // a child: the menu and the title follow here too.
    m_pMDIFrame->ShowMenu(m_nMenuResource);
    m_pMDIFrame->OnUpdateFrameTitle(TRUE);
}

// Numbers the window among the distinct frames of its document; two views in one frame count once.
// With two frames, the second has index 1 and gets the title with ":2", while a single frame gets
// no number. The main frame is refreshed last because its title includes the child's.
void CMDIChildWnd::OnUpdateFrameTitle(BOOL /*addToTitle*/)
{
    CDocument* doc = GetActiveDocument();
    if (doc == nullptr || SubWindow() == nullptr)
        return;
    // The document's frames in the order of its views; "title:N" when there are several.
    std::vector<CFrameWnd*> frames;
    for (POSITION p = doc->GetFirstViewPosition(); p != nullptr;) {
        CFrameWnd* frame = doc->GetNextView(p)->GetParentFrame();
        if (frame != nullptr && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    m_nWindow = 0;
    if (frames.size() > 1)
        m_nWindow = static_cast<int>(std::find(frames.begin(), frames.end(), this) - frames.begin()) + 1;
    CString title = doc->GetTitle();
    if (m_nWindow > 0) {
        CString number;
        number.Format(":%d", m_nWindow);
        title += number;
    }
    SetWindowText(title);
    if (m_pMDIFrame != nullptr)
        m_pMDIFrame->OnUpdateFrameTitle(TRUE);
}

BOOL CMDIChildWnd::OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe)
{
    return CFrameWnd::OnCmdMsg(id, code, ui, probe);
}

/*
 * Hosts a document's view in a Qt widget. ViewWidget turns resize and drag events into calls of
 * CView's virtual methods, whose base versions refuse drops and repaint on an update. Create makes
 * the widget and joins the document; the destructor leaves the frame and the document again. The
 * widget points back to the view, and Unhook clears that pointer so that late Qt events find no
 * view. One focus hook for the whole application keeps each frame's active view in line with the
 * keyboard focus.
 */
#include "port/ui/View.h"

#include "port/ui/Document.h"
#include "port/ui/FrameWnd.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QResizeEvent>
#include <QWidget>

IMPLEMENT_DYNAMIC(CView, CWnd)

namespace {

DWORD KeyState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    DWORD state = 0;
    if ((modifiers & Qt::ShiftModifier) != 0)
        state |= MK_SHIFT;
    if ((modifiers & Qt::ControlModifier) != 0)
        state |= MK_CONTROL;
    if ((buttons & Qt::LeftButton) != 0)
        state |= MK_LBUTTON;
    if ((buttons & Qt::RightButton) != 0)
        state |= MK_RBUTTON;
    return state;
}

// Move wins when both bits are set: COPY | MOVE gives MoveAction. An effect with neither bit is
// ignored.
Qt::DropAction ActionOf(DROPEFFECT effect)
{
    if ((effect & DROPEFFECT_MOVE) != 0)
        return Qt::MoveAction;
    if ((effect & DROPEFFECT_COPY) != 0)
        return Qt::CopyAction;
    return Qt::IgnoreAction;
}

// The view's widget: sizes and drops go to the view.
class ViewWidget final : public QWidget {
public:
    // Borrowed; null once the view has let go, and the handlers then do nothing or ignore the
    // event.
    CView* view = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        if (view != nullptr)
            view->OnSize(0, event->size().width(), event->size().height());
    }
    void dragEnterEvent(QDragEnterEvent* event) override { Offer(event, true); }
    void dragMoveEvent(QDragMoveEvent* event) override { Offer(event, false); }
    void dragLeaveEvent(QDragLeaveEvent*) override
    {
        if (view != nullptr)
            view->OnDragLeave();
    }
    void dropEvent(QDropEvent* event) override
    {
        if (view == nullptr)
            return;
        // Lives only for this call and rests on the event's data, so a view must not keep the
        // pointer.
        COleDataObject data;
        data.Attach(event->mimeData());
        CPoint point(event->position().toPoint().x(), event->position().toPoint().y());
        // Asked once more at the drop, since the point and the keys may differ from the last move.
        // OnDrop runs only when the answer is some effect.
        DROPEFFECT effect = view->OnDragOver(&data, KeyState(event->modifiers(), event->buttons()), point);
        if (effect == DROPEFFECT_NONE || !view->OnDrop(&data, effect, point)) {
            event->ignore();
            return;
        }
        // Tells the drag's source which action was taken, which may differ from the one it
        // proposed.
        event->setDropAction(ActionOf(effect));
        event->accept();
    }

private:
    // Serves entering and moving alike, as Qt's enter event derives from its move event. The
    // view's effect becomes the action Qt shows; no effect means the event is ignored.
    void Offer(QDragMoveEvent* event, bool enter)
    {
        if (view == nullptr) {
            event->ignore();
            return;
        }
        COleDataObject data;
        data.Attach(event->mimeData());
        CPoint point(event->position().toPoint().x(), event->position().toPoint().y());
        DWORD keys = KeyState(event->modifiers(), event->buttons());
        DROPEFFECT effect = enter ? view->OnDragEnter(&data, keys, point) : view->OnDragOver(&data, keys, point);
        if (effect == DROPEFFECT_NONE) {
            event->ignore();
            return;
        }
        event->setDropAction(ActionOf(effect));
        event->accept();
    }
};

// The view whose window (or a control in it) takes the focus becomes its frame's active view, so that
// commands go to the pane the user works in, as at home.
void TrackActiveView()
{
    // One hook serves all views. Without an application the flag stays false, so a later Create
    // tries again.
    static bool tracking = false;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (tracking || app == nullptr)
        return;
    tracking = true;
    QObject::connect(app, &QApplication::focusChanged, app, [](QWidget*, QWidget* now) {
        // Climbs from the focused control to the nearest view widget. When the focus leaves the
        // program, now is null and the active view stays.
        for (QWidget* widget = now; widget != nullptr; widget = widget->parentWidget()) {
            auto* viewWidget = dynamic_cast<ViewWidget*>(widget);
            if (viewWidget == nullptr)
                continue;
            if (viewWidget->view != nullptr)
                if (CFrameWnd* frame = viewWidget->view->GetParentFrame())
                    frame->SetActiveView(viewWidget->view);
            return;
        }
    });
}

}  // namespace

CView::CView() = default;

// Unhooks first, so an event set off by leaving the frame or the document does not reach a view
// half destroyed.
CView::~CView()
{
    Unhook();
    if (CFrameWnd* frame = GetParentFrame())
        frame->RemoveFrameView(this);
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

BOOL CView::Create(CWnd* parent, CCreateContext* context)
{
    if (parent == nullptr || parent->GetWidget() == nullptr)
        return FALSE;
    m_pParentWnd = parent;
    TrackActiveView();
    auto* widget = new ViewWidget;
    widget->view = this;
    widget->setFocusPolicy(Qt::StrongFocus);
    SetWidget(widget);
    // Without a current document the view still works; OnCmdMsg and the destructor allow for a
    // null document.
    if (context != nullptr && context->m_pCurrentDoc != nullptr)
        context->m_pCurrentDoc->AddView(this);
    return TRUE;
}

void CView::OnInitialUpdate()
{
    // No sender and no hint: the first update concerns the whole view.
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView* /*sender*/, LPARAM /*hint*/, CObject* /*hintObject*/)
{
    Invalidate();
}

void CView::OnSize(UINT /*type*/, int /*cx*/, int /*cy*/) {}

DROPEFFECT CView::OnDragEnter(COleDataObject* /*data*/, DWORD /*keyState*/, CPoint /*point*/)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT CView::OnDragOver(COleDataObject* /*data*/, DWORD /*keyState*/, CPoint /*point*/)
{
    return DROPEFFECT_NONE;
}

BOOL CView::OnDrop(COleDataObject* /*data*/, DROPEFFECT /*effect*/, CPoint /*point*/)
{
    return FALSE;
}

BOOL CView::OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe)
{
    if (DispatchCmdMsg(id, code, ui, probe))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(id, code, ui, probe);
}

void CView::Unhook()
{
    // The cast holds only for the widget that Create makes here; an override that sets another
    // kind of widget would break it.
    if (GetWidget() != nullptr)
        static_cast<ViewWidget*>(GetWidget())->view = nullptr;
}

void CView::OnDestroy()
{
    Unhook();
}

// The view deletes itself once its window is gone, so it must come from new and not be touched
// afterwards.
void CView::PostNcDestroy()
{
    delete this;
}

// Keeps no link to the view: it only lets the widget receive drag events, which ViewWidget then
// passes on.
BOOL COleDropTarget::Register(CView* view)
{
    if (view == nullptr || view->GetWidget() == nullptr)
        return FALSE;
    view->GetWidget()->setAcceptDrops(true);
    return TRUE;
}

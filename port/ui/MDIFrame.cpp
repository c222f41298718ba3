/*
 * Runs the main frame on a Qt main window with an MDI area. Menu and accelerator actions carry a
 * command id and pass it to SendCommand, while OnCmdMsg offers a command to the active child, then
 * to the frame, then to the application. LoadFrame must come first, since it makes the window and
 * area the other methods work on. Each menu resource is built once and swapped in as the active
 * child changes; a menu is refreshed when it opens, tool bar and key actions by
 * UpdateIdleCommands. MDIGetActive settles which child is meant in all of these.
 */
#include "port/ui/ControlBars.h"
#include "port/ui/Document.h"
#include "port/ui/FrameParts.h"
#include "port/ui/MDIPlacement.h"
#include "port/ui/QtText.h"
#include "port/ui/Resources.h"
#include "port/ui/UiIds.h"
#include "port/ui/View.h"
#include "port/ui/WinApp.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
ON_COMMAND(ID_WINDOW_ARRANGE, OnWindowArrange)
ON_COMMAND(ID_WINDOW_CASCADE, OnWindowCascade)
ON_COMMAND(ID_WINDOW_TILE_HORZ, OnWindowTile)
ON_COMMAND(ID_VIEW_TOOLBAR, OnViewToolBar)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateViewToolBar)
ON_COMMAND(ID_VIEW_STATUS_BAR, OnViewStatusBar)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateViewStatusBar)
END_MESSAGE_MAP()

namespace {

// Marks the entries that RefreshWindowList adds, so that it can find and delete them at the next
// opening.
constexpr const char* kWindowListProperty = "sorvikWindowList";

class FrameWindow final : public QMainWindow {
public:
    // Not owned. Null until LoadFrame sets it, and null again once the frame's destructor has run,
    // so closeEvent has to test it.
    CMDIFrameWnd* frame = nullptr;

protected:
    // Files dropped on the window are opened, as the shell's open command would.
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // One local file among the dragged items is enough to accept; dropEvent passes over the
        // others.
        for (const QUrl& url : event->mimeData()->urls()) {
            if (url.isLocalFile()) {
                event->acceptProposedAction();
                return;
            }
        }
        event->ignore();
    }
    void dropEvent(QDropEvent* event) override
    {
        // The list is taken out of the event before any document is opened, so the loop does not
        // lean on the drag's data while documents load.
        const QList<QUrl> urls = event->mimeData()->urls();
        event->acceptProposedAction();
        for (const QUrl& url : urls) {
            if (url.isLocalFile() && AfxGetApp() != nullptr)
                AfxGetApp()->OpenDocumentFile(FromQString(url.toLocalFile()));
        }
    }
    void closeEvent(QCloseEvent* event) override
    {
        // The event is refused first, so Qt does not close the window by itself. OnClose decides,
        // and may leave everything open when saving is called off.
        event->ignore();
        if (frame != nullptr)
            frame->OnClose();
    }
};

// Turns an accelerator entry into a Qt key. Letters, digits and function keys are mapped by their
// distance from the first of their run: 'S' with FCONTROL is Qt::Key_A + 18 with the control
// modifier, that is Ctrl+S. A key outside the known ones gives an empty sequence, which LoadFrame
// skips.
QKeySequence KeyOf(const ACCEL& accel)
{
    int key = 0;
    if (accel.key >= 'A' && accel.key <= 'Z')
        key = Qt::Key_A + (accel.key - 'A');
    else if (accel.key >= '0' && accel.key <= '9')
        key = Qt::Key_0 + (accel.key - '0');
    else if (accel.key >= VK_F1 && accel.key < VK_F1 + 24)
        key = Qt::Key_F1 + (accel.key - VK_F1);
    else {
        switch (accel.key) {
        case VK_DELETE:
            key = Qt::Key_Delete;
            break;
        case VK_INSERT:
            key = Qt::Key_Insert;
            break;
        case VK_ESCAPE:
            key = Qt::Key_Escape;
            break;
        case VK_RETURN:
            key = Qt::Key_Return;
            break;
        case VK_BACK:
            key = Qt::Key_Backspace;
            break;
        case VK_TAB:
            key = Qt::Key_Tab;
            break;
        default:
            return {};
        }
    }
    int modifiers = 0;
    if ((accel.fVirt & FCONTROL) != 0)
        modifiers |= Qt::ControlModifier;
    if ((accel.fVirt & FSHIFT) != 0)
        modifiers |= Qt::ShiftModifier;
    if ((accel.fVirt & FALT) != 0)
        modifiers |= Qt::AltModifier;
    return QKeySequence(key | modifiers);
}

// An action without data, such as a separator or a submenu's entry, gives 0, so 0 means "no
// command" to the callers.
UINT CommandOf(const QAction* action)
{
    bool ok = false;
    UINT id = action->data().toUInt(&ok);
    return ok ? id : 0;
}

}  // namespace

// Copies what an update handler decided onto the action. The enabled state is applied on each
// call; check mark and text change only when the handler set them, so an action without such a
// handler keeps its own.
void ApplyCommandUI(QAction* action, const CCmdUI& ui)
{
    action->setEnabled(ui.m_bEnabled != FALSE);
    if (ui.m_bCheckChanged) {
        // Must come before setChecked, which Qt ignores on an action that is not checkable.
        action->setCheckable(true);
        action->setChecked(ui.m_nCheck != 0);
    }
    if (ui.m_bTextChanged)
        action->setText(ToQString(ui.m_strText));
}

// The parent owns the action, and the connection has the action as its context, so both end
// together. The frame is held as a bare pointer and must still exist whenever the action is
// triggered.
QAction* MakeCommandAction(CFrameWnd* frame, QObject* parent, UINT id, LPCTSTR text)
{
    auto* action = new QAction(ToQString(text), parent);
    action->setData(id);
    action->setStatusTip(ToQString(CMDIFrameWnd::CommandPrompt(id)));
    QObject::connect(action, &QAction::triggered, action, [frame, id] { frame->SendCommand(id); });
    return action;
}

CMDIFrameWnd::CMDIFrameWnd() : m_parts(std::make_unique<Parts>()) {}

CMDIFrameWnd::~CMDIFrameWnd()
{
    // The hook hangs on the event dispatcher, which does not go with this frame, so it is cut here
    // by hand.
    QObject::disconnect(m_parts->idle);
    // The Qt window can outlive this object; without this a later close event would call into a
    // destroyed frame.
    if (m_parts->window != nullptr)
        static_cast<FrameWindow*>(m_parts->window)->frame = nullptr;
    if (AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd == this)
        AfxGetApp()->m_pMainWnd = nullptr;
}

// The part of the command's string before the first line break: "Open a file\nOpen" gives "Open a
// file". A string without a break is returned whole, a missing one gives an empty text.
CString CMDIFrameWnd::CommandPrompt(UINT id)
{
    CString text;
    if (!text.LoadString(id))
        return CString();
    int end = text.Find('\n');
    return end >= 0 ? text.Left(end) : text;
}

// Builds the window, then lets OnCreate add to it, then adds keys, menu and hooks. The order
// matters: OnCreate already finds the widget, the area and the title in place, and when it fails
// the window is destroyed before any hook exists.
BOOL CMDIFrameWnd::LoadFrame(UINT resourceId)
{
    auto* window = new FrameWindow;
    window->frame = this;
    auto* area = new QMdiArea(window);
    area->setViewMode(QMdiArea::SubWindowView);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    window->setCentralWidget(area);
    m_parts->window = window;
    m_parts->area = area;
    SetWidget(window);
    m_nIDHelp = resourceId;
    CString title;
    title.LoadString(resourceId);
    if (title.IsEmpty() && AfxGetApp() != nullptr)
        title = AfxGetApp()->m_strAppName;
    window->setWindowTitle(ToQString(title));
    window->resize(1000, 700);
    if (OnCreate() == -1) {
        DestroyWindow();
        return FALSE;
    }
    // The actions are added to the window itself, so their shortcuts work without being shown in a
    // menu or bar. They are also kept in keyActions, because UpdateIdleCommands has to enable and
    // disable them: a disabled action does not answer its key.
    for (const ACCEL& accel : FindAcceleratorResource(resourceId)) {
        QKeySequence key = KeyOf(accel);
        if (key.isEmpty())
            continue;
        QAction* action = MakeCommandAction(this, window, accel.cmd, "");
        action->setStatusTip(QString());
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        m_parts->keyActions.push_back(action);
    }
    ShowMenu(resourceId);
    // Qt also sends this with null when no child is active any more; lastActive then keeps the
    // earlier one. Menu and title follow MDIGetActive and not the argument, so they stay with the
    // child while that one still counts as active.
    QObject::connect(area, &QMdiArea::subWindowActivated, window, [this](QMdiSubWindow* activated) {
        if (activated != nullptr)
            m_parts->lastActive = activated;
        CMDIChildWnd* child = MDIGetActive();
        ShowMenu(child != nullptr ? child->GetMenuResource() : m_nIDHelp);
        OnUpdateFrameTitle(TRUE);
    });
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        // The dispatcher sends this when the event loop has run dry and is about to wait, which
        // serves as the idle moment. The window is the context, so the hook also ends with it.
        m_parts->idle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, window, [] {
            if (AfxGetApp() != nullptr)
                AfxGetApp()->OnIdle(0);
        });
    }
    return TRUE;
}

// For derived frames to override; -1 makes LoadFrame give up, any other value goes on.
int CMDIFrameWnd::OnCreate()
{
    return 0;
}

void CMDIFrameWnd::DragAcceptFiles(BOOL accept)
{
    if (m_parts->window != nullptr)
        m_parts->window->setAcceptDrops(accept != FALSE);
}

QMainWindow* CMDIFrameWnd::MainWindow() const
{
    return m_parts->window;
}

// Tests the widget and not the stored area: the area is a child of the window and goes with it.
QMdiArea* CMDIFrameWnd::MdiArea() const
{
    return GetWidget() != nullptr ? m_parts->area : nullptr;
}

// Remembers one tool bar and one status bar for the view commands and the idle update. A second of
// the same kind replaces the first here, and other kinds are passed over.
void CMDIFrameWnd::AddControlBar(CControlBar* bar)
{
    if (auto* toolBar = dynamic_cast<CToolBar*>(bar))
        m_parts->toolBar = toolBar;
    if (auto* statusBar = dynamic_cast<CStatusBar*>(bar))
        m_parts->statusBar = statusBar;
}

CToolBar* CMDIFrameWnd::ToolBar() const
{
    return m_parts->toolBar;
}

CStatusBar* CMDIFrameWnd::StatusBar() const
{
    return m_parts->statusBar;
}

// Tries three sources in turn: Qt's current window, the last one activated, then the activation
// history. The window found is then matched against MDIChildren, so the result is null when it is
// hidden or has no frame of ours.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const
{
    if (MdiArea() == nullptr)
        return nullptr;
    // The current window stays current while the program is not the active one.
    QMdiSubWindow* window = m_parts->area->currentSubWindow();
    if (window == nullptr && m_parts->lastActive != nullptr && !m_parts->lastActive->isHidden())
        window = m_parts->lastActive;
    if (window == nullptr) {
        QList<QMdiSubWindow*> windows = m_parts->area->subWindowList(QMdiArea::ActivationHistoryOrder);
        // The history runs from the oldest to the latest activation, so it is read backwards to
        // find the most recent window still shown.
        for (auto it = windows.rbegin(); it != windows.rend() && window == nullptr; ++it) {
            if (!(*it)->isHidden())
                window = *it;
        }
    }
    for (CMDIChildWnd* child : MDIChildren()) {
        if (child->SubWindow() == window)
            return child;
    }
    return nullptr;
}

// The children in order of creation, which keeps their numbers in the window list steady when
// another one is activated.
std::vector<CMDIChildWnd*> CMDIFrameWnd::MDIChildren() const
{
    std::vector<CMDIChildWnd*> children;
    if (MdiArea() == nullptr)
        return children;
    for (QMdiSubWindow* window : m_parts->area->subWindowList(QMdiArea::CreationOrder)) {
        // Hidden windows are going; a window of a main frame not shown yet counts.
        if (window->isHidden())
            continue;
        QVariant frame = window->property(kFrameProperty);
        // The property holds the frame as a void*, and the cast back checks nothing: it must have
        // been stored from a CMDIChildWnd*. Windows without it are skipped.
        if (frame.isValid() && frame.value<void*>() != nullptr)
            children.push_back(static_cast<CMDIChildWnd*>(frame.value<void*>()));
    }
    return children;
}

CView* CMDIFrameWnd::GetActiveView() const
{
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? child->GetActiveView() : nullptr;
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? child->GetActiveDocument() : nullptr;
}

// Gives this frame when there is no child, so the result is not null.
CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? static_cast<CFrameWnd*>(child) : this;
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* child)
{
    if (child != nullptr)
        child->MDIActivate();
}

// The first that takes the command ends the search, so a child's handler goes before the frame's
// for the same id, and the frame's before the application's.
BOOL CMDIFrameWnd::OnCmdMsg(UINT id, int code, CCmdUI* ui, bool probe)
{
    if (CMDIChildWnd* child = MDIGetActive(); child != nullptr && child->OnCmdMsg(id, code, ui, probe))
        return TRUE;
    if (DispatchCmdMsg(id, code, ui, probe))
        return TRUE;
    return AfxGetApp() != nullptr && AfxGetApp()->OnCmdMsg(id, code, ui, probe);
}

// Rebuilt from the resource each time, so nothing piles up: "Viewer" with an active child "log1"
// gives "Viewer - log1", and without a child just "Viewer".
void CMDIFrameWnd::OnUpdateFrameTitle(BOOL /*addToTitle*/)
{
    if (m_parts->window == nullptr || GetWidget() == nullptr)
        return;
    CString title;
    title.LoadString(m_nIDHelp);
    if (title.IsEmpty() && AfxGetApp() != nullptr)
        title = AfxGetApp()->m_strAppName;
    if (CMDIChildWnd* child = MDIGetActive(); child != nullptr && !child->GetWindowText().IsEmpty())
        title += CString(" - ") + child->GetWindowText();
    m_parts->window->setWindowTitle(ToQString(title));
}

// Nothing is closed until SaveAllModified agrees. The documents go while the frame still stands,
// then the window; the last call is static and needs nothing of this object.
void CMDIFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    if (app != nullptr && !app->SaveAllModified())
        return;
    if (app != nullptr)
        app->CloseAllDocuments(FALSE);
    DestroyWindow();
    QCoreApplication::quit();
}

// Builds the menus of a resource on first use and keeps them in menuSets, so switching between
// children only swaps what the menu bar shows.
void CMDIFrameWnd::ShowMenu(UINT resourceId)
{
    if (m_parts->window == nullptr)
        return;
    auto found = m_parts->menuSets.find(resourceId);
    if (found == m_parts->menuSets.end()) {
        std::vector<QMenu*> menus;
        QMenu* submenu = nullptr;
        for (const MenuLine& line : FindMenuResource(resourceId)) {
            if (line.level == 0) {
                menus.push_back(new QMenu(ToQString(line.text), m_parts->window));
                submenu = nullptr;
                QMenu* menu = menus.back();
                QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { UpdateMenu(menu); });
                continue;
            }
            if (menus.empty())
                continue;
            // A level 2 line goes into the latest submenu, any other into the current top menu.
            // With "File" (level 0), "Recent" (level 1, no id) and a command at level 2, the
            // command lands in "Recent"; a level 1 line after it is back in "File".
            QMenu* parent = line.level == 2 && submenu != nullptr ? submenu : menus.back();
            // Id 0 without text is a separator, id 0 with text opens a submenu, and the rest are
            // commands.
            if (line.id == 0 && line.text == nullptr) {
                parent->addSeparator();
            } else if (line.id == 0) {
                submenu = parent->addMenu(ToQString(line.text));
                QMenu* menu = submenu;
                QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { UpdateMenu(menu); });
            } else {
                parent->addAction(MakeCommandAction(this, parent, line.id, line.text));
            }
        }
        found = m_parts->menuSets.emplace(resourceId, std::move(menus)).first;
    }
    // Nothing to do when this set is already up. The test for an empty bar makes the first call
    // fill it whatever shownMenu holds.
    if (m_parts->shownMenu == resourceId && !m_parts->window->menuBar()->actions().isEmpty())
        return;
    m_parts->shownMenu = resourceId;
    // Takes the menus off the bar without deleting them: the window owns them, and menuSets will
    // need them again.
    m_parts->window->menuBar()->clear();
    for (QMenu* menu : found->second)
        m_parts->window->menuBar()->addMenu(menu);
}

// The two lists are refreshed first, because they add and delete actions; the loop then sets the
// state of those that remain.
void CMDIFrameWnd::UpdateMenu(QMenu* menu)
{
    RefreshRecentFiles(menu);
    RefreshWindowList(menu);
    for (QAction* action : menu->actions()) {
        UINT id = CommandOf(action);
        if (id == 0 || action->menu() != nullptr || action->property(kWindowListProperty).isValid())
            continue;
        if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4 && !action->isVisible())
            continue;
        CCmdUI ui;
        ui.m_nID = id;
        UpdateCommand(ui);
        ApplyCommandUI(action, ui);
    }
}

// Works on a menu that holds the ID_FILE_MRU_FILE1 entry and leaves others alone. That entry is
// never deleted, since it marks the place of the list; those after it are made anew each time.
void CMDIFrameWnd::RefreshRecentFiles(QMenu* menu)
{
    QAction* first = nullptr;
    std::vector<QAction*> more;
    for (QAction* action : menu->actions()) {
        UINT id = CommandOf(action);
        if (id == ID_FILE_MRU_FILE1)
            first = action;
        else if (id > ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4)
            more.push_back(action);
    }
    if (first == nullptr)
        return;
    for (QAction* action : more) {
        menu->removeAction(action);
        delete action;
    }
    const std::vector<CString> files = AfxGetApp() != nullptr ? AfxGetApp()->RecentFiles() : std::vector<CString>();
    if (files.empty()) {
        first->setText(QStringLiteral("Recent File"));
        return;
    }
    // Looked up after the old entries are gone, so this is the item that follows the whole list.
    // Inserting each new entry before it keeps the files in order; null, when the first entry is
    // the last item, appends.
    QAction* before = nullptr;
    QList<QAction*> actions = menu->actions();
    int at = static_cast<int>(actions.indexOf(first));
    if (at + 1 < actions.size())
        before = actions[at + 1];
    for (std::size_t i = 0; i < files.size(); ++i) {
        CString text;
        text.Format("&%d %s", static_cast<int>(i + 1), static_cast<LPCTSTR>(files[i]));
        if (i == 0) {
            first->setText(ToQString(text));
            continue;
        }
        // The second file has i = 1 and so the id ID_FILE_MRU_FILE1 + 1. The files must not
        // outnumber the ids up to ID_FILE_MRU_FILE4, as only those are removed at the next
        // refresh.
        QAction* action =
            MakeCommandAction(this, menu, ID_FILE_MRU_FILE1 + static_cast<UINT>(i), static_cast<LPCTSTR>(text));
        menu->insertAction(before, action);
    }
}

void CMDIFrameWnd::RefreshWindowList(QMenu* menu)
{
    bool windowMenu = false;
    for (QAction* action : menu->actions()) {
        // The cascade command is what tells the window menu from the others.
        if (CommandOf(action) == ID_WINDOW_CASCADE)
            windowMenu = true;
        if (action->property(kWindowListProperty).isValid()) {
            menu->removeAction(action);
            delete action;
        }
    }
    if (!windowMenu)
        return;
    std::vector<CMDIChildWnd*> children = MDIChildren();
    if (children.empty())
        return;
    CMDIChildWnd* active = MDIGetActive();
    QAction* separator = menu->addSeparator();
    // The separator is marked too, or one more would stay behind at each opening.
    separator->setProperty(kWindowListProperty, true);
    for (std::size_t i = 0; i < children.size(); ++i) {
        CString text;
        text.Format("&%d %s", static_cast<int>(i + 1), static_cast<LPCTSTR>(children[i]->GetWindowText()));
        QAction* action = menu->addAction(ToQString(text));
        action->setProperty(kWindowListProperty, true);
        action->setCheckable(true);
        action->setChecked(children[i] == active);
        CMDIChildWnd* child = children[i];
        // The entry stays in the menu after it closes, and its child may be gone by the time it
        // fires. The pointer is therefore only compared with the living children, and used when
        // found among them.
        QObject::connect(action, &QAction::triggered, action, [this, child] {
            for (CMDIChildWnd* still : MDIChildren()) {
                if (still == child)
                    child->MDIActivate();
            }
        });
    }
}

// Covers what is on show or at hand without a menu being opened: the accelerator actions and the
// tool bar's. Separators have id 0 and are skipped.
void CMDIFrameWnd::UpdateIdleCommands()
{
    std::vector<QAction*> actions(m_parts->keyActions);
    if (m_parts->toolBar != nullptr && m_parts->toolBar->Bar() != nullptr) {
        for (QAction* action : m_parts->toolBar->Bar()->actions())
            actions.push_back(action);
    }
    for (QAction* action : actions) {
        UINT id = CommandOf(action);
        if (id == 0)
            continue;
        CCmdUI ui;
        ui.m_nID = id;
        UpdateCommand(ui);
        ApplyCommandUI(action, ui);
    }
}

// Shows one top menu of a resource as a popup at a point on the screen, index 0 being the first.
// An index past the last leaves the popup empty.
void CMDIFrameWnd::TrackPopupMenu(UINT resourceId, int index, CPoint point)
{
    QMenu popup(m_parts->window);
    // Starts at -1 so that the first level 0 line makes it 0.
    int popups = -1;
    QMenu* submenu = nullptr;
    for (const MenuLine& line : FindMenuResource(resourceId)) {
        if (line.level == 0) {
            ++popups;
            continue;
        }
        if (popups != index)
            continue;
        QMenu* parent = line.level == 2 && submenu != nullptr ? submenu : &popup;
        if (line.id == 0 && line.text == nullptr)
            parent->addSeparator();
        else if (line.id == 0)
            submenu = parent->addMenu(ToQString(line.text));
        else
            parent->addAction(MakeCommandAction(this, parent, line.id, line.text));
    }
    // Called by hand, since this popup has no aboutToShow hook as the menus of ShowMenu have. exec
    // then waits for the choice, so the popup can live on the stack.
    UpdateMenu(&popup);
    popup.exec(QPoint(point.x, point.y));
}

// Opens another frame on the active child's document. It needs a document with a template, and
// InitialUpdateFrame comes only after the frame was really made.
void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* active = MDIGetActive();
    CDocument* doc = active != nullptr ? active->GetActiveDocument() : nullptr;
    if (doc == nullptr || doc->GetDocTemplate() == nullptr) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        return;
    }
    CFrameWnd* frame = doc->GetDocTemplate()->CreateNewFrame(doc, active);
    if (frame == nullptr) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        return;
    }
    doc->GetDocTemplate()->InitialUpdateFrame(frame, doc);
}

void CMDIFrameWnd::OnWindowArrange()
{
    // Minimised windows in a row along the bottom of the area.
    int x = 0;
    for (CMDIChildWnd* child : MDIChildren()) {
        QMdiSubWindow* window = child->SubWindow();
        if (!window->isMinimized())
            continue;
        // Three icons 160 wide land at x = 0, 160 and 320, each with its lower edge on that of the
        // viewport.
        window->move(x, m_parts->area->viewport()->height() - window->height());
        x += window->width();
    }
}

void CMDIFrameWnd::OnWindowCascade()
{
    // The children from the bottom of the stack up, the active one last and so on top; minimised ones
    // keep their place in the row of icons, maximised ones are restored first.
    CMDIChildWnd* activeChild = MDIGetActive();
    QMdiSubWindow* active = activeChild != nullptr ? activeChild->SubWindow() : nullptr;
    const std::vector<CMDIChildWnd*> children = MDIChildren();
    std::vector<QMdiSubWindow*> order;
    for (QMdiSubWindow* window : m_parts->area->subWindowList(QMdiArea::StackingOrder)) {
        // Only windows from MDIChildren take part, so hidden ones use up no step.
        const bool ours = std::any_of(
            children.begin(), children.end(), [window](CMDIChildWnd* child) { return child->SubWindow() == window; });
        if (ours && window != active && !window->isMinimized())
            order.push_back(window);
    }
    if (active != nullptr && !active->isMinimized())
        order.push_back(active);
    for (std::size_t i = 0; i < order.size(); ++i) {
        QMdiSubWindow* window = order[i];
        if (window->isMaximized())
            window->showNormal();
        // The position in the order is the number of children placed before, so the first gets the
        // top left corner.
        window->setGeometry(StaggeredChildRect(*m_parts->area, *window, static_cast<int>(i)));
        window->raise();
    }
    // Raising each window in turn can disturb the activation, so the child that was active is
    // activated again at the end.
    if (activeChild != nullptr)
        activeChild->MDIActivate();
}

void CMDIFrameWnd::OnWindowTile()
{
    m_parts->area->tileSubWindows();
}

void CMDIFrameWnd::OnViewToolBar()
{
    if (m_parts->toolBar != nullptr && m_parts->toolBar->Bar() != nullptr)
        m_parts->toolBar->Bar()->setVisible(!m_parts->toolBar->Bar()->isVisible());
}

void CMDIFrameWnd::OnUpdateViewToolBar(CCmdUI* ui)
{
    ui->Enable(m_parts->toolBar != nullptr);
    // isHidden is true only for a bar hidden on purpose, so the mark is right even while the frame
    // itself is not shown yet.
    ui->SetCheck(m_parts->toolBar != nullptr && m_parts->toolBar->Bar() != nullptr &&
                 !m_parts->toolBar->Bar()->isHidden());
}

void CMDIFrameWnd::OnViewStatusBar()
{
    if (m_parts->statusBar != nullptr && m_parts->statusBar->Bar() != nullptr)
        m_parts->statusBar->Bar()->setVisible(!m_parts->statusBar->Bar()->isVisible());
}

void CMDIFrameWnd::OnUpdateViewStatusBar(CCmdUI* ui)
{
    ui->Enable(m_parts->statusBar != nullptr);
    // Tested with isHidden for the same reason as the tool bar.
    ui->SetCheck(m_parts->statusBar != nullptr && m_parts->statusBar->Bar() != nullptr &&
                 !m_parts->statusBar->Bar()->isHidden());
}

/*
 * Connects the frame's tool bar and status bar, and a progress bar, to the Qt widgets that draw
 * them. Creation comes first: it checks the parent, makes or fetches the widget and stores it with
 * SetWidget, from where the Bar() accessors cast it back. LoadToolBar and SetIndicators then fill
 * the bars. Without a widget, the calls that need one do nothing or give FALSE, zero or empty
 * text.
 */
#include "port/ui/ControlBars.h"

#include "port/ui/FrameParts.h"
#include "port/ui/QtText.h"
#include "port/ui/Resources.h"
#include "port/ui/UiIds.h"

#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

namespace {

CMDIFrameWnd* MainFrameOf(CFrameWnd* frame)
{
    return dynamic_cast<CMDIFrameWnd*>(frame);
}

// The tool tip of a command: the part after the line feed of its string.
QString ToolTipOf(UINT id)
{
    CString text;
    if (!text.LoadString(id))
        return {};
    // "Print the page\nPrint" has its line feed at 14, so Mid(15) gives "Print". A string without
    // a line feed gives no tip.
    int end = text.Find('\n');
    return end >= 0 ? ToQString(text.Mid(end + 1)) : QString();
}

}  // namespace

BOOL CToolBar::CreateEx(CFrameWnd* parent)
{
    CMDIFrameWnd* frame = MainFrameOf(parent);
    if (frame == nullptr || frame->MainWindow() == nullptr)
        return FALSE;
    m_pParentWnd = parent;
    auto* bar = new QToolBar(QStringLiteral("Toolbar"), frame->MainWindow());
    // QMainWindow's saveState and restoreState tell tool bars apart by this name.
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setMovable(true);
    bar->setFloatable(true);
    frame->MainWindow()->addToolBar(Qt::TopToolBarArea, bar);
    SetWidget(bar);
    frame->AddControlBar(this);
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT id)
{
    QToolBar* bar = Bar();
    // The unchecked cast relies on CreateEx, which stores a CFrameWnd as the parent. Before that
    // call Bar() is expected to be null, and the test below returns before frame is used.
    auto* frame = static_cast<CFrameWnd*>(m_pParentWnd);
    std::span<const ToolBarButton> buttons = FindToolBarResource(id);
    if (bar == nullptr || buttons.empty())
        return FALSE;
    for (const ToolBarButton& button : buttons) {
        if (button.id == ID_SEPARATOR) {
            bar->addSeparator();
            continue;
        }
        QAction* action = MakeCommandAction(frame, bar, button.id, "");
        if (button.picture != nullptr)
            action->setIcon(QIcon(QPixmap(button.picture)));
        action->setToolTip(ToolTipOf(button.id));
        bar->addAction(action);
    }
    return TRUE;
}

QToolBar* CToolBar::Bar() const
{
    return static_cast<QToolBar*>(GetWidget());
}

BOOL CStatusBar::Create(CFrameWnd* parent)
{
    CMDIFrameWnd* frame = MainFrameOf(parent);
    if (frame == nullptr || frame->MainWindow() == nullptr)
        return FALSE;
    m_pParentWnd = parent;
    // QMainWindow makes its status bar on the first call and owns it.
    QStatusBar* bar = frame->MainWindow()->statusBar();
    SetWidget(bar);
    frame->AddControlBar(this);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    QStatusBar* bar = Bar();
    if (bar == nullptr || ids == nullptr || count <= 0)
        return FALSE;
    // Only the number of ids matters here; their values are not read. The count also limits the
    // indexes SetPaneText accepts.
    m_nPanes = count;
    for (int i = 0; i < count; ++i) {
        auto* pane = new QLabel(bar);
        // SetPaneText and GetPaneText find a pane by this name, so the pattern must be the same in
        // all three places.
        pane->setObjectName(QStringLiteral("pane%1").arg(i));
        if (i == 0) {
            CString idle;
            idle.LoadString(AFX_IDS_IDLEMESSAGE);
            pane->setText(ToQString(idle));
            // Stretch 1 gives the message pane the width that the permanent panes, kept at the
            // right end, leave over.
            bar->addWidget(pane, 1);
        } else {
            // Lock-key panes: the states are not known here, so they stay empty.
            pane->setMinimumWidth(36);
            pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            bar->addPermanentWidget(pane);
        }
    }
    return TRUE;
}

BOOL CStatusBar::SetPaneText(int index, LPCTSTR text)
{
    QStatusBar* bar = Bar();
    if (bar == nullptr || index < 0 || index >= m_nPanes)
        return FALSE;
    auto* pane = bar->findChild<QLabel*>(QStringLiteral("pane%1").arg(index));
    if (pane == nullptr)
        return FALSE;
    pane->setText(ToQString(text));
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const
{
    QStatusBar* bar = Bar();
    if (bar == nullptr)
        return CString();
    // No range check is needed: an index without a pane finds no label and gives empty text.
    auto* pane = bar->findChild<QLabel*>(QStringLiteral("pane%1").arg(index));
    return pane != nullptr ? FromQString(pane->text()) : CString();
}

int CStatusBar::GetPaneCount() const
{
    return m_nPanes;
}

QStatusBar* CStatusBar::Bar() const
{
    return static_cast<QStatusBar*>(GetWidget());
}

BOOL CProgressCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT /*id*/)
{
    if (parent == nullptr || parent->GetWidget() == nullptr)
        return FALSE;
    m_pParentWnd = parent;
    auto* bar = new QProgressBar;
    bar->setTextVisible(false);
    // In a status bar the layout decides the size, so rect goes unused. Index 0 puts the progress
    // bar before the message pane, and with stretch 1 each they share the free width.
    if (auto* status = dynamic_cast<CStatusBar*>(parent)) {
        // Over the message pane.
        status->Bar()->insertWidget(0, bar, 1);
    } else {
        bar->setParent(parent->GetWidget());
        bar->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    }
    SetWidget(bar);
    // Comes after the parent is set, because QWidget::setParent hides the widget.
    bar->setVisible((style & WS_VISIBLE) != 0);
    return TRUE;
}

QProgressBar* CProgressCtrl::Bar() const
{
    return static_cast<QProgressBar*>(GetWidget());
}

void CProgressCtrl::SetRange32(int lower, int upper)
{
    if (Bar() != nullptr)
        Bar()->setRange(lower, upper);
}

int CProgressCtrl::SetPos(int position)
{
    if (Bar() == nullptr)
        return 0;
    int old = Bar()->value();
    // QProgressBar ignores a value outside its range, so the bar may stay where it was; the former
    // position is returned either way.
    Bar()->setValue(position);
    return old;
}

int CProgressCtrl::GetPos() const
{
    return Bar() != nullptr ? Bar()->value() : 0;
}

int CProgressCtrl::SetStep(int step)
{
    // The step is kept in this object rather than in the widget, so it can be set before Create.
    int old = m_nStep;
    m_nStep = step;
    return old;
}

int CProgressCtrl::StepIt()
{
    if (Bar() == nullptr)
        return 0;
    int old = Bar()->value();
    // With range 10 to 20, position 18 and step 5, next is 23, which wraps to 10 + 3 = 13, and 18
    // is returned. Landing exactly on 20 does not wrap. A negative step that would pass the lower
    // end leaves the bar in place, as setValue ignores the result.
    int next = old + m_nStep;
    // At home the position wraps to the start of the range when a step passes its end.
    if (next > Bar()->maximum())
        next = Bar()->minimum() + (next - Bar()->maximum());
    Bar()->setValue(next);
    return old;
}

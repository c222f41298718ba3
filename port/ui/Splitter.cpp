/*
 * Divides a frame's client area among views by means of one QSplitter. CreateStatic must come
 * first: it makes the splitter and the empty slots that CreateView fills, one view to a slot.
 * Slots and sizes run in parallel, and the sizes are applied again after each new view.
 */
#include "port/ui/Splitter.h"

#include "port/ui/FrameWnd.h"
#include "port/ui/View.h"

#include <QList>
#include <QMdiSubWindow>
#include <QSplitter>

#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

CSplitterWnd::CSplitterWnd() = default;
CSplitterWnd::~CSplitterWnd() = default;

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int cols)
{
    if (parent == nullptr || parent->GetWidget() == nullptr || rows < 1 || cols < 1 || (rows != 1 && cols != 1))
        return FALSE;
    m_nRows = rows;
    m_nCols = cols;
    m_pParentWnd = parent;
    m_panes.assign(static_cast<std::size_t>(rows * cols), nullptr);
    m_sizes.assign(m_panes.size(), 0);
    auto* splitter = new QSplitter(rows == 1 ? Qt::Horizontal : Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    SetWidget(splitter);
    // An MDI child shows its content through its subwindow, so the splitter is set as that
    // window's widget; in other parents it becomes a plain child widget.
    if (auto* child = dynamic_cast<CMDIChildWnd*>(parent))
        child->SubWindow()->setWidget(splitter);
    else
        splitter->setParent(parent->GetWidget());
    return TRUE;
}

int CSplitterWnd::PaneIndex(int row, int col) const
{
    if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols)
        return -1;
    return m_nRows == 1 ? col : row;
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* viewClass, CSize initialSize, CCreateContext* context)
{
    const int index = PaneIndex(row, col);
    auto* splitter = static_cast<QSplitter*>(GetWidget());
    if (index < 0 || splitter == nullptr || viewClass == nullptr || m_panes[static_cast<std::size_t>(index)] != nullptr)
        return FALSE;
    CObject* object = viewClass->CreateObject();
    auto* view = dynamic_cast<CView*>(object);
    if (view == nullptr) {
        delete object;
        return FALSE;
    }
    CFrameWnd* frame = GetParentFrame();
    // The view joins the frame before it is created and is taken out again if creation fails, so
    // the frame keeps no pointer to a deleted view.
    if (frame != nullptr)
        frame->AddFrameView(view);
    if (!view->Create(this, context)) {
        if (frame != nullptr)
            frame->RemoveFrameView(view);
        delete view;
        return FALSE;
    }
    // Panes keep their order whatever order they are made in.
    int at = 0;
    // Counts the filled slots before this one. If pane 2 is made first and pane 0 next, pane 1
    // then finds one and goes in at position 1, between them.
    for (int i = 0; i < index; ++i)
        at += m_panes[static_cast<std::size_t>(i)] != nullptr ? 1 : 0;
    splitter->insertWidget(at, view->GetWidget());
    m_panes[static_cast<std::size_t>(index)] = view;
    m_sizes[static_cast<std::size_t>(index)] = std::max<LONG>(m_nRows == 1 ? initialSize.cx : initialSize.cy, 1);
    ApplySizes();
    return TRUE;
}

void CSplitterWnd::ApplySizes()
{
    auto* splitter = static_cast<QSplitter*>(GetWidget());
    const QWidget* client = splitter->parentWidget() != nullptr ? splitter->parentWidget() : splitter;
    const int total = m_nRows == 1 ? client->width() : client->height();
    QList<int> sizes;
    int used = 0;
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i] == nullptr)
            continue;
        sizes.append(m_sizes[i]);
        used += m_sizes[i];
    }
    // The last existing pane takes what is left, but never less than its own size. With 600 pixels
    // and sizes 150 and 100 the panes get 150 and 450.
    if (!sizes.isEmpty())
        sizes.back() = std::max(total - (used - sizes.back()), sizes.back());
    splitter->setSizes(sizes);
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    const int index = PaneIndex(row, col);
    return index < 0 ? nullptr : m_panes[static_cast<std::size_t>(index)];
}

/*
 * Builds the two panes of the report window, links the tree to the list, and makes the tree the
 * active view.
 */
#include "apps/gui/RepChildFrm.h"

#include "apps/gui/ReportListView.h"
#include "apps/gui/ReportTreeView.h"

IMPLEMENT_DYNCREATE(CRepChildFrame, CMDIChildWnd)

CRepChildFrame::CRepChildFrame() = default;
CRepChildFrame::~CRepChildFrame() = default;

BOOL CRepChildFrame::OnCreateClient(CCreateContext* context)
{
    if (!m_wndSplitter.CreateStatic(this, 1, 2))
        return FALSE;
    CRect client;
    GetClientRect(&client);
    // A client area without width counts as 640, giving the tree 160 and the list 480.
    const LONG width = client.Width() > 0 ? client.Width() : 640;
    if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CReportTreeView), CSize(width / 4, 0), context) ||
        !m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CReportListView), CSize(width - width / 4, 0), context))
        return FALSE;
    // Both panes must exist by now, because the getters look the views up in the splitter.
    GetTreeView()->SetListView(GetListView());
    SetActiveView(GetTreeView());
    return TRUE;
}

void CRepChildFrame::InitialUpdateFrame(CDocument* doc, BOOL makeVisible)
{
    CMDIChildWnd::InitialUpdateFrame(doc, makeVisible);
    SetActiveView(GetTreeView());
}

CReportTreeView* CRepChildFrame::GetTreeView() const
{
    // Null when the pane holds a view of another class.
    return dynamic_cast<CReportTreeView*>(m_wndSplitter.GetPane(0, 0));
}

CReportListView* CRepChildFrame::GetListView() const
{
    return dynamic_cast<CReportListView*>(m_wndSplitter.GetPane(0, 1));
}

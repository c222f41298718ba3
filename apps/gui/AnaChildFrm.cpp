/*
 * Splits the frame's client area into two rows, the context's view class above and an edit view
 * below, and makes the upper one active. The getters look the panes up by row, so they depend on
 * OnCreateClient having created them.
 */
#include "apps/gui/AnaChildFrm.h"

#include "port/ui/EditView.h"

IMPLEMENT_DYNCREATE(CAnaChildFrame, CMDIChildWnd)

CAnaChildFrame::CAnaChildFrame() = default;
CAnaChildFrame::~CAnaChildFrame() = default;

BOOL CAnaChildFrame::OnCreateClient(CCreateContext* context)
{
    if (context == nullptr || !m_wndSplitter.CreateStatic(this, 2, 1))
        return FALSE;
    CRect client;
    GetClientRect(&client);
    // A client area without height counts as 400: the upper row gets 400 / 3 * 2 = 266 and the
    // lower the remaining 134.
    const LONG height = client.Height() > 0 ? client.Height() : 400;
    const LONG upper = (height / 3) * 2;
    if (!m_wndSplitter.CreateView(0, 0, context->m_pNewViewClass, CSize(0, upper), context) ||
        !m_wndSplitter.CreateView(1, 0, RUNTIME_CLASS(CEditView), CSize(0, height - upper), context))
        return FALSE;
    SetActiveView(GetConsoleView());
    return TRUE;
}

void CAnaChildFrame::InitialUpdateFrame(CDocument* doc, BOOL makeVisible)
{
    CMDIChildWnd::InitialUpdateFrame(doc, makeVisible);
    // Set again after the base class's update, so that the console view ends up active whatever
    // that chose.
    SetActiveView(GetConsoleView());
}

CView* CAnaChildFrame::GetConsoleView() const
{
    return dynamic_cast<CView*>(m_wndSplitter.GetPane(0, 0));
}

CEditView* CAnaChildFrame::GetEditPane() const
{
    return dynamic_cast<CEditView*>(m_wndSplitter.GetPane(1, 0));
}

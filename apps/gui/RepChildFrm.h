// CRepChildFrame: the report window of an analysis document, split into the findings tree (a quarter of
// the width) and the findings list beside it. The tree is the active view and feeds the list.
#pragma once

#include "port/ui/FrameWnd.h"
#include "port/ui/Splitter.h"

class CReportListView;
class CReportTreeView;

class CRepChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CRepChildFrame)
public:
    CRepChildFrame();
    ~CRepChildFrame() override;

    BOOL OnCreateClient(CCreateContext* context) override;
    void InitialUpdateFrame(CDocument* doc, BOOL makeVisible) override;

    CReportTreeView* GetTreeView() const;
    CReportListView* GetListView() const;

private:
    CSplitterWnd m_wndSplitter;
};

// CAnaChildFrame: the window of the analysis console, split into the console view (two thirds of the
// height, the template's view) and an edit view below it, which the console takes for the engine's errors.
#pragma once

#include "port/ui/FrameWnd.h"
#include "port/ui/Splitter.h"

class CEditView;

class CAnaChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CAnaChildFrame)
public:
    CAnaChildFrame();
    ~CAnaChildFrame() override;

    BOOL OnCreateClient(CCreateContext* context) override;
    void InitialUpdateFrame(CDocument* doc, BOOL makeVisible) override;

    // The console view (row 0) and the edit pane below it (row 1).
    CView* GetConsoleView() const;
    CEditView* GetEditPane() const;
    CSplitterWnd& GetSplitter() { return m_wndSplitter; }

private:
    CSplitterWnd m_wndSplitter;
};

// CChildFrame: the MDI child window of an event-log document, with its one view.
#pragma once

#include "port/ui/FrameWnd.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame();
    ~CChildFrame() override;
};

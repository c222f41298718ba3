/*
 * Adds only dynamic creation to CMDIChildWnd, whose behaviour stays unchanged.
 */
#include "apps/gui/ChildFrm.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

CChildFrame::CChildFrame() = default;
CChildFrame::~CChildFrame() = default;

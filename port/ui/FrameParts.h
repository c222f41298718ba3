// The main frame's Qt parts, shared by the frame and its control bars (inside the layer only).
#pragma once

#include "port/ui/FrameWnd.h"

#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>

#include <map>
#include <vector>

class QAction;
class QMainWindow;
class QMdiArea;
class QMenu;

struct CMDIFrameWnd::Parts {
    QMainWindow* window = nullptr;
    QMdiArea* area = nullptr;
    CToolBar* toolBar = nullptr;
    CStatusBar* statusBar = nullptr;
    std::map<UINT, std::vector<QMenu*>> menuSets;
    UINT shownMenu = 0;
    std::vector<QAction*> keyActions;
    QMetaObject::Connection idle;
    // The child last activated: it stays the active one while the program's window is not active.
    QPointer<QMdiSubWindow> lastActive;
};

// The property of a child window that names its frame.
inline constexpr const char* kFrameProperty = "sorvikFrame";

// Applies an update pass to an action: enabled, checked and text.
void ApplyCommandUI(QAction* action, const CCmdUI& ui);
// Makes the action of a command for a menu, a toolbar or a key; it sends the command along frame's route.
QAction* MakeCommandAction(CFrameWnd* frame, QObject* parent, UINT id, LPCTSTR text);

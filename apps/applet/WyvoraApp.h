// CWyvoraApp: the applet's application object where its host has none. It routes the standard help
// commands: the help file's index, the focus window's popup and the help cursor.
#pragma once

#include "port/ui/WinApp.h"

class CWyvoraApp : public CWinApp {
    DECLARE_DYNAMIC(CWyvoraApp)
public:
    CWyvoraApp() : CWinApp(nullptr) {}

    void OnHelpFinder();
    void OnHelp();
    void OnContextHelp();

protected:
    DECLARE_MESSAGE_MAP()
};

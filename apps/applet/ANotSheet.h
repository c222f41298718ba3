// CANotSheet, the applet's sheet: "Auto Analysis" and "Notification". Apply Now writes both pages at once
// (the analysis page restarting a running service when its logs or scan period changed); OK's writing is
// the applet entry's, after the sheet has closed.
#pragma once

#include "apps/applet/AnalysisPage.h"
#include "apps/applet/NotificationPage.h"
#include "port/ui/PropertySheet.h"

class CANotSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CANotSheet)
public:
    // Constructs both pages, which read their settings; the notification page tests the mail server.
    CANotSheet();

    void WinHelp(DWORD data, UINT command) override;

    CAnalysisPage m_analysisPage;
    CNotificationPage m_notificationPage;

protected:
    void OnApplyNow();
    void OnHelp();
    void OnUpdateHelp(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()
};

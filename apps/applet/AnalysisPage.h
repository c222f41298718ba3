// CAnalysisPage, "Auto Analysis": the service's state and status report, the logs to monitor and the
// scan period, the service's Install, Start, Stop and Uninstall, and the test event. While the service
// runs, its listener has the status refreshed whenever the service announces a change.
#pragma once

#include "apps/applet/AutoUpdateListener.h"
#include "apps/applet/ServiceControl.h"
#include "apps/applet/TimeEdit.h"
#include "port/ui/PropertySheet.h"

#include <functional>

class CAnalysisPage : public CPropertyPage {
    DECLARE_DYNCREATE(CAnalysisPage)
public:
    // Reads the logs to monitor and the scan period.
    CAnalysisPage();
    ~CAnalysisPage() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Writes the changed logs and scan period; a running service is restarted to read them.
    void Apply();
    bool HasPendingChanges() const { return m_bLogsChanged || m_bScanChanged; }
    // The status text member, from the service and its pipe.
    void RefreshStatus();
    // Controls into members, the status rebuilt, members back into the controls.
    void RefreshDisplay();
    void UpdateServiceButtons();
    void StartListener();
    void StopListener();

    void OnTimer(UINT_PTR id) override;
    void WinHelp(DWORD data, UINT command) override;

    // Sent by the listener's thread; handled on the page's own.
    static constexpr UINT WM_SERVICE_CHANGED = WM_USER + 0x200;

protected:
    void OnDlgCommand(UINT id) override;
    void OnDlgNotify(UINT id, UINT code) override;
    LRESULT OnServiceChanged(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void OnInstall();
    void OnStart();
    void OnStop();
    void OnUninstall();
    void OnTest();
    // The shape of every service button: the wait cursor, one manager connection, the operation, and on
    // failure its text and the buttons as the service now is; the status is refreshed at the end.
    void RunServiceOperation(const std::function<int(CServiceControl&)>& operation,
                             const std::function<void()>& succeeded);
    void WriteSettings();
    void SetServiceButtons(BOOL start, BOOL stop, BOOL install, BOOL uninstall);
    void ReportTestEvent();

    int m_nApplication = 0;
    int m_nSecurity = 0;
    int m_nSystem = 0;
    CString m_strDays;
    CString m_strStatus;
    CString m_strTime;
    // The scan period's texts as the settings gave them: only text that differs is a change.
    CString m_strLoadedDays;
    CString m_strLoadedTime;
    CTimeEdit m_timeEdit;
    bool m_bHelpMode = false;
    bool m_bLogsChanged = false;
    bool m_bScanChanged = false;
    CAutoUpdateListener m_listener;
};

/*
 * Shows the analysis service's status next to the settings it reads, and turns the page's buttons
 * into service operations. Edits only set change flags; Apply or Start passes them to
 * WriteSettings, and Apply then restarts a service that is running. Install, Start, Stop and
 * Uninstall share RunServiceOperation, which ends by refreshing the display. While the service
 * runs, a listener thread posts WM_SERVICE_CHANGED, so the refresh itself happens on the window's
 * thread.
 */
#include "apps/applet/AnalysisPage.h"

#include "apps/applet/PageHelp.h"
#include "apps/applet/Resource.h"
#include "apps/applet/ScanPeriod.h"
#include "apps/applet/ServiceControl.h"
#include "apps/applet/ServiceExecutable.h"
#include "apps/applet/ServiceRestart.h"
#include "apps/applet/ServiceStatus.h"
#include "parameters/ParameterManager.h"
#include "port/afx/MessageBox.h"
#include "port/eventlog/EventLog.h"
#include "port/ui/ContextHelp.h"
#include "port/win32/LastError.h"
#include "port/win32/WinError.h"

IMPLEMENT_DYNCREATE(CAnalysisPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CAnalysisPage, CPropertyPage)
ON_MESSAGE(CAnalysisPage::WM_SERVICE_CHANGED, OnServiceChanged)
END_MESSAGE_MAP()

namespace {

// These are bits of one mask, so they combine freely and each must stay a separate power of two.
constexpr DWORD LogSystem = 1;
constexpr DWORD LogApplication = 2;
constexpr DWORD LogSecurity = 4;

constexpr const char* kNoManager = "Cannot Connect to Service Control Manager!";
constexpr const char* kServiceControls = "Service Controls";
constexpr const char* kServiceControl = "Service Control";

// The controls that carry context help, with their ids.
constexpr UINT kHelpControls[] = {
    IDC_STATUS_GROUP,
    IDC_STATUS,
    IDC_LOGS_GROUP,
    IDC_SYSTEM,
    IDC_APPLICATION,
    IDC_SECURITY,
    IDC_SCAN_GROUP,
    IDC_DAYS,
    IDC_TIME,
    IDC_REFRESH,
    IDC_SERVICE_GROUP,
    IDC_START,
    IDC_STOP,
    IDC_INSTALL,
    IDC_UNINSTALL,
};

}  // namespace

CAnalysisPage::CAnalysisPage() : CPropertyPage(IDD_ANALYSIS)
{
    DWORD logs = 0;
    if (PMAAGetLogsToMonitor(logs)) {
        // A stored mask of 5 (1 + 4) checks System and Security and leaves Application clear. If
        // the read fails, the boxes keep their initial 0.
        m_nSystem = (logs & LogSystem) != 0 ? 1 : 0;
        m_nApplication = (logs & LogApplication) != 0 ? 1 : 0;
        m_nSecurity = (logs & LogSecurity) != 0 ? 1 : 0;
    }
    DWORD seconds = 0;
    if (PMAAGetScavengeTime(seconds)) {
        const ScanPeriodTexts texts = ScanPeriodToTexts(seconds);
        m_strDays = texts.days;
        m_strTime = texts.time;
    }
    // The baseline for telling edits from loaded text. It is taken even when the period could not
    // be read, so that untouched controls still count as unchanged.
    m_strLoadedDays = m_strDays;
    m_strLoadedTime = m_strTime;
}

CAnalysisPage::~CAnalysisPage()
{
    // Waits for the listener thread to end, so no notice can run while the page's members are
    // being destroyed.
    StopListener();
}

BOOL CAnalysisPage::OnInitDialog()
{
    if (CWnd* sheet = GetParent())
        sheet->ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    for (UINT id : kHelpControls)
        SetDlgItemContextHelpId(id, HelpId(IDD_ANALYSIS, id));
    m_timeEdit.SubclassDlgItem(IDC_TIME, this);
    // The status text has to be in its member before the base class's OnInitDialog, which loads
    // the controls from the members.
    RefreshStatus();
    // This also starts the listener when the service is already running as the page opens.
    UpdateServiceButtons();
    SetTimer(HelpModeTimer, HelpModePollMs);
    return CPropertyPage::OnInitDialog();
}

void CAnalysisPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_APPLICATION, m_nApplication);
    DDX_Check(pDX, IDC_SECURITY, m_nSecurity);
    DDX_Check(pDX, IDC_SYSTEM, m_nSystem);
    DDX_Text(pDX, IDC_DAYS, m_strDays);
    DDV_MaxChars(pDX, m_strDays, 4);
    // Only a period the user changed is checked: one the settings could not give stays as it is, unsaved.
    if (pDX->m_bSaveAndValidate && m_strDays != m_strLoadedDays && !ScanPeriodFromTexts(m_strDays, "00:00:00")) {
        // The check above pairs the days with a time of zero, so a mistake in the time is never
        // reported as a mistake in the days.
        AfxMessageBox("Please enter the days as a number from 0 to 9999.", MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    DDX_Text(pDX, IDC_STATUS, m_strStatus);
    DDX_Text(pDX, IDC_TIME, m_strTime);
    if (pDX->m_bSaveAndValidate && m_strTime != m_strLoadedTime && !IsValidTimeText(m_strTime)) {
        AfxMessageBox(
            "Please enter the time as HH:MM:SS, with hours from 00 to 23 and minutes and seconds "
            "from 00 to 59.",
            MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void CAnalysisPage::OnDlgCommand(UINT id)
{
    switch (id) {
    case IDC_SYSTEM:
    case IDC_APPLICATION:
    case IDC_SECURITY:
        // A click counts as a change even when a second click puts the box back: Apply then writes
        // the same mask and restarts a running service.
        m_bLogsChanged = true;
        SetModified(TRUE);
        break;
    case IDC_INSTALL:
        OnInstall();
        break;
    case IDC_START:
        OnStart();
        break;
    case IDC_STOP:
        OnStop();
        break;
    case IDC_UNINSTALL:
        OnUninstall();
        break;
    case IDC_REFRESH:
        RefreshDisplay();
        UpdateServiceButtons();
        break;
    case IDC_TEST:
        OnTest();
        break;
    default:
        CPropertyPage::OnDlgCommand(id);
        break;
    }
}

void CAnalysisPage::OnDlgNotify(UINT id, UINT code)
{
    if (code != EN_CHANGE || (id != IDC_DAYS && id != IDC_TIME))
        return;
    // Text the page loads itself changes nothing: only text that differs from the settings does.
    if (GetDlgItemText(id) == (id == IDC_DAYS ? m_strLoadedDays : m_strLoadedTime))
        return;
    // The flag is not taken back when the loaded text is typed again. Changing 7 days to 8 and
    // back to 7 still leaves a pending change.
    m_bScanChanged = true;
    SetModified(TRUE);
}

LRESULT CAnalysisPage::OnServiceChanged(WPARAM, LPARAM)
{
    RefreshDisplay();
    return 0;
}

void CAnalysisPage::RefreshStatus()
{
    m_strStatus = BuildServiceStatusText();
}

void CAnalysisPage::RefreshDisplay()
{
    // The controls are read first so that edits not yet applied survive UpdateData(FALSE), which
    // overwrites the controls from the members. If validation fails, the old status stays on
    // screen and the user's text is left alone.
    if (!UpdateData(TRUE))
        return;
    RefreshStatus();
    UpdateData(FALSE);
}

void CAnalysisPage::SetServiceButtons(BOOL start, BOOL stop, BOOL install, BOOL uninstall)
{
    EnableDlgItem(IDC_START, start);
    EnableDlgItem(IDC_STOP, stop);
    EnableDlgItem(IDC_INSTALL, install);
    EnableDlgItem(IDC_UNINSTALL, uninstall);
}

// Derives the buttons from the service's state as the manager reports it now: not installed allows
// Install; installed but stopped allows Start and Uninstall; running allows Stop and Uninstall.
// Without a manager connection the buttons keep their last state.
void CAnalysisPage::UpdateServiceButtons()
{
    CServiceControl control;
    if (!control.IsConnected()) {
        MessageBox(GetSafeHwnd(), kNoManager, kServiceControls, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!control.IsInstalled(AutoAnalysisServiceName)) {
        SetServiceButtons(FALSE, FALSE, TRUE, FALSE);
    } else if (!control.IsRunning(AutoAnalysisServiceName)) {
        SetServiceButtons(TRUE, FALSE, FALSE, TRUE);
    } else {
        SetServiceButtons(FALSE, TRUE, FALSE, TRUE);
        // Harmless when the listener already runs, since its Start refuses a second thread.
        StartListener();
    }
}

void CAnalysisPage::StartListener()
{
    const HWND window = GetSafeHwnd();
    if (window == nullptr)
        return;
    // The notice runs on the listener's thread, so it captures just the window handle and touches
    // no member of the page. Posting does not wait for the window's thread; a sent message would,
    // and could deadlock with StopListener, which blocks that thread until the listener ends.
    m_listener.Start([window] { ::PostMessage(window, WM_SERVICE_CHANGED); });
}

void CAnalysisPage::StopListener()
{
    m_listener.Stop();
}

void CAnalysisPage::WriteSettings()
{
    if (m_bLogsChanged) {
        m_bLogsChanged = false;
        // The reverse of the constructor's split: System and Application checked without Security
        // gives 1 | 2 = 3.
        const DWORD logs = (m_nSystem != 0 ? LogSystem : 0) | (m_nApplication != 0 ? LogApplication : 0) |
                           (m_nSecurity != 0 ? LogSecurity : 0);
        if (!PMAASetLogsToMonitor(logs))
            MessageBox(GetSafeHwnd(),
                       "The logs to monitor could not be saved.",
                       "Settings Not Saved",
                       MB_OK | MB_ICONEXCLAMATION);
    }
    if (m_bScanChanged) {
        m_bScanChanged = false;
        const std::optional<DWORD> seconds = ScanPeriodFromTexts(m_strDays, m_strTime);
        if (seconds && PMAASetScavengeTime(*seconds)) {
            // The saved texts become the new baseline. After a failed save the old one stays, so
            // the unsaved text still differs from it.
            m_strLoadedDays = m_strDays;
            m_strLoadedTime = m_strTime;
        } else {
            MessageBox(GetSafeHwnd(),
                       "The log scan period could not be saved.",
                       "Settings Not Saved",
                       MB_OK | MB_ICONEXCLAMATION);
        }
    }
}

void CAnalysisPage::Apply()
{
    // Without a change the service is left alone, as a restart would interrupt its work for
    // nothing.
    if (!m_bLogsChanged && !m_bScanChanged)
        return;
    WriteSettings();
    CServiceControl control;
    if (!control.IsConnected() || !control.IsInstalled(AutoAnalysisServiceName) ||
        !control.IsRunning(AutoAnalysisServiceName))
        return;
    // The listener's pipe belongs to the service instance about to stop, so its thread is ended
    // first and a new one connects after the restart.
    StopListener();
    const int started = RestartService(control, AutoAnalysisServiceName);
    WaitForRestart(500);
    // Started even if the restart reported an error. Should no pipe appear, the thread gives up by
    // itself after 20 waits of 250 ms, 5 seconds of waiting in all.
    StartListener();
    // The error is shown last, so that the listener does not have to wait for the user to close
    // the box.
    if (started != CServiceControl::NoError)
        MessageBox(GetSafeHwnd(), control.ErrorText(started), kServiceControl, MB_OK);
}

void CAnalysisPage::RunServiceOperation(const std::function<int(CServiceControl&)>& operation,
                                        const std::function<void()>& succeeded)
{
    CWaitCursor wait;
    CServiceControl control;
    if (!control.IsConnected()) {
        wait.Restore();
        MessageBox(GetSafeHwnd(), kNoManager, kServiceControls, MB_OK | MB_ICONEXCLAMATION);
    } else if (const int code = operation(control); code == CServiceControl::NoError) {
        // After a success the new state is known, so the callback sets the buttons without asking
        // the manager again.
        succeeded();
    } else {
        wait.Restore();
        MessageBox(GetSafeHwnd(), control.ErrorText(code), kServiceControl, MB_OK);
        // A failed operation may have left the service in another state than the buttons show, so
        // the state is asked for afresh.
        UpdateServiceButtons();
    }
    RefreshDisplay();
}

void CAnalysisPage::OnInstall()
{
    RunServiceOperation(
        [](CServiceControl& control) {
            // Nothing is installed that could not start: no program, no service.
            const CString image = ServiceExecutable();
            // A missing program becomes an ordinary error code, so RunServiceOperation reports it
            // the same way as a failed installation.
            return image.IsEmpty() ? CServiceControl::ExecutableNotFound
                                   : control.Install(AutoAnalysisServiceName, image);
        },
        [this] { SetServiceButtons(TRUE, FALSE, FALSE, TRUE); });
}

void CAnalysisPage::OnStart()
{
    // The service reads its settings when it starts, so pending edits are written first. Edits
    // that fail validation are not written.
    if (UpdateData(TRUE))
        WriteSettings();
    RunServiceOperation([](CServiceControl& control) { return control.Start(AutoAnalysisServiceName); },
                        [this] {
                            // Uninstall stays enabled and Install disabled, since starting does
                            // not change whether the service is installed.
                            EnableDlgItem(IDC_START, FALSE);
                            EnableDlgItem(IDC_STOP, TRUE);
                            StartListener();
                        });
}

void CAnalysisPage::OnStop()
{
    RunServiceOperation([](CServiceControl& control) { return control.Stop(AutoAnalysisServiceName); },
                        [this] {
                            EnableDlgItem(IDC_START, TRUE);
                            EnableDlgItem(IDC_STOP, FALSE);
                            StopListener();
                        });
}

void CAnalysisPage::OnUninstall()
{
    if (MessageBox(GetSafeHwnd(),
                   "Are you sure you want to uninstall the Automatic Analysis Service?",
                   "Confirm Uninstall",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    RunServiceOperation([](CServiceControl& control) { return control.Uninstall(AutoAnalysisServiceName); },
                        [this] {
                            // Back to the state of a service that is not installed, where Install
                            // is the one button that can be used.
                            SetServiceButtons(FALSE, FALSE, TRUE, FALSE);
                            StopListener();
                        });
}

void CAnalysisPage::OnTest()
{
    {
        // The inner block ends this object's life before the later boxes, so it is not kept while
        // the user decides about the test.
        CServiceControl control;
        if (!control.IsConnected() || !control.IsInstalled(AutoAnalysisServiceName) ||
            !control.IsRunning(AutoAnalysisServiceName)) {
            MessageBox(GetSafeHwnd(),
                       "Automatic Analysis must be running to test the analysis & notification systems.",
                       "Auto Analysis Not Running",
                       MB_OK);
            return;
        }
    }
    // The test event is written to the Application log; a service that does not watch that log
    // would never see it.
    if (m_nApplication == 0) {
        MessageBox(GetSafeHwnd(),
                   "Automatic Analysis needs to be monitoring the Application Log\nto test the analysis & "
                   "notification systems.",
                   "Not Monitoring the Application Log",
                   MB_OK);
        return;
    }
    if (MessageBox(GetSafeHwnd(),
                   "Running this test should perform the following activities:\n\n"
                   "  1) Introduce a Test Event into your system's Application Log.\n"
                   "  2) Auto Analysis should read the event and perform analysis.\n"
                   "  3) Analysis of the event should produce a finding.\n"
                   "  4) Notification should occur based on the finding.\n"
                   "  5) You should see an updated report in the Status display.\n\n"
                   "Run test - are you sure?",
                   "Run Test - Are you Sure?",
                   MB_YESNO | MB_DEFBUTTON2) == IDYES)
        ReportTestEvent();
}

void CAnalysisPage::ReportTestEvent()
{
    static const char source[] = "QZTTest";
    // A refusal by the system names the log, so that the administrator knows whose access to change.
    const auto warn = [this](CString text, DWORD error) {
        if (error == ERROR_ACCESS_DENIED)
            text += "\n\nThis account may not write the Application log.";
        MessageBox(GetSafeHwnd(), text, "Error Creating Log Entry", MB_OK | MB_ICONEXCLAMATION);
    };
    const HANDLE log = RegisterEventSource(nullptr, source);
    if (log == nullptr) {
        // The error code is taken at once, because formatting the text or opening the box could
        // replace it.
        const DWORD error = GetLastError();
        CString text;
        text.Format("Unable to register event source \"%s\"", source);
        warn(text, error);
        return;
    }
    // The event has id 0, category 0, no strings and no data, so the source name is what tells it
    // apart.
    if (!ReportEvent(log, EVENTLOG_INFORMATION_TYPE, 0, 0, nullptr, 0, 0, nullptr, nullptr)) {
        const DWORD error = GetLastError();
        CString text;
        text.Format("Error %d while logging event", static_cast<int>(error));
        warn(text, error);
    }
    // Reached after a failed report as well as a good one, so the handle is released either way.
    // The early return above has no handle to release.
    DeregisterEventSource(log);
}

void CAnalysisPage::OnTimer(UINT_PTR id)
{
    // WinHelp passes the latest sample on to ShowPageHelp, so the flag can be as old as one timer
    // interval.
    if (id == HelpModeTimer)
        m_bHelpMode = IsContextHelpCursor();
    CPropertyPage::OnTimer(id);
}

void CAnalysisPage::WinHelp(DWORD data, UINT command)
{
    ShowPageHelp(*this, m_bHelpMode, data, command);
}

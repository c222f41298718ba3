/*
 * Shows how long an analysis has run and carries out its cancellation, both on one window timer.
 * While m_bRunning is set, a tick only refreshes the time; after OnCancel has cleared it, each
 * tick also polls the done event and ends the dialog's thread once that is signalled. The event,
 * the shared state and the thread come in through setters, and each is tested for null before use.
 */
#include "apps/gui/CancelAnalyzeDlg.h"

#include "apps/gui/RefCountedSync.h"
#include "apps/gui/Resource.h"
#include "apps/gui/UIThread.h"
#include "orvel/Orvel.h"
#include "port/win32/Waits.h"

IMPLEMENT_DYNCREATE(CCancelAnalyzeDlg, CDialog)

namespace {

const DialogControl kControls[] = {
    {DialogControlKind::label, 0, "CPU Time Spent Analyzing", 8, 10, 90, 10},
    {DialogControlKind::readOnlyEdit, IDC_ANALYZE_TIME, "", 100, 8, 70, 13},
    {DialogControlKind::defaultButton, IDCANCEL, "Cancel", 66, 30, 50, 14},
};

// The clock's divisors: milliseconds to hours, minutes, seconds and the three digits.
constexpr long long kHour = 3600000;
constexpr long long kMinute = 60000;
constexpr long long kSecond = 1000;

}  // namespace

void RegisterCancelAnalyzeDialog()
{
    RegisterDialogResource(IDD_CANCEL_ANALYZE, DialogResource{"Analyze Data", 182, 52, kControls});
}

CCancelAnalyzeDlg::CCancelAnalyzeDlg()
    : CDialog(IDD_CANCEL_ANALYZE), m_Orvel(Orvel::GetStaticOrvel()), m_Start(std::chrono::steady_clock::now())
{
}

CCancelAnalyzeDlg::~CCancelAnalyzeDlg()
{
    if (m_pDoneEvent != nullptr) {
        m_pDoneEvent->ResetEvent();
        delete m_pDoneEvent;
    }
    // The timer belongs to the window, so it is killed before the window is destroyed.
    if (m_nTimer != 0)
        KillTimer(m_nTimer);
    DestroyWindow();
    // The engine object is reference counted: whoever gives up the last reference deletes it.
    if (m_Orvel.RemoveRef() == 0)
        delete &m_Orvel;
}

void CCancelAnalyzeDlg::SetDoneEvent(CEvent* done)
{
    delete m_pDoneEvent;
    m_pDoneEvent = done;
}

CString CCancelAnalyzeDlg::FormatElapsed(long long milliseconds)
{
    const long long ms = milliseconds < 0 ? 0 : milliseconds;
    CString text;
    // 3723045 ms gives "01:02:03.045". The hours do not wrap at 24: 90000000 ms starts with "25".
    text.Format("%02d:%02d:%02d.%01d%01d%01d",
                static_cast<int>(ms / kHour),
                static_cast<int>(ms % kHour / kMinute),
                static_cast<int>(ms % kMinute / kSecond),
                static_cast<int>(ms % 1000 / 100),
                static_cast<int>(ms % 100 / 10),
                static_cast<int>(ms % 10));
    return text;
}

void CCancelAnalyzeDlg::StartTimer()
{
    m_nInterval = RUNNING_INTERVAL_MS;
    m_nTimer = SetTimer(TIMER_ID, m_nInterval);
    ShowElapsed();
}

void CCancelAnalyzeDlg::ShowElapsed()
{
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_Start).count();
    SetDlgItemText(IDC_ANALYZE_TIME, FormatElapsed(elapsed));
    Invalidate();
}

void CCancelAnalyzeDlg::OnTimer(UINT_PTR /*id*/)
{
    ShowElapsed();
    // The zero timeout only asks for the event's state, so a tick does not hold up this thread's
    // messages.
    if (!m_bRunning && m_pDoneEvent != nullptr && WaitForSingleObject(*m_pDoneEvent, 0) == WAIT_OBJECT_0 &&
        m_pThread != nullptr)
        m_pThread->EndThread();
}

void CCancelAnalyzeDlg::OnCancel()
{
    // A second Cancel does nothing, so the title is extended only once.
    if (!m_bRunning)
        return;
    m_Orvel.StopInference();
    SetWindowText(GetWindowText() + " Canceling");
    m_bRunning = 0;
    if (m_nTimer != 0)
        KillTimer(m_nTimer);
    m_nInterval = CANCELLING_INTERVAL_MS;
    m_nTimer = SetTimer(TIMER_ID, m_nInterval);
    if (m_pShared != nullptr) {
        // The mark is set before the event, so a thread woken by the event finds the run already
        // cancelled.
        m_pShared->SetCancelled();
        if (CEvent* completion = m_pShared->GetEvent())
            completion->SetEvent();
    }
}

void CCancelAnalyzeDlg::OnClose()
{
    ShowWindow(SW_HIDE);
    if (m_pThread != nullptr)
        m_pThread->EndThread();
}

// CCancelAnalyzeDlg: the progress of an analysis run, "Analyze Data" with the time spent and Cancel. It
// runs on its own (logical) user-interface thread; Cancel stops the engine's inference and lets the run
// go on at once, and the dialog ends once the run has signalled its done event.
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Sync.h"
#include "port/ui/Dialogs.h"

#include <chrono>

class CRefCountedSync;
class CUIThread;
class Orvel;

void RegisterCancelAnalyzeDialog();

class CCancelAnalyzeDlg : public CDialog {
    DECLARE_DYNCREATE(CCancelAnalyzeDlg)
public:
    static constexpr UINT_PTR TIMER_ID = 1;
    static constexpr UINT RUNNING_INTERVAL_MS = 2000;
    static constexpr UINT CANCELLING_INTERVAL_MS = 1000;

    CCancelAnalyzeDlg();
    ~CCancelAnalyzeDlg() override;

    // The run's done event, which the dialog now owns.
    void SetDoneEvent(CEvent* done);
    void SetShared(CRefCountedSync* shared) { m_pShared = shared; }
    void SetThread(CUIThread* thread) { m_pThread = thread; }
    // Sets the timer at the running interval and shows the time at once.
    void StartTimer();
    BOOL IsRunning() const { return m_bRunning; }
    UINT GetTimerInterval() const { return m_nInterval; }

    // "hh:mm:ss.mmm" of a number of milliseconds.
    static CString FormatElapsed(long long milliseconds);

    void OnTimer(UINT_PTR id) override;
    void OnCancel() override;
    void OnClose() override;

private:
    void ShowElapsed();

    Orvel& m_Orvel;
    UINT_PTR m_nTimer = 0;
    UINT m_nInterval = 0;
    CEvent* m_pDoneEvent = nullptr;
    CRefCountedSync* m_pShared = nullptr;
    CUIThread* m_pThread = nullptr;
    BYTE m_bRunning = 1;
    // clock() counts processor time on this platform, elapsed time at home: the clock is a steady one.
    std::chrono::steady_clock::time_point m_Start;
};

// The analysis run of CAnaDoc: a private state database, the shared engine initiated once, a worker
// thread that translates and analyses the events, the progress dialog with Cancel, and the findings.
//
// The main thread's wait is a nested event loop, so the windows, the engine's output and the worker's
// boxes are served while it lasts; the progress dialog is window-modal to the main frame meanwhile.
// Cancel lets the wait end at once, but the run goes on serving until the worker has ended (it stops at
// the next event and its inference returns at once); a cancelled run reports nothing.
#include "apps/gui/AnaDoc.h"

#include "apps/gui/CancelAnalyzeDlg.h"
#include "apps/gui/Finding.h"
#include "apps/gui/PPAnaDebug.h"
#include "apps/gui/RefCountedSync.h"
#include "apps/gui/Resource.h"
#include "apps/gui/StateDbPaths.h"
#include "apps/gui/UIThread.h"
#include "common/AnalysisFiles.h"
#include "orvel/Orvel.h"
#include "port/afx/MessageBox.h"
#include "port/translation/EvtInfo.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/UiIds.h"
#include "port/ui/View.h"
#include "port/ui/WinApp.h"

#include <sys/stat.h>
#include <cstring>
#include <ctime>

namespace {

// The worker's task: the document's AnalyzeEvents.
class AnalysisTask final : public CUITask {
public:
    explicit AnalysisTask(CAnaDoc& doc) : m_Doc(doc) {}
    void Run() override { m_Doc.AnalyzeEvents(); }

private:
    CAnaDoc& m_Doc;
};

// A failed initiation leaves the engine's state at "initiated" (as the engine keeps it): the next run
// must try again rather than use an engine that never loaded.
bool g_bInitiateFailed = false;

}  // namespace

UINT CAnaDoc::GetWatchFlags()
{
    return AnalysisWatchFlags();
}

BOOL CAnaDoc::MakeTemporaryStateDb(const CStateDbPaths& paths)
{
    // Named after the time; a name already taken (another document of the same second) moves on, so
    // that no document's copy replaces another's.
    long long now = static_cast<long long>(std::time(nullptr));
    CString path = paths.TemporaryStateDb(now);
    struct stat st {};
    while (::lstat(path, &st) == 0)
        path = paths.TemporaryStateDb(++now);
    if (!analysisfiles::CopyReplacing(static_cast<LPCTSTR>(paths.StateDb()), static_cast<LPCTSTR>(path)))
        return FALSE;
    m_strStatePath = path;
    return TRUE;
}

int CAnaDoc::InitiateAnalysis(void (*userInit)(void*))
{
    JoinWorker();
    CStateDbPaths paths;
    const UINT watchFlags = GetWatchFlags();
    if (!paths.Prepare())
        return 0;
    if (m_strStatePath.IsEmpty() && !MakeTemporaryStateDb(paths))
        return 0;

    m_Orvel.ManualMode();
    const Orvel::EState state = m_Orvel.GetState();
    if ((state != Orvel::Initiated && state != Orvel::Inferring) || g_bInitiateFailed) {
        const int initiated = m_Orvel.Initiate(userInit, paths.ClassLibrary(), m_strStatePath, watchFlags, nullptr);
        g_bInitiateFailed = initiated != 1;
        // The home program went on as with a successful initiation and then had every call refused.
        if (initiated == -1)
            AfxMessageBox(paths.ClassLibraryInUse("The analysis cannot start"), MB_OK | MB_ICONEXCLAMATION);
        if (initiated != 1)
            return 0;
    }

    m_Orvel.ResetAbortInference();
    auto* shared = new CRefCountedSync(new CEvent);
    shared->AddRef();

    auto* progress = new CUIThread(RUNTIME_CLASS(CCancelAnalyzeDlg), IDD_CANCEL_ANALYZE, shared);
    CCancelAnalyzeDlg* dialog = nullptr;
    if (progress->Start()) {
        dialog = static_cast<CCancelAnalyzeDlg*>(progress->GetDialog());
    } else {
        delete progress;
        progress = nullptr;
    }
    // The dialog owns the done event once it has it; the run reaches it only while the dialog's window is
    // there (the user may close it).
    CEvent* done = new CEvent;
    HWND dialogWindow = nullptr;
    if (dialog != nullptr) {
        dialog->SetThread(progress);
        dialog->SetDoneEvent(done);
        dialog->StartTimer();
        dialog->SetWindowText(GetTitle());
        dialog->SetShared(shared);
        dialogWindow = dialog->GetSafeHwnd();
    } else {
        delete done;
        done = nullptr;
    }
    const auto signalDone = [&] {
        if (done != nullptr && ::IsWindow(dialogWindow))
            done->SetEvent();
    };

    m_pWorker = new CUIThread(new AnalysisTask(*this), shared);
    DWORD workerId = 0;
    if (m_pWorker->Start()) {
        workerId = m_pWorker->m_nThreadID;
    } else {
        delete m_pWorker;
        m_pWorker = nullptr;
        shared->GetEvent()->SetEvent();
    }

    WaitPumping(*shared->GetEvent());
    const bool cancelled = shared->IsCancelled();
    CRefCountedSync::Release(shared);
    JoinWorker();

    if (!cancelled) {
        for (POSITION pos = GetFirstViewPosition(); pos != nullptr;)
            if (CFrameWnd* frame = GetNextView(pos)->GetParentFrame())
                frame->ShowWindow(SW_RESTORE);
        ReportFindings();
    }
    // Also after Cancel: the cancelled run's events must not be analysed again by the next run.
    m_Orvel.CleanAndSave(nullptr, Orvel::DeleteTransients);
    if (!cancelled) {
        signalDone();
        if (!::PostMessage(dialogWindow, WM_CLOSE))
            AfxMessageBox("Failed to kill diaglog", MB_OK | MB_ICONEXCLAMATION);
    }

    // A cancelled run's aborted inference is no error of the user's to read about.
    const CString error = workerId != 0 ? m_Orvel.GetErrMsg(workerId) : CString();
    if (!error.IsEmpty() && !cancelled)
        AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);

    if (cancelled)
        signalDone();
    return 1;
}

void CAnaDoc::JoinWorker()
{
    if (m_pWorker == nullptr)
        return;
    WaitPumping(m_pWorker->m_hThread);
    delete m_pWorker;
    m_pWorker = nullptr;
}

void CAnaDoc::AnalyzeEvents()
{
    ForEachEvent(AnalyzeEvent, this);
    int count = 0;
    m_Orvel.Inference(count, "clKRS_Errlog");
}

void CAnaDoc::AnalyzeEvent(CEvtStruct* event, void* context)
{
    auto* doc = static_cast<CAnaDoc*>(context);
    if (doc->m_Orvel.IsAbortedInference())
        return;
    CEvtInfo info;
    doc->m_Translator.Translate(event, info, "");
    doc->m_Orvel.AddEvent(info);
}

void CAnaDoc::ReportFindings()
{
    m_Orvel.Communicate(OnReport, nullptr, this);
}

void CAnaDoc::OnReport(const char* className, const svp* const list, void* doc)
{
    if (className == nullptr || std::strcmp(className, "clRPT_NoFault") == 0)
        return;
    static_cast<CAnaDoc*>(doc)->AddFinding(CString(className), list);
}

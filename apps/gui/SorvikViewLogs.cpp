// Opening the local Application, System and Security logs, or a log of another computer, into the event
// list's document.
#include "apps/gui/ConnectDlg.h"
#include "apps/gui/LogTitle.h"
#include "apps/gui/SorvikDoc.h"
#include "apps/gui/SorvikView.h"
#include "port/ui/ControlBars.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/WinApp.h"

namespace {

// The read's progress over the first pane of the main frame's status bar.
class StatusProgress final : public CReadProgress {
public:
    StatusProgress()
    {
        auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
        if (frame != nullptr && frame->StatusBar() != nullptr)
            m_Control.Create(WS_CHILD | WS_VISIBLE, CRect(), frame->StatusBar(), 1);
    }
    void SetRange32(int lower, int upper) override { m_Control.SetRange32(lower, upper); }
    int SetPos(int position) override { return m_Control.SetPos(position); }
    int StepIt() override
    {
        m_Control.SetStep(1);
        return m_Control.StepIt();
    }

private:
    CProgressCtrl m_Control;
};

}  // namespace

void CSorvikView::OpenLocalLog(LPCTSTR logName)
{
    CSorvikDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    StatusProgress progress;
    CString upper = logName;
    upper.MakeUpper();
    doc->OpenEventLog("", upper, &progress);
    // The title changes also after a failure, as the document returns.
    doc->SetTitle(TitleWithLog(doc->GetTitle(), logName));
}

void CSorvikView::OnFileConnect()
{
    CSorvikDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    StatusProgress progress;
    CConnectDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    doc->OpenEventLog(dialog.GetServerName(), dialog.GetLogName(), &progress);
    doc->SetTitle(TitleWithLog(doc->GetTitle(), dialog.GetLogName()));
}

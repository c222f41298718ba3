// The event list's Analyze: all events, or the selected ones, analysed in a new report window.
#include "apps/gui/AnaDoc.h"
#include "apps/gui/AnalysisView.h"
#include "apps/gui/CaptureRouter.h"
#include "apps/gui/SorvikApp.h"
#include "apps/gui/SorvikDoc.h"
#include "apps/gui/SorvikView.h"
#include "orvel/Orvel.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/UiIds.h"
#include "port/ui/WinApp.h"
#include "rules/toolkit/Toolkit.h"

namespace {

// How long a running inference (another document's) may hold the start of this one.
constexpr DWORD kInferenceWaitSeconds = 10;

}  // namespace

void CSorvikView::OnAnalyze()
{
    if (ConsoleHoldsEngine()) {
        AfxMessageBox(ConsoleBusyText(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    auto* app = dynamic_cast<CSorvikApp*>(AfxGetApp());
    CMultiDocTemplate* reports = app != nullptr ? app->GetAnalysisTemplate() : nullptr;
    if (reports == nullptr || GetDocument() == nullptr)
        return;
    auto* analysis = dynamic_cast<CAnaDoc*>(reports->OpenDocumentFile(nullptr));
    if (analysis == nullptr)
        return;
    {
        CWaitCursor wait;
        if (m_List.GetItemCount() > 0 && m_List.GetSelectedCount() == 0) {
            static_cast<CDoc&>(*analysis) = *GetDocument();
        } else if (m_List.GetSelectedCount() > 0) {
            // The selection as one source named after the document's last, from the last row to the first.
            // The analysis document's source holds copies of its own.
            const CEvtSrc* last = GetDocument()->GetLastSource();
            CEvtSrc* source = analysis->AddNewSource(last != nullptr ? static_cast<LPCTSTR>(last->GetServerName()) : "",
                                                     last != nullptr ? static_cast<LPCTSTR>(last->GetLogName()) : "");
            std::vector<int> rows;
            for (int row = m_List.GetNextItem(-1, LVNI_SELECTED); row >= 0;
                 row = m_List.GetNextItem(row, LVNI_SELECTED))
                rows.push_back(row);
            for (auto row = rows.rbegin(); source != nullptr && row != rows.rend(); ++row)
                if (const EventListItem* item = RowItem(*row); item != nullptr && item->event != nullptr)
                    source->AddNewEvent(new CEvtStruct(*item->event));
        }
    }
    for (POSITION pos = analysis->GetFirstViewPosition(); pos != nullptr;)
        if (CFrameWnd* frame = analysis->GetNextView(pos)->GetParentFrame())
            frame->ShowWindow(SW_MINIMIZE);
    Orvel::WaitForInference(kInferenceWaitSeconds);
    DoAnalysis();
    analysis->InitiateAnalysis(InstallCaptureRouter);
    EndAnalysis();
}

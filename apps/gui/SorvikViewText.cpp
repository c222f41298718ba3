// The event list's translations and hex dumps, shown in text output windows.
#include "apps/gui/MainFrm.h"
#include "apps/gui/SorvikView.h"
#include "apps/gui/TextOutManager.h"
#include "port/ui/WinApp.h"

namespace {

// Empty text opens no window, so callers need not check for it.
void ShowText(LPCTSTR title, const CString& text)
{
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (frame == nullptr || text.IsEmpty())
        return;
    frame->GetTextOutManager().Show(title, text, TEXTOUT_KIND_EVENT, frame->GetTextWindowOptions());
}

}  // namespace

void CSorvikView::OnViewTranslate()
{
    CWaitCursor wait;
    CString text;
    if (TranslateSelection(text, FALSE))
        ShowText("Translation", text);
}

void CSorvikView::OnItemActivate()
{
    OnViewTranslate();
}

void CSorvikView::OnViewHexDump()
{
    CWaitCursor wait;
    CString text;
    for (int row = m_List.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_List.GetNextItem(row, LVNI_SELECTED)) {
        CString piece;
        HexDumpEvent(RowItem(row), piece);
        // Skipped before the separator is added, so a row without a dump leaves no blank line; the
        // line break stands only between two dumps.
        if (piece.IsEmpty())
            continue;
        if (!text.IsEmpty())
            text += "\r\n";
        text += piece;
    }
    // Without a selection the text is still empty here, and ShowText does nothing.
    ShowText("Hex Dump", text);
}

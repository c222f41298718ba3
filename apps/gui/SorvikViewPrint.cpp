// Printing the event list: the translations of the selected events, or of all when none is selected.
#include "apps/gui/SorvikView.h"

void CSorvikView::OnFilePrint()
{
    RunPrintJob(*this, PrintMode::dialog);
}

void CSorvikView::OnFilePrintDirect()
{
    RunPrintJob(*this, PrintMode::direct);
}

void CSorvikView::OnFilePrintPreview()
{
    RunPrintJob(*this, PrintMode::preview);
}

BOOL CSorvikView::OnPreparePrinting(CPrintInfo* info)
{
    if (!DoPreparePrinting(info))
        return FALSE;
    CPrintFormatter::Scope scope(m_Formatter, info);
    CString text;
    TranslateSelection(text, TRUE);
    if (text.IsEmpty())
        return TRUE;
    const int length = text.GetLength();
    const char* p = text;
    int start = 0;
    for (int i = 0; i < length; ++i) {
        if (p[i] != '\r')
            continue;
        m_Formatter.AddLine(CString(p + start, i - start));
        m_Formatter.SetProgress(static_cast<double>(i) / 2 / length);
        if (i + 1 < length && p[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < length)
        m_Formatter.AddLine(CString(p + start, length - start));
    m_Formatter.Paginate();
    return TRUE;
}

void CSorvikView::OnBeginPrinting(CDC*, CPrintInfo* info)
{
    info->SetMinPage(1);
    info->SetMaxPage(static_cast<UINT>(m_Formatter.PageCount()));
}

void CSorvikView::OnPrint(CDC* dc, CPrintInfo* info)
{
    m_Formatter.SetDC(dc, info);
    m_Formatter.PrintPage();
}

void CSorvikView::OnEndPrinting(CDC*, CPrintInfo*)
{
    m_Formatter.ClearAll();
}

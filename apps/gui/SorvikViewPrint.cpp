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
    CString text;
    TranslateSelection(text, TRUE);
    PrepareText(info, text);
    return TRUE;
}

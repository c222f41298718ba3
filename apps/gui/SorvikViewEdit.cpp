// The event list's clipboard, drag and drop, Select All and Find.
#include "apps/gui/EventClipboard.h"
#include "apps/gui/Resource.h"
#include "apps/gui/SorvikDoc.h"
#include "apps/gui/SorvikView.h"
#include "port/afx/MessageBox.h"
#include "port/ui/WinApp.h"

#include <memory>
#include <vector>

namespace {

// The events last copied or dragged, as copies of their own, and the view they came from.
std::vector<std::unique_ptr<CEvtStruct>> eventClipboard;
// Set with the list by FillEventClipboard and reset by EmptyEventClipboard. Here it is only
// compared with this, to tell a drag back to its own window.
const CSorvikView* clipboardView = nullptr;

}  // namespace

void EmptyEventClipboard()
{
    eventClipboard.clear();
    clipboardView = nullptr;
}

// Renders the private format from the event clipboard list when a reader asks for it.
class CEventDataSource final : public COleDataSource {
public:
    explicit CEventDataSource(UINT format) : m_nFormat(format) {}

    // Writes the list as it stands when the reader asks, not as it stood when the source was made.
    // Once the list has been emptied the request is refused.
    BOOL OnRenderFileData(UINT format, CFile* file) override
    {
        if (format != m_nFormat || file == nullptr || eventClipboard.empty())
            return FALSE;
        CArchive ar(file, CArchive::store);
        WriteEventClipboard(ar, eventClipboard);
        // Closing flushes the archive's buffer, so the file is complete before the reader gets it.
        ar.Close();
        return TRUE;
    }

private:
    UINT m_nFormat;
};

// Replaces the former contents. TRUE says only that the view has rows: with nothing selected and
// allWhenNone FALSE, the list is left empty.
BOOL CSorvikView::FillEventClipboard(BOOL allWhenNone)
{
    if (!m_List.IsWindow() || m_List.GetItemCount() == 0)
        return FALSE;
    EmptyEventClipboard();
    clipboardView = this;
    // A selection goes before allWhenNone: with 3 of 10 rows selected 3 events are copied, with
    // none selected all 10.
    const bool all = allWhenNone && m_List.GetSelectedCount() == 0;
    for (int row = m_List.GetNextItem(-1, all ? LVNI_ALL : LVNI_SELECTED); row >= 0;
         row = m_List.GetNextItem(row, all ? LVNI_ALL : LVNI_SELECTED)) {
        // Copies are needed because a cut or a move removes the document's events, while the
        // private format may be rendered later.
        if (EventListItem* item = RowItem(row); item != nullptr && item->event != nullptr)
            eventClipboard.push_back(std::make_unique<CEvtStruct>(*item->event));
    }
    return TRUE;
}

// The caller owns the returned source; nullptr means that the view has no rows. The text is made
// at once, the private format only when OnRenderFileData is called.
COleDataSource* CSorvikView::PrepareDataSource(BOOL allWhenNone, BOOL withText)
{
    auto source = std::make_unique<CEventDataSource>(m_nClipboardFormat);
    if (withText) {
        CString text;
        // Plain text holds the translations of the selected rows only.
        if (TranslateSelection(text, FALSE) && !text.IsEmpty())
            source->CacheText(text);
    }
    if (!FillEventClipboard(allWhenNone))
        return nullptr;
    source->DelayRenderFileData(m_nClipboardFormat);
    return source.release();
}

// With nothing selected the private format offers every event, but no text is offered.
void CSorvikView::OnEditCopy()
{
    CWaitCursor wait;
    if (COleDataSource* source = PrepareDataSource(TRUE, TRUE))
        source->SetClipboard();
}

// The copy comes first, as it is taken from the events that the deletion removes.
void CSorvikView::OnEditCut()
{
    OnEditCopy();
    DeleteSelectedRows();
}

void CSorvikView::DeleteSelectedRows()
{
    CSorvikDoc* doc = GetDocument();
    // From the last row to the first, so that a deletion does not shift the rows still to be
    // visited: with rows 2 and 5 selected, 5 goes first and 2 keeps its number.
    for (int row = m_List.GetItemCount() - 1; row >= 0; --row) {
        if ((m_List.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) == 0)
            continue;
        EventListItem* item = RowItem(row);
        CEvtStruct* event = item != nullptr ? item->event : nullptr;
        if (event == nullptr)
            continue;
        // The event's address was read above, because the row's item is not to be used once the
        // row is gone. The row goes before its event, so no row is left showing a removed one.
        m_List.DeleteItem(row);
        if (doc != nullptr)
            doc->RemoveEvent(event);
    }
}

// The whole block is read before the document is touched, so an unreadable one changes nothing.
// Damaged records are left out and reported, and the result is still TRUE.
BOOL CSorvikView::PasteEvents(COleDataObject& data)
{
    std::unique_ptr<CFile> file(data.GetFileData(m_nClipboardFormat));
    EventClipboardBlock block;
    if (!file || !ReadEventClipboard(*file, block)) {
        AfxMessageBox("The events offered cannot be read: nothing was pasted.", MB_ICONEXCLAMATION);
        return FALSE;
    }
    CSorvikDoc* doc = GetDocument();
    if (doc != nullptr && !block.events.empty()) {
        CEvtSrc* source = doc->AddNewSource("", "");
        for (auto& event : block.events) {
            // Ownership passes to the new source; the row added next only points to the event.
            CEvtStruct* added = event.release();
            source->AddNewEvent(added);
            AddEventRow(added);
        }
    }
    if (block.skipped > 0) {
        CString text;
        text.Format("%d damaged event record%s skipped.", block.skipped, block.skipped == 1 ? " was" : "s were");
        AfxMessageBox(text, MB_ICONEXCLAMATION);
    }
    return TRUE;
}

void CSorvikView::OnEditPaste()
{
    COleDataObject data;
    if (!data.AttachClipboard() || !data.IsDataAvailable(m_nClipboardFormat))
        return;
    PasteEvents(data);
    COleDataSource::FlushClipboard();
}

void CSorvikView::OnUpdateEditCopy(CCmdUI* ui)
{
    ui->Enable(m_List.GetItemCount() > 0);
}

void CSorvikView::OnUpdateEditPaste(CCmdUI* ui)
{
    ui->Enable(IsClipboardFormatAvailable(CF_TEXT) || IsClipboardFormatAvailable(m_nClipboardFormat));
}

// Unlike Copy, a drag carries the selected rows only. They are deleted here, and only when the
// drop ended as a move.
void CSorvikView::OnBeginDrag(int /*row*/)
{
    std::unique_ptr<COleDataSource> source(PrepareDataSource(FALSE, TRUE));
    if (!source)
        return;
    if (source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE) == DROPEFFECT_MOVE)
        DeleteSelectedRows();
}

DROPEFFECT CSorvikView::OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point)
{
    return OnDragOver(data, keyState, point);
}

DROPEFFECT CSorvikView::OnDragOver(COleDataObject* data, DWORD keyState, CPoint /*point*/)
{
    // Events are never dropped onto the window they come from.
    if (clipboardView == this || data == nullptr || !data->IsDataAvailable(m_nClipboardFormat))
        return DROPEFFECT_NONE;
    // Shift asks for a move. The effect returned here is what makes the window of origin delete
    // its rows after the drop.
    return (keyState & MK_SHIFT) != 0 ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
}

// Copy and move are read alike; removing the originals is left to OnBeginDrag of the window of
// origin.
BOOL CSorvikView::OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint /*point*/)
{
    if (data == nullptr || (effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE)) == 0)
        return FALSE;
    return PasteEvents(*data);
}

void CSorvikView::OnEditSelectAll()
{
    // Row -1 stands for all rows.
    m_List.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    m_List.RedrawItems(0, m_List.GetItemCount() - 1);
    m_List.SetFocus();
}

void CSorvikView::OnEditFind()
{
    // Choosing Find again restarts the search at the first row, even when the dialog is already
    // open.
    m_nFoundRow = -1;
    if (m_pFindDialog != nullptr) {
        m_pFindDialog->ShowWindow(SW_SHOW);
        m_pFindDialog->SetFocus();
        return;
    }
    m_pFindDialog = new CFindReplaceDialog;
    m_pFindDialog->Create(TRUE, "", nullptr, FR_DOWN | FR_HIDEUPDOWN | FR_HIDEWHOLEWORD, this);
}

// Each notice finds at most one row, starting after the last one found. A cell matches only when
// its whole text equals the search text: "52" does not find "528". The search does not wrap; after
// a failure m_nFoundRow stays, so the same search fails again until the text changes or Find is
// chosen anew.
LRESULT CSorvikView::OnFindReplace(WPARAM /*wParam*/, LPARAM lParam)
{
    CFindReplaceDialog* dialog = CFindReplaceDialog::GetNotifier(lParam);
    if (dialog == nullptr)
        return 0;
    if (dialog->IsTerminating()) {
        if (dialog == m_pFindDialog)
            m_pFindDialog = nullptr;
        return 0;
    }
    CString text = dialog->GetFindString();
    if (text != m_strLastFind) {
        m_strLastFind = text;
        m_nFoundRow = -1;
    }
    const int count = m_List.GetItemCount();
    for (int row = m_nFoundRow + 1; row < count; ++row) {
        EventListItem* item = RowItem(row);
        if (item == nullptr || item->event == nullptr)
            continue;
        // Source Name (column 0) is not searched.
        for (int column = COLUMN_RECORD; column < EVENT_COLUMN_COUNT; ++column) {
            char buffer[EVENT_TEXT_BUFFER];
            if (text != EventColumnText(*item->event, column, buffer))
                continue;
            // The next search starts at the row below, so a second matching column in this row is
            // no separate hit.
            m_nFoundRow = row;
            // Only the focus moves. The selection, which Copy and Cut work on, stays as it was.
            m_List.SetItemState(row, LVIS_FOCUSED, LVIS_FOCUSED);
            m_List.EnsureVisible(row, FALSE);
            m_List.RedrawItems(row, row);
            m_List.SetFocus();
            return 0;
        }
    }
    AfxMessageBox(IDS_SEARCH_NOT_FOUND);
    return 0;
}

/*
 * Turns findings handed over by the tree into list rows, and the rows back into text for the
 * clipboard, the translation window and the printer. Each row is a small heap record pointing at a
 * finding: it travels through the list control as item data and is freed in OnDeleteItem, while
 * the finding is left alone. Cell text is not stored in the row; OnGetItemText fetches it from the
 * finding, and sorting reads the same fields. The list window is made by whichever of
 * OnInitialUpdate, AddFinding and ShowFindings runs first.
 */
#include "apps/gui/ReportListView.h"

#include "apps/gui/AnaDoc.h"
#include "apps/gui/Finding.h"
#include "apps/gui/MainFrm.h"
#include "apps/gui/Pictures.h"
#include "apps/gui/Resource.h"
#include "apps/gui/TextOutManager.h"
#include "apps/gui/Windows9x.h"
#include "port/ui/Clipboard.h"
#include "port/ui/UiIds.h"
#include "port/ui/WinApp.h"

#include <strings.h>
#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CReportListView, CView)

BEGIN_MESSAGE_MAP(CReportListView, CView)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
ON_COMMAND(ID_VIEW_TRANSLATE, OnViewTranslate)
ON_COMMAND(ID_POPUP_TRANSLATE, OnViewTranslate)
ON_UPDATE_COMMAND_UI(ID_VIEW_TRANSLATE, OnUpdateViewTranslate)
ON_UPDATE_COMMAND_UI(ID_POPUP_TRANSLATE, OnUpdateViewTranslate)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrintDirect)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

// A row's item record: the finding it shows, which the document owns.
struct ReportRow {
    DWORD reserved = 0;
    CFinding* finding = nullptr;
};

// The longest text a cell shows.
constexpr int kCellLength = 256;

// The order is tied to the finding's fields: column n shows and sorts by field n + 1, so a heading
// cannot move on its own.
const char* const kHeadings[CReportListView::COLUMN_COUNT] = {
    "Derivation", "Product Type", "Product Name", "Brief Description"};

struct SortContext {
    int column;
    int sign;
};

// Compares without regard to case, and only over the part a cell can show. A row without a finding
// counts as empty text. The result is cut to -1, 0 or 1 before the sign is applied: an order of -7
// with sign -1 gives 1, which puts the first row after the second.
int CompareRows(LPARAM first, LPARAM second, LPARAM context)
{
    const auto* sort = reinterpret_cast<const SortContext*>(context);
    const auto text = [sort](LPARAM data) {
        const CFinding* finding = reinterpret_cast<const ReportRow*>(data)->finding;
        return finding != nullptr ? finding->GetField(sort->column + 1).Left(kCellLength) : CString();
    };
    const int order = strcasecmp(text(first), text(second));
    return (order < 0 ? -1 : (order > 0 ? 1 : 0)) * sort->sign;
}

}  // namespace

CReportListView::CReportListView() = default;

CReportListView::~CReportListView()
{
    // Done in the destructor body, while callbacks from the list to its owner still reach this
    // class's OnDeleteItem, which frees the row records.
    m_List.DestroyWindow();
}

CAnaDoc* CReportListView::GetDocument() const
{
    return static_cast<CAnaDoc*>(CView::GetDocument());
}

void CReportListView::CreateList()
{
    // Makes repeated calls harmless, so the methods that add rows can call this without knowing
    // whether the view has been initialised.
    if (m_List.IsWindow())
        return;
    CRect client;
    GetClientRect(&client);
    m_List.Create(client, this, 100, this);
    m_SmallImages.Create(16, 16);
    m_LargeImages.Create(32, 32);
    m_SmallImages.Add(kPictureApplication);
    m_LargeImages.Add(kPictureApplication);
    m_List.SetImageList(&m_SmallImages, LVSIL_SMALL);
    m_List.SetImageList(&m_LargeImages, LVSIL_NORMAL);
    // The columns share the width equally: 402 gives four of 100, with 2 left over. Without a
    // width each gets 100.
    const int width = client.Width() > 0 ? client.Width() / COLUMN_COUNT : 100;
    for (int column = 0; column < COLUMN_COUNT; ++column)
        m_List.InsertColumn(column, kHeadings[column], LVCFMT_LEFT, width);
    m_List.ShowWindow(SW_SHOW);
}

void CReportListView::OnInitialUpdate()
{
    CWaitCursor wait;
    CreateList();
    m_List.SetFocus();
}

void CReportListView::OnUpdate(CView*, LPARAM, CObject*) {}

void CReportListView::OnSize(UINT, int cx, int cy)
{
    if (m_List.IsWindow())
        m_List.MoveWindow(CRect(0, 0, cx, cy));
}

void CReportListView::AddFinding(CFinding* finding)
{
    CreateList();
    auto* row = new ReportRow;
    row->finding = finding;
    // The new row goes last whatever the sort states say; sorting happens only on a heading click.
    m_List.InsertItem(m_List.GetItemCount(), reinterpret_cast<LPARAM>(row));
    m_List.FlushPendingRows();
}

void CReportListView::ShowFindings(const std::vector<CFinding*>& findings)
{
    CreateList();
    // The old rows' records go with them, but the findings stay, so the new set may contain the
    // same ones.
    m_List.DeleteAllItems();
    m_List.SetItemCount(static_cast<int>(findings.size()));
    for (CFinding* finding : findings) {
        auto* row = new ReportRow;
        row->finding = finding;
        m_List.InsertItem(m_List.GetItemCount(), reinterpret_cast<LPARAM>(row));
    }
    // Called once for the whole batch, where AddFinding calls it for its single row.
    m_List.FlushPendingRows();
}

CFinding* CReportListView::GetRowFinding(int row) const
{
    const auto* record = reinterpret_cast<const ReportRow*>(m_List.GetItemData(row));
    return record != nullptr ? record->finding : nullptr;
}

LPCTSTR CReportListView::OnGetItemText(int, int column, LPARAM data, char* buffer, int size)
{
    // Emptied first, so that each early return hands back a valid empty string. The buffer must
    // therefore hold at least one character.
    buffer[0] = 0;
    const auto* row = reinterpret_cast<const ReportRow*>(data);
    if (row == nullptr || row->finding == nullptr || column < 0 || column >= COLUMN_COUNT)
        return buffer;
    const CString text = row->finding->GetField(column + 1);
    // The smallest of three limits, with one place kept for the terminator: a text of 300 in a
    // buffer of 200 gives 199, and the zero goes in the last place.
    const int length = std::min({text.GetLength(), kCellLength, size - 1});
    std::memcpy(buffer, static_cast<LPCTSTR>(text), static_cast<std::size_t>(length));
    buffer[length] = 0;
    return buffer;
}

int CReportListView::OnGetItemImage(LPARAM)
{
    return 0;
}

void CReportListView::OnColumnClick(int column)
{
    // Also keeps the index into the sort states within bounds.
    if (column < 0 || column >= COLUMN_COUNT)
        return;
    SortContext sort{column, 1};
    // A column's clicks run 0 to 1 (ascending), 1 to 2 (descending), then 2 back to 1. Each column
    // keeps its state while others are clicked, so clicking column 0, then 1, then 0 again sorts
    // column 0 in descending order.
    if (m_nSortState[column] == 1) {
        sort.sign = -1;
        m_nSortState[column] = 2;
    } else {
        m_nSortState[column] = 1;
    }
    m_List.SortItems(CompareRows, reinterpret_cast<LPARAM>(&sort));
}

void CReportListView::OnDeleteItem(LPARAM data)
{
    delete reinterpret_cast<ReportRow*>(data);
}

CString CReportListView::GetRowsText(BOOL allWhenNone) const
{
    CString text;
    // With no selection the loop walks every row, but only if the caller allows it: printing does,
    // copying and translating do not.
    const bool all = m_List.GetSelectedCount() == 0;
    if (all && !allWhenNone)
        return text;
    for (int row = m_List.GetNextItem(-1, all ? LVNI_ALL : LVNI_SELECTED); row >= 0;
         row = m_List.GetNextItem(row, all ? LVNI_ALL : LVNI_SELECTED))
        if (const CFinding* finding = GetRowFinding(row))
            AppendFindingText(text, finding->GetListText());
    return text;
}

void CReportListView::OnEditCopy()
{
    CopyFindingText(GetRowsText(FALSE));
}

void CReportListView::OnEditPaste() {}

void CReportListView::OnUpdateEditCopy(CCmdUI* ui)
{
    ui->Enable(m_List.GetSelectedCount() > 0);
}

void CReportListView::OnViewTranslate()
{
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    const CString text = GetRowsText(FALSE);
    if (frame == nullptr || text.IsEmpty())
        return;
    frame->GetTextOutManager().Show("Analysis", text, TEXTOUT_KIND_ANALYSIS, frame->GetTextWindowOptions());
}

void CReportListView::OnUpdateViewTranslate(CCmdUI* ui)
{
    // Depends on the platform alone; the handler itself returns when no row text is selected.
    ui->Enable(!IsWindows9x());
}

void CReportListView::OnFilePrint()
{
    RunPrintJob(*this, PrintMode::dialog);
}

void CReportListView::OnFilePrintDirect()
{
    RunPrintJob(*this, PrintMode::direct);
}

void CReportListView::OnFilePrintPreview()
{
    RunPrintJob(*this, PrintMode::preview);
}

BOOL CReportListView::OnPreparePrinting(CPrintInfo* info)
{
    // Comes first because the text is measured for the printer held in the print information. On
    // failure no text is gathered.
    if (!DoPreparePrinting(info))
        return FALSE;
    PrepareText(info, GetRowsText(TRUE));
    return TRUE;
}

/*
 * Shows an event-log document as rows of a list and carries out commands on them. Each row's data
 * is an EventListItem pointing at one of the document's events, and the list calls back into the
 * view for text, for images and when a row goes away. AddEventRowTo adds the rows both when the
 * view is first filled and when the document announces a newly read event. Sorting first stores a
 * number in each row and then compares those numbers alone.
 */
#include "apps/gui/SorvikView.h"

#include "apps/gui/EventText.h"
#include "apps/gui/Pictures.h"
#include "apps/gui/Resource.h"
#include "apps/gui/SorvikDoc.h"
#include "apps/gui/Windows9x.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/WinApp.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CSorvikView, CView)

namespace {

// The system assigns this number at run time, so the message map takes it through
// ON_REGISTERED_MESSAGE and not as a constant.
const UINT findMessage = RegisterWindowMessage(FINDMSGSTRING);

struct SortContext {
    int column;
    int direction;
};

// The rows' keys order them as CompareEventColumn orders their events.
int CompareRows(LPARAM first, LPARAM second, LPARAM context)
{
    const auto* sort = reinterpret_cast<const SortContext*>(context);
    const ULONGLONG a = reinterpret_cast<const EventListItem*>(first)->sortKey;
    const ULONGLONG b = reinterpret_cast<const EventListItem*>(second)->sortKey;
    // Compared and not subtracted, because the keys are unsigned 64-bit numbers: 3 - 5 would wrap
    // to a huge value. With direction -1, keys 3 and 5 give -1 * -1 = 1, which puts 5 first.
    return (a < b ? -1 : (b < a ? 1 : 0)) * sort->direction;
}

}  // namespace

// The three log commands share one update entry as a range, so their ids must be consecutive, from
// Application as the lowest to Security as the highest.
BEGIN_MESSAGE_MAP(CSorvikView, CView)
ON_COMMAND(ID_LOG_APPLICATION, OnLogApplication)
ON_COMMAND(ID_LOG_SYSTEM, OnLogSystem)
ON_COMMAND(ID_LOG_SECURITY, OnLogSecurity)
ON_COMMAND(ID_FILE_CONNECT, OnFileConnect)
ON_UPDATE_COMMAND_UI(ID_FILE_CONNECT, OnUpdateLogCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_LOG_APPLICATION, ID_LOG_SECURITY, OnUpdateLogCommand)
ON_COMMAND(ID_VIEW_TRANSLATE, OnViewTranslate)
ON_COMMAND(ID_POPUP_TRANSLATE, OnViewTranslate)
ON_COMMAND(ID_VIEW_HEXDUMP, OnViewHexDump)
ON_COMMAND(ID_VIEW_ANALYSIS, OnAnalyze)
ON_COMMAND(ID_POPUP_ANALYZE, OnAnalyze)
ON_UPDATE_COMMAND_UI(ID_POPUP_ANALYZE, OnUpdateLogCommand)
ON_UPDATE_COMMAND_UI(ID_VIEW_TRANSLATE, OnUpdateLogCommand)
ON_UPDATE_COMMAND_UI(ID_POPUP_TRANSLATE, OnUpdateLogCommand)
ON_UPDATE_COMMAND_UI(ID_VIEW_HEXDUMP, OnUpdateLogCommand)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrintDirect)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
ON_COMMAND(ID_EDIT_FIND, OnEditFind)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCopy)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
ON_REGISTERED_MESSAGE(findMessage, OnFindReplace)
END_MESSAGE_MAP()

CSorvikView::CSorvikView()
{
    CString format;
    format.LoadString(IDS_CLIPBOARD_FORMAT);
    m_nClipboardFormat = RegisterClipboardFormat(format);
    // The heading strings must have consecutive ids in column order, starting at IDS_SOURCE_NAME.
    for (int column = 0; column < EVENT_COLUMN_COUNT; ++column)
        m_strHeadings[column].LoadString(IDS_SOURCE_NAME + static_cast<UINT>(column));
}

// Destroying the list calls OnDeleteItem for its rows, so it is done here while the view is still
// whole.
CSorvikView::~CSorvikView()
{
    if (m_pFindDialog != nullptr)
        m_pFindDialog->DestroyWindow();
    // The rows' records go with the list.
    m_List.DestroyWindow();
    EmptyEventClipboard();
}

CSorvikDoc* CSorvikView::GetDocument() const
{
    // The unchecked cast relies on the document templates pairing this view with CSorvikDoc.
    return static_cast<CSorvikDoc*>(CView::GetDocument());
}

void CSorvikView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // The list, its images and its columns are made once; a later call only refills the rows.
    if (!m_List.IsWindow()) {
        CRect client;
        GetClientRect(&client);
        m_List.Create(client, this, 100, this);
        m_SmallImages.Create(16, 16);
        m_LargeImages.Create(32, 32);
        // The order fixes the image indexes that OnGetItemImage has to return: error 0, warning 1,
        // information 2.
        for (const char* const* picture : {kPictureEventError, kPictureEventWarning, kPictureEventInformation}) {
            m_SmallImages.Add(picture);
            m_LargeImages.Add(picture);
        }
        m_List.SetImageList(&m_SmallImages, LVSIL_SMALL);
        m_List.SetImageList(&m_LargeImages, LVSIL_NORMAL);
        // A view that has no width yet gets columns of 100 pixels, since an equal share of nothing
        // would hide them.
        const int width = client.Width() > 0 ? client.Width() / EVENT_COLUMN_COUNT : 100;
        for (int column = 0; column < EVENT_COLUMN_COUNT; ++column) {
            if (m_List.InsertColumn(column, m_strHeadings[column], LVCFMT_LEFT, width) < 0)
                break;
        }
        m_List.ShowWindow(SW_SHOW);
        m_DropTarget.Register(this);
    }
    // Removing the old rows also frees their records through OnDeleteItem. The counter goes back
    // to 0 with them, because AddEventRow uses it as the position of the next row.
    m_List.DeleteAllItems();
    m_nRowCounter = 0;
    if (GetDocument() != nullptr) {
        m_List.SetItemCount(GetDocument()->GetEventCount());
        GetDocument()->ForEachEvent(AddEventRowTo, this);
    }
}

void CSorvikView::OnSize(UINT /*type*/, int cx, int cy)
{
    // A size message can arrive before OnInitialUpdate has made the list.
    if (m_List.IsWindow())
        m_List.MoveWindow(CRect(0, 0, cx, cy));
}

void CSorvikView::AddEventRowTo(CEvtStruct* event, void* view)
{
    // The view comes back through an untyped pointer, so whoever passes this callback must pass a
    // CSorvikView with it.
    static_cast<CSorvikView*>(view)->AddEventRow(event);
}

void CSorvikView::AddEventRow(CEvtStruct* event)
{
    if (!m_List.IsWindow() || event == nullptr)
        return;
    // The list row owns this record from its insertion on, and OnDeleteItem frees it.
    auto* item = new EventListItem;
    item->event = event;
    m_List.InsertItem(m_nRowCounter++, reinterpret_cast<LPARAM>(item));
}

void CSorvikView::OnUpdate(CView* /*sender*/, LPARAM hint, CObject* hintObject)
{
    // A general refresh, which brings no hint object, leaves the rows as they are.
    if (hint != CDoc::HINT_EVENT_READ || hintObject == nullptr || GetDocument() == nullptr)
        return;
    // The cast relies on senders of HINT_EVENT_READ passing a CEvtReadNotice.
    auto* notice = static_cast<CEvtReadNotice*>(hintObject);
    GetDocument()->NotifyNewEvent(notice->m_strSourceKey, notice->m_Position, AddEventRowTo, this);
    if (notice->m_bStep && notice->m_pProgress != nullptr)
        notice->m_pProgress->StepIt();
}

EventListItem* CSorvikView::RowItem(int row) const
{
    return reinterpret_cast<EventListItem*>(m_List.GetItemData(row));
}

LPCTSTR CSorvikView::OnGetItemText(int /*row*/, int column, LPARAM data, char* buffer, int size)
{
    const auto* item = reinterpret_cast<const EventListItem*>(data);
    // EventColumnText is not told the buffer's size, so a buffer below EVENT_TEXT_BUFFER gets an
    // empty text instead.
    if (item == nullptr || item->event == nullptr || size < EVENT_TEXT_BUFFER)
        return "";
    return EventColumnText(*item->event, column, buffer);
}

int CSorvikView::OnGetItemImage(LPARAM data)
{
    const auto* item = reinterpret_cast<const EventListItem*>(data);
    return item != nullptr && item->event != nullptr ? EventTypeImage(item->event->GetEventType()) : -1;
}

void CSorvikView::OnDeleteItem(LPARAM data)
{
    // Pairs with the new in AddEventRow. Deleting a record anywhere else would free it twice.
    delete reinterpret_cast<EventListItem*>(data);
}

void CSorvikView::OnColumnClick(int column)
{
    if (column < 0 || column >= EVENT_COLUMN_COUNT)
        return;
    int& direction = m_nSortDirection[column];
    // A direction of 1 turns to -1 and anything else to 1, so repeated clicks alternate. Each
    // column remembers its own.
    direction = direction == 1 ? -1 : 1;
    SortContext context{column, direction};
    CWaitCursor wait;
    // CompareRows looks at nothing but sortKey, so the keys must be set for this column before the
    // sort starts.
    SetSortKeys(column);
    m_List.SortItems(CompareRows, reinterpret_cast<LPARAM>(&context));
}

void CSorvikView::SetSortKeys(int column)
{
    const int count = m_List.GetItemCount();
    if (IsNumericEventColumn(column)) {
        for (int row = 0; row < count; ++row) {
            EventListItem* item = RowItem(row);
            item->sortKey = EventColumnNumber(*item->event, column);
        }
        return;
    }
    // Texts: each row gets the rank of its text among the distinct texts, in CompareEventColumn's order.
    EventTextRanks ranks;
    // Ranks are known only after the last text is in, so sortKey first holds the index that Add
    // returns, and the second pass replaces it with the rank. For the texts b, a, b, indexes 0, 1,
    // 0 and ranks {1, 0} give the keys 1, 0, 1.
    for (int row = 0; row < count; ++row)
        RowItem(row)->sortKey = ranks.Add(*RowItem(row)->event, column);
    std::vector<ULONGLONG> rankOf = ranks.Ranks();
    for (int row = 0; row < count; ++row) {
        EventListItem* item = RowItem(row);
        item->sortKey = rankOf[static_cast<std::size_t>(item->sortKey)];
    }
}

void CSorvikView::OnRightClick(CPoint screen)
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (frame == nullptr)
        return;
    // Moves the menu a little away from the pointer.
    screen.Offset(10, 10);
    frame->TrackPopupMenu(IDR_LIST_POPUP, 0, screen);
}

BOOL CSorvikView::TranslateEvent(EventListItem* row, CString& text)
{
    // Emptied first, so that a row without an event leaves no earlier text behind.
    text.Empty();
    if (row == nullptr || row->kind != EventListItem::KIND_EVENT || row->event == nullptr)
        return FALSE;
    text = TranslateEventText(*row->event, m_Translator);
    return TRUE;
}

BOOL CSorvikView::HexDumpEvent(EventListItem* row, CString& text)
{
    text.Empty();
    if (row == nullptr || row->kind != EventListItem::KIND_EVENT || row->event == nullptr)
        return FALSE;
    text = HexDumpEventText(*row->event);
    return TRUE;
}

BOOL CSorvikView::TranslateSelection(CString& text, BOOL allWhenNone)
{
    text.Empty();
    const bool all = m_List.GetSelectedCount() == 0;
    if (all && !allWhenNone)
        return FALSE;
    BOOL result = FALSE;
    // The search begins after the given row, so -1 starts it at row 0; a negative result ends it.
    for (int row = m_List.GetNextItem(-1, all ? LVNI_ALL : LVNI_SELECTED); row >= 0;
         row = m_List.GetNextItem(row, all ? LVNI_ALL : LVNI_SELECTED)) {
        CString piece;
        result = TranslateEvent(RowItem(row), piece);
        if (piece.IsEmpty())
            continue;
        // The line break goes between pieces only: A, an empty piece and B give A, one break, B.
        if (!text.IsEmpty())
            text += "\r\n";
        text += piece;
    }
    return result;
}

void CSorvikView::OnUpdateLogCommand(CCmdUI* ui)
{
    // InitInstance makes the same test before it sends the command for the Application log.
    ui->Enable(!IsWindows9x());
}

void CSorvikView::OnLogApplication()
{
    OpenLocalLog("Application");
}

void CSorvikView::OnLogSystem()
{
    OpenLocalLog("System");
}

void CSorvikView::OnLogSecurity()
{
    OpenLocalLog("Security");
}

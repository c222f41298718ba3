// CSorvikView: the window of an event-log document, a list with one row per event in nine sortable
// columns. From it the user opens the local logs, finds text, copies, cuts, pastes and drags events
// between windows, and gets the translation and hex dump of events.
#pragma once

#include "apps/gui/EventColumns.h"
#include "apps/gui/PrintFormatter.h"
#include "port/translation/Trans.h"
#include "port/ui/Dialogs.h"
#include "port/ui/ListCtrl.h"
#include "port/ui/Print.h"
#include "port/ui/View.h"

#include <memory>
#include <vector>

class CSorvikDoc;

// Releases the copies of the events last copied or dragged (done whenever an event list view goes).
void EmptyEventClipboard();

// The item data of a row: the event it shows (the document's, not the row's).
struct EventListItem {
    static constexpr int KIND_EVENT = 1;
    int kind = KIND_EVENT;
    CEvtStruct* event = nullptr;
    ULONGLONG sortKey = 0;  // the row's place by the column being sorted, set just before a sort
};

class CSorvikView : public CView, public CListCtrlOwner, public CFormattedPrintJob {
    DECLARE_DYNCREATE(CSorvikView)
public:
    CSorvikView();
    ~CSorvikView() override;

    CSorvikDoc* GetDocument() const;
    CListCtrl& GetListCtrl() { return m_List; }

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    void OnSize(UINT type, int cx, int cy) override;

    // The translation of one row; FALSE when the row holds no event.
    BOOL TranslateEvent(EventListItem* row, CString& text);
    // The translations of the selected rows, or of every row when none is selected and allWhenNone,
    // in list order; FALSE when there was nothing to translate.
    BOOL TranslateSelection(CString& text, BOOL allWhenNone);
    // The hex dump of one row; FALSE when the row holds no event.
    BOOL HexDumpEvent(EventListItem* row, CString& text);
    // Analyses every event, or the selected ones, in a new report window.
    void OnAnalyze();

    DROPEFFECT OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(COleDataObject* data, DWORD keyState, CPoint point) override;
    BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point) override;

    // The list's questions and notices.
    LPCTSTR OnGetItemText(int row, int column, LPARAM data, char* buffer, int size) override;
    int OnGetItemImage(LPARAM data) override;
    void OnColumnClick(int column) override;
    void OnDeleteItem(LPARAM data) override;
    void OnBeginDrag(int row) override;
    void OnRightClick(CPoint screen) override;
    void OnItemActivate() override;

    BOOL OnPreparePrinting(CPrintInfo* info) override;

    // The sort direction of a column: 0 not sorted yet, 1 ascending, -1 descending.
    int GetSortDirection(int column) const { return m_nSortDirection[column]; }

protected:
    void OnLogApplication();
    void OnLogSystem();
    void OnLogSecurity();
    void OnFileConnect();
    void OnUpdateLogCommand(CCmdUI* ui);
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnEditSelectAll();
    void OnEditFind();
    void OnViewTranslate();
    void OnViewHexDump();
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    void OnUpdateEditCopy(CCmdUI* ui);
    void OnUpdateEditPaste(CCmdUI* ui);
    LRESULT OnFindReplace(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    friend class CEventDataSource;

    void AddEventRow(CEvtStruct* event);
    static void AddEventRowTo(CEvtStruct* event, void* view);
    void OpenLocalLog(LPCTSTR logName);
    // Fills the event clipboard list with copies of the chosen rows' events; FALSE without rows.
    BOOL FillEventClipboard(BOOL allWhenNone);
    // A data source of the rows for the clipboard or a drag.
    COleDataSource* PrepareDataSource(BOOL allWhenNone, BOOL withText);
    // Reads the events of the private format into a new source of the document.
    BOOL PasteEvents(COleDataObject& data);
    void DeleteSelectedRows();
    EventListItem* RowItem(int row) const;
    // Gives every row its key by a column, so that a sort compares numbers held in the rows.
    void SetSortKeys(int column);

    CListCtrl m_List;
    CImageList m_SmallImages;
    CImageList m_LargeImages;
    CString m_strHeadings[EVENT_COLUMN_COUNT];
    CString m_strLastFind;
    int m_nFoundRow = -1;
    CFindReplaceDialog* m_pFindDialog = nullptr;
    CTrans m_Translator;
    int m_nRowCounter = 0;
    UINT m_nClipboardFormat = 0;
    int m_nSortDirection[EVENT_COLUMN_COUNT] = {};
    COleDropTarget m_DropTarget;
};

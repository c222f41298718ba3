// CReportListView: the findings of the report tree's current item, one row each, in four sortable
// columns (Derivation, Product Type, Product Name, Brief Description). Rows come from the tree; the
// findings stay the document's.
#pragma once

#include "apps/gui/PrintFormatter.h"
#include "port/ui/ListCtrl.h"
#include "port/ui/View.h"

#include <vector>

class CAnaDoc;
class CFinding;

class CReportListView : public CView, public CListCtrlOwner, public CFormattedPrintJob {
    DECLARE_DYNCREATE(CReportListView)
public:
    static constexpr int COLUMN_COUNT = 4;

    CReportListView();
    ~CReportListView() override;

    CAnaDoc* GetDocument() const;
    CListCtrl& GetListCtrl() { return m_List; }

    void OnInitialUpdate() override;
    // Rows come from the tree: the document's hints change nothing here.
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    void OnSize(UINT type, int cx, int cy) override;

    // A row for the finding after the last.
    void AddFinding(CFinding* finding);
    // The rows of these findings in this order, in place of every row.
    void ShowFindings(const std::vector<CFinding*>& findings);
    CFinding* GetRowFinding(int row) const;
    // The list texts of the selected rows (or of every row when none is selected and allWhenNone),
    // joined by CR LF; empty without rows.
    CString GetRowsText(BOOL allWhenNone) const;

    // The sort state of a column: 0 unsorted, 1 ascending last, 2 descending last.
    int GetSortState(int column) const { return m_nSortState[column]; }

    LPCTSTR OnGetItemText(int row, int column, LPARAM data, char* buffer, int size) override;
    int OnGetItemImage(LPARAM data) override;
    void OnColumnClick(int column) override;
    void OnDeleteItem(LPARAM data) override;

    // The list texts of the selected rows, or of every row when none is selected.
    BOOL OnPreparePrinting(CPrintInfo* info) override;

protected:
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    void OnEditCopy();
    void OnEditPaste();
    void OnUpdateEditCopy(CCmdUI* ui);
    void OnViewTranslate();
    void OnUpdateViewTranslate(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

private:
    void CreateList();

    CListCtrl m_List;
    CImageList m_SmallImages;
    CImageList m_LargeImages;
    int m_nSortState[COLUMN_COUNT] = {};
};

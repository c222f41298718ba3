// CReportTreeView: the findings grouped by product (EntityName) under the root, and by derivation under
// each product, every label counting the findings beneath. Selecting an item lists its findings in the
// report list.
#pragma once

#include "apps/gui/PrintFormatter.h"
#include "port/ui/ListCtrl.h"
#include "port/ui/TreeCtrl.h"
#include "port/ui/View.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CAnaDoc;
class CFinding;
class CReportListView;

class CReportTreeView : public CView, public CTreeCtrlOwner, public CFormattedPrintJob {
    DECLARE_DYNCREATE(CReportTreeView)
public:
    // Images of the tree's pictures: the root, a derivation and a product.
    static constexpr int IMAGE_ROOT = 0;
    static constexpr int IMAGE_DERIVATION = 2;
    static constexpr int IMAGE_PRODUCT = 5;

    CReportTreeView();
    ~CReportTreeView() override;

    CAnaDoc* GetDocument() const;
    CTreeCtrl& GetTreeCtrl() { return m_Tree; }
    void SetListView(CReportListView* list) { m_pListView = list; }

    BOOL Create(CWnd* parent, CCreateContext* context) override;
    // Hint 10 adds its finding; other hints change nothing.
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    void OnSize(UINT type, int cx, int cy) override;

    HTREEITEM GetRootItem() const { return m_hRoot; }
    HTREEITEM GetCurrentItem() const { return m_hCurrent; }
    // The findings under an item, in the order they were added.
    const std::vector<CFinding*>* GetItemFindings(HTREEITEM item) const;
    // The tree text of every finding of the document, in its order, while an item is selected.
    CString GetTreeText() const;

    void OnTreeSelChanged(HTREEITEM item) override;
    // A drag of the tree text, as plain text to copy, move or link.
    void OnTreeBeginDrag(HTREEITEM item) override;

    // The tree text; printing is cancelled when no item is selected or the text is empty.
    BOOL OnPreparePrinting(CPrintInfo* info) override;

protected:
    void OnEditCopy();
    void OnEditPaste();
    void OnUpdateEditCopy(CCmdUI* ui);
    void OnUpdateEditPaste(CCmdUI* ui);
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    DECLARE_MESSAGE_MAP()

private:
    struct Group {
        CString name;
        std::vector<CFinding*> findings;
        // The items under this one by name: a report of many products finds each at once.
        std::unordered_map<std::string, HTREEITEM> children;
    };

    void AddFinding(CFinding* finding);
    // The child of parent named name, made (in sorted order) when there is none.
    HTREEITEM FindOrInsertChild(HTREEITEM parent, const CString& name, int image);
    Group* GroupOf(HTREEITEM item) const;
    void AddToGroup(HTREEITEM item, CFinding* finding);

    CTreeCtrl m_Tree;
    CImageList m_Images;
    HTREEITEM m_hRoot = nullptr;
    HTREEITEM m_hCurrent = nullptr;
    CReportListView* m_pListView = nullptr;
    std::vector<std::unique_ptr<Group>> m_Groups;
};

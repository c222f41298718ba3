// CTreeCtrl: a tree of labelled items with pictures and a number of the owner's on each item. Selection
// changes, double clicks and the start of a drag go to the owner, as the tree's notifications do at home.
#pragma once

#include "port/afx/CString.h"
#include "port/ui/Geometry.h"
#include "port/ui/Wnd.h"

#include <memory>

class CDialog;
class CImageList;
class QTreeWidget;

struct TreeItem;
using HTREEITEM = TreeItem*;

// Where InsertItem puts a new item among its siblings.
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000));
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF));
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE));
inline HTREEITEM const TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFD));

constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
constexpr int TVSIL_NORMAL = 0;

class CTreeCtrlOwner {
public:
    virtual ~CTreeCtrlOwner() = default;
    // The selected item changed (null: none is selected).
    virtual void OnTreeSelChanged(HTREEITEM /*item*/) {}
    virtual void OnTreeBeginDrag(HTREEITEM /*item*/) {}
    // A double click; the item under the pointer is the selected one by then. Afterwards the tree
    // opens or closes that item when it has children, as at home.
    virtual void OnTreeDblClk() {}
};

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    CTreeCtrl();
    ~CTreeCtrl() override;

    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id, CTreeCtrlOwner* owner);
    // Takes over the tree control of a dialog (DialogControlKind::tree); FALSE when it has none of that id.
    BOOL SubclassDlgItem(UINT id, CDialog* parent, CTreeCtrlOwner* owner);
    void MoveWindow(const CRect& rect);
    void SetImageList(CImageList* images, int kind);

    // A new item under parent (TVI_ROOT: a top item) after the sibling given, first, last or in the
    // siblings' case-insensitive order of labels (TVI_SORT); null when parent is no item of this tree.
    HTREEITEM InsertItem(
        LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    BOOL ItemHasChildren(HTREEITEM item) const;
    // The item after this one in the tree as open now (children of open items only); null after the last.
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
    // Scrolls the item to the top of the tree.
    BOOL SelectSetFirstVisible(HTREEITEM item);
    BOOL SelectItem(HTREEITEM item);
    BOOL Expand(HTREEITEM item);

    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    int GetItemImage(HTREEITEM item) const;
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);

    QTreeWidget* Tree() const;

protected:
    void OnDestroy() override;

private:
    void Attach(QTreeWidget* widget, CTreeCtrlOwner* owner);
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

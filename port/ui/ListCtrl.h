// CListCtrl: the report-style list (a table view: it keeps nothing per row). It stores no text: each row is its item
// data and image, and the owner supplies every visible cell when it is drawn. Rows appended while a log is read are
// announced to the view in batches, so that a million rows cost one layout. Sorting is stable and the selection follows
// the rows.
#pragma once

#include "port/afx/CString.h"
#include "port/ui/CmdTarget.h"
#include "port/ui/Wnd.h"

#include <memory>
#include <vector>

class QAbstractItemView;
class QHeaderView;

// What the list asks of and tells its owner (at home, the notifications of the list).
class CListCtrlOwner {
public:
    virtual ~CListCtrlOwner() = default;
    // The text of a cell, written into buffer (size bytes, terminated), or a text of the owner's.
    virtual LPCTSTR OnGetItemText(int row, int column, LPARAM data, char* buffer, int size) = 0;
    // The image of a row (an index into the small image list), or -1 for none; asked when it is drawn,
    // so that a row holds nothing but its item data.
    virtual int OnGetItemImage(LPARAM /*data*/) { return -1; }
    virtual void OnColumnClick(int /*column*/) {}
    // A row is going: its item data is released here.
    virtual void OnDeleteItem(LPARAM /*data*/) {}
    virtual void OnBeginDrag(int /*row*/) {}
    // Double click or Enter.
    virtual void OnItemActivate() {}
    virtual void OnRightClick(CPoint /*screen*/) {}
};

constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr int LVNI_ALL = 0x0000;
constexpr int LVNI_SELECTED = 0x0002;
constexpr int LVCFMT_LEFT = 0x0000;
constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;

using PFNLVCOMPARE = int (*)(LPARAM first, LPARAM second, LPARAM sortData);

// Pictures of the list's rows, made from XPM text.
class CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    BOOL Create(int cx, int cy);
    int Add(const char* const* xpm);
    int GetImageCount() const;

    struct Images;
    std::unique_ptr<Images> m_images;
};

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    CListCtrl();
    ~CListCtrl() override;

    BOOL Create(const CRect& rect, CWnd* parent, UINT id, CListCtrlOwner* owner);
    void MoveWindow(const CRect& rect);
    void SetImageList(CImageList* images, int kind);

    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1);
    int GetColumnCount() const;
    CString GetColumnHeading(int column) const;

    // Inserts a row (at the end when row is past it); its index.
    int InsertItem(int row, LPARAM data);
    // Makes room for that many rows, as a list about to be filled does.
    void SetItemCount(int count);
    BOOL DeleteItem(int row);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    LPARAM GetItemData(int row) const;
    // The text the owner gives for a cell.
    CString GetItemText(int row, int column);

    // The next row after start (-1: from the first) with the state asked for (LVNI_SELECTED) or any.
    int GetNextItem(int start, int flags) const;
    UINT GetSelectedCount() const;
    BOOL SetItemState(int row, UINT state, UINT mask);
    UINT GetItemState(int row, UINT mask) const;
    BOOL RedrawItems(int first, int last);
    BOOL EnsureVisible(int row, BOOL partialOK);

    // Stable sort of the rows by compare(item data, item data, sortData).
    BOOL SortItems(PFNLVCOMPARE compare, LPARAM sortData);

    QAbstractItemView* View() const;
    QHeaderView* Header() const;
    // Announces rows appended since the last announcement.
    void FlushPendingRows();

protected:
    // Releases every row through the owner.
    void OnDestroy() override;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

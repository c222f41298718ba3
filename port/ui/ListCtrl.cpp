/*
 * Shows a table whose content belongs to an owner: the list keeps one LPARAM per row and asks the
 * owner for texts and picture numbers when the view needs them. Rows live in the model's vector,
 * and a separate count says how many of them the view has been told about. Appended rows are
 * announced together from the event loop, so methods that need a model index flush first. Deleting
 * takes rows out of the list and then hands their data to the owner, if there is one. The
 * selection is read from Qt on demand and cached until something marks it stale.
 */
#include "port/ui/ListCtrl.h"

#include "port/ui/ImageListParts.h"
#include "port/ui/QtText.h"

#include <QAbstractTableModel>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <numeric>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

CImageList::CImageList() : m_images(std::make_unique<Images>()) {}
CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy)
{
    m_images->cx = cx;
    m_images->cy = cy;
    // Pictures already added were scaled to the former size, so they are dropped and numbering
    // starts again at 0.
    m_images->icons.clear();
    return TRUE;
}

// Returns the index of the new picture, or -1 when the XPM cannot be read. A picture of another
// size is stretched to the list's size without keeping its proportions.
int CImageList::Add(const char* const* xpm)
{
    QPixmap picture(xpm);
    if (picture.isNull())
        return -1;
    if (picture.width() != m_images->cx || picture.height() != m_images->cy)
        picture = picture.scaled(m_images->cx, m_images->cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_images->icons.emplace_back(picture);
    return static_cast<int>(m_images->icons.size()) - 1;
}

int CImageList::GetImageCount() const
{
    return static_cast<int>(m_images->icons.size());
}

namespace {

// Texts are made into one buffer of the list's, as the owner writes them.
constexpr int kCellBuffer = 264;

// The table model over the rows. Qt's protected begin and end calls are made public so that
// CListCtrl can change the rows directly; each change of rows or headings has to stand between a
// matching pair.
class ListModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::beginInsertColumns;
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::endInsertColumns;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endRemoveRows;
    using QAbstractTableModel::endResetModel;

    CListCtrlOwner* owner = nullptr;
    CImageList* images = nullptr;
    std::vector<LPARAM> rows;
    // How many rows from the start of the vector the view knows. It is never more than rows.size()
    // outside a begin and end pair; the difference is the appended rows still waiting for Flush.
    int announced = 0;
    bool flushQueued = false;
    QStringList headings;

    // A valid parent has no children, which keeps the table flat.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : announced; }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(headings.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Rows past the announced count do not exist for Qt yet, even when their data is already
        // in the vector.
        if (!index.isValid() || index.row() >= announced)
            return {};
        const LPARAM data = rows[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole) {
            if (owner == nullptr)
                return {};
            char buffer[kCellBuffer];
            // An owner that writes nothing and returns the buffer gives an empty text. The text is
            // converted before the buffer goes out of scope.
            buffer[0] = '\0';
            LPCTSTR text = owner->OnGetItemText(index.row(), index.column(), data, buffer, kCellBuffer);
            return ToQString(text);
        }
        if (role == Qt::DecorationRole && index.column() == 0 && images != nullptr && owner != nullptr) {
            const int image = owner->OnGetItemImage(data);
            // An image number outside the list, such as -1, simply shows no picture.
            if (image >= 0 && image < images->GetImageCount())
                return images->m_images->icons[static_cast<std::size_t>(image)];
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headings.size())
            return headings[section];
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction | Qt::MoveAction; }

    // Announces the waiting rows as one insertion: with 100 known and 250 stored, rows 100 to 249
    // are inserted. Calling it with nothing waiting does nothing, so a timer that fires after a
    // direct flush is harmless.
    void Flush()
    {
        flushQueued = false;
        int total = static_cast<int>(rows.size());
        if (total <= announced)
            return;
        beginInsertRows(QModelIndex(), announced, total - 1);
        announced = total;
        endInsertRows();
    }
    // Starts at most one zero-length timer at a time, so a thousand appends in a loop cost the
    // view one insertion. With the model as the timer's context, the call is dropped if the model
    // is destroyed first.
    void QueueFlush()
    {
        if (flushQueued)
            return;
        flushQueued = true;
        QTimer::singleShot(0, this, [this] { Flush(); });
    }
    // Sorts row numbers rather than the data, because the old place of each row is needed to move
    // the selection and focus along with it. The sort is stable, so rows that compare equal keep
    // their order.
    void Sort(PFNLVCOMPARE compare, LPARAM sortData)
    {
        // All rows must be announced first, since a layout change may not alter the row count.
        Flush();
        const std::size_t n = rows.size();
        std::vector<int> order(n);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return compare(rows[static_cast<std::size_t>(a)], rows[static_cast<std::size_t>(b)], sortData) < 0;
        });
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<LPARAM> sorted(n);
        std::vector<int> newRow(n);
        for (std::size_t i = 0; i < n; ++i) {
            sorted[i] = rows[static_cast<std::size_t>(order[i])];
            // The inverse of order: data 30, 10, 20 gives order 1, 2, 0 and newRow 2, 0, 1, so old
            // row 0 is now row 2.
            newRow[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
        }
        rows.swap(sorted);
        // Read only after layoutAboutToBeChanged, because views and selection models may create
        // persistent indexes in answer to that signal.
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& index : before)
            after.append(this->index(newRow[static_cast<std::size_t>(index.row())], index.column()));
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
};

// The table widget, which passes activation, right clicks and drags to the owner instead of
// handling them in Qt's way.
class ListTree final : public QTableView {
public:
    CListCtrlOwner* owner = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Return and the keypad's Enter both activate, and the key stops here instead of reaching
        // the base class.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && owner != nullptr) {
            owner->OnItemActivate();
            return;
        }
        QTableView::keyPressEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (owner != nullptr)
            owner->OnRightClick(CPoint(event->globalPos().x(), event->globalPos().y()));
    }
    void startDrag(Qt::DropActions) override
    {
        // Replaces Qt's own drag entirely; the owner gets the current row, which is -1 when there
        // is none.
        if (owner != nullptr)
            owner->OnBeginDrag(currentIndex().row());
    }
};

}  // namespace

struct CListCtrl::Parts {
    ListTree* tree = nullptr;
    // Not a child of the tree: the rows outlive the widget until the owner has released them.
    std::unique_ptr<ListModel> ownModel;
    ListModel* model = nullptr;
    CListCtrlOwner* owner = nullptr;
    mutable std::vector<int> selected;  // selected rows in row order, made on demand
    // While false, the vector above is out of date and GetNextItem has to rebuild it.
    mutable bool selectedKnown = false;
};

CListCtrl::CListCtrl() : m_parts(std::make_unique<Parts>()) {}

// The parts, and the model with them, are destroyed before the base class part runs, so a widget
// that still exists has to let go of the model here. The owner is detached first so that nothing
// on the way calls it.
CListCtrl::~CListCtrl()
{
    if (m_parts->model != nullptr)
        m_parts->model->owner = nullptr;
    if (GetWidget() != nullptr) {
        m_parts->tree->owner = nullptr;
        m_parts->tree->setModel(nullptr);
    }
}

// Releases the rows while the owner can still be told of each one. Clearing the tree pointer makes
// later calls that need the widget fail quietly, while the empty model stays usable.
void CListCtrl::OnDestroy()
{
    DeleteAllItems();
    m_parts->tree = nullptr;
}

BOOL CListCtrl::Create(const CRect& rect, CWnd* parent, UINT /*id*/, CListCtrlOwner* owner)
{
    if (parent == nullptr || parent->GetWidget() == nullptr)
        return FALSE;
    m_pParentWnd = parent;
    auto* tree = new ListTree;
    tree->setParent(parent->GetWidget());
    m_parts->ownModel = std::make_unique<ListModel>();
    ListModel* model = m_parts->ownModel.get();
    model->owner = owner;
    tree->owner = owner;
    tree->setModel(model);
    // A table keeps nothing per row (a tree view keeps an item for each), which a million rows notice.
    tree->verticalHeader()->hide();
    // One fixed height for all rows, so the view need not measure their contents.
    tree->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tree->verticalHeader()->setDefaultSectionSize(tree->fontMetrics().height() + 4);
    tree->setShowGrid(false);
    tree->setWordWrap(false);
    tree->setCornerButtonEnabled(false);
    tree->horizontalHeader()->setHighlightSections(false);
    tree->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setDragEnabled(true);
    tree->setDragDropMode(QAbstractItemView::DragOnly);
    tree->setSortingEnabled(false);
    tree->horizontalHeader()->setSectionsClickable(true);
    tree->horizontalHeader()->setStretchLastSection(false);
    tree->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    m_parts->tree = tree;
    m_parts->model = model;
    m_parts->owner = owner;
    Parts* parts = m_parts.get();
    QObject::connect(tree->horizontalHeader(), &QHeaderView::sectionClicked, tree, [parts](int column) {
        // The destructor clears the model's owner, so that pointer is tested as well before the
        // call.
        if (parts->owner != nullptr && parts->model->owner != nullptr)
            parts->owner->OnColumnClick(column);
    });
    QObject::connect(tree, &QAbstractItemView::doubleClicked, tree, [parts](const QModelIndex&) {
        if (parts->model->owner != nullptr)
            parts->owner->OnItemActivate();
    });
    // The cached selection holds row numbers, so it goes stale when the selection changes and also
    // when sorting or removal moves rows.
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, tree, [parts] {
        parts->selectedKnown = false;
    });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, tree, [parts] { parts->selectedKnown = false; });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, tree, [parts] { parts->selectedKnown = false; });
    SetWidget(tree);
    return TRUE;
}

QAbstractItemView* CListCtrl::View() const
{
    return m_parts->tree;
}

QHeaderView* CListCtrl::Header() const
{
    return m_parts->tree != nullptr ? m_parts->tree->horizontalHeader() : nullptr;
}

void CListCtrl::FlushPendingRows()
{
    if (m_parts->model != nullptr)
        m_parts->model->Flush();
}

void CListCtrl::MoveWindow(const CRect& rect)
{
    if (GetWidget() != nullptr)
        GetWidget()->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

void CListCtrl::SetImageList(CImageList* images, int kind)
{
    // Keeps the pointer, not a copy, so the image list has to live as long as it is used here.
    // Other kinds, and calls before Create, are ignored.
    if (m_parts->model != nullptr && kind == LVSIL_SMALL)
        m_parts->model->images = images;
}

// Returns the index actually used, or -1 without a list or for a negative column. A column past
// the end is appended: with 3 headings, asking for 7 gives 3. A negative width leaves Qt's default
// width.
int CListCtrl::InsertColumn(int column, LPCTSTR heading, int /*format*/, int width)
{
    ListModel* model = m_parts->model;
    if (model == nullptr || m_parts->tree == nullptr || column < 0)
        return -1;
    column = std::min(column, static_cast<int>(model->headings.size()));
    model->beginInsertColumns(QModelIndex(), column, column);
    model->headings.insert(column, ToQString(heading));
    model->endInsertColumns();
    if (width >= 0)
        m_parts->tree->horizontalHeader()->resizeSection(column, width);
    return column;
}

int CListCtrl::GetColumnCount() const
{
    return m_parts->model != nullptr ? static_cast<int>(m_parts->model->headings.size()) : 0;
}

CString CListCtrl::GetColumnHeading(int column) const
{
    if (m_parts->model == nullptr || column < 0 || column >= m_parts->model->headings.size())
        return CString();
    return FromQString(m_parts->model->headings[column]);
}

// Appending and inserting take different ways. A row at or past the end is stored at once and
// announced later, which keeps filling a long list fast; a row further up must be announced
// immediately, as it shifts those below. The return value is the real position, so row 50 in a
// list of 10 gives 10.
int CListCtrl::InsertItem(int row, LPARAM data)
{
    ListModel* model = m_parts->model;
    if (model == nullptr)
        return -1;
    const int count = static_cast<int>(model->rows.size());
    if (row < 0)
        row = 0;
    if (row >= count) {
        model->rows.push_back(data);
        model->QueueFlush();
        return count;
    }
    // Waiting rows are announced first; otherwise the insertion below would also raise the count
    // by rows that the view was never told of.
    model->Flush();
    model->beginInsertRows(QModelIndex(), row, row);
    model->rows.insert(model->rows.begin() + row, data);
    model->announced = static_cast<int>(model->rows.size());
    model->endInsertRows();
    return row;
}

BOOL CListCtrl::DeleteItem(int row)
{
    ListModel* model = m_parts->model;
    if (model == nullptr || row < 0 || row >= static_cast<int>(model->rows.size()))
        return FALSE;
    // The row may still be waiting, and Qt can only remove a row it knows.
    model->Flush();
    model->beginRemoveRows(QModelIndex(), row, row);
    LPARAM data = model->rows[static_cast<std::size_t>(row)];
    model->rows.erase(model->rows.begin() + row);
    model->announced = static_cast<int>(model->rows.size());
    model->endRemoveRows();
    // Called last, when the row is gone and the model consistent again, with the data saved before
    // the erase.
    if (model->owner != nullptr)
        model->owner->OnDeleteItem(data);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    ListModel* model = m_parts->model;
    if (model == nullptr)
        return FALSE;
    model->beginResetModel();
    std::vector<LPARAM> rows;
    // The rows are moved out before the owner is called, so an owner that looks at the list from
    // OnDeleteItem finds it empty.
    rows.swap(model->rows);
    model->announced = 0;
    model->endResetModel();
    // A reset clears Qt's selection without sending selectionChanged, so the cache has to be
    // marked stale by hand.
    m_parts->selectedKnown = false;
    if (model->owner != nullptr) {
        for (LPARAM data : rows)
            model->owner->OnDeleteItem(data);
    }
    return TRUE;
}

// Only reserves memory for the expected rows; the number of items does not change.
void CListCtrl::SetItemCount(int count)
{
    if (m_parts->model != nullptr && count > 0)
        m_parts->model->rows.reserve(static_cast<std::size_t>(count));
}

int CListCtrl::GetItemCount() const
{
    // Counts stored rows, including those the view has not been told of yet.
    return m_parts->model != nullptr ? static_cast<int>(m_parts->model->rows.size()) : 0;
}

LPARAM CListCtrl::GetItemData(int row) const
{
    ListModel* model = m_parts->model;
    if (model == nullptr || row < 0 || row >= static_cast<int>(model->rows.size()))
        return 0;
    return model->rows[static_cast<std::size_t>(row)];
}

CString CListCtrl::GetItemText(int row, int column)
{
    ListModel* model = m_parts->model;
    if (model == nullptr || model->owner == nullptr || row < 0 || row >= static_cast<int>(model->rows.size()))
        return CString();
    char buffer[kCellBuffer];
    buffer[0] = '\0';
    return CString(
        model->owner->OnGetItemText(row, column, model->rows[static_cast<std::size_t>(row)], buffer, kCellBuffer));
}

// Returns the next row after start, or -1 at the end; passing -1 starts from the top. Without
// LVNI_SELECTED that is simply the following row. With it, the selected rows are collected and
// sorted once and then searched, so walking a large selection does not query Qt at each step.
int CListCtrl::GetNextItem(int start, int flags) const
{
    const int count = GetItemCount();
    if ((flags & LVNI_SELECTED) == 0)
        return start + 1 < count ? start + 1 : -1;
    if (m_parts->tree == nullptr)
        return -1;
    if (!m_parts->selectedKnown) {
        m_parts->model->Flush();
        m_parts->selected.clear();
        for (const QModelIndex& index : m_parts->tree->selectionModel()->selectedRows())
            m_parts->selected.push_back(index.row());
        std::sort(m_parts->selected.begin(), m_parts->selected.end());
        m_parts->selectedKnown = true;
    }
    // Finds the first selected row greater than start: with 2, 5 and 9 selected, -1 gives 2, 5
    // gives 9, and 9 gives -1.
    auto it = std::upper_bound(m_parts->selected.begin(), m_parts->selected.end(), start);
    return it != m_parts->selected.end() ? *it : -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    // Called only to bring the cached selection up to date; its result is not needed.
    GetNextItem(-1, LVNI_SELECTED);
    return static_cast<UINT>(m_parts->selected.size());
}

// Changes only the states named in mask. Row -1 stands for the whole list and affects selection
// only, not focus.
BOOL CListCtrl::SetItemState(int row, UINT state, UINT mask)
{
    ListModel* model = m_parts->model;
    if (model == nullptr || m_parts->tree == nullptr)
        return FALSE;
    model->Flush();
    QItemSelectionModel* selection = m_parts->tree->selectionModel();
    if (row == -1) {
        // Every row at once, as at home.
        if ((mask & LVIS_SELECTED) != 0) {
            if ((state & LVIS_SELECTED) != 0)
                m_parts->tree->selectAll();
            else
                selection->clearSelection();
        }
        return TRUE;
    }
    if (row < 0 || row >= model->announced)
        return FALSE;
    QModelIndex index = model->index(row, 0);
    if ((mask & LVIS_SELECTED) != 0) {
        selection->select(index,
                          ((state & LVIS_SELECTED) != 0 ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                              QItemSelectionModel::Rows);
    }
    // NoUpdate moves the focus without touching the selection. A focus bit in mask but not in
    // state does nothing: focus is given, never taken away.
    if ((mask & LVIS_FOCUSED) != 0 && (state & LVIS_FOCUSED) != 0)
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    return TRUE;
}

UINT CListCtrl::GetItemState(int row, UINT mask) const
{
    ListModel* model = m_parts->model;
    if (model == nullptr || m_parts->tree == nullptr || row < 0 || row >= static_cast<int>(model->rows.size()))
        return 0;
    // The row was checked against the stored rows, so it may still need announcing before Qt can
    // be asked about it.
    model->Flush();
    UINT state = 0;
    QItemSelectionModel* selection = m_parts->tree->selectionModel();
    if ((mask & LVIS_SELECTED) != 0 && selection->isRowSelected(row, QModelIndex()))
        state |= LVIS_SELECTED;
    if ((mask & LVIS_FOCUSED) != 0 && selection->currentIndex().row() == row)
        state |= LVIS_FOCUSED;
    return state;
}

BOOL CListCtrl::RedrawItems(int first, int last)
{
    if (m_parts->tree == nullptr || first > last)
        return FALSE;
    // Repaints the whole visible part whatever the range; the texts are asked from the owner again
    // as they are drawn.
    m_parts->tree->viewport()->update();
    return TRUE;
}

BOOL CListCtrl::EnsureVisible(int row, BOOL /*partialOK*/)
{
    if (m_parts->model == nullptr || m_parts->tree == nullptr || row < 0 || row >= GetItemCount())
        return FALSE;
    // A row just appended has no valid index until it is announced, and scrolling to it would do
    // nothing.
    m_parts->model->Flush();
    m_parts->tree->scrollTo(m_parts->model->index(row, 0));
    return TRUE;
}

// The comparison gets the data of two rows and sortData, and returns a negative number when the
// first belongs before the second.
BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, LPARAM sortData)
{
    if (m_parts->model == nullptr || compare == nullptr)
        return FALSE;
    m_parts->model->Sort(compare, sortData);
    return TRUE;
}

/*
 * Wraps a QTreeWidget behind a handle-based tree control: a handle is the address of a
 * QTreeWidgetItem, cast back and forth. Create builds the widget and SubclassDlgItem adopts one
 * that NewDialogTree made; both end in Attach, which ties Qt's signals to the owner. Before Attach
 * and after OnDestroy the tree pointer is null, and calls then fail quietly. Handles given by
 * callers are checked against the set of live items before they are used, so whatever adds or
 * removes items has to keep that set in step with the widget.
 */
#include "port/ui/TreeCtrl.h"

#include "port/ui/ControlParts.h"
#include "port/ui/Dialogs.h"
#include "port/ui/ImageListParts.h"
#include "port/ui/ListCtrl.h"
#include "port/ui/QtText.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <unordered_set>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

// Values kept on the item itself, from Qt::UserRole up so that they stay clear of the roles Qt
// uses for text and icons.
constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;

QTreeWidgetItem* ItemOf(HTREEITEM item)
{
    return reinterpret_cast<QTreeWidgetItem*>(item);
}

HTREEITEM HandleOf(QTreeWidgetItem* item)
{
    return reinterpret_cast<HTREEITEM>(item);
}

// Shared by both ways of making a tree; Attach and SubclassDlgItem rely on the widget being of
// this class.
class TreeWidget final : public QTreeWidget {
public:
    // Borrowed. Null silences the notifications, which matters because the widget can outlive its
    // CTreeCtrl.
    CTreeCtrlOwner* owner = nullptr;

    void ApplyStyle(DWORD style)
    {
        setHeaderHidden(true);
        setColumnCount(1);
        setRootIsDecorated((style & TVS_LINESATROOT) != 0);
        // Governs only what the user can open or close; Expand works from code whatever the style
        // says.
        setItemsExpandable((style & TVS_HASBUTTONS) != 0);
        setSelectionMode(QAbstractItemView::SingleSelection);
    }

protected:
    // Replaces Qt's own drag: the base method is not called, so carrying the item is up to the
    // owner.
    void startDrag(Qt::DropActions) override
    {
        if (owner != nullptr)
            owner->OnTreeBeginDrag(HandleOf(currentItem()));
    }
};

}  // namespace

// Makes the class that SubclassDlgItem looks for; a plain QTreeWidget would be turned down there.
// The owner stays null until Attach, and dragging is not switched on here as it is in Create.
QWidget* NewDialogTree(QWidget* dialog)
{
    auto* tree = new TreeWidget;
    tree->setParent(dialog);
    tree->ApplyStyle(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    return tree;
}

struct CTreeCtrl::Parts {
    TreeWidget* tree = nullptr;
    // Borrowed, and read again whenever an item gets its pictures, so the list has to live as long
    // as items are added or changed.
    CImageList* images = nullptr;
    // The items alive: a handle is looked into only when it is one of them. Items go only all at once.
    std::unordered_set<QTreeWidgetItem*> items;

    // The item's picture, and the other one while it is selected.
    void SetImages(QTreeWidgetItem* item, int image, int selectedImage) const
    {
        // The numbers are stored even without an image list, so GetItemImage can still report
        // them.
        item->setData(0, kImageRole, image);
        item->setData(0, kSelectedImageRole, selectedImage);
        if (images == nullptr)
            return;
        QIcon icon;
        const QSize size(images->m_images->cx, images->m_images->cy);
        icon.addPixmap(images->m_images->At(image).pixmap(size), QIcon::Normal);
        icon.addPixmap(images->m_images->At(selectedImage).pixmap(size), QIcon::Selected);
        item->setIcon(0, icon);
    }

    // Searches by address only, so null, a TVI_ marker or the handle of an item already cleared
    // can be asked about without being dereferenced.
    QTreeWidgetItem* Find(HTREEITEM item) const
    {
        if (tree == nullptr || items.count(ItemOf(item)) == 0)
            return nullptr;
        return ItemOf(item);
    }
};

CTreeCtrl::CTreeCtrl() : m_parts(std::make_unique<Parts>()) {}

// The Qt parent owns the widget, so it is not deleted here, only cut off from the owner.
CTreeCtrl::~CTreeCtrl()
{
    if (m_parts->tree != nullptr)
        m_parts->tree->owner = nullptr;
}

BOOL CTreeCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT /*id*/, CTreeCtrlOwner* owner)
{
    if (parent == nullptr || parent->GetWidget() == nullptr)
        return FALSE;
    m_pParentWnd = parent;
    auto* tree = new TreeWidget;
    tree->setParent(parent->GetWidget());
    tree->ApplyStyle(style);
    tree->setDragEnabled(true);
    // Items can be dragged out, but the tree takes no drops, so Qt never rearranges it behind the
    // set of items.
    tree->setDragDropMode(QAbstractItemView::DragOnly);
    tree->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    Attach(tree, owner);
    return TRUE;
}

BOOL CTreeCtrl::SubclassDlgItem(UINT id, CDialog* parent, CTreeCtrlOwner* owner)
{
    // The cast yields null for a missing widget as well as for one of another class, so one test
    // covers both.
    auto* tree = parent != nullptr ? dynamic_cast<TreeWidget*>(DialogItem(*parent, id)) : nullptr;
    if (tree == nullptr)
        return FALSE;
    m_pParentWnd = parent;
    Attach(tree, owner);
    return TRUE;
}

// Meant to run once for a widget: a second call would connect the signals again and the owner
// would hear of each change twice.
void CTreeCtrl::Attach(QTreeWidget* widget, CTreeCtrlOwner* owner)
{
    auto* tree = static_cast<TreeWidget*>(widget);
    tree->owner = owner;
    m_parts->tree = tree;
    // The lambdas hold the widget, not this object, and read owner when the signal comes, so
    // clearing owner is enough to stop them. With the tree as context, the connections end with
    // it.
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree, [tree](QTreeWidgetItem* now, QTreeWidgetItem*) {
        if (tree->owner != nullptr)
            tree->owner->OnTreeSelChanged(HandleOf(now));
    });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree, [tree](QTreeWidgetItem*, int) {
        if (tree->owner != nullptr)
            tree->owner->OnTreeDblClk();
    });
    SetWidget(tree);
}

// The owner goes first, so signals from a widget being torn down reach nobody. With the set empty,
// old handles are unknown from here on.
void CTreeCtrl::OnDestroy()
{
    if (m_parts->tree != nullptr)
        m_parts->tree->owner = nullptr;
    m_parts->tree = nullptr;
    m_parts->items.clear();
}

void CTreeCtrl::MoveWindow(const CRect& rect)
{
    if (m_parts->tree != nullptr)
        m_parts->tree->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

// Call it before inserting: icons are made in SetImages, and items already in the tree are not
// gone over again.
void CTreeCtrl::SetImageList(CImageList* images, int /*kind*/)
{
    m_parts->images = images;
}

// Works out an index among the siblings, then makes and registers the item and places it there.
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
{
    TreeWidget* tree = m_parts->tree;
    if (tree == nullptr)
        return nullptr;
    QTreeWidgetItem* under = nullptr;
    // A null parent counts as TVI_ROOT. For both, under stays null, which from here on means the
    // top level.
    if (parent != TVI_ROOT && parent != nullptr && (under = m_parts->Find(parent)) == nullptr)
        return nullptr;
    const int count = under != nullptr ? under->childCount() : tree->topLevelItemCount();
    const auto sibling = [&](int i) {
        return under != nullptr ? under->child(i) : tree->topLevelItem(i);
    };
    const QString label = ToQString(text);
    // The end is also the fallback when after is null or no sibling under this parent.
    int at = count;
    if (after == TVI_FIRST) {
        at = 0;
    } else if (after == TVI_SORT) {
        // Steps over labels that sort before or equal to the new one, so equal labels keep their
        // order of insertion: with "apple" and "Pear" there, "pear" lands at 2. It stops at the
        // first greater label, so the siblings must already be in order.
        at = 0;
        while (at < count && QString::compare(sibling(at)->text(0), label, Qt::CaseInsensitive) <= 0)
            ++at;
    } else if (after != TVI_LAST) {
        // Compares addresses only, so after is never dereferenced. With siblings A, B, C and after
        // = B, i is 1 and the item goes in at 2, before C.
        for (int i = 0; i < count; ++i)
            if (sibling(i) == ItemOf(after))
                at = i + 1;
    }
    auto* item = new QTreeWidgetItem(QStringList(label));
    // Registered and filled before it enters the tree, so a handler called during the insertion
    // would already find the handle valid. The insertion below hands ownership to the tree.
    m_parts->items.insert(item);
    m_parts->SetImages(item, image, selectedImage);
    if (under != nullptr) {
        under->insertChild(at, item);
    } else {
        tree->insertTopLevelItem(at, item);
    }
    return HandleOf(item);
}

BOOL CTreeCtrl::DeleteAllItems()
{
    if (m_parts->tree == nullptr)
        return FALSE;
    // Emptied before the widget deletes the items, so a handler that runs during clear() gets no
    // dangling item out of Find.
    m_parts->items.clear();
    m_parts->tree->clear();
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    return static_cast<UINT>(m_parts->items.size());
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    return m_parts->tree != nullptr ? HandleOf(m_parts->tree->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    QTreeWidgetItem* found = m_parts->Find(item);
    return found != nullptr ? HandleOf(found->child(0)) : nullptr;
}

// Qt returns null for an index past the end, so the last sibling needs no test of its own. Top
// items have no parent item, and their index comes from the tree.
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    QTreeWidgetItem* found = m_parts->Find(item);
    if (found == nullptr)
        return nullptr;
    if (QTreeWidgetItem* parent = found->parent())
        return HandleOf(parent->child(parent->indexOfChild(found) + 1));
    return HandleOf(m_parts->tree->topLevelItem(m_parts->tree->indexOfTopLevelItem(found) + 1));
}

// A top item gives null, not TVI_ROOT.
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    QTreeWidgetItem* found = m_parts->Find(item);
    return found != nullptr ? HandleOf(found->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    return m_parts->tree != nullptr ? HandleOf(m_parts->tree->currentItem()) : nullptr;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    QTreeWidgetItem* found = m_parts->Find(item);
    return found != nullptr && found->childCount() > 0 ? TRUE : FALSE;
}

// Goes to the first child of an open item, else to the next sibling, climbing until some ancestor
// has one. With A open over A1, followed by B: A gives A1; A1 has no sibling, so the climb reaches
// A and gives B; B gives null.
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const
{
    QTreeWidgetItem* found = m_parts->Find(item);
    if (found == nullptr)
        return nullptr;
    if (found->isExpanded() && found->childCount() > 0)
        return HandleOf(found->child(0));
    for (QTreeWidgetItem* at = found; at != nullptr; at = at->parent()) {
        QTreeWidgetItem* parent = at->parent();
        const int index = parent != nullptr ? parent->indexOfChild(at) : m_parts->tree->indexOfTopLevelItem(at);
        const int count = parent != nullptr ? parent->childCount() : m_parts->tree->topLevelItemCount();
        if (index + 1 < count)
            return HandleOf(parent != nullptr ? parent->child(index + 1) : m_parts->tree->topLevelItem(index + 1));
    }
    return nullptr;
}

// Only scrolls; the selection stays as it was.
BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM item)
{
    QTreeWidgetItem* found = m_parts->Find(item);
    if (found == nullptr)
        return FALSE;
    m_parts->tree->scrollToItem(found, QAbstractItemView::PositionAtTop);
    return TRUE;
}

// Null is allowed and clears the current item, while an unknown handle is refused; Find returns
// null for both, hence the test on item. A change made here also reaches the owner through
// OnTreeSelChanged, before this returns.
BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    if (m_parts->tree == nullptr)
        return FALSE;
    QTreeWidgetItem* found = m_parts->Find(item);
    if (item != nullptr && found == nullptr)
        return FALSE;
    m_parts->tree->setCurrentItem(found);
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item)
{
    QTreeWidgetItem* found = m_parts->Find(item);
    if (found == nullptr)
        return FALSE;
    found->setExpanded(true);
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    QTreeWidgetItem* found = m_parts->Find(item);
    return found != nullptr ? FromQString(found->text(0)) : CString();
}

// A new label does not move the item, even among siblings placed with TVI_SORT.
BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text)
{
    QTreeWidgetItem* found = m_parts->Find(item);
    if (found == nullptr)
        return FALSE;
    found->setText(0, ToQString(text));
    return TRUE;
}

// 0 can mean an unknown handle, an item never given data, or a stored 0.
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    QTreeWidgetItem* found = m_parts->Find(item);
    return found != nullptr ? found->data(0, kDataRole).value<quintptr>() : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    QTreeWidgetItem* found = m_parts->Find(item);
    if (found == nullptr)
        return FALSE;
    found->setData(0, kDataRole, QVariant::fromValue<quintptr>(data));
    return TRUE;
}

// -1 keeps an unknown handle apart from picture 0.
int CTreeCtrl::GetItemImage(HTREEITEM item) const
{
    QTreeWidgetItem* found = m_parts->Find(item);
    return found != nullptr ? found->data(0, kImageRole).toInt() : -1;
}

// On FALSE both outputs are left untouched.
BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    QTreeWidgetItem* found = m_parts->Find(item);
    if (found == nullptr)
        return FALSE;
    image = found->data(0, kImageRole).toInt();
    selectedImage = found->data(0, kSelectedImageRole).toInt();
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    QTreeWidgetItem* found = m_parts->Find(item);
    if (found == nullptr)
        return FALSE;
    m_parts->SetImages(found, image, selectedImage);
    return TRUE;
}

QTreeWidget* CTreeCtrl::Tree() const
{
    return m_parts->tree;
}

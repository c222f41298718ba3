/*
 * Files each finding of the document under its product and derivation, and keeps the list beside
 * the tree in step. A finding arrives through OnUpdate and is added to the root, product and
 * derivation groups; the group of the current item also passes it to the list. Each tree item's
 * data points to a Group owned by m_Groups, which holds the plain name, the findings and the child
 * items. Selecting another item replaces the list's rows with that group's findings. Copying,
 * dragging and printing ignore the grouping and take their text from the document.
 */
#include "apps/gui/ReportTreeView.h"

#include "apps/gui/AnaDoc.h"
#include "apps/gui/Finding.h"
#include "apps/gui/Pictures.h"
#include "apps/gui/ReportListView.h"
#include "apps/gui/Resource.h"
#include "port/ui/Clipboard.h"

IMPLEMENT_DYNCREATE(CReportTreeView, CView)

BEGIN_MESSAGE_MAP(CReportTreeView, CView)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrintDirect)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

// An item's label: its name and the number of findings beneath. The name is kept apart from the label,
// so a name holding "[" keeps its item (the label alone cannot tell the two apart).
CString Label(const CString& name, std::size_t count)
{
    CString label;
    // A name "Disk" with 3 findings becomes "Disk [3]". The casts give the variable arguments the
    // exact types that %s and %d expect.
    label.Format("%s [%d]", static_cast<LPCTSTR>(name), static_cast<int>(count));
    return label;
}

}  // namespace

CReportTreeView::CReportTreeView() = default;

CReportTreeView::~CReportTreeView()
{
    // The window goes first, while the groups its items point to still exist.
    m_Tree.DestroyWindow();
}

CAnaDoc* CReportTreeView::GetDocument() const
{
    return static_cast<CAnaDoc*>(CView::GetDocument());
}

BOOL CReportTreeView::Create(CWnd* parent, CCreateContext* context)
{
    if (!CView::Create(parent, context))
        return FALSE;
    CRect client;
    GetClientRect(&client);
    if (!m_Tree.Create(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, client, this, 103, this))
        return FALSE;
    m_Images.Create(16, 16);
    // Each picture is added twice, so the root has images 0 and 1, derivations 2 and 3, and
    // products 4 and 5. The IMAGE_ constants are positions in this sequence and must change with
    // it.
    for (const char* const* picture : {kPictureReportFindings,
                                       kPictureReportFindings,
                                       kPictureReportDerivation,
                                       kPictureReportDerivation,
                                       kPictureReportProduct,
                                       kPictureReportProduct})
        m_Images.Add(picture);
    m_Tree.SetImageList(&m_Images, TVSIL_NORMAL);
    m_Tree.DeleteAllItems();
    // Cleared only after the items are gone, since their data points into these groups.
    m_Groups.clear();
    CString findings;
    findings.LoadString(IDS_REPORT_FINDINGS);
    m_hRoot = m_Tree.InsertItem(Label(findings, 0), IMAGE_ROOT, IMAGE_ROOT);
    // Each group has its own heap allocation, so the pointer kept in the item stays good when the
    // vector grows.
    m_Groups.push_back(std::make_unique<Group>(Group{findings, {}, {}}));
    m_Tree.SetItemData(m_hRoot, reinterpret_cast<DWORD_PTR>(m_Groups.back().get()));
    // The root counts as current before anything is selected, so findings that arrive early still
    // reach the list.
    m_hCurrent = m_hRoot;
    m_Tree.ShowWindow(SW_SHOW);
    return TRUE;
}

void CReportTreeView::OnSize(UINT, int cx, int cy)
{
    if (m_Tree.IsWindow())
        m_Tree.MoveWindow(CRect(0, 0, cx, cy));
}

void CReportTreeView::OnUpdate(CView*, LPARAM hint, CObject* hintObject)
{
    if (hint != CAnaDoc::HINT_FINDING)
        return;
    // A hint object that is not a finding, or is null, fails the cast and is ignored.
    if (auto* finding = dynamic_cast<CFinding*>(hintObject))
        AddFinding(finding);
}

CReportTreeView::Group* CReportTreeView::GroupOf(HTREEITEM item) const
{
    return reinterpret_cast<Group*>(m_Tree.GetItemData(item));
}

// Null when the item has no group. Otherwise the result is the group's own vector, which grows as
// findings arrive.
const std::vector<CFinding*>* CReportTreeView::GetItemFindings(HTREEITEM item) const
{
    const Group* group = GroupOf(item);
    return group != nullptr ? &group->findings : nullptr;
}

HTREEITEM CReportTreeView::FindOrInsertChild(HTREEITEM parent, const CString& name, int image)
{
    Group* parentGroup = GroupOf(parent);
    if (parentGroup == nullptr)
        return nullptr;
    // The key is the name's exact characters, so names that differ only in case get separate
    // items. Children are looked up by this key, not by label, because the label changes with
    // every count.
    const std::string key(name, static_cast<std::size_t>(name.GetLength()));
    if (auto found = parentGroup->children.find(key); found != parentGroup->children.end())
        return found->second;
    HTREEITEM child = m_Tree.InsertItem(Label(name, 0), image, image, parent, TVI_SORT);
    if (child == nullptr)
        return nullptr;
    // The child starts with a count of 0; AddToGroup raises it. The group is attached before the
    // item is returned, as the caller may at once look for children beneath it.
    m_Groups.push_back(std::make_unique<Group>(Group{name, {}, {}}));
    m_Tree.SetItemData(child, reinterpret_cast<DWORD_PTR>(m_Groups.back().get()));
    parentGroup->children.emplace(key, child);
    return child;
}

void CReportTreeView::AddToGroup(HTREEITEM item, CFinding* finding)
{
    Group* group = GroupOf(item);
    if (group == nullptr)
        return;
    group->findings.push_back(finding);
    // Rebuilt from the stored name, not edited in place, after the finding is added so that the
    // count includes it.
    m_Tree.SetItemText(item, Label(group->name, group->findings.size()));
    // Only the current item feeds the list. A finding passes through up to three groups but gets
    // one row, as at most one of them is current.
    if (item == m_hCurrent && m_pListView != nullptr)
        m_pListView->AddFinding(finding);
}

void CReportTreeView::AddFinding(CFinding* finding)
{
    if (m_hRoot == nullptr)
        return;
    // Both levels are found or made before anything is counted. For the first finding of a
    // product, the root's count rises by one and the new product and derivation each go from 0 to
    // 1. If an item cannot be made, the levels above it still count the finding.
    HTREEITEM product = FindOrInsertChild(m_hRoot, finding->GetField(CFinding::EntityName), IMAGE_PRODUCT);
    HTREEITEM derivation = product != nullptr
                               ? FindOrInsertChild(product, finding->GetField(CFinding::Derivation), IMAGE_DERIVATION)
                               : nullptr;
    AddToGroup(m_hRoot, finding);
    if (product != nullptr)
        AddToGroup(product, finding);
    if (derivation != nullptr)
        AddToGroup(derivation, finding);
    m_Tree.Expand(m_hRoot);
}

void CReportTreeView::OnTreeSelChanged(HTREEITEM item)
{
    // Set even without a list, because AddToGroup compares against it. A null item falls back to
    // the root.
    m_hCurrent = item != nullptr ? item : m_hRoot;
    if (m_pListView == nullptr)
        return;
    const std::vector<CFinding*>* findings = GetItemFindings(m_hCurrent);
    m_pListView->ShowFindings(findings != nullptr ? *findings : std::vector<CFinding*>());
}

CString CReportTreeView::GetTreeText() const
{
    CString text;
    const CAnaDoc* doc = GetDocument();
    // The selection only decides whether there is text at all; which item is selected makes no
    // difference to the content.
    if (m_Tree.GetSelectedItem() == nullptr || doc == nullptr)
        return text;
    POSITION pos = nullptr;
    doc->FirstFindingPosition(pos);
    while (pos != nullptr) {
        CFinding* finding = nullptr;
        // Also moves the position on, which is what ends the loop.
        doc->GetFinding(finding, pos);
        if (finding != nullptr)
            AppendFindingText(text, finding->GetTreeText());
    }
    return text;
}

void CReportTreeView::OnEditCopy()
{
    CopyFindingText(GetTreeText());
}

void CReportTreeView::OnEditPaste() {}

void CReportTreeView::OnUpdateEditCopy(CCmdUI* ui)
{
    ui->Enable(m_Tree.GetSelectedItem() != nullptr);
}

void CReportTreeView::OnUpdateEditPaste(CCmdUI* ui)
{
    ui->Enable(IsClipboardFormatAvailable(CF_TEXT));
}

void CReportTreeView::OnTreeBeginDrag(HTREEITEM)
{
    const CString text = GetTreeText();
    if (text.IsEmpty())
        return;
    COleDataSource source;
    // The text must be in the source before the drag starts. The source is local, so it lasts
    // until DoDragDrop returns.
    source.CacheText(text);
    source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
}

void CReportTreeView::OnFilePrint()
{
    RunPrintJob(*this, PrintMode::dialog);
}

void CReportTreeView::OnFilePrintDirect()
{
    RunPrintJob(*this, PrintMode::direct);
}

void CReportTreeView::OnFilePrintPreview()
{
    RunPrintJob(*this, PrintMode::preview);
}

BOOL CReportTreeView::OnPreparePrinting(CPrintInfo* info)
{
    const CString text = GetTreeText();
    // The text is tested first, so an empty one ends the job before DoPreparePrinting is called.
    // PrepareText waits for that call to succeed, since it lays the text out for the chosen
    // printer.
    if (text.IsEmpty() || !DoPreparePrinting(info))
        return FALSE;
    PrepareText(info, text);
    return TRUE;
}

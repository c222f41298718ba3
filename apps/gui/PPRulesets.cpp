/*
 * Lets the user enroll rule-set files into the permanent engine, withdraw them and see which are
 * enrolled. The constructor initiates the engine and keeps the result; EngineHeld, false only for
 * -1, then guards the list, the buttons and the two public operations. The buttons arrive through
 * OnDlgCommand, and after a change the list is read afresh from the engine, so it shows the
 * engine's state and not the page's guess. The engine member lives as long as the page.
 */
#include "apps/gui/PPRulesets.h"

#include "apps/gui/CaptureRouter.h"
#include "apps/gui/Resource.h"
#include "apps/gui/StateDbPaths.h"
#include "orvel/Orvel.h"
#include "port/afx/MessageBox.h"

#include <vector>

IMPLEMENT_DYNAMIC(CPPRulesets, CPropertyPage)

namespace {

constexpr DialogControl kControls[] = {
    {DialogControlKind::multiSelectListBox, IDC_RULESET_LIST, "", 7, 7, 146, 148},
    {DialogControlKind::button, IDC_ENROLL_RULESET, "&Enroll Rule Set...", 160, 7, 66, 14},
    {DialogControlKind::button, IDC_WITHDRAW_RULESET, "&Withdraw Rule Set", 160, 26, 66, 14},
    {DialogControlKind::button, IDC_WITHDRAW_ALL, "Withdraw &All", 160, 45, 66, 14},
};

// The name a list row shows: after the last separator, unless that is the first character.
CString FileNamePart(const CString& path)
{
    // "/rules/a.txt" shows as "a.txt". Both "a.txt" (no separator, -1) and "/a.txt" (separator at
    // 0) stay whole.
    const int slash = path.ReverseFind('/');
    return slash > 0 ? path.Mid(slash + 1) : path;
}

}  // namespace

void RegisterRuleSetsPage()
{
    RegisterDialogResource(IDD_KNOWLEDGE_RULE_SETS, DialogResource{"Knowledge Rule Sets", 232, 162, kControls});
}

CPPRulesets::CPPRulesets() : CPropertyPage(IDD_KNOWLEDGE_RULE_SETS)
{
    // Output capture is installed through the callback, and 0 means no watch flags.
    m_nInitiated = m_Engine.Initiate(InstallCaptureRouter, 0);
    // -1: another program holds the class library; its engine is not this process's to change, and the
    // box says so as the analysis run's does.
    if (m_nInitiated == -1)
        AfxMessageBox(CStateDbPaths().ClassLibraryInUse("The rule sets cannot be changed"), MB_OK | MB_ICONEXCLAMATION);
    else if (m_nInitiated != 1)
        AfxMessageBox("Failed to initiate Orvel");
}

CPPRulesets::~CPPRulesets() = default;

BOOL CPPRulesets::OnInitDialog()
{
    // The base call comes first: its data exchange binds m_List to the control, which FillList
    // needs.
    CPropertyPage::OnInitDialog();
    FillList();
    if (!EngineHeld()) {
        EnableDlgItem(IDC_ENROLL_RULESET, FALSE);
        EnableDlgItem(IDC_WITHDRAW_RULESET, FALSE);
        EnableDlgItem(IDC_WITHDRAW_ALL, FALSE);
    }
    return TRUE;
}

void CPPRulesets::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_RULESET_LIST, m_List);
}

int CPPRulesets::EnrollRuleSet(CString path)
{
    return EngineHeld() ? m_Engine.Engine().EnrollRuleSet(path) : 0;
}

int CPPRulesets::WithdrawAllRuleSets()
{
    return EngineHeld() ? m_Engine.Engine().WithdrawAllRuleSets() : 0;
}

void CPPRulesets::FillList()
{
    m_List.ResetContent();
    if (EngineHeld()) {
        Orvel& engine = m_Engine.Engine();
        // Has the engine gather its enrollees before the walk; the walk starts from a null
        // position and ends when WalkEnrollees returns false.
        engine.GetEnrollees();
        CString name;
        for (POSITION pos = nullptr; engine.WalkEnrollees(name, pos);)
            m_List.AddString(FileNamePart(name));
    }
    // Refilling drops the selection, so Withdraw is disabled until a row is picked and OnDlgNotify
    // enables it again.
    EnableDlgItem(IDC_WITHDRAW_RULESET, EngineHeld() && m_List.GetSelCount() > 0);
}

void CPPRulesets::OnDlgCommand(UINT id)
{
    switch (id) {
    case IDC_ENROLL_RULESET:
        OnEnroll();
        break;
    case IDC_WITHDRAW_RULESET:
        OnWithdraw();
        break;
    case IDC_WITHDRAW_ALL:
        WithdrawAllRuleSets();
        FillList();
        break;
    default:
        break;
    }
}

void CPPRulesets::OnDlgNotify(UINT id, UINT code)
{
    if (id == IDC_RULESET_LIST && code == LBN_SELCHANGE)
        EnableDlgItem(IDC_WITHDRAW_RULESET, EngineHeld() && m_List.GetSelCount() > 0);
}

void CPPRulesets::OnEnroll()
{
    CString filter;
    filter.LoadString(IDS_RULESET_FILTER);
    CFileDialog dialog(
        TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filter, this);
    if (dialog.DoModal() != IDOK)
        return;
    // Several files may be chosen. Each is enrolled on its own, so a failure reports that path and
    // the loop goes on with the next; files enrolled before it stay enrolled.
    for (POSITION pos = dialog.GetStartPosition(); pos != nullptr;) {
        const CString path = dialog.GetNextPathName(pos);
        if (path.IsEmpty())
            continue;
        if (EnrollRuleSet(path)) {
            FillList();
        } else {
            CString text;
            text.Format(IDS_RULESET_NOT_ENROLLED, static_cast<LPCTSTR>(path));
            AfxMessageBox(text);
        }
    }
}

void CPPRulesets::OnWithdraw()
{
    std::vector<int> items(static_cast<std::size_t>(m_List.GetSelCount()));
    const int count = m_List.GetSelItems(static_cast<int>(items.size()), items.data());
    // All names are copied out of the list before the first withdrawal, so the row numbers are
    // used only while they still match the list. With nothing selected, both loops are skipped.
    std::vector<CString> names;
    for (int i = 0; i < count; ++i) {
        CString name;
        m_List.GetText(items[static_cast<std::size_t>(i)], name);
        names.push_back(name);
    }
    for (const CString& name : names)
        m_Engine.Engine().WithdrawRuleSet(name);
    FillList();
}

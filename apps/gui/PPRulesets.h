// CPPRulesets: the "Knowledge Rule Sets" page of the analysis options. It enrolls rule-set files into
// and withdraws them from the permanent state database and lists those enrolled; the "ks" and "ksr"
// switches use its enroll and withdraw-all operations. The engine is initiated when the page object is
// made and hibernated when it goes, so the sheet holds it while it is open.
#pragma once

#include "apps/gui/PermanentEngine.h"
#include "port/ui/PropertySheet.h"

constexpr UINT IDD_KNOWLEDGE_RULE_SETS = 163;
constexpr UINT IDC_RULESET_LIST = 1001;
constexpr UINT IDC_ENROLL_RULESET = 1030;
constexpr UINT IDC_WITHDRAW_RULESET = 1039;
constexpr UINT IDC_WITHDRAW_ALL = 1024;

class CPPRulesets : public CPropertyPage {
    DECLARE_DYNAMIC(CPPRulesets)
public:
    // Initiates the engine on the permanent state database (without watch flags); "Failed to initiate
    // Orvel" when that fails; when another program holds the class library, a box that says so and the
    // buttons disabled.
    CPPRulesets();
    ~CPPRulesets() override;

    BOOL OnInitDialog() override;

    // 1 when the file was enrolled (and the engine's own boxes say why not).
    int EnrollRuleSet(CString path);
    int WithdrawAllRuleSets();
    CListBox* GetListBox() { return &m_List; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnDlgCommand(UINT id) override;
    void OnDlgNotify(UINT id, UINT code) override;

private:
    void FillList();
    void OnEnroll();
    void OnWithdraw();
    bool EngineHeld() const { return m_nInitiated != -1; }

    CPermanentEngine m_Engine;
    CListBox m_List;
    int m_nInitiated = 0;
};

void RegisterRuleSetsPage();

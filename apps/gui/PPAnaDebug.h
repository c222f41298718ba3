// CPPAnaDebug: the "Analysis Debugging" page of the analysis options: one check box per bit of the
// profile value WatchFlags (section "Analysis"): bits 0-16 are the engine's watch flags, bit 17 keeps an
// analysis document's temporary state database. Every analysis run, the engine console and the rule-set
// page read the flags through this page.
#pragma once

#include "port/ui/PropertySheet.h"

#include <array>

constexpr UINT IDD_ANALYSIS_DEBUG = 172;
constexpr UINT IDC_WATCH_FLAGS = 1040;
constexpr UINT IDC_CLEAR_ALL_FLAGS = 1049;

class CPPAnaDebug : public CPropertyPage {
    DECLARE_DYNAMIC(CPPAnaDebug)
public:
    static constexpr int BIT_COUNT = 18;
    static constexpr UINT KEEP_LOCAL_INS = 1u << 17;

    // The boxes from the profile value (0 when there is none).
    CPPAnaDebug();

    // The value of the boxes: bit n set when box n is checked.
    UINT GetWatchFlags() const;
    // The check box of a bit (1041 "Facts" to 1070 "Keep local.ins").
    static UINT ControlOfBit(int bit);

    // Refreshes the boxes from the page's values.
    BOOL OnSetActive() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnDlgCommand(UINT id) override;

private:
    std::array<int, BIT_COUNT> m_bBits{};
};

// The analysis options' watch flags, as the debug page reads them from the profile.
UINT AnalysisWatchFlags();

void RegisterAnalysisDebugPage();

/*
 * Shows the watch flags as check boxes and converts between the boxes and a single bit mask. The
 * constructor unpacks the profile value into one int per bit, DoDataExchange moves those ints to
 * and from the boxes, and GetWatchFlags packs them again. The index in kBoxes is the bit number
 * throughout, so the table, the layout and the mask must keep the same order. Nothing here writes
 * the profile; the mask has to be fetched from the page and stored by its user.
 */
#include "apps/gui/PPAnaDebug.h"

#include "port/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CPPAnaDebug, CPropertyPage)

namespace {

// The boxes in bit order.
struct WatchBox {
    UINT control;
    const char* text;
};
// Control ids have gaps (1048 is followed by 1050), so a bit is found by its place in this table,
// not by subtracting from the id.
constexpr WatchBox kBoxes[CPPAnaDebug::BIT_COUNT] = {
    {1041, "Facts"},
    {1042, "Activations"},
    {1043, "Rules"},
    {1044, "Compilations"},
    {1045, "All"},
    {1046, "Focus"},
    {1047, "Statistics"},
    {1048, "Globals"},
    {1050, "Deffunctions"},
    {1051, "Instances"},
    {1052, "Slots"},
    {1053, "Messages"},
    {1054, "MsgHandlers"},
    {1055, "GenericFuncs"},
    {1056, "Methods"},
    {1057, "Dribble"},
    {1059, "KRS Dump"},
    {1070, "Keep local.ins"},
};

// The 17 watch boxes in two columns of the group box, "Keep local.ins" and the button below it.
constexpr DialogControl Box(int bit)
{
    // Bits 0 to 8 fill the left column and 9 to 16 the right: bit 9 gives column 1, row 0 and so x
    // 116, y 20.
    const int column = bit < 9 ? 0 : 1;
    const int row = bit < 9 ? bit : bit - 9;
    return {DialogControlKind::check, kBoxes[bit].control, kBoxes[bit].text, 16 + column * 100, 20 + row * 12, 90, 10};
}

constexpr DialogControl kControls[] = {
    {DialogControlKind::groupBox, IDC_WATCH_FLAGS, "Watch Flags", 7, 7, 218, 128},
    Box(0),
    Box(1),
    Box(2),
    Box(3),
    Box(4),
    Box(5),
    Box(6),
    Box(7),
    Box(8),
    Box(9),
    Box(10),
    Box(11),
    Box(12),
    Box(13),
    Box(14),
    Box(15),
    Box(16),
    {DialogControlKind::check, kBoxes[17].control, kBoxes[17].text, 16, 142, 90, 10},
    {DialogControlKind::button, IDC_CLEAR_ALL_FLAGS, "Clear All &Flags", 150, 140, 70, 14},
};

}  // namespace

void RegisterAnalysisDebugPage()
{
    RegisterDialogResource(IDD_ANALYSIS_DEBUG, DialogResource{"Analysis Debugging", 232, 162, kControls});
}

UINT AnalysisWatchFlags()
{
    // A temporary page is made only for its constructor's read of the profile, so boxes changed in
    // an open sheet don't count until they are stored.
    return CPPAnaDebug().GetWatchFlags();
}

CPPAnaDebug::CPPAnaDebug() : CPropertyPage(IDD_ANALYSIS_DEBUG)
{
    CWinApp* app = AfxGetApp();
    // Without an application object, all boxes start clear.
    const UINT value = app != nullptr ? app->GetProfileInt("Analysis", "WatchFlags", 0) : 0;
    for (int bit = 0; bit < BIT_COUNT; ++bit)
        m_bBits[static_cast<std::size_t>(bit)] = (value >> bit) & 1u;
}

UINT CPPAnaDebug::GetWatchFlags() const
{
    UINT value = 0;
    for (int bit = 0; bit < BIT_COUNT; ++bit)
        if (m_bBits[static_cast<std::size_t>(bit)] != 0)
            value |= 1u << bit;
    return value;
}

UINT CPPAnaDebug::ControlOfBit(int bit)
{
    // A bit outside 0 to 17 yields 0 instead of reading past the table.
    return bit >= 0 && bit < BIT_COUNT ? kBoxes[bit].control : 0;
}

BOOL CPPAnaDebug::OnSetActive()
{
    UpdateData(FALSE);
    return CPropertyPage::OnSetActive();
}

void CPPAnaDebug::DoDataExchange(CDataExchange* dx)
{
    for (int bit = 0; bit < BIT_COUNT; ++bit)
        DDX_Check(dx, kBoxes[bit].control, m_bBits[static_cast<std::size_t>(bit)]);
}

void CPPAnaDebug::OnDlgCommand(UINT id)
{
    if (id != IDC_CLEAR_ALL_FLAGS)
        return;
    // Clears the values first, then pushes them to the boxes; "Keep local.ins" is cleared too.
    m_bBits.fill(0);
    UpdateData(FALSE);
}

/*
 * Edits the option bits and the font of the text output windows. kBits ties controls to option
 * bits: OnInitDialog sets the controls from m_dwOptions, and OnOK reads them back and writes the
 * result to the registry. The font is loaded by the constructor and written back only after a new
 * one was chosen. RegisterTextOutOptionsDialog supplies the layout under the id that the
 * constructor hands to CDialog.
 */
#include "apps/gui/TextOutOptionsDlg.h"

#include "apps/gui/TextOutWnd.h"
#include "port/afx/MessageBox.h"
#include "port/translation/TransRegistry.h"
#include "port/ui/FontDialog.h"

namespace {

// The status bar box is hidden but has its entry in kBits, so its bit passes through a control
// like the others.
const DialogControl kControls[] = {
    {DialogControlKind::radio, IDC_TEXTOUT_SEPARATE, "Use separate window for each result", 10, 10, 170, 10},
    {DialogControlKind::radio, IDC_TEXTOUT_SAME, "Use same window for like output", 10, 24, 170, 10},
    {DialogControlKind::check, IDC_TEXTOUT_CLEAR, "Clear window before appending new text", 22, 38, 170, 10},
    {DialogControlKind::check, IDC_TEXTOUT_SHRINK, "Shrink window to fit text", 10, 56, 170, 10},
    {DialogControlKind::check, IDC_TEXTOUT_EXPAND, "Expand window to fit text", 10, 70, 170, 10},
    {DialogControlKind::check, IDC_TEXTOUT_LAST_SIZE, "Use last window size", 10, 84, 170, 10},
    {DialogControlKind::check, IDC_TEXTOUT_LAST_POSITION, "Use last window position", 10, 98, 170, 10},
    {DialogControlKind::check, IDC_TEXTOUT_MENU, "Show menu", 10, 112, 170, 10},
    {DialogControlKind::hiddenCheck, IDC_TEXTOUT_STATUS_BAR, "Show status bar", 10, 126, 170, 10},
    {DialogControlKind::check, IDC_TEXTOUT_DEFAULT_FONT, "Use default font", 10, 130, 110, 10},
    {DialogControlKind::button, IDC_TEXTOUT_SET_FONT, "Set Font...", 130, 128, 60, 14},
    {DialogControlKind::defaultButton, IDOK, "OK", 200, 10, 50, 14},
    {DialogControlKind::button, IDCANCEL, "Cancel", 200, 28, 50, 14},
};

struct Bit {
    UINT control;
    DWORD bit;
};
// The "separate" radio button has no entry: it stands for TEXTOUT_SAME_WINDOW being off.
const Bit kBits[] = {
    {IDC_TEXTOUT_SAME, TEXTOUT_SAME_WINDOW},
    {IDC_TEXTOUT_CLEAR, TEXTOUT_CLEAR},
    {IDC_TEXTOUT_SHRINK, TEXTOUT_SHRINK},
    {IDC_TEXTOUT_EXPAND, TEXTOUT_EXPAND},
    {IDC_TEXTOUT_LAST_SIZE, TEXTOUT_LAST_SIZE},
    {IDC_TEXTOUT_LAST_POSITION, TEXTOUT_LAST_POSITION},
    {IDC_TEXTOUT_MENU, TEXTOUT_MENU},
    {IDC_TEXTOUT_STATUS_BAR, TEXTOUT_STATUS_BAR},
    {IDC_TEXTOUT_DEFAULT_FONT, TEXTOUT_DEFAULT_FONT},
};

}  // namespace

void RegisterTextOutOptionsDialog()
{
    RegisterDialogResource(IDD_TEXTOUT_OPTIONS, DialogResource{"Text Output Window Options", 260, 150, kControls});
}

CTextOutOptionsDlg::CTextOutOptionsDlg(DWORD options, CWnd* parent)
    : CDialog(IDD_TEXTOUT_OPTIONS, parent), m_dwOptions(options)
{
    CTextFont font;
    DWORD height = 0, charSet = 0;
    // All three values must be readable, or m_Font keeps its defaults.
    if (RegGetString("TextOutWinFontName", &font.faceName) && RegGetSpecDWORD("TextOutWinFontHeight", &height) &&
        RegGetSpecDWORD("TextOutWinFontCharSet", &charSet)) {
        // The registry holds the height unsigned. Going through int32_t restores the sign whatever
        // the width of LONG: 0xFFFFFFF4 becomes -12.
        font.height = static_cast<LONG>(static_cast<int32_t>(height));
        font.charSet = static_cast<BYTE>(charSet & 0xFF);
        m_Font = font;
    }
}

BOOL CTextOutOptionsDlg::OnInitDialog()
{
    for (const Bit& b : kBits)
        CheckDlgButton(b.control, (m_dwOptions & b.bit) != 0 ? TRUE : FALSE);
    CheckDlgButton(IDC_TEXTOUT_SEPARATE, (m_dwOptions & TEXTOUT_SAME_WINDOW) == 0 ? TRUE : FALSE);
    // Clearing before appending matters only when a window is reused, and the font button only
    // when the default font is off; OnDlgCommand keeps both in step with later clicks.
    EnableDlgItem(IDC_TEXTOUT_CLEAR, (m_dwOptions & TEXTOUT_SAME_WINDOW) != 0 ? TRUE : FALSE);
    EnableDlgItem(IDC_TEXTOUT_SET_FONT, (m_dwOptions & TEXTOUT_DEFAULT_FONT) == 0 ? TRUE : FALSE);
    return TRUE;
}

void CTextOutOptionsDlg::OnDlgCommand(UINT id)
{
    switch (id) {
    case IDC_TEXTOUT_SEPARATE:
        EnableDlgItem(IDC_TEXTOUT_CLEAR, FALSE);
        break;
    case IDC_TEXTOUT_SAME:
        EnableDlgItem(IDC_TEXTOUT_CLEAR, TRUE);
        break;
    case IDC_TEXTOUT_DEFAULT_FONT:
        EnableDlgItem(IDC_TEXTOUT_SET_FONT, IsDlgButtonChecked(IDC_TEXTOUT_DEFAULT_FONT) ? FALSE : TRUE);
        break;
    case IDC_TEXTOUT_SET_FONT:
        // The choice stays in the dialog object until OnOK, so Cancel leaves the registry alone.
        if (ChooseFixedFont(this, m_Font))
            m_bFontChosen = TRUE;
        break;
    default:
        break;
    }
}

void CTextOutOptionsDlg::OnOK()
{
    // Only the bits listed in kBits are touched; any other bit given to the constructor comes out
    // unchanged.
    for (const Bit& b : kBits) {
        if (IsDlgButtonChecked(b.control))
            m_dwOptions |= b.bit;
        else
            m_dwOptions &= ~b.bit;
    }
    // Without a choice nothing is written, so absent font values are not filled with defaults.
    if (m_bFontChosen) {
        RegSetString("TextOutWinFontName", m_Font.faceName);
        RegSetDWORD("TextOutWinFontHeight", static_cast<DWORD>(m_Font.height));
        RegSetDWORD("TextOutWinFontCharSet", m_Font.charSet);
    }
    RegSetDWORD("TextOutWinOpts", m_dwOptions);
    CDialog::OnOK();
}

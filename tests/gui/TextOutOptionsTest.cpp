// The text windows' options dialog: its enabling rules, and what OK writes.
#include "apps/gui/MainFrm.h"
#include "apps/gui/TextOutOptionsDlg.h"
#include "apps/gui/TextOutWnd.h"
#include "port/afx/MessageBox.h"
#include "port/translation/TransRegistry.h"
#include "port/ui/FontDialog.h"
#include "port/ui/WinApp.h"
#include "tests/gui/GuiFixture.h"

#include <gtest/gtest.h>

using namespace guifixture;

namespace {

// Runs the text window options dialog three times through menu command 32817, with scripted
// handlers in place of the user. The first pass checks which controls are enabled and ends with
// OK, after which the frame's option word and the registry values are compared. The second pass
// cancels and must leave the options alone. The third clicks back to 220, because the main frame
// is shared with other tests and this test itself asserts 220 at its start.
TEST(TextOutOptions, TheControlsFollowTheRulesAndOkWritesBitsAndFont)
{
    App();
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetTextWindowOptions(), 220u);
    FontDialogHandler previousFont = SetFontDialogHandler([](CTextFont& font) {
        font.faceName = "DejaVu Sans Mono";
        font.height = -13;
        font.charSet = 0;
        return TRUE;
    });
    DialogHandler previous = SetDialogHandler([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetTemplateId(), IDD_TEXTOUT_OPTIONS);
        EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_TEXTOUT_SEPARATE));
        EXPECT_FALSE(dialog.IsDlgItemEnabled(IDC_TEXTOUT_CLEAR));
        EXPECT_TRUE(dialog.IsDlgItemEnabled(IDC_TEXTOUT_SET_FONT));
        dialog.ClickDlgItem(IDC_TEXTOUT_SAME);
        EXPECT_TRUE(dialog.IsDlgItemEnabled(IDC_TEXTOUT_CLEAR));
        dialog.ClickDlgItem(IDC_TEXTOUT_CLEAR);
        dialog.ClickDlgItem(IDC_TEXTOUT_SET_FONT);
        // The font is picked before this click because the default-font box disables the font
        // button. The picked font is still expected in the registry afterwards.
        dialog.ClickDlgItem(IDC_TEXTOUT_DEFAULT_FONT);
        EXPECT_FALSE(dialog.IsDlgItemEnabled(IDC_TEXTOUT_SET_FONT));
        dialog.ClickDlgItem(IDC_TEXTOUT_SHRINK);
        dialog.ClickDlgItem(IDOK);
        return IDOK;
    });
    frame->SendMessage(WM_COMMAND, 32817);
    SetDialogHandler(previous);
    SetFontDialogHandler(previousFont);
    // Shrink is on in 220, so its single click turns it off, while the other three bits are added.
    const DWORD expected = (220 | TEXTOUT_SAME_WINDOW | TEXTOUT_CLEAR | TEXTOUT_DEFAULT_FONT) & ~TEXTOUT_SHRINK;
    EXPECT_EQ(frame->GetTextWindowOptions(), expected);
    DWORD stored = 0, height = 0;
    CString face;
    ASSERT_TRUE(RegGetSpecDWORD("TextOutWinOpts", &stored));
    EXPECT_EQ(stored, expected);
    ASSERT_TRUE(RegGetString("TextOutWinFontName", &face));
    EXPECT_EQ(face, "DejaVu Sans Mono");
    ASSERT_TRUE(RegGetSpecDWORD("TextOutWinFontHeight", &height));
    // The height is stored as an unsigned DWORD, so -13 comes back as 0xFFFFFFF3 and needs the
    // signed cast.
    EXPECT_EQ(static_cast<int32_t>(height), -13);

    // Cancel changes nothing.
    previous = SetDialogHandler([](CDialog& dialog) {
        dialog.ClickDlgItem(IDC_TEXTOUT_SEPARATE);
        return IDCANCEL;
    });
    frame->SendMessage(WM_COMMAND, 32817);
    SetDialogHandler(previous);
    EXPECT_EQ(frame->GetTextWindowOptions(), expected);

    // Back to the default for the other tests.
    previous = SetDialogHandler([](CDialog& dialog) {
        // Clear is clicked first, while Same is still selected, since choosing Separate disables
        // it.
        for (UINT id : {IDC_TEXTOUT_CLEAR, IDC_TEXTOUT_SEPARATE, IDC_TEXTOUT_DEFAULT_FONT, IDC_TEXTOUT_SHRINK})
            dialog.ClickDlgItem(id);
        dialog.ClickDlgItem(IDOK);
        return IDOK;
    });
    frame->SendMessage(WM_COMMAND, 32817);
    SetDialogHandler(previous);
    EXPECT_EQ(frame->GetTextWindowOptions(), 220u);
}

}  // namespace

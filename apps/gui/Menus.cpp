// Sorvik's menus, keys, toolbar and About box.
#include "apps/gui/Menus.h"

#include "apps/gui/CancelAnalyzeDlg.h"
#include "apps/gui/ConnectDlg.h"
#include "apps/gui/PPAnaDebug.h"
#include "apps/gui/PPRulesets.h"
#include "apps/gui/Pictures.h"
#include "apps/gui/Resource.h"
#include "apps/gui/TextOutOptionsDlg.h"
#include "port/afx/MessageBox.h"
#include "port/ui/Dialogs.h"
#include "port/ui/Resources.h"

#include <vector>

namespace {

// The window without a document.
const MenuLine kMainMenu[] = {
    {0, 0, "&File"},
    {1, ID_FILE_NEW, "&New\tCtrl+N"},
    {1, ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {1, 0, nullptr},
    {1, ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    {1, 0, nullptr},
    {1, ID_FILE_MRU_FILE1, "Recent File"},
    {1, 0, nullptr},
    {1, ID_APP_EXIT, "E&xit\tAlt+F4"},
    {0, 0, "&View"},
    {1, ID_VIEW_TOOLBAR, "&Toolbar"},
    {1, ID_VIEW_STATUS_BAR, "&Status Bar"},
    {0, 0, "&Options"},
    {1, ID_OPTIONS_ANALYSIS, "&Analysis..."},
    {1, ID_OPTIONS_NOTIFICATION, "Auto Analysis && &Notification..."},
    {1, ID_OPTIONS_TRANSLATION, "&Translation..."},
    {0, 0, "&Help"},
    {1, ID_HELP_FINDER, "&Help Topics"},
    {1, 0, nullptr},
    {1, ID_APP_ABOUT, "&About Sorvik..."},
};

// The window of an event-log document.
const MenuLine kEventLogMenu[] = {
    {0, 0, "&File"},
    {1, ID_FILE_NEW, "&New\tCtrl+N"},
    {1, ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {1, ID_FILE_CLOSE, "&Close"},
    {1, ID_FILE_CLOSE_ALL, "C&lose All"},
    {1, ID_FILE_SAVE, "&Save\tCtrl+S"},
    {1, ID_FILE_SAVE_AS, "Save &As...\tF12"},
    {1, 0, nullptr},
    {1, ID_FILE_PRINT, "&Print...\tCtrl+P"},
    {1, ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
    {1, ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    {1, 0, nullptr},
    {1, ID_FILE_SEND_MAIL, "Sen&d..."},
    {1, 0, nullptr},
    {1, ID_FILE_MRU_FILE1, "Recent File"},
    {1, 0, nullptr},
    {1, ID_APP_EXIT, "E&xit\tAlt+F4"},
    {0, 0, "&Edit"},
    {1, ID_EDIT_CUT, "Cu&t\tCtrl+X"},
    {1, ID_EDIT_COPY, "&Copy\tCtrl+C"},
    {1, ID_EDIT_PASTE, "&Paste\tCtrl+V"},
    {1, 0, nullptr},
    {1, ID_EDIT_SELECT_ALL, "Select &All\tCtrl+A"},
    {0, 0, "&Log"},
    {1, ID_LOG_APPLICATION, "Applica&tion"},
    {1, ID_LOG_SYSTEM, "S&ystem"},
    {1, ID_LOG_SECURITY, "Secu&rity"},
    {1, 0, nullptr},
    {1, ID_FILE_CONNECT, "Connect...\tCtrl+T"},
    {0, 0, "&View"},
    {1, ID_VIEW_TOOLBAR, "&Toolbar"},
    {1, ID_VIEW_STATUS_BAR, "&Status Bar"},
    {1, 0, nullptr},
    {1, ID_VIEW_ANALYSIS, "A&nalysis"},
    {1, ID_VIEW_TRANSLATE, "T&ranslate"},
    {1, ID_VIEW_HEXDUMP, "&HexDump"},
    {0, 0, "&Options"},
    {1, ID_OPTIONS_ANALYSIS, "&Analysis..."},
    {1, ID_OPTIONS_NOTIFICATION, "Auto Analysis && &Notification..."},
    {1, ID_OPTIONS_TRANSLATION, "&Translation..."},
    {0, 0, "&Window"},
    {1, ID_WINDOW_NEW, "&New Window"},
    {1, ID_WINDOW_CASCADE, "&Cascade"},
    {1, ID_WINDOW_TILE_HORZ, "&Tile"},
    {1, ID_WINDOW_ARRANGE, "&Arrange Icons"},
    {0, 0, "&Help"},
    {1, ID_HELP_FINDER, "&Help Topics"},
    {1, 0, nullptr},
    {1, ID_APP_ABOUT, "&About Sorvik..."},
};

// The event list's pop-up.
const MenuLine kListPopup[] = {
    {0, 0, "_POPUP_"},
    {1, ID_POPUP_ANALYZE, "&Analyze"},
    {1, ID_POPUP_TRANSLATE, "&Translate"},
    {1, ID_VIEW_HEXDUMP, "&Hex Dump"},
};

// FVIRTKEY makes the second field a virtual-key code, which for a letter is the code of its
// capital. Function keys are counted from VK_F1, so VK_F1 + 11 is F12, VK_F1 + 3 is F4 and VK_F1 +
// 2 is F3. Cut, Copy and Paste have two rows each, one with a letter and one with Insert or
// Delete. The key names after the tab in the menu texts are separate strings, so a key changed
// here must be changed there too.
const ACCEL kMainKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
    {FVIRTKEY, VK_F1 + 11, ID_FILE_SAVE_AS},
    {FVIRTKEY | FCONTROL, 'T', ID_FILE_CONNECT},
    {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
    {FVIRTKEY | FALT, VK_F1 + 3, ID_APP_EXIT},
    {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
    {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
    {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
    {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {FVIRTKEY | FCONTROL, 'A', ID_EDIT_SELECT_ALL},
    {FVIRTKEY | FALT, VK_F1 + 2, ID_EDIT_FIND},
};

// Buttons carry the same command ids as the menu lines, so a click and a menu choice issue the
// same command. A separator row has no picture, hence its null pointer.
const ToolBarButton kMainToolBar[] = {
    {ID_FILE_NEW, kPictureNew},
    {ID_FILE_OPEN, kPictureOpen},
    {ID_FILE_SAVE, kPictureSave},
    {ID_SEPARATOR, nullptr},
    {ID_EDIT_CUT, kPictureCut},
    {ID_EDIT_COPY, kPictureCopy},
    {ID_EDIT_PASTE, kPicturePaste},
    {ID_SEPARATOR, nullptr},
    {ID_FILE_PRINT, kPicturePrint},
    {ID_APP_ABOUT, kPictureAbout},
};

// The last four numbers are x, y, width and height within the 228 by 90 box registered below. The
// notice (40 + 180) and the OK button (180 + 40) both end at 220, which leaves a margin of 8 on
// the right. The notice breaks its line with \r\n because a multi-line edit control does not break
// at a bare \n.
const DialogControl kAboutControls[] = {
    {DialogControlKind::icon, 0, nullptr, 11, 17, 20, 20},
    {DialogControlKind::label, IDC_ABOUT_VERSION, "Sorvik NT Version", 40, 10, 150, 8},
    {DialogControlKind::readOnlyMultiLineEdit,
     IDC_ABOUT_NOTICE,
     "Sorvik NT event-log analysis.\r\nThis program is provided as is, without warranty of any kind. Its use "
     "is at your own risk; its makers are not liable for any damage that comes of it.",
     40,
     25,
     180,
     40},
    {DialogControlKind::defaultButton, IDOK, "OK", 180, 70, 40, 14},
};

}  // namespace

// Menu, key table and toolbar share the id IDR_MAINFRAME without clashing, since each kind has its
// own register call. The event-log and report windows get menus under ids of their own, but no key
// table or toolbar.
void RegisterSorvikResources()
{
    RegisterMenuResource(IDR_MAINFRAME, kMainMenu);
    RegisterMenuResource(IDR_EVTLOGTYPE, kEventLogMenu);
    // The report window of an analysis: the event-log window's menu without Hex Dump.
    static std::vector<MenuLine> analysisMenu;
    // The vector is static, so the lines outlast this call; clearing it first keeps a second call
    // from appending the whole menu again.
    analysisMenu.clear();
    // Titles and separators have id 0 and pass the test, so the one line dropped is Hex Dump: 49
    // lines become 48. It is the last line of View, so no separator is left dangling. A line added
    // to the event-log menu turns up in the report menu too, unless it is filtered here.
    for (const MenuLine& line : kEventLogMenu)
        if (line.id != ID_VIEW_HEXDUMP)
            analysisMenu.push_back(line);
    RegisterMenuResource(IDR_ANALYSISTYPE, analysisMenu);
    // Hex Dump has the same id here as in the View menu, while Analyze and Translate have pop-up
    // ids apart from their View counterparts.
    RegisterMenuResource(IDR_LIST_POPUP, kListPopup);
    RegisterAcceleratorResource(IDR_MAINFRAME, kMainKeys);
    RegisterToolBarResource(IDR_MAINFRAME, kMainToolBar);
    RegisterDialogResource(IDD_ABOUTBOX, DialogResource{"About Sorvik NT", 228, 90, kAboutControls});
    // These dialogs and pages keep their control tables in their own sources, so each registers
    // itself.
    RegisterConnectDialog();
    RegisterTextOutOptionsDialog();
    RegisterCancelAnalyzeDialog();
    RegisterRuleSetsPage();
    RegisterAnalysisDebugPage();
}

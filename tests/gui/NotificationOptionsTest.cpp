// The notification options opened from the main frame: the applet's sheet in this process, whose boxes
// after OK belong to the main frame.
#include "apps/applet/Resource.h"
#include "apps/gui/Resource.h"
#include "port/afx/MessageBox.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/PropertySheet.h"
#include "tests/gui/GuiFixture.h"

#include <gtest/gtest.h>

using namespace guifixture;

namespace {

TEST(NotificationOptions, AnAddressRefusedOnOkIsToldOverTheMainFrame)
{
    FreshApp();
    auto* frame = static_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    MessageBoxScript boxes;
    const PropertySheetHandler previous = SetPropertySheetHandler([](CPropertySheet& sheet) {
        sheet.SetActivePage(1);
        sheet.GetPage(1)->SetDlgItemText(IDC_ACK_MAIL, "two words@example.com");
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_TRUE(frame->SendCommand(ID_OPTIONS_NOTIFICATION));
    SetPropertySheetHandler(previous);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, "Settings Not Saved");
    EXPECT_NE(boxes.Shown()[0].text.Find("address was not saved"), -1);
    EXPECT_EQ(boxes.Shown()[0].owner, frame->GetSafeHwnd());
}

}  // namespace

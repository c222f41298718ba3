// Context help on the pages: F1 shows the focused control's text at its bottom-right corner, and in help
// mode (Shift+F1, the help cursor) a click shows the text of the control clicked.
#include "apps/applet/Resource.h"
#include "port/ui/ContextHelp.h"
#include "tests/applet/AppletFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QWhatsThis>

#include <gtest/gtest.h>

namespace {

template <typename Control>
Control* Find(CDialog& page, const char* text)
{
    for (Control* control : page.GetWidget()->findChildren<Control*>())
        if (control->text() == QString::fromLatin1(text))
            return control;
    return nullptr;
}

TEST_F(AppletTest, F1ShowsTheFocusedControlsTextAtItsCorner)
{
    DoubleClick([](CANotSheet& sheet) {
        QCheckBox* system = Find<QCheckBox>(sheet.m_analysisPage, "System");
        ASSERT_NE(system, nullptr);
        sheet.GetWidget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.GetWidget()));
        system->setFocus();
        QTest::keyClick(system, Qt::Key_F1);
        CPoint at;
        EXPECT_EQ(LastContextHelpPopup(&at), ContextHelpTextOf(HelpId(IDD_ANALYSIS, IDC_SYSTEM)));
        EXPECT_FALSE(LastContextHelpPopup().IsEmpty());
        const QPoint corner = system->mapToGlobal(QPoint(system->width(), system->height()));
        EXPECT_EQ(at.x, corner.x());
        EXPECT_EQ(at.y, corner.y());
        sheet.PressButton(PSBTN_CANCEL);
    });
}

TEST_F(AppletTest, InHelpModeAClickShowsTheTextOfTheControlClicked)
{
    DoubleClick([](CANotSheet& sheet) {
        sheet.SetActivePage(1);
        CNotificationPage& page = sheet.m_notificationPage;
        QCheckBox* qirl = Find<QCheckBox>(page, "QIRL (Tavlink)");
        ASSERT_NE(qirl, nullptr);
        QTest::keyClick(qirl, Qt::Key_F1, Qt::ShiftModifier);
        ASSERT_TRUE(IsContextHelpCursor());
        Pump(300);  // the page's poll sees the help cursor before the click
        QCursor::setPos(qirl->mapToGlobal(QPoint(5, 5)));
        QTest::mouseClick(qirl, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(LastContextHelpPopup(), ContextHelpTextOf(HelpId(IDD_NOTIFICATION, IDC_QIRL)));
        EXPECT_FALSE(qirl->isChecked()) << "the click asked for help only";
        if (QWhatsThis::inWhatsThisMode())
            QWhatsThis::leaveWhatsThisMode();
        sheet.PressButton(PSBTN_CANCEL);
    });
}

}  // namespace

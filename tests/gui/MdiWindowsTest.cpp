// The window layer's MDI children in a shown main frame: where new ones go, Cascade, and the menu and
// title that follow the active one.
#include "port/afx/MessageBox.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/UiIds.h"
#include "tests/gui/GuiFixture.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using namespace guifixture;

namespace {

class MdiWindows : public ::testing::Test {
protected:
    void SetUp() override { FreshApp(); }
    void TearDown() override { FreshApp(); }

    static CMDIFrameWnd& Frame() { return *static_cast<CMDIFrameWnd*>(AfxGetMainWnd()); }
    static QRect Room() { return QRect(QPoint(0, 0), Frame().MdiArea()->viewport()->size()); }

    // One document in three windows, the last one made active.
    void OpenThreeWindows()
    {
        MessageBoxScript boxes;
        ASSERT_NE(OpenView(WriteLog(dir.File("three.evt"), {Event(1, "Disk"), Event(2, "Disk")})), nullptr);
        ASSERT_TRUE(Frame().SendCommand(ID_WINDOW_NEW));
        ASSERT_TRUE(Frame().SendCommand(ID_WINDOW_NEW));
        ASSERT_EQ(Frame().MDIChildren().size(), 3u);
    }

    TempDir dir;
};

TEST_F(MdiWindows, CascadeStepsEachChildByATitleBarAtAUsableSizeWithTheActiveOnTop)
{
    OpenThreeWindows();
    std::vector<CMDIChildWnd*> children = Frame().MDIChildren();
    // The first window made active, the second maximised: Cascade restores it and keeps the first on top.
    children[0]->MDIActivate();
    children[1]->SubWindow()->showMaximized();
    children[0]->MDIActivate();
    ASSERT_TRUE(Frame().SendCommand(ID_WINDOW_CASCADE));

    EXPECT_EQ(Frame().MDIGetActive(), children[0]);
    // Windows that went are hidden until deleted.
    QList<QMdiSubWindow*> stack = Frame().MdiArea()->subWindowList(QMdiArea::StackingOrder);
    stack.removeIf([](QMdiSubWindow* window) { return window->isHidden(); });
    ASSERT_EQ(stack.size(), 3);
    EXPECT_EQ(stack.back(), children[0]->SubWindow()) << "the active child on top";
    const QRect room = Room();
    int step = 0;
    for (int i = 0; i < stack.size(); ++i) {
        const QRect place = stack[i]->geometry();
        EXPECT_FALSE(stack[i]->isMaximized()) << i;
        EXPECT_TRUE(room.contains(place)) << i;
        EXPECT_GE(place.width(), room.width() / 2) << i;
        EXPECT_GE(place.height(), room.height() / 2) << i;
        EXPECT_EQ(place.size(), stack[0]->geometry().size()) << i;
        if (i == 1)
            step = place.top();
        EXPECT_EQ(place.topLeft(), QPoint(i * step, i * step)) << i;
    }
    // A step is a title bar: the child's contents begin below it.
    EXPECT_GT(step, 10);
    EXPECT_LE(step, stack[0]->widget()->geometry().top());
}

TEST_F(MdiWindows, ANewChildTakesTheNextStepInsideTheAreaAndBringsItsTitle)
{
    OpenThreeWindows();
    const std::vector<CMDIChildWnd*> children = Frame().MDIChildren();
    const QRect room = Room();
    const QRect second = children[1]->SubWindow()->geometry();
    const QRect third = children[2]->SubWindow()->geometry();
    EXPECT_TRUE(room.contains(second));
    EXPECT_TRUE(room.contains(third));
    EXPECT_GT(third.top(), second.top());
    EXPECT_EQ(third.top() - second.top(), third.left() - second.left());

    EXPECT_EQ(Frame().MDIGetActive(), children[2]);
    EXPECT_EQ(Frame().MainWindow()->windowTitle(), QStringLiteral("Sorvik NT - three.evt:3"));
    // Minimised and restored, a child is the active one again.
    children[0]->ShowWindow(SW_MINIMIZE);
    children[0]->ShowWindow(SW_RESTORE);
    EXPECT_EQ(Frame().MDIGetActive(), children[0]);
    EXPECT_EQ(Frame().MainWindow()->windowTitle(), QStringLiteral("Sorvik NT - three.evt:1"));
}

}  // namespace

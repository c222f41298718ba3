// The connect dialog: the network tree of the store's computers opened level by level, the fields it
// fills in, what OK accepts, and File > Connect opening the chosen log.
#include "apps/gui/ConnectDlg.h"
#include "apps/gui/Resource.h"
#include "port/afx/MessageBox.h"
#include "port/eventlog/EventLogStore.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/WinApp.h"
#include "tests/gui/GuiFixture.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace guifixture;

namespace {

// Drives CConnectDlg with a script in place of a user, against computers laid out as directories
// under root/hosts. SetUp writes those directories and logs before each test, and Run installs the
// script as the dialog handler, so it acts on the live dialog while DoModal is running. Widget
// state is checked inside the script; the accepted names are read from the dialog object once
// DoModal has returned. The helpers find tree items by their visible text, so a text used with
// them has to occur exactly once in the tree. The last test skips Run and starts from the frame's
// command, down to the events in the document.
class ConnectDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreshApp();
        // The tree test expects the domain to be called WORKGROUP, so the outcome must not depend
        // on a USERDOMAIN inherited from the shell that runs the tests.
        unsetenv("USERDOMAIN");
        for (const char* host : {"ALPHA", "SERVER7"})
            std::filesystem::create_directories(Machine().File(std::string("root/hosts/") + host + "/eventlog"));
        // This computer in the store too: it is still listed once.
        std::filesystem::create_directories(Machine().File("root/hosts/" + LocalComputerName()));
        // Storage is written before Application, while the tree test expects Application first:
        // the order of creation must not show in the list.
        WriteLog(Machine().File("root/hosts/SERVER7/eventlog/Storage.evt"),
                 {Event(7, "Disk", 1, 0, 0, true), Event(8, "Disk", 2, 0, 0, true)});
        WriteLog(Machine().File("root/hosts/SERVER7/eventlog/Application.evt"), {Event(9, "App", 4, 0, 0, true)});
        WriteLog(Machine().File("root/hosts/ALPHA/eventlog/System.evt"), {Event(1, "Tcpip", 4, 0, 0, true)});
    }
    void TearDown() override
    {
        // Takes away the computers SetUp made, so that they are not listed for a test that runs
        // later.
        std::filesystem::remove_all(Machine().File("root/hosts"));
        FreshApp();
    }

    // Runs the dialog with the script in place of the user; its result.
    static int Run(CConnectDlg& dialog, const std::function<int(CConnectDlg&)>& script)
    {
        // The handler casts without a check, so no other kind of dialog may open while it is
        // installed. What the script returns is what the tests expect back from DoModal.
        DialogHandler previous = SetDialogHandler([&](CDialog& built) {
            // Shown before the script runs, because DoubleClick needs a tree with real geometry.
            built.GetWidget()->show();
            return script(static_cast<CConnectDlg&>(built));
        });
        const int result = dialog.DoModal();
        // The installed handler refers to the script of this call by reference and must not stay
        // behind after Run returns.
        SetDialogHandler(previous);
        return result;
    }

    static QTreeWidgetItem* Item(CConnectDlg& dialog, const char* text)
    {
        // Looks through all levels. Two computers that both had a "System" log would make that
        // text ambiguous, and the result would be null just as for a text not found.
        const QList<QTreeWidgetItem*> found =
            dialog.GetTree().Tree()->findItems(QString::fromLatin1(text), Qt::MatchExactly | Qt::MatchRecursive);
        return found.size() == 1 ? found.front() : nullptr;
    }

    static HTREEITEM Handle(CConnectDlg& dialog, const char* text)
    {
        // The tree's handles are its items.
        return reinterpret_cast<HTREEITEM>(Item(dialog, text));
    }

    // A failing ASSERT leaves only this function, not the test that called it, so the test goes on
    // to its next line.
    static void DoubleClick(CConnectDlg& dialog, const char* text)
    {
        QTreeWidget* tree = dialog.GetTree().Tree();
        QTreeWidgetItem* item = Item(dialog, text);
        ASSERT_NE(item, nullptr) << text;
        tree->scrollToItem(item);
        // Rows added by an earlier click may not be laid out yet; the rectangle below is only
        // meaningful once they are.
        tree->doItemsLayout();
        const QPoint at = tree->visualItemRect(item).center();
        // A point outside the viewport would send the clicks to no item, or to the wrong one.
        ASSERT_TRUE(tree->viewport()->rect().contains(at)) << text;
        // As a display delivers a double click: the second press comes as the double-click event.
        // (QTest's double click is not taken as one by a view that has not been clicked before.)
        const QPointF local(at), global(tree->viewport()->mapToGlobal(at));
        for (QEvent::Type type : {QEvent::MouseButtonPress,
                                  QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            // On a release the button that caused the event no longer counts as held, so the held
            // set is empty there.
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, local, global, Qt::LeftButton, held, {});
            QApplication::sendEvent(tree->viewport(), &event);
        }
    }

    static void Select(CConnectDlg& dialog, const char* text)
    {
        ASSERT_TRUE(dialog.GetTree().SelectItem(Handle(dialog, text))) << text;
    }

    // Direct children only, in display order. A text that is not found gives an empty list too,
    // the same as an item without children.
    static QStringList Children(CConnectDlg& dialog, const char* text)
    {
        QStringList names;
        if (QTreeWidgetItem* item = Item(dialog, text))
            for (int i = 0; i < item->childCount(); ++i)
                names.append(item->child(i)->text(0));
        return names;
    }

    static std::pair<int, int> Images(CConnectDlg& dialog, const char* text)
    {
        // -1 is no image index the tests expect, so values left unset would show up as a mismatch.
        int image = -1, selected = -1;
        dialog.GetTree().GetItemImage(Handle(dialog, text), image, selected);
        return {image, selected};
    }

    // The log field's text, typed or chosen.
    static std::string LogText(CConnectDlg& dialog) { return std::string(dialog.GetLogField().GetWindowText()); }

    // The Qt dialog's result is 0 until something closes it with another value, so 0 after a click
    // on OK means that OK was refused.
    static int Answer(CDialog& dialog) { return static_cast<QDialog*>(dialog.GetWidget())->result(); }
};

TEST_F(ConnectDialog, TheTreeOpensTheStoresComputersAndTheirLogs)
{
    const std::string local = "\\\\" + LocalComputerName();
    CConnectDlg dialog;
    const int result = Run(dialog, [&](CConnectDlg& d) {
        // The network down to its domain, its first level open.
        EXPECT_EQ(Children(d, SORVIK_NETWORK_PROVIDER), QStringList{QStringLiteral("WORKGROUP")});
        EXPECT_TRUE(Item(d, SORVIK_NETWORK_PROVIDER)->isExpanded());
        // Each level has a pair of images, plain and selected: level n uses 2n and 2n + 1, so the
        // network (0) has 0 and 1, and a log (3) has 6 and 7.
        EXPECT_EQ(Images(d, SORVIK_NETWORK_PROVIDER), std::make_pair(0, 1));
        EXPECT_EQ(Images(d, "WORKGROUP"), std::make_pair(2, 3));
        EXPECT_EQ(d.GetTree().GetItemData(Handle(d, "WORKGROUP")), RESOURCEDISPLAYTYPE_DOMAIN);

        Select(d, "WORKGROUP");
        DoubleClick(d, "WORKGROUP");
        // The local computer comes first, then the others by name.
        EXPECT_EQ(Children(d, "WORKGROUP"),
                  (QStringList{
                      QString::fromLatin1(local.c_str()), QStringLiteral("\\\\ALPHA"), QStringLiteral("\\\\SERVER7")}));
        // Opening the domain has replaced its pair 2 and 3.
        EXPECT_EQ(Images(d, "WORKGROUP"),
                  std::make_pair(CConnectDlg::IMAGE_OPENED, CConnectDlg::IMAGE_OPENED_SELECTED));
        EXPECT_EQ(Images(d, "\\\\SERVER7"), std::make_pair(4, 5));

        DoubleClick(d, "\\\\SERVER7");
        EXPECT_EQ(Children(d, "\\\\SERVER7"), (QStringList{QStringLiteral("Application"), QStringLiteral("Storage")}));
        EXPECT_EQ(Images(d, "Storage"), std::make_pair(6, 7));
        EXPECT_EQ(d.GetTree().GetItemData(Handle(d, "Storage")), CConnectDlg::ITEM_EVENTLOG);
        // A second double click lists nothing again.
        DoubleClick(d, "\\\\SERVER7");
        // Twice, so that a branch which toggles on a double click ends as it began; its two logs
        // must not have become four.
        DoubleClick(d, "\\\\SERVER7");
        EXPECT_EQ(Children(d, "\\\\SERVER7").size(), 2);
        DoubleClick(d, "\\\\ALPHA");
        EXPECT_EQ(Children(d, "\\\\ALPHA"), QStringList{QStringLiteral("System")});

        // Selecting fills the fields in: a log with its server, a server alone, a domain neither.
        Select(d, "Storage");
        EXPECT_EQ(std::string(d.GetDlgItemText(IDC_CONNECT_SERVER)), "\\\\SERVER7");
        EXPECT_EQ(LogText(d), "Storage");
        Select(d, "\\\\ALPHA");
        EXPECT_EQ(std::string(d.GetDlgItemText(IDC_CONNECT_SERVER)), "\\\\ALPHA");
        EXPECT_EQ(LogText(d), "");
        // Fills both fields again: the log field is already empty after \\ALPHA, so without this
        // the domain would have nothing to clear there.
        Select(d, "Storage");
        Select(d, "WORKGROUP");
        EXPECT_EQ(std::string(d.GetDlgItemText(IDC_CONNECT_SERVER)), "");
        EXPECT_EQ(LogText(d), "");

        // A double click on a log accepts it.
        Select(d, "System");
        DoubleClick(d, "System");
        return Answer(d);
    });
    EXPECT_EQ(result, IDOK);
    // The tree shows \\ALPHA, but the accepted name comes without the two backslashes.
    EXPECT_EQ(std::string(dialog.GetServerName()), "ALPHA");
    EXPECT_EQ(std::string(dialog.GetLogName()), "System");
}

TEST_F(ConnectDialog, OkTakesTypedNamesAndWantsBoth)
{
    struct Case {
        const char* server;
        const char* log;
        int result;
        const char* serverName;
    };
    // Two leading backslashes are dropped when a name follows, and kept when they are all there
    // is. Case stays as typed. ALPHA has no Application log here, so OK checks that both fields
    // are filled, not that the log exists.
    const Case cases[] = {
        {"\\\\SERVER7", "storage", IDOK, "SERVER7"},
        {"\\\\", "System", IDOK, "\\\\"},
        {"alpha", "Application", IDOK, "alpha"},
        {"", "System", 0, ""},
        {"\\\\SERVER7", "", 0, ""},
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        CConnectDlg dialog;
        const int result = Run(dialog, [&](CConnectDlg& d) {
            d.SetDlgItemText(IDC_CONNECT_SERVER, c.server);
            d.GetLogField().SetWindowText(c.log);
            d.ClickDlgItem(IDOK);
            return Answer(d);
        });
        EXPECT_EQ(result, c.result) << c.server << "|" << c.log;
        // A refused dialog hands over nothing: the last case types \\SERVER7 and still expects an
        // empty name.
        EXPECT_EQ(std::string(dialog.GetServerName()), c.serverName) << c.server;
        if (c.result == IDOK) {
            EXPECT_EQ(std::string(dialog.GetLogName()), c.log);
            EXPECT_TRUE(boxes.Shown().empty());
        } else {
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(std::string(boxes.Shown()[0].text), "You must have a Server name and a Log name or Cancel.");
        }
    }
}

TEST_F(ConnectDialog, FileConnectOpensTheChosenLogOfAnotherComputer)
{
    App().OnFileNew();
    CSorvikDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    DialogHandler previous = SetDialogHandler([](CDialog& built) {
        EXPECT_EQ(built.GetTemplateId(), IDD_CONNECT);
        auto& d = static_cast<CConnectDlg&>(built);
        d.SetDlgItemText(IDC_CONNECT_SERVER, "\\\\SERVER7");
        d.GetLogField().SetWindowText("storage");
        d.ClickDlgItem(IDOK);
        return static_cast<QDialog*>(d.GetWidget())->result();
    });
    ASSERT_TRUE(static_cast<CFrameWnd*>(AfxGetMainWnd())->SendCommand(ID_FILE_CONNECT));
    SetDialogHandler(previous);
    // The log went into the document that was active before the command, as doc was fetched
    // earlier. The title is the name as typed, while the file is Storage.evt.
    EXPECT_EQ(std::string(doc->GetTitle()), "storage");
    ActiveView()->GetListCtrl().FlushPendingRows();
    EXPECT_EQ(Events(*doc), (std::vector<std::pair<DWORD, std::string>>{{7, "Disk"}, {8, "Disk"}}));

    // Cancel opens nothing.
    previous = SetDialogHandler([](CDialog&) { return IDCANCEL; });
    ASSERT_TRUE(static_cast<CFrameWnd*>(AfxGetMainWnd())->SendCommand(ID_FILE_CONNECT));
    SetDialogHandler(previous);
    EXPECT_EQ(std::string(doc->GetTitle()), "storage");
}

}  // namespace

// The event list in a started program on the display-less platform: rows, sorting by header clicks,
// find, the clipboard, drag and drop between windows, the titles of logs opened, and the commands.
#include "apps/gui/Resource.h"
#include "port/afx/MessageBox.h"
#include "port/ui/FrameWnd.h"
#include "port/win32/Registry.h"
#include "tests/gui/GuiFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace guifixture;

namespace {

// The format name the clipboard tests look for and put on the clipboard themselves; both
// directions must use the same spelling.
constexpr const char* kPrivateType = "application/x-sorvik-clipboard";

// One application serves every test in the process, so a test begins and ends by closing all
// documents instead of starting the program anew.
class EventList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This has to come before the clipboard is touched: the first call creates the Qt
        // application, and QGuiApplication::clipboard() needs one.
        FreshApp();
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override { FreshApp(); }

    static CMDIFrameWnd& Frame() { return *static_cast<CMDIFrameWnd*>(AfxGetMainWnd()); }

    // A raw file of 8-bit records, opened by the scan.
    CSorvikView* Open(const std::string& name, const std::vector<evtfixture::Bytes>& records)
    {
        std::string bytes;
        // The records are laid end to end with nothing before, between or after them, so no log
        // header tells the program where they start.
        for (const auto& record : records)
            bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
        evtfixture::WriteFile(dir.File(name), evtfixture::Bytes(bytes.begin(), bytes.end()));
        MessageBoxScript boxes;
        CSorvikView* view = OpenView(dir.File(name));
        // A file that did not open gives null, which is passed on for the calling test to assert.
        // For an opened one the pending rows are flushed first, so that callers can count and read
        // rows at once.
        if (view != nullptr)
            view->GetListCtrl().FlushPendingRows();
        return view;
    }

    // The texts come in display order, from row 0 down, so a single comparison checks both the
    // content and the sorting.
    static std::vector<std::string> Column(CSorvikView* view, int column)
    {
        std::vector<std::string> texts;
        CListCtrl& list = view->GetListCtrl();
        for (int row = 0; row < list.GetItemCount(); ++row)
            texts.emplace_back(list.GetItemText(row, column));
        return texts;
    }

    static void ClickHeader(CSorvikView* view, int column)
    {
        // Qt delivers the mouse events of a header to its viewport, so the click goes there and
        // not to the header widget. The point lies 5 pixels right of the section's left edge: a
        // column starting at x = 120 is clicked at 125. Closer to the edge the press could be
        // taken for the start of a column resize.
        QHeaderView* header = view->GetListCtrl().Header();
        QTest::mouseClick(header->viewport(),
                          Qt::LeftButton,
                          {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }

    static bool Enabled(UINT id)
    {
        // Asks through the same update route that menus use, with a CCmdUI that carries just the
        // id, and reads back the flag the frame left in it.
        CCmdUI ui;
        ui.m_nID = id;
        Frame().UpdateCommand(ui);
        return ui.m_bEnabled != FALSE;
    }

    // Made afresh for each test. It is destroyed after TearDown() has run, so the documents are
    // closed before their files are deleted.
    TempDir dir;
};

TEST_F(EventList, TheSampleGivesEightRows)
{
    MessageBoxScript boxes;
    CSorvikView* view = OpenView(SORVIK_SAMPLE_EVT);
    ASSERT_NE(view, nullptr);
    view->GetListCtrl().FlushPendingRows();
    EXPECT_EQ(view->GetListCtrl().GetItemCount(), 8);
    // The control's own count and the Qt model that feeds the display must agree; a row known to
    // just one of them would show here.
    EXPECT_EQ(view->GetListCtrl().View()->model()->rowCount(), 8);
    EXPECT_EQ(view->GetListCtrl().GetColumnCount(), 9);
    EXPECT_EQ(std::string(view->GetListCtrl().GetColumnHeading(5)), "Time Generated");
    EXPECT_EQ(std::string(view->GetDocument()->GetTitle()), "sorvik-sample.evt");
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(EventList, HeaderClicksSortAscendingDescendingAscendingAndTheSelectionFollows)
{
    CSorvikView* view = Open("sort.bin", {Event(1, "beta"), Event(2, "Alpha"), Event(3, "gamma"), Event(4, "alpha")});
    ASSERT_NE(view, nullptr);
    // The row is picked by its position before any sorting; the checks below follow it from 2 to 3
    // and then to 0.
    view->GetListCtrl().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);  // "gamma"
    ClickHeader(view, COLUMN_SOURCE);
    // Case is ignored: "Alpha" and "alpha" compare equal and stay in file order, record 2 before
    // record 4.
    EXPECT_EQ(Column(view, COLUMN_SOURCE), (std::vector<std::string>{"Alpha", "alpha", "beta", "gamma"}));
    EXPECT_EQ(view->GetSortDirection(COLUMN_SOURCE), 1);
    EXPECT_EQ(view->GetListCtrl().GetNextItem(-1, LVNI_SELECTED), 3);
    ClickHeader(view, COLUMN_SOURCE);
    // Stable: equal texts keep the order they had.
    EXPECT_EQ(Column(view, COLUMN_SOURCE), (std::vector<std::string>{"gamma", "beta", "Alpha", "alpha"}));
    // The direction is reported as 1 or -1, and a click on the column already sorted flips it.
    // Descending is not the ascending list read backwards, which would put "alpha" ahead of
    // "Alpha".
    EXPECT_EQ(view->GetSortDirection(COLUMN_SOURCE), -1);
    EXPECT_EQ(view->GetListCtrl().GetNextItem(-1, LVNI_SELECTED), 0);
    // A third click returns to ascending; there is no third, unsorted state.
    ClickHeader(view, COLUMN_SOURCE);
    EXPECT_EQ(Column(view, COLUMN_SOURCE), (std::vector<std::string>{"Alpha", "alpha", "beta", "gamma"}));
}

TEST_F(EventList, TimeGeneratedSortsByTheWrittenTime)
{
    // The two times order the records differently, so the result tells which one was used. The
    // written times 20, 30, 10 give records 3, 1, 2; the generated times 300, 100, 200 would give
    // 2, 3, 1.
    CSorvikView* view =
        Open("times.bin", {Event(1, "a", 4, 300, 20), Event(2, "b", 4, 100, 30), Event(3, "c", 4, 200, 10)});
    ASSERT_NE(view, nullptr);
    ClickHeader(view, COLUMN_TIME_GENERATED);
    EXPECT_EQ(Column(view, COLUMN_RECORD), (std::vector<std::string>{"3", "1", "2"}));
}

TEST_F(EventList, FindSearchesEveryColumnButTheSourceName)
{
    CSorvikView* view = Open("find.bin", {Event(1, "Unique"), Event(2, "Other")});
    ASSERT_NE(view, nullptr);
    // The command returns while the dialog is still open, which is why the test can go on to look
    // for it and press its buttons.
    ASSERT_TRUE(Frame().SendCommand(ID_EDIT_FIND));
    QDialog* dialog = nullptr;
    // The dialog is reachable only as one of the application's top-level windows. Visibility is
    // checked too, because a closed dialog of the same title may still exist.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == QStringLiteral("Find"))
            dialog = qobject_cast<QDialog*>(widget);
    }
    ASSERT_NE(dialog, nullptr);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("findWhat"));
    QPushButton* findNext = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        // The ampersand marks the shortcut letter and is part of what text() returns.
        if (button->text() == QStringLiteral("&Find Next"))
            findNext = button;
    }
    ASSERT_TRUE(edit != nullptr && findNext != nullptr);

    MessageBoxScript boxes;
    edit->setText(QStringLiteral("Unique"));
    QTest::mouseClick(findNext, Qt::LeftButton);
    // "Unique" stands in the first record's source name and nowhere else, so a search that skips
    // that column has to report failure.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(std::string(boxes.Shown()[0].text), "Search string was not found.\n");

    edit->setText(QStringLiteral("1002"));  // the second event's identifier
    QTest::mouseClick(findNext, Qt::LeftButton);
    // The script keeps the earlier box in its list, so a size still at 1 means that this search
    // raised none.
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(view->GetListCtrl().GetItemState(1, LVIS_FOCUSED), LVIS_FOCUSED);
    // The application outlives the test, so the dialog is closed here and not left for the tests
    // that follow.
    dialog->close();
}

TEST_F(EventList, CopyWithoutSelectionOffersEveryEventButNoText)
{
    CSorvikView* view = Open("copy.bin", {Event(1, "A"), Event(2, "B")});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Enabled(ID_EDIT_COPY));
    ASSERT_TRUE(Frame().SendCommand(ID_EDIT_COPY));
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->hasFormat(QLatin1String(kPrivateType)));
    EXPECT_FALSE(mime->hasText());
    // The block has to carry more than 8 bytes, so a block that is present but nearly empty does
    // not pass.
    EXPECT_GT(mime->data(QLatin1String(kPrivateType)).size(), 8);
}

TEST_F(EventList, PastingTwiceAddsTwoSourcesWithTheSameEvents)
{
    CSorvikView* from = Open("from.bin", {Event(1, "A"), Event(2, "B")});
    ASSERT_NE(from, nullptr);
    // Row 1 is event 2, "B". With a selection the copy is limited to it and also offers plain
    // text, unlike a copy with nothing selected.
    from->GetListCtrl().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_TRUE(Frame().SendCommand(ID_EDIT_COPY));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasText());

    App().OnFileNew();
    CSorvikDoc* target = ActiveDocument();
    // Makes sure that the new document is the active one; otherwise the pastes would go back into
    // the document copied from.
    ASSERT_NE(target, from->GetDocument());
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE));
    ASSERT_TRUE(Frame().SendCommand(ID_EDIT_PASTE));
    ASSERT_TRUE(Frame().SendCommand(ID_EDIT_PASTE));
    EXPECT_EQ(target->GetSourceCount(), 2);
    // Equal events are not merged: each paste brings its own source, so record 2 appears twice.
    EXPECT_EQ(Events(*target), (std::vector<std::pair<DWORD, std::string>>{{2, "B"}, {2, "B"}}));
    EXPECT_EQ(ActiveView()->GetListCtrl().GetItemCount(), 2);
}

TEST_F(EventList, APasteOfADamagedBlockPastesNothingAndSaysSo)
{
    App().OnFileNew();
    // The clipboard takes ownership of the data in setMimeData(), so it is not deleted here.
    auto* mime = new QMimeData;
    // The length is given because the block holds zero bytes, at the first of which a plain C
    // string would end: 4 bytes and the 7 letters make 11.
    mime->setData(QLatin1String(kPrivateType), QByteArray("\x05\x00\x00\x00garbage", 11));
    QGuiApplication::clipboard()->setMimeData(mime);
    MessageBoxScript boxes;
    ASSERT_TRUE(Frame().SendCommand(ID_EDIT_PASTE));
    EXPECT_EQ(ActiveDocument()->GetSourceCount(), 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(std::string(boxes.Shown()[0].text), "The events offered cannot be read: nothing was pasted.");
}

TEST_F(EventList, CutRemovesTheRowsAndTheirEvents)
{
    CSorvikView* view = Open("cut.bin", {Event(1, "A"), Event(2, "B"), Event(3, "C")});
    ASSERT_NE(view, nullptr);
    // The two rows are deliberately not neighbours. Once row 0 is gone, "C" moves from row 2 to
    // row 1, so a removal that kept using the old indexes would miss it.
    view->GetListCtrl().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    view->GetListCtrl().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_TRUE(Frame().SendCommand(ID_EDIT_CUT));
    EXPECT_EQ(Column(view, COLUMN_SOURCE), (std::vector<std::string>{"B"}));
    // The list and the document are checked separately, since a row could vanish while its event
    // stayed behind.
    EXPECT_EQ(Events(*view->GetDocument()), (std::vector<std::pair<DWORD, std::string>>{{2, "B"}}));
}

// Drops the dragged data on a view as the display would, with the keys given; the effect chosen.
DROPEFFECT DropOn(CSorvikView* target, COleDataSource& source, Qt::KeyboardModifiers keys)
{
    // The Qt events below only borrow this data, so it must outlive both of them; the pointer
    // frees it on every return.
    std::unique_ptr<QMimeData> mime(source.MakeMimeData(false));
    QWidget* widget = target->GetWidget();
    // Both copy and move are offered, which leaves the choice to the target and the keys held.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, keys);
    QApplication::sendEvent(widget, &enter);
    // A target that refuses the enter event never gets the drop, just as with a real drag.
    if (!enter.isAccepted())
        return DROPEFFECT_NONE;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, keys);
    QApplication::sendEvent(widget, &drop);
    if (!drop.isAccepted())
        return DROPEFFECT_NONE;
    // The dragging side learns the outcome from this value, through the handler's result; a move
    // is what makes it remove its own rows.
    return drop.dropAction() == Qt::MoveAction ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
}

TEST_F(EventList, DraggingOntoTheSameWindowIsRefusedAndShiftMovesToAnother)
{
    CSorvikView* from = Open("drag.bin", {Event(1, "A"), Event(2, "B")});
    CSorvikView* to = Open("drop.bin", {Event(9, "Z")});
    ASSERT_TRUE(from != nullptr && to != nullptr);
    CSorvikView* target = from;
    Qt::KeyboardModifiers keys = Qt::NoModifier;
    // The handler holds target and keys by reference, so changing the variables redirects the next
    // drag. It must be replaced before they go out of scope; therefore the check between the drags
    // is an EXPECT, which does not leave the function as an ASSERT would.
    DragDropHandler previous =
        SetDragDropHandler([&](COleDataSource& source, DROPEFFECT) { return DropOn(target, source, keys); });
    from->GetListCtrl().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    from->OnBeginDrag(0);
    EXPECT_EQ(from->GetListCtrl().GetItemCount(), 2);

    target = to;
    keys = Qt::ShiftModifier;
    // Row 0 is still selected, because the refused drag changed nothing.
    from->OnBeginDrag(0);
    SetDragDropHandler(previous);
    EXPECT_EQ(Column(from, COLUMN_SOURCE), (std::vector<std::string>{"B"}));
    // The moved event is added after the row already there.
    EXPECT_EQ(Column(to, COLUMN_SOURCE), (std::vector<std::string>{"Z", "A"}));
}

TEST_F(EventList, OpeningLocalLogsNamesTheDocument)
{
    // The logs must be in place before the commands run. They go below the directory that
    // Machine() names in SORVIK_ROOT.
    WriteLog(Machine().File("root/eventlog/System.evt"),
             {Event(1, "Disk", 1, 0, 0, true), Event(2, "Disk", 2, 0, 0, true)});
    WriteLog(Machine().File("root/eventlog/Application.evt"), {Event(3, "App", 4, 0, 0, true)});
    App().OnFileNew();
    CSorvikDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(Frame().SendCommand(ID_LOG_SYSTEM));
    EXPECT_EQ(std::string(doc->GetTitle()), "system");
    ASSERT_TRUE(Frame().SendCommand(ID_LOG_APPLICATION));
    // The second log is added to the same document, and its name is joined to the title with a
    // dot. The list then holds 2 + 1 = 3 rows.
    EXPECT_EQ(std::string(doc->GetTitle()), "system.application");
    ActiveView()->GetListCtrl().FlushPendingRows();
    EXPECT_EQ(ActiveView()->GetListCtrl().GetItemCount(), 3);
    EXPECT_EQ(Column(ActiveView(), COLUMN_EVENT_TYPE), (std::vector<std::string>{"Error", "Warning", "Informational"}));
    // The machine directory is shared by the whole process, and other tests count on these logs
    // being absent.
    std::filesystem::remove(Machine().File("root/eventlog/System.evt"));
    std::filesystem::remove(Machine().File("root/eventlog/Application.evt"));
}

TEST_F(EventList, CloseAllClosesModifiedDocumentsWithoutAsking)
{
    App().OnFileNew();
    ActiveDocument()->SetModifiedFlag();
    App().OnFileNew();
    ActiveDocument()->SetModifiedFlag();
    // Set up after the documents are modified and before the command, so that it would record a
    // question about saving.
    MessageBoxScript boxes;
    ASSERT_TRUE(Frame().SendCommand(ID_FILE_CLOSE_ALL));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(ActiveDocument(), nullptr);
    EXPECT_TRUE(Frame().MDIChildren().empty());
}

TEST_F(EventList, CommandsWithoutAHandlerHereAreDisabled)
{
    CSorvikView* view = Open("commands.bin", {Event(1, "A")});
    ASSERT_NE(view, nullptr);
    for (UINT id : {ID_FILE_SEND_MAIL})
        EXPECT_FALSE(Enabled(id)) << id;
    for (UINT id : {ID_FILE_PRINT,
                    ID_FILE_CONNECT,
                    ID_OPTIONS_ANALYSIS,
                    ID_VIEW_ANALYSIS,
                    ID_POPUP_ANALYZE,
                    ID_VIEW_TRANSLATE,
                    ID_VIEW_HEXDUMP,
                    ID_FILE_SAVE,
                    ID_EDIT_COPY,
                    ID_EDIT_CUT,
                    ID_EDIT_SELECT_ALL,
                    ID_LOG_SYSTEM,
                    ID_OPTIONS_NOTIFICATION,
                    ID_APP_ABOUT,
                    ID_WINDOW_NEW,
                    ID_FILE_CLOSE_ALL})
        EXPECT_TRUE(Enabled(id)) << id;
    ASSERT_TRUE(Frame().SendCommand(ID_WINDOW_NEW));
    EXPECT_EQ(Frame().MDIChildren().size(), 2u);
    // Both windows show one document; the number after the colon tells them apart, and the new
    // window is the active one.
    EXPECT_EQ(std::string(Frame().MDIGetActive()->GetWindowText()), "commands.bin:2");
}

TEST_F(EventList, ScreenshotModeWritesTheWindowsAndEnds)
{
    const std::string shots = dir.File("shots");
    // The program runs as a process of its own, because this mode ends it. The variables are set
    // in the child, so the environment of the tests stays as it was.
    pid_t child = fork();
    if (child == 0) {
        setenv("SORVIK_SCREENSHOT_DIR", shots.c_str(), 1);
        setenv("SORVIK_SCREENSHOT_COMMANDS", "57642,32823,32777", 1);
        unsetenv("USERDOMAIN");  // the network's domain is then "WORKGROUP"
        execl(SORVIK_PROGRAM, SORVIK_PROGRAM, SORVIK_SAMPLE_EVT, static_cast<char*>(nullptr));
        // Reached only if the program could not be started. _exit() skips the cleanup of the test
        // process copied by fork(), and 127 then fails the status check below.
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An exit status means something only for a process that ended by itself, so one killed by a
    // signal is ruled out first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(shots + "/windows.txt");
    // The extra parentheses keep this from being parsed as a function declaration. A missing file
    // gives an empty text, and the searches below then fail.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("window\tSorvik NT - sorvik-sample.evt\n  child\tsorvik-sample.evt\n    list\t8 rows: Source "
                        "Name|Record Number|"),
              std::string::npos)
        << text;
    // Select All, then the translation of all eight events in a window of its own.
    EXPECT_NE(text.find("window\tTranslation\n    text\t"), std::string::npos) << text;
    // Connect waits in its dialog, the network's first level open.
    EXPECT_NE(text.find("window\tConnect to Computer\n    tree\tSorvik Network\n    tree\t  WORKGROUP\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(std::filesystem::exists(shots + "/main.png"));
    EXPECT_TRUE(std::filesystem::exists(shots + "/child-1.png"));
}

}  // namespace

namespace {

// A null name reads the key's default value. A key that cannot be opened gives an empty text, the
// same as an empty value.
CString RegistryText(const char* key, const char* name)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &handle) != 0)
        return CString();
    char value[1024] = "";
    // One byte is held back: at most 1023 are filled in, and the last stays zero and ends the text
    // even if the stored value has no terminator.
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    RegQueryValueExA(handle, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(handle);
    return CString(value);
}

// Gives 0 for a missing key or value, so only a nonzero expectation proves that the number was
// stored.
DWORD RegistryNumber(const char* key, const char* name)
{
    HKEY handle = nullptr;
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &handle) == 0) {
        RegQueryValueExA(handle, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
        RegCloseKey(handle);
    }
    return value;
}

TEST(Registration, TheFirstStartRegistersTheDocumentTypeAndTheVersion)
{
    // The registration is done by InitInstance(), which runs once per process. If an earlier test
    // started the application, the entries read here are from that start.
    FreshApp();  // started on a machine where the type was not registered
    EXPECT_EQ(std::string(RegistryText(SHELL_OPEN_COMMAND_KEY, nullptr)),
              std::string(CWinApp::ProgramPath()) + " \"%1\"");
    EXPECT_EQ(std::string(RegistryText("SOFTWARE\\Classes\\.QZT", nullptr)), "Sorvik.Document");
    EXPECT_EQ(std::string(RegistryText("SOFTWARE\\Classes\\Sorvik.Document", nullptr)), "EvtLog Document");
    EXPECT_NE(
        std::string(RegistryText("SOFTWARE\\Classes\\Sorvik.Document\\shell\\print\\command", nullptr)).find(" /p "),
        std::string::npos);
    EXPECT_EQ(RegistryNumber(VERSION_KEY, "VersionMajor"), 4u);
    EXPECT_EQ(RegistryNumber(VERSION_KEY, "VersionMinor"), 1u);
}

}  // namespace

namespace {

TEST(Handles, WindowsAreFoundByHandleAndMessagesToAGoneWindowAreDropped)
{
    CSorvikApp& app = FreshApp();
    auto* frame = static_cast<CMDIFrameWnd*>(app.m_pMainWnd);
    HWND main = frame->GetSafeHwnd();
    ASSERT_TRUE(IsWindow(main));
    EXPECT_EQ(CWnd::FromHandle(main), frame);
    EXPECT_EQ(FindWindow("CMainFrame", nullptr), main);
    EXPECT_EQ(FindWindow(nullptr, "No such title"), nullptr);

    app.OnFileNew();
    CMDIChildWnd* child = frame->MDIGetActive();
    ASSERT_NE(child, nullptr);
    // The handle is fetched while the window lives; after the close the child pointer must not be
    // used, whereas the handle may still be asked about.
    HWND gone = child->GetSafeHwnd();
    // Both messages are queued while the window exists and are delivered only by processEvents()
    // further down, after it is gone.
    ASSERT_TRUE(PostMessage(gone, WM_COMMAND, ID_EDIT_SELECT_ALL, 0));
    ASSERT_TRUE(PostMessage(gone, WM_CLOSE, 0, 0));
    ActiveDocument()->OnCloseDocument();
    EXPECT_FALSE(IsWindow(gone));
    QCoreApplication::processEvents();  // the posted messages find no window
    EXPECT_FALSE(PostMessage(gone, WM_CLOSE, 0, 0));

    // A command sent from another thread runs on the GUI thread while the sender waits.
    LRESULT result = 0;
    QEventLoop loop;
    // SendMessage() returns only after the GUI thread has handled the message, so that thread has
    // to run its loop here; joining at once would leave each waiting for the other. It also means
    // that the quit cannot be queued before the loop is running.
    std::thread sender([&] {
        result = SendMessage(main, WM_COMMAND, ID_FILE_NEW, 0);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The result is read after the join, when the sender can no longer be writing it.
    sender.join();
    EXPECT_EQ(result, TRUE);
    // The earlier child was closed, so the one window left is the one opened by the sent command.
    EXPECT_EQ(frame->MDIChildren().size(), 1u);
}

}  // namespace

// The analysis run: findings of the events that match, the progress dialog, Cancel, the temporary state
// database, the engine's errors and a class library held by another program.
#include "apps/gui/AnaDoc.h"
#include "apps/gui/CancelAnalyzeDlg.h"
#include "apps/gui/CaptureRouter.h"
#include "apps/gui/Finding.h"
#include "apps/gui/ReportTreeView.h"
#include "apps/gui/SorvikApp.h"
#include "orvel/Orvel.h"
#include "port/afx/MessageBox.h"
#include "port/ui/DocTemplate.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/UiIds.h"
#include "tests/gui/AnalysisFixture.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace guifixture;

namespace {

bool Exists(const CString& path)
{
    struct stat st {};
    return ::stat(path, &st) == 0;
}

// Opening with a null path makes a new document with its report window. No log stands behind it,
// so its runs have no events to translate.
CAnaDoc* NewAnalysisDocument()
{
    auto* app = dynamic_cast<CSorvikApp*>(AfxGetApp());
    return dynamic_cast<CAnaDoc*>(app->GetAnalysisTemplate()->OpenDocumentFile(nullptr));
}

// Null when no progress dialog is open, which is how the tests see that it has ended.
CCancelAnalyzeDlg* ProgressDialog()
{
    return dynamic_cast<CCancelAnalyzeDlg*>(CWnd::FromHandle(FindWindow("CCancelAnalyzeDlg", nullptr)));
}

// The brief descriptions in the document's order. GetFinding moves the position on, and it becomes
// null after the last finding; a document without findings gives an empty vector.
std::vector<CString> Briefs(const CAnaDoc& doc)
{
    std::vector<CString> out;
    POSITION pos = nullptr;
    doc.FirstFindingPosition(pos);
    while (pos != nullptr) {
        CFinding* finding = nullptr;
        doc.GetFinding(finding, pos);
        out.push_back(finding->GetField(CFinding::BriefDescription));
    }
    return out;
}

using AnalysisRun = AnalysisTest;

TEST_F(AnalysisRun, AnEventThatMatchesGivesOneFindingInTheReportWindow)
{
    MessageBoxScript boxes;
    // Event 1 comes from "MarletTest" and event 2 from "Other", so exactly one finding is
    // expected.
    CAnaDoc* doc = AnalyseLog(WriteTestLog("one.evt", 2));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
    ASSERT_EQ(doc->GetFindingTotal(), 1);
    EXPECT_EQ(Briefs(*doc), std::vector<CString>{"Marlet test"});
    POSITION pos = doc->GetFirstViewPosition();
    CReportTreeView* tree = nullptr;
    // The document has several views in no order the test relies on, so they are searched for the
    // tree.
    while (pos != nullptr && tree == nullptr)
        tree = dynamic_cast<CReportTreeView*>(doc->GetNextView(pos));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetTreeCtrl().GetItemText(tree->GetRootItem()), "Findings [1]");
    // The progress dialog goes once the run has ended; the working copy is the user's own.
    EXPECT_TRUE(ServeUntil([] { return ProgressDialog() == nullptr; }));
    struct stat st {};
    ASSERT_EQ(::stat(Working().c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: everything for the owner,
    // nothing for the group or others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(Exists(doc->GetStatePath()));
    // Find gives 0 only when the path begins with the working directory.
    EXPECT_EQ(doc->GetStatePath().Find(Working().c_str()), 0);
}

TEST_F(AnalysisRun, TheReportWindowLiesInsideTheAreaAndIsActiveAfterTheRun)
{
    MessageBoxScript boxes;
    // In the program's active window a child activates itself while it is being shown.
    auto* main = static_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    main->MainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main->MainWindow()));
    CAnaDoc* doc = AnalyseLog(WriteTestLog("placed.evt", 2));
    ASSERT_NE(doc, nullptr);
    POSITION pos = doc->GetFirstViewPosition();
    auto* report = dynamic_cast<CMDIChildWnd*>(doc->GetNextView(pos)->GetParentFrame());
    ASSERT_NE(report, nullptr);
    // A subwindow's geometry is relative to the viewport of the MDI area, so the room it must fit
    // into starts at 0, 0 and has the viewport's size.
    const QRect room(QPoint(0, 0), main->MdiArea()->viewport()->size());
    EXPECT_FALSE(report->SubWindow()->isMinimized());
    EXPECT_TRUE(room.contains(report->SubWindow()->geometry()));
    EXPECT_EQ(main->MDIGetActive(), report);
    EXPECT_EQ(main->MainWindow()->windowTitle().toStdString(), "Sorvik NT - " + std::string(doc->GetTitle()));
    // The report window's menu, not the one without a document.
    QStringList menus;
    for (QAction* menu : main->MainWindow()->menuBar()->actions())
        menus.append(menu->text());
    EXPECT_TRUE(menus.contains(QStringLiteral("&Window"))) << menus.join(QLatin1Char(' ')).toStdString();
}

TEST_F(AnalysisRun, NoEventsStillRunTheInferenceAndGiveNoFinding)
{
    MessageBoxScript boxes;
    CAnaDoc* doc = NewAnalysisDocument();
    ASSERT_NE(doc, nullptr);
    // InitiateAnalysis returns 1 for a run that was carried out. The test with the held class
    // library shows the 0 of a refused one.
    EXPECT_EQ(doc->InitiateAnalysis(InstallCaptureRouter), 1);
    // Only the no-fault report came, and it is not shown.
    EXPECT_EQ(doc->GetFindingTotal(), 0);
    Orvel& engine = Orvel::GetStaticOrvel();
    // The engine does not go back to idle after a run; it stays in this state, ready for the next
    // one.
    EXPECT_EQ(engine.GetState(), Orvel::Inferring);
    engine.RemoveRef();
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(AnalysisRun, CancelDuringTranslationAddsNoFindingAndTheDialogEndsOnItsNextTick)
{
    MessageBoxScript boxes;
    // 4000 events keep the worker translating long enough for the posted click to arrive in time.
    // All of them match, so the number of findings tells how many events were analysed.
    const std::string log = WriteTestLog("many.evt", 4000, true);
    CSorvikView* view = OpenView(log);
    ASSERT_NE(view, nullptr);
    // Filled in by the posted call. A failed ASSERT in there leaves only the lambda, and the title
    // then stays empty and fails the check further down.
    CString title;
    // Delivered inside the run's wait, while the worker translates.
    PostToGuiThread([&title] {
        CCancelAnalyzeDlg* dialog = ProgressDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->IsRunning());
        EXPECT_EQ(dialog->GetTimerInterval(), CCancelAnalyzeDlg::RUNNING_INTERVAL_MS);
        dialog->ClickDlgItem(IDCANCEL);
        EXPECT_FALSE(dialog->IsRunning());
        // Cancel does not close the dialog at once. It changes the timer's interval, and a later
        // tick closes it.
        EXPECT_EQ(dialog->GetTimerInterval(), CCancelAnalyzeDlg::CANCELLING_INTERVAL_MS);
        title = dialog->GetWindowText();
    });
    view->OnAnalyze();
    const std::vector<CAnaDoc*> docs = AnalysisDocuments();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0]->GetFindingTotal(), 0);
    // A space and the nine letters of "Canceling" make the ten characters compared.
    EXPECT_TRUE(title.Right(10) == " Canceling") << static_cast<LPCTSTR>(title);
    for (const auto& box : boxes.Shown())
        ADD_FAILURE() << static_cast<LPCTSTR>(box.text);
    EXPECT_TRUE(ServeUntil([] { return ProgressDialog() == nullptr; }, 3000));

    // The cancelled run's events are not analysed again by the next run.
    EXPECT_EQ(docs[0]->InitiateAnalysis(InstallCaptureRouter), 1);
    // The cancelled run added 0 findings and this one adds 4000. A higher total would mean that
    // events handed over before the cancel were still waiting in the engine.
    EXPECT_EQ(docs[0]->GetFindingTotal(), 4000);
}

TEST_F(AnalysisRun, ASecondRunReusesTheTemporaryStateDatabase)
{
    MessageBoxScript boxes;
    CAnaDoc* doc = AnalyseLog(WriteTestLog("two.evt", 3));
    ASSERT_NE(doc, nullptr);
    // Events 1 and 3 of the three match.
    ASSERT_EQ(doc->GetFindingTotal(), 2);
    const CString path = doc->GetStatePath();
    Orvel& engine = Orvel::GetStaticOrvel();
    EXPECT_EQ(engine.GetState(), Orvel::Inferring);
    EXPECT_EQ(doc->InitiateAnalysis(InstallCaptureRouter), 1);
    EXPECT_EQ(doc->GetStatePath(), path);
    // A run adds to the findings already in the document and does not replace them: 2 from the
    // first run and 2 from the second.
    EXPECT_EQ(doc->GetFindingTotal(), 4);
    EXPECT_EQ(engine.GetState(), Orvel::Inferring);
    engine.RemoveRef();
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(AnalysisRun, ClosingDeletesTheTemporaryStateDatabaseUnlessKept)
{
    MessageBoxScript boxes;
    for (const bool keep : {false, true}) {
        // Written before the document is made, so the same setting holds for its run and for its
        // closing. It also replaces the value from SetUp, which keeps the database.
        AfxGetApp()->WriteProfileInt(
            "Analysis", "WatchFlags", keep ? static_cast<int>(CAnaDoc::WATCH_KEEP_LOCAL_INS) : 0);
        CAnaDoc* doc = NewAnalysisDocument();
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->InitiateAnalysis(InstallCaptureRouter), 1);
        // Copied before closing, because the document must not be used after OnCloseDocument.
        const CString path = doc->GetStatePath();
        ASSERT_TRUE(Exists(path));
        doc->OnCloseDocument();
        EXPECT_EQ(Exists(path), keep) << "keep " << keep;
    }
    // The state database the options enroll into stays.
    EXPECT_TRUE(Exists((Working() + "/orvel.ins").c_str()));
}

TEST_F(AnalysisRun, SavedAndReopenedTheViewsGetTheSameFindingsInOrder)
{
    MessageBoxScript boxes;
    // With allTest set, all six events match, which gives enough findings for a change of order to
    // show.
    CAnaDoc* doc = AnalyseLog(WriteTestLog("three.evt", 6, true));
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->GetFindingTotal(), 6);
    std::vector<CString> names;
    POSITION pos = nullptr;
    doc->FirstFindingPosition(pos);
    while (pos != nullptr) {
        CFinding* finding = nullptr;
        doc->GetFinding(finding, pos);
        names.push_back(finding->GetField(CFinding::EntityName));
    }
    const std::string saved = files.File("report.qvn");
    ASSERT_TRUE(doc->OnSaveDocument(saved.c_str()));
    // Closed before it is opened again, so that the findings compared below have to come from the
    // saved file.
    doc->OnCloseDocument();

    auto* reopened = dynamic_cast<CAnaDoc*>(App().OpenDocumentFile(saved.c_str()));
    ASSERT_NE(reopened, nullptr);
    POSITION views = reopened->GetFirstViewPosition();
    CReportTreeView* tree = nullptr;
    while (views != nullptr && tree == nullptr)
        tree = dynamic_cast<CReportTreeView*>(reopened->GetNextView(views));
    ASSERT_NE(tree, nullptr);
    // The root item stands for all findings, so its list shows both that none was lost and that
    // the order was kept.
    const std::vector<CFinding*>* all = tree->GetItemFindings(tree->GetRootItem());
    ASSERT_NE(all, nullptr);
    std::vector<CString> heard;
    for (const CFinding* finding : *all)
        heard.push_back(finding->GetField(CFinding::EntityName));
    EXPECT_EQ(heard, names);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(AnalysisRun, AClassLibraryHeldByAnotherProgramShowsABoxAndRunsNothing)
{
    MessageBoxScript boxes;
    CAnaDoc* doc = NewAnalysisDocument();
    ASSERT_NE(doc, nullptr);
    // The first run makes the working directory; the engine is then let go as at the test's start.
    ASSERT_EQ(doc->InitiateAnalysis(InstallCaptureRouter), 1);
    ASSERT_TRUE(ServeUntil([] { return ProgressDialog() == nullptr; }));
    Orvel& engine = Orvel::GetStaticOrvel();
    // Without this the engine would stay initiated from the first run, and the next run would not
    // have to take the class library again.
    engine.Hibernate();
    const int fd = ::open((Working() + "/orvel.lck").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // The lock is tied to the descriptor opened here, so the engine meets it as it would another
    // program's, although both are in one process.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(doc->InitiateAnalysis(InstallCaptureRouter), 0);
    const auto shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.Find("in use by another program"), -1);
    EXPECT_EQ(ProgressDialog(), nullptr);
    // Once the other program lets go, the next run initiates again.
    ::close(fd);
    EXPECT_EQ(doc->InitiateAnalysis(InstallCaptureRouter), 1);
    // Still the one box of the refused run; the successful run adds none.
    EXPECT_EQ(boxes.Shown().size(), 1u);
    engine.RemoveRef();
}

TEST(CancelAnalyzeDialog, ElapsedTimeShowsHoursToMilliseconds)
{
    EXPECT_EQ(CCancelAnalyzeDlg::FormatElapsed(0), "00:00:00.000");
    // 3723456 ms is 3600000 for one hour, 120000 for two minutes, 3000 for three seconds and 456
    // left over.
    EXPECT_EQ(CCancelAnalyzeDlg::FormatElapsed(3723456), "01:02:03.456");
    // One millisecond short of a minute, which must not be rounded up to 00:01:00.
    EXPECT_EQ(CCancelAnalyzeDlg::FormatElapsed(59999), "00:00:59.999");
}

}  // namespace

/*
 * Puts the analysis within reach of the tests and cleans up between them. The suite's set-up names
 * the engine's files in the environment and only then calls App(), and each test begins and ends
 * with FreshApp. AnalyseLog opens a log, runs OnAnalyze on its view and takes the document that
 * the analysis template has gained. ServeUntil runs the Qt event loop for whatever a run leaves to
 * later events, such as the end of its progress dialog.
 */
#include "tests/gui/AnalysisFixture.h"

#include "apps/gui/RepChildFrm.h"
#include "apps/gui/SorvikApp.h"
#include "port/ui/DocTemplate.h"
#include "port/ui/UiIds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdlib>

namespace guifixture {

namespace {

// Made on the first call and kept until the process ends, because the engine stays on files in it
// from one test to the next.
const TempDir& State()
{
    static TempDir state;
    return state;
}

}  // namespace

void AnalysisTest::SetUpEngineFiles(const char* analysisDirectory)
{
    // The last argument 1 replaces values already set in the caller's environment.
    setenv("SORVIK_RULES_DIR", "/nonexistent-rules", 1);
    setenv("SORVIK_RULES", GUI_TEST_RULES, 1);
    setenv("SORVIK_ANALYSIS_DIR", analysisDirectory, 1);
    setenv("XDG_STATE_HOME", State().path.c_str(), 1);
    App();
}

std::string AnalysisTest::Working()
{
    return State().path + "/sorvik/gui";
}

void AnalysisTest::SetUp()
{
    FreshApp();
    // A progress dialog of an earlier run ends on a message of its own.
    ServeUntil([] { return FindWindow("CCancelAnalyzeDlg", nullptr) == nullptr; });
    AfxGetApp()->WriteProfileInt("Analysis", "WatchFlags", static_cast<int>(CAnaDoc::WATCH_KEEP_LOCAL_INS));
}

void AnalysisTest::TearDown()
{
    FreshApp();
}

std::string AnalysisTest::WriteTestLog(const std::string& name, int count, bool allTest)
{
    std::vector<evtfixture::Bytes> records;
    for (int n = 1; n <= count; ++n)
        records.push_back(Event(static_cast<DWORD>(n), allTest || n % 2 == 1 ? "MarletTest" : "Other", 4, 0, 0, true));
    return WriteLog(files.File(name), records);
}

CAnaDoc* AnalysisTest::AnalyseLog(const std::string& path)
{
    CSorvikView* view = OpenView(path);
    if (view == nullptr)
        return nullptr;
    // Counted before the run, so that a run that makes no document gives null and not an older
    // document.
    const std::size_t before = AnalysisDocuments().size();
    view->OnAnalyze();
    const std::vector<CAnaDoc*> after = AnalysisDocuments();
    return after.size() > before ? after.back() : nullptr;
}

std::vector<CAnaDoc*> AnalysisTest::AnalysisDocuments()
{
    std::vector<CAnaDoc*> docs;
    auto* app = dynamic_cast<CSorvikApp*>(AfxGetApp());
    CDocTemplate* reports = app->GetAnalysisTemplate();
    for (POSITION pos = reports->GetFirstDocPosition(); pos != nullptr;)
        docs.push_back(static_cast<CAnaDoc*>(reports->GetNextDoc(pos)));
    return docs;
}

void ReportWindowTest::SetUp()
{
    FreshApp();
    auto* app = dynamic_cast<CSorvikApp*>(AfxGetApp());
    doc = dynamic_cast<CAnaDoc*>(app->GetAnalysisTemplate()->OpenDocumentFile(nullptr));
    ASSERT_NE(doc, nullptr);
    POSITION pos = doc->GetFirstViewPosition();
    frame = dynamic_cast<CRepChildFrame*>(doc->GetNextView(pos)->GetParentFrame());
    ASSERT_NE(frame, nullptr);
    tree = frame->GetTreeView();
    list = frame->GetListView();
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(list, nullptr);
}

void ReportWindowTest::TearDown()
{
    FreshApp();
}

bool AnalysisTest::ServeUntil(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds without serving
    // any event.
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

}  // namespace guifixture

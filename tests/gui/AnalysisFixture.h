// The analysis as the tests run it: the tests' rule library marks events of the source "MarletTest" for
// the rule set of Marlet's tests, which gives one finding per such event. The engine's files come from a
// test analysis directory into a working directory of the test program's own. The engine is one per
// process and stays initiated on the first run's state database: the temporary databases are kept
// unless a test says otherwise.
#pragma once

#include "apps/gui/AnaDoc.h"
#include "tests/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CRepChildFrame;
class CReportListView;
class CReportTreeView;

namespace guifixture {

// A new, empty report window of the analysis template for each test.
class ReportWindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CAnaDoc* doc = nullptr;
    CRepChildFrame* frame = nullptr;
    CReportTreeView* tree = nullptr;
    CReportListView* list = nullptr;
};

class AnalysisTest : public testing::Test {
protected:
    static void SetUpTestSuite() { SetUpEngineFiles(GUI_TEST_ANALYSIS_DIR); }
    static void SetUpEngineFiles(const char* analysisDirectory);
    void SetUp() override;
    void TearDown() override;

    // The working directory of the analyses.
    static std::string Working();
    // A log of count events, every second one of the source "MarletTest" (with the first one so).
    std::string WriteTestLog(const std::string& name, int count, bool allTest = false);
    // Opens the log in an event-log window and analyses all its events; the new analysis document.
    CAnaDoc* AnalyseLog(const std::string& path);
    // The analysis documents open, in the order they were made.
    static std::vector<CAnaDoc*> AnalysisDocuments();
    // Serves the GUI's events until the condition holds or the time is out; whether it holds.
    static bool ServeUntil(const std::function<bool()>& condition, int milliseconds = 5000);

    TempDir files;
};

}  // namespace guifixture

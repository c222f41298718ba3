// An engine error during the inference, shown after the run. A program of its own: the engine is one per
// process and keeps the rule sets of the first analysis directory it was initiated from.
#include "apps/gui/AnaDoc.h"
#include "port/afx/MessageBox.h"
#include "tests/gui/AnalysisFixture.h"

using namespace guifixture;

namespace {

class AnalysisError : public AnalysisTest {
protected:
    static void SetUpTestSuite() { SetUpEngineFiles(GUI_ERROR_ANALYSIS_DIR); }
};

TEST_F(AnalysisError, AnEngineErrorIsShownAfterTheRun)
{
    MessageBoxScript boxes;
    CAnaDoc* doc = AnalyseLog(WriteTestLog("error.evt", 1));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetFindingTotal(), 0);
    const auto shown = boxes.Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "Inference returned an error results are unpredictable");
    EXPECT_EQ(shown.back().type & 0xF0, static_cast<UINT>(MB_ICONEXCLAMATION));
}

}  // namespace

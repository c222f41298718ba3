/*
 * Checks message boxes that are answered without a user. A live MessageBoxScript gives its queued
 * answers and records what was shown; without a script the text goes to standard error and the
 * default button is the answer.
 */
#include "port/afx/MessageBox.h"
#include "port/afx/Modules.h"

#include <gtest/gtest.h>

namespace {
const ModuleString kBoxStrings[] = {{10000, "Rule Set files must have unique names."}};
// Makes the text for id 10000 known before any test runs, so that AfxMessageBox can be called with
// the number.
ModuleStringTable boxStrings(kBoxStrings);
}  // namespace

TEST(MessageBox, ScriptAnswersAndRecords)
{
    MessageBoxScript script{IDNO};
    EXPECT_EQ(MessageBox(nullptr, "End of text reached.", "Not Found", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxMessageBox(10000u, MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);  // script spent: default button
    // Answers can still be added after the script has run out.
    script.Answer(IDRETRY);
    EXPECT_EQ(AfxMessageBox("Waiting for previous analysis to finish"), IDRETRY);
    auto shown = script.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "End of text reached.");
    EXPECT_EQ(shown[0].caption, "Not Found");
    EXPECT_EQ(shown[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(shown[1].text, "Rule Set files must have unique names.");
    EXPECT_EQ(shown[1].caption, GetMessageBoxAppName());
}

TEST(MessageBox, ConsoleDefaultWritesToStandardError)
{
    testing::internal::CaptureStderr();
    int answer = MessageBox(nullptr, "Unable to map data", "I/O Error", MB_ABORTRETRYIGNORE | MB_DEFBUTTON3);
    std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, IDIGNORE);
    EXPECT_EQ(written, "I/O Error: Unable to map data\n");
}

TEST(MessageBox, ScriptsNestAndRestore)
{
    MessageBoxScript outer{IDOK};
    {
        MessageBoxScript inner{IDCANCEL};
        EXPECT_EQ(AfxMessageBox("inner", MB_OKCANCEL), IDCANCEL);
    }
    EXPECT_EQ(AfxMessageBox("outer", MB_OKCANCEL), IDOK);
    // The inner script kept its own record, so the outer one saw a single box.
    EXPECT_EQ(outer.Shown().size(), 1u);
    // There is no fourth button among Yes, No and Cancel, so the first one counts as the default.
    EXPECT_EQ(DefaultMessageBoxAnswer(MB_YESNOCANCEL | MB_DEFBUTTON4), IDYES);
    EXPECT_EQ(DefaultMessageBoxAnswer(MB_RETRYCANCEL | MB_DEFBUTTON2), IDCANCEL);
}

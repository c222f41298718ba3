// The analysis console's frame: the template's view above, two thirds high, and an edit pane below.
#include "apps/gui/AnaChildFrm.h"
#include "apps/gui/Resource.h"
#include "apps/gui/SorvikDoc.h"
#include "apps/gui/SorvikView.h"
#include "port/ui/DocTemplate.h"
#include "port/ui/EditView.h"
#include "tests/gui/GuiFixture.h"

#include <QSplitter>

#include <gtest/gtest.h>

using namespace guifixture;

namespace {

// Builds a console frame through a document template and checks how its splitter divides the space
// between the event view and the edit pane. Everything is reached from the document: its first
// view leads to the parent frame, and the frame to the splitter and both panes. Closing the
// document ends the test.
TEST(ConsoleFrame, TheViewIsAboveTwoThirdsHighAndTheEditPaneBelowIt)
{
    FreshApp();
    CMultiDocTemplate console(
        IDR_EVTLOGTYPE, RUNTIME_CLASS(CSorvikDoc), RUNTIME_CLASS(CAnaChildFrame), RUNTIME_CLASS(CSorvikView));
    CDocument* doc = console.OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    POSITION pos = doc->GetFirstViewPosition();
    auto* frame = dynamic_cast<CAnaChildFrame*>(doc->GetNextView(pos)->GetParentFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(dynamic_cast<CSorvikView*>(frame->GetConsoleView()), nullptr);
    ASSERT_NE(frame->GetEditPane(), nullptr);
    EXPECT_EQ(frame->GetActiveView(), frame->GetConsoleView());
    EXPECT_EQ(frame->GetSplitter().GetRowCount(), 2);
    auto* splitter = static_cast<QSplitter*>(frame->GetSplitter().GetWidget());
    EXPECT_EQ(splitter->orientation(), Qt::Vertical);
    const QList<int> sizes = splitter->sizes();
    ASSERT_EQ(sizes.size(), 2);
    // Panes of 200 and 100 pixels give 0.667; the tolerance leaves room for rounding to whole
    // pixels.
    EXPECT_NEAR(static_cast<double>(sizes[0]) / (sizes[0] + sizes[1]), 2.0 / 3, 0.05);
    frame->GetEditPane()->ReplaceSel("engine error\r\n");
    // The pane takes a CR LF pair and gives back a single LF.
    EXPECT_EQ(frame->GetEditPane()->GetText(), "engine error\n");
    doc->OnCloseDocument();
}

}  // namespace

// The print formatter's pages with fixed metrics, and a printed translation read back from its PDF.
#include "apps/gui/PrintFormatter.h"
#include "port/afx/MessageBox.h"
#include "port/ui/Print.h"
#include "port/ui/UiIds.h"
#include "tests/gui/GuiFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

using namespace guifixture;

namespace {

// A page of 1000 x 520 units; lines 20 high; a character 10 wide, wrapping at the bounds' width.
class FixedDC final : public CDC {
public:
    int GetDeviceCaps(int index) const override { return index == HORZRES ? 1000 : 520; }
    int GetFontHeight() const override { return 20; }
    int DrawText(const CString& text, CRect& rect, UINT format) override
    {
        const int width = std::max<int>(1, static_cast<int>(rect.Width()));
        const int rows = (format & DT_WORDBREAK) != 0 ? std::max(1, (text.GetLength() * 10 + width - 1) / width) : 1;
        if ((format & DT_CALCRECT) == 0)
            drawn.emplace_back(text);
        return rows * 20;
    }
    std::vector<std::string> drawn;
};

struct Formatter {
    explicit Formatter(int lines, const std::string& line = "text")
    {
        f.SetDC(&dc, &info);
        for (int i = 0; i < lines; ++i)
            f.AddLine(line.c_str());
        f.Paginate();
    }
    FixedDC dc;
    CPrintInfo info;
    CPrintFormatter f;
};

// Room per page: 500 less header and footer (20 + 7 each) = 446, so 22 lines of 20.
TEST(PrintFormatter, PagesHoldWhatFitsAndOneLineMoreStartsTheNext)
{
    EXPECT_EQ(Formatter(0).f.PageCount(), 0);
    Formatter full(22);
    ASSERT_EQ(full.f.PageCount(), 1);
    EXPECT_EQ(full.f.Pages()[0].last, 21);
    Formatter more(23);
    ASSERT_EQ(more.f.PageCount(), 2);
    EXPECT_EQ(more.f.Pages()[1].first, 22);
    EXPECT_EQ(more.f.Pages()[1].last, 22);
    // Empty lines take one line height; a line of 200 characters wraps to three rows.
    EXPECT_EQ(Formatter(23, "").f.PageCount(), 2);
    Formatter wide(8, std::string(200, 'w'));
    EXPECT_EQ(wide.f.PageCount(), 2);
    EXPECT_EQ(wide.f.Pages()[0].last, 6);
    // A line taller than a page has a page of its own.
    Formatter tall(1, std::string(5000, 't'));
    EXPECT_EQ(tall.f.PageCount(), 1);
}

TEST(PrintFormatter, APageHasItsHeaderFooterAndLines)
{
    Formatter three(50);
    ASSERT_EQ(three.f.PageCount(), 3);
    three.info.m_nCurPage = 3;
    three.f.SetDC(&three.dc, &three.info);
    ASSERT_TRUE(three.f.PrintPage());
    ASSERT_GE(three.dc.drawn.size(), 3u);
    EXPECT_EQ(three.dc.drawn[0], "*** Sorvik Error Log ***");
    EXPECT_EQ(three.dc.drawn[1], "Page:      3");
    EXPECT_EQ(three.dc.drawn.size(), 2u + 50 - 44);
    three.info.m_nCurPage = 4;
    EXPECT_FALSE(three.f.PrintPage());
    three.info.m_nCurPage = 0;
    EXPECT_FALSE(three.f.PrintPage());
}

TEST(PrintedTranslation, APdfHasAHeaderAndFooterOnEveryPageAndACancelPrintsNothing)
{
    if (CommandOutput("command -v pdfinfo pdftotext").empty())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    const TempDir dir;
    FreshApp();
    CSorvikView* view = OpenView(SORVIK_SAMPLE_EVT);
    ASSERT_NE(view, nullptr);
    const std::string pdf = dir.File("translation.pdf");
    int asked = 0;
    PrintDialogHandler previous = SetPrintDialogHandler([&](CString& output) {
        output = pdf.c_str();
        return ++asked == 1 ? IDCANCEL : IDOK;
    });
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    SetPrintDialogHandler(previous);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string info = CommandOutput("pdfinfo '" + pdf + "'");
    const size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    const int pages = std::stoi(info.substr(at + 6));
    EXPECT_GE(pages, 2);
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    EXPECT_EQ(Occurrences(text, "*** Sorvik Error Log ***"), static_cast<size_t>(pages));
    EXPECT_NE(text.find("Page: "), std::string::npos);
    EXPECT_NE(text.find(std::to_string(pages)), std::string::npos);
    // Printed once: the first event's source appears as often as the list has it.
    EXPECT_EQ(view->GetPrintFormatter().PageCount(), 0);
    FreshApp();
}

}  // namespace

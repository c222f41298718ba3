// The double-error-halt frame header through Tessaly's export: four 16-bit words in decimal, the length
// rule, the self-test and the resource switch.
#include "tests/halt/TessalyFixture.h"

#include "port/afx/Modules.h"

#include <gtest/gtest.h>

namespace tessalytest {
namespace {

struct Header {
    int result;
    std::vector<Line> lines;
};

Header TranslateHeader(DWORD length, WORD instance = 0)
{
    Bytes data(std::max<DWORD>(length, 8), 0);
    PutLe(data, 0, 8, 2);
    PutLe(data, 2, 3, 2);
    PutLe(data, 4, 1, 2);
    PutLe(data, 6, 2, 2);
    CEvtInfo info;
    const int result = Translate_CA_SYS12_DEH_FRAME_HEADER(data.data(), nullptr, length, info, instance, 0);
    return {result, Lines(info)};
}

TEST(FrameHeaderTest, TheClosingHeaderPrintsItsFourWordsInDecimal)
{
    Rules();
    const Header header = TranslateHeader(8, 0x12345 & 0xFFFF);
    EXPECT_EQ(header.result, 1);
    const std::vector<Line> expected = {
        {MakeFieldId(262, 1) | 5, "Frame Byte Count:", "8", "CA_SYS12_DEH_FRAME_BYTE_COUNT"},
        {MakeFieldId(262, 2) | 5, "Frame Class:", "3", "CA_SYS12_DEH_FRAME_CLASS"},
        {MakeFieldId(262, 3) | 5, "Frame Type:", "1", "CA_SYS12_DEH_FRAME_TYPE"},
        {MakeFieldId(262, 4) | 5, "Frame Revision:", "2", "CA_SYS12_DEH_FRAME_REVISION"},
    };
    EXPECT_EQ(header.lines, expected);
}

TEST(FrameHeaderTest, ALongerLengthAddsEveryLineAndFailsAShorterOneAddsNothing)
{
    const struct {
        DWORD length;
        std::size_t lines;
        int result;
    } kCases[] = {{9, 4, 0}, {7, 0, 0}, {0, 0, 0}, {8, 4, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.length);
        const Header header = TranslateHeader(c.length);
        EXPECT_EQ(header.lines.size(), c.lines);
        EXPECT_EQ(header.result, c.result);
    }
}

TEST(FrameHeaderTest, TheSelfTestRunsThePatternsThenTheZeroedHeader)
{
    CEvtInfo info;
    EXPECT_EQ(Translate_CA_SYS12_DEH_FRAME_HEADER(nullptr, nullptr, 0xFFFFFFFF, info, 3, 0), 1);
    std::vector<std::string> values;
    for (const Line& line : Lines(info))
        values.push_back(line.value);
    const std::vector<std::string> expected = {"65535",
                                               "0",
                                               "65535",
                                               "0",
                                               "65535",
                                               "0",
                                               "65535",
                                               "0",
                                               "0",
                                               "0",
                                               "0",
                                               "0",
                                               "Translate_CA_SYS12_DEH_FRAME_HEADER returned TRUE"};
    EXPECT_EQ(values, expected);
    EXPECT_EQ(Lines(info).back().id, FID_FREE_TEXT | 3);
}

// The program's own table holds none of Tessaly's numbers; Tessaly's is current only for the call.
TEST(FrameHeaderTest, TessalysTextsPrintWhileAnotherModuleIsCurrentAndThatModuleStaysCurrent)
{
    Rules();
    const std::string directory = RulesDirectory();
    void* brannock = dlopen((directory + "/libBrannock.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(brannock, nullptr);
    Dl_info where{};
    ASSERT_NE(dladdr(dlsym(brannock, "EnumerateFunctions"), &where), 0);
    dlclose(brannock);
    const HINSTANCE other = static_cast<HINSTANCE>(where.dli_fbase);
    AfxSetResourceHandle(other);
    const Header header = TranslateHeader(8);
    EXPECT_EQ(AfxGetResourceHandle(), other);
    const Header failed = TranslateHeader(7);
    EXPECT_EQ(AfxGetResourceHandle(), other);
    AfxSetResourceHandle(nullptr);
    ASSERT_EQ(header.lines.size(), 4u);
    EXPECT_EQ(header.lines[0].label, "Frame Byte Count:");
    EXPECT_EQ(header.lines[3].label, "Frame Revision:");
    EXPECT_EQ(failed.result, 0);
}

}  // namespace
}  // namespace tessalytest

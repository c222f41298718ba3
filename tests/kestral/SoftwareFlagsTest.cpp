// The software error flags and the decode of their generic flags word.
#include "tests/kestral/KestralFixture.h"

#include "rules/kestral/Brannock.h"
#include "rules/toolkit/Toolkit.h"

#include <gmock/gmock.h>

namespace kestraltest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

Bytes FlagsEntry(ULONGLONG generic, std::size_t size = 24)
{
    Bytes data(size, 0xEE);
    PutLe(data, 16, generic, 8);
    return data;
}

struct FlagsCase {
    ULONGLONG generic;
    std::vector<std::string> texts;
};

TEST(SoftwareFlagsTest, SetFlagsGiveTheirTextsInTheLayoutsOrder)
{
    const FlagsCase kCases[] = {
        {0x0000000100000000ULL, {"QKSB Error Log Snapshot Packet Present"}},
        {0x00000000FFFFFFFFULL, {}},
        {0x8000001000000000ULL, {"Cause a System-Wide Bugcheck", "RECOVERABLE I CACHE DATA PARITY ERROR"}},
        {0x007C000000000000ULL,
         {"TOVA Bus Snapshot Present",
          "PCIA Subpacket Present",
          "EISA Chip Packet Present",
          "PCI Bus Snapshot Present",
          "EISA_BRIDGE_NMI"}},
        {0x7F807F0000000000ULL, {}},
    };
    for (const FlagsCase& c : kCases) {
        SCOPED_TRACE(c.generic);
        Bytes data = FlagsEntry(c.generic);
        CEvtInfo info;
        EXPECT_TRUE(Translate_SW_ERR_FLAGS(data.data(), nullptr, 24, info, 0, 0));
        const std::vector<Line> lines = Lines(info);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].label, "Software Flags");
        EXPECT_EQ(lines[0].id, 0x03D00040u);
        EXPECT_THAT(FreeTexts(info), ElementsAreArray(c.texts));
    }
}

TEST(SoftwareFlagsTest, OnlyTheExactSizeSucceeds)
{
    CEvtInfo exact;
    Bytes data = FlagsEntry(0x0000000300000000ULL, 25);
    EXPECT_TRUE(Translate_SW_ERR_FLAGS(data.data(), nullptr, 24, exact, 0, 0));
    CEvtInfo longer;
    EXPECT_FALSE(Translate_SW_ERR_FLAGS(data.data(), nullptr, 25, longer, 0, 0));
    EXPECT_EQ(Lines(longer), Lines(exact));
    EXPECT_EQ(Lines(exact).size(), 3u);
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_SW_ERR_FLAGS(data.data(), nullptr, 23, shorter, 0, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());

    CEvtInfo direct;
    EXPECT_FALSE(Translate_CA_ZQP_SYS12_SW_GEN_FLGS(data.data() + 16, 9, direct, 0, 0x03D00040));
    EXPECT_EQ(Lines(direct).size(), 3u);
    CEvtInfo tooShort;
    EXPECT_FALSE(Translate_CA_ZQP_SYS12_SW_GEN_FLGS(data.data() + 16, 7, tooShort, 0, 0x03D00040));
    EXPECT_THAT(Lines(tooShort), IsEmpty());
}

TEST(SoftwareFlagsTest, SelfTestRunsThePatternThenZeroAndReportsTrue)
{
    Bytes ignored(24, 0xFF);
    CEvtInfo info;
    EXPECT_TRUE(Translate_SW_ERR_FLAGS(ignored.data(), nullptr, 0xFFFFFFFF, info, 5, 0));
    const std::vector<Line> lines = Lines(info);
    // all ones: 1 + 17 texts; zero: 1; 13 single flags: 2 each; the zero run: 1; the closing line.
    ASSERT_EQ(lines.size(), 18u + 1 + 26 + 1 + 1);
    EXPECT_EQ(lines[0].value, "0xffffffffffffffff");
    EXPECT_EQ(lines[19].value, "     0x100000000");
    EXPECT_EQ(lines[20].value, "QKSB Error Log Snapshot Packet Present");
    EXPECT_EQ(lines[44].value, "Cause a System-Wide Bugcheck");
    EXPECT_EQ(lines.back().value, "Translate_SW_ERR_FLAGS returned TRUE");
    EXPECT_EQ(lines.back().id, 208u + 5);
    EXPECT_EQ(ignored, Bytes(24, 0xFF));
}

TEST(SoftwareFlagsTest, FieldPatternPassAddsNoClosingLine)
{
    CEvtInfo info;
    EXPECT_TRUE(Translate_CA_ZQP_SYS12_SW_GEN_FLGS(nullptr, 0xFFFFFFFF, info, 0, 0x03D00040));
    EXPECT_EQ(Lines(info).size(), 18u + 1 + 26);
    EXPECT_THAT(FreeTexts(info), testing::Not(testing::Contains(testing::HasSubstr("returned"))));
}

}  // namespace
}  // namespace kestraltest

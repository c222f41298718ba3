// The PAL temporaries block.
#include "tests/kestral/KestralFixture.h"

#include "rules/kestral/Brannock.h"

#include <gmock/gmock.h>

namespace kestraltest {
namespace {

using testing::IsEmpty;

TEST(PalTempsTest, ThirtyTwoRegistersInOrder)
{
    Bytes block(257, 0);
    for (int k = 0; k < 32; ++k)
        PutLe(block, 8 * k, 0x100 + k, 8);
    CEvtInfo info;
    EXPECT_TRUE(Translate_CA_SYS12_PALTEMPS(block.data(), nullptr, 256, info, 2, 0));
    const std::vector<Line> lines = Lines(info);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[0].label, "PAL SHADOW REG 0");
    EXPECT_EQ(lines[0].id, 0x04400012u);
    EXPECT_EQ(lines[0].value, "           0x100");
    EXPECT_EQ(lines[8].label, "PALTEMP0");
    EXPECT_EQ(lines[31].label, "PALTEMP23");
    EXPECT_EQ(lines[31].id, 0x04400202u);

    CEvtInfo longer;
    EXPECT_FALSE(Translate_CA_SYS12_PALTEMPS(block.data(), nullptr, 257, longer, 2, 0));
    EXPECT_EQ(Lines(longer), lines);
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_CA_SYS12_PALTEMPS(block.data(), nullptr, 255, shorter, 2, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

TEST(PalTempsTest, SelfTestShowsOnesZerosThenTheZeroRun)
{
    CEvtInfo info;
    EXPECT_TRUE(Translate_CA_SYS12_PALTEMPS(nullptr, nullptr, 0xFFFFFFFF, info, 0, 0));
    const std::vector<Line> lines = Lines(info);
    ASSERT_EQ(lines.size(), 64u + 32 + 1);
    EXPECT_EQ(lines[0].value, "0xffffffffffffffff");
    EXPECT_EQ(lines[1].value, "               0");
    EXPECT_EQ(lines[64].label, "PAL SHADOW REG 0");
    EXPECT_EQ(lines.back().value, "Translate_CA_SYS12_PALTEMPS returned TRUE");
}

}  // namespace
}  // namespace kestraltest

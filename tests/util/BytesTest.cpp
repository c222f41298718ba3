#include "util/Bytes.h"
#include "util/WideText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr unsigned char Data[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};

TEST(Bytes, LoadsBothOrdersAtEveryWidth)
{
    EXPECT_EQ(bytes::U8(Data, 8), 0x09u);
    EXPECT_EQ(bytes::Le16(Data, 1), 0x0302u);
    EXPECT_EQ(bytes::Be16(Data, 1), 0x0203u);
    EXPECT_EQ(bytes::Le32(Data, 5), 0x09080706u);
    EXPECT_EQ(bytes::Be32(Data, 0), 0x01020304u);
    EXPECT_EQ(bytes::Le64(Data, 1), 0x0908070605040302ull);
    EXPECT_EQ(bytes::Be64(Data, 0), 0x0102030405060708ull);
    EXPECT_EQ(bytes::LeN(Data, 0, 2), 0x0201u);
    EXPECT_EQ(bytes::LeN(Data, 0, 3), std::nullopt);
}

TEST(Bytes, LayoutsAreCopiedOutWholeOrNotAtAll)
{
    struct Pair {
        std::uint32_t first;
        std::uint32_t second;
    };
    const std::optional<Pair> pair = bytes::LoadLayout<Pair>(Data, 1);
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->first, 0x05040302u);
    EXPECT_EQ(pair->second, 0x09080706u);
    EXPECT_FALSE(bytes::LoadLayout<Pair>(Data, 2).has_value());
}

TEST(Bytes, AWordThatDoesNotFitGivesNothing)
{
    constexpr std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        std::uint64_t offset;
        bool le32;
    } const cases[] = {{6, false}, {9, false}, {10, false}, {huge, false}, {huge - 1, false}, {5, true}};
    for (const Case& c : cases)
        EXPECT_EQ(bytes::Le32(Data, c.offset).has_value(), c.le32) << c.offset;
    EXPECT_EQ(bytes::U8(bytes::Span{}, 0), std::nullopt);
    EXPECT_FALSE(bytes::Fits(4, 2, huge));
    EXPECT_TRUE(bytes::Fits(4, 4, 0));
}

TEST(WideText, TheSecondByteInsideTheLimitTellsUtf16)
{
    constexpr unsigned char text[] = {'A', 0, 'B', 0, 'C', 'D'};
    constexpr std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        std::uint64_t from, limit;
        bool wide;
    } const cases[] = {
        {0, 6, true},
        {2, 6, true},
        {4, 6, false},  // 8-bit text
        {0, 2, true},
        {0, 1, false},
        {5, 6, false},  // the unit must lie before the limit
        {0, 99, true},
        {5, 99, false},  // a limit past the data stops at its end
        {6, 6, false},
        {7, 2, false},
        {huge, huge, false},
        {huge - 1, huge, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bytes::IsUtf16Text(text, c.from, c.limit), c.wide) << c.from << ".." << c.limit;
    EXPECT_FALSE(bytes::IsUtf16Text(bytes::Span{}, 0, 2));
}

}  // namespace

// The PCI FRU: its seven strings, stepped by their own lengths and bounded by the subpacket.
#include "tests/config/QuenbyFixture.h"

#include <gmock/gmock.h>

namespace quenbytest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PciTest, FruStringsStepByTheirLengthsWithinTheSubpacket)
{
    Bytes whole = configframe::Whole(2, 3, configframe::StandardFruBody(2, 2, std::vector<std::string>(7, "")));
    ASSERT_EQ(whole.size(), 44u);
    CEvtInfo empty;
    EXPECT_TRUE(Translate_PCI_FRU(whole.data(), nullptr, 44, empty, 0, 0, nullptr));
    std::vector<DWORD> ids;
    for (const Line& line : Lines(empty)) {
        if (line.id >> 20 == 118)
            ids.push_back(line.id);
    }
    EXPECT_THAT(ids, ElementsAre(0x07600010, 0x07600020, 0x07600030, 0x07600040, 0x07600050, 0x07600060, 0x07600070));

    // The fourth string's text runs past the subpacket: three are shown, then FALSE.
    whole = configframe::Whole(2, 3, configframe::StandardFruBody());
    CEvtInfo cut;
    EXPECT_FALSE(Translate_PCI_FRU(whole.data(), nullptr, 16 + 8 + 4 + 4 + 4 + 4 + 7, cut, 0, 0, nullptr));
    EXPECT_THAT(ValuesOf(cut, "   Part Number"), ElementsAre("54-2500"));
    EXPECT_THAT(ValuesOf(cut, "   Serial Number"), IsEmpty());
    CEvtInfo header;
    EXPECT_FALSE(Translate_PCI_FRU(whole.data(), nullptr, 15, header, 0, 0, nullptr));
    EXPECT_THAT(Lines(header), IsEmpty());
    // Its pattern pass fails at the first string: no closing line.
    CEvtInfo selfTest;
    EXPECT_FALSE(Translate_PCI_FRU(nullptr, nullptr, kSelfTest, selfTest, 0, 0, nullptr));
    for (const std::string& text : FreeTexts(selfTest))
        EXPECT_EQ(text.find("returned"), std::string::npos);
}

}  // namespace
}  // namespace quenbytest

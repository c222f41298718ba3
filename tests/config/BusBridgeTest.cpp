// The system bus resource's blocks: the common block's level and bus type, the Kestral level-1 and
// level-2 blocks with their hose usage and device type, and their length rules.
#include "tests/config/QuenbyFixture.h"

#include <gmock/gmock.h>

namespace quenbytest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Bytes CommonBlock(WORD level, WORD busType)
{
    Bytes block(8, 0);
    kestraltest::PutLe(block, 0, level, 2);
    kestraltest::PutLe(block, 2, busType, 2);
    kestraltest::PutLe(block, 4, 22, 4);
    return block;
}

TEST(BusBridgeTest, CommonBlockNamesLevelAndBusType)
{
    const struct {
        WORD level;
        WORD busType;
        std::vector<std::string> texts;
    } kCases[] = {
        {1, 2, {"PRIMARY Sys Bus Bridge: system -> bus_type", "System Bus to PCI Bus Bridge"}},
        {0, 0, {"Unrecognized System Bus Bridge Level", "Unrecognized System Bus Bridge Type"}},
        {4, 1, {"Unrecognized System Bus Bridge Level", "Sys Bridge to Platform-Specifc Bus (hose)"}},
        {3, 5, {"TERTIARY Sys Bus Bridge: hose->hose->bus", "System Bus to VME Bus Bridge"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.level);
        Bytes block = CommonBlock(c.level, c.busType);
        CEvtInfo info;
        EXPECT_TRUE(Translate_BUS_BRIDGE_COMMON_DATA_BLOCK(block.data(), nullptr, 8, info, 0, 0));
        EXPECT_EQ(FreeTexts(info), c.texts);
        EXPECT_THAT(ValueLabels(info),
                    ElementsAre("          Bridge Level", "          Bus Type", "          Num Registers"));
    }
    Bytes block = CommonBlock(1, 2);
    block.push_back(0);
    CEvtInfo longer;
    EXPECT_FALSE(Translate_BUS_BRIDGE_COMMON_DATA_BLOCK(block.data(), nullptr, 9, longer, 0, 0));
    EXPECT_EQ(Lines(longer).size(), 5u);
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_BUS_BRIDGE_COMMON_DATA_BLOCK(block.data(), nullptr, 7, shorter, 0, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

TEST(BusBridgeTest, LevelOneBlockDecodesDeviceTypeAndHoseUsage)
{
    const struct {
        DWORD device;
        ULONGLONG hose;
        std::vector<std::string> texts;
    } kCases[] = {
        {0x00002020,
         (3ull << 32) | 12,
         {"          - Device Type - Integrated I/O Module", "          IDPNSE Number   12", "Hose Type      PCI"}},
        {0x00012000,
         5ull << 32,
         {"          - Device Type - I/O Module", "          IDPNSE Number    0", "Hose Type      NOT Used"}},
        {0x2010, 0, {"          IDPNSE Number    0", "Hose Type      NOT Used"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.device);
        Bytes block(104, 0);
        kestraltest::PutLe(block, 0, c.device, 4);
        kestraltest::PutLe(block, 72, c.hose, 8);
        CEvtInfo info;
        EXPECT_TRUE(Translate_BUS_BRIDGE_SYS12_TYP1_LVL1_BLK(block.data(), nullptr, 104, info, 0, 0));
        const std::vector<std::string> texts = FreeTexts(info);
        ASSERT_GE(texts.size(), c.texts.size());
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(c.texts.size())),
                  c.texts);
        EXPECT_EQ(ValueLabels(info).size(), 22u);
    }
}

TEST(BusBridgeTest, LevelTwoBlockSkipsItsSecondWord)
{
    Bytes block(16, 0xFF);
    CEvtInfo info;
    EXPECT_TRUE(Translate_BUS_BRIDGE_SYS12_TYP3_LVL2_BLK(block.data(), nullptr, 16, info, 0, 0));
    EXPECT_THAT(Labels(info), ElementsAre("Bridge Device", "IMask PCI Interrupt 0", "Memory Read Multiple Enable"));
    EXPECT_THAT(FreeTexts(info), IsEmpty());
}

TEST(BusBridgeTest, BlockSelfTestsCloseWithTheirResult)
{
    for (const auto& [translate, line] : std::vector<std::pair<StructureTranslator*, std::string>>{
             {&Translate_BUS_BRIDGE_COMMON_DATA_BLOCK, "Translate_BUS_BRIDGE_COMMON_DATA_BLOCK returned TRUE"},
             {&Translate_BUS_BRIDGE_SYS12_TYP1_LVL1_BLK, "Translate_BUS_BRIDGE_SYS12_TYP1_LVL1_BLK returned TRUE"},
             {&Translate_BUS_BRIDGE_SYS12_TYP3_LVL2_BLK, "Translate_BUS_BRIDGE_SYS12_TYP3_LVL2_BLK returned TRUE"}}) {
        SCOPED_TRACE(line);
        CEvtInfo info;
        EXPECT_TRUE(translate(nullptr, nullptr, kSelfTest, info, 0, 0));
        EXPECT_EQ(Lines(info).back().value, line);
    }
}

}  // namespace
}  // namespace quenbytest

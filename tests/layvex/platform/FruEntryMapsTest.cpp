// The field-replaceable units: fixed fields, then seven text items back to back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/platform/FruEntryMaps.h"
#include "tests/layvex/platform/FruFrames.h"
#include "tests/layvex/platform/MapProbe.h"

namespace {

using namespace fruframe;

const std::string StandardUnitLines =
    "\"FRU Slot\" = \"x00000004\"\n"
    "\"Self-Test Status\" = \"x00000000\"\n"
    "\"Tag\" = \"x0001\"\n"
    "\"Length\" = \"x0003\"\n"
    "\"Manufacturer\" = \"Ors\"\n"
    "\"Tag\" = \"x0001\"\n"
    "\"Length\" = \"x0005\"\n"
    "\"Model\" = \"KN7-B\"\n"
    "\"Tag\" = \"x0001\"\n"
    "\"Length\" = \"x0000\"\n"
    "\"Part Number\" = \"\"\n"
    "\"Tag\" = \"x0001\"\n"
    "\"Length\" = \"x0006\"\n"
    "\"Serial Number\" = \"AY1234\"\n"
    "\"Tag\" = \"x0001\"\n"
    "\"Length\" = \"x0001\"\n"
    "\"Revision Level\" = \"A\"\n"
    "\"Tag\" = \"x0001\"\n"
    "\"Length\" = \"x0002\"\n"
    "\"Firmware Revision Level\" = \"V5\"\n"
    "\"Tag\" = \"x0001\"\n"
    "\"Length\" = \"x0000\"\n"
    "\"Additional Info\" = \"\" ;last\n";

// The standard and the PCI unit differ in their map id and display name only.
TEST(FruUnit, SevenItemsOfLengths3506120Take53Bytes)
{
    for (const auto& [id, name] : {std::pair<WORD, std::string>{24, "FRU - Standard"}, {26, "FRU - PCI"}}) {
        Bytes bytes = UnitBody({"Ors", "KN7-B", "", "AY1234", "A", "V5", ""});
        auto unit = mapprobe::Build(id, bytes);
        EXPECT_TRUE(unit->IsValid()) << name;
        EXPECT_EQ(unit->GetSize(), 53u) << name;
        EXPECT_EQ(mapprobe::FieldIds(*unit), (std::vector<WORD>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << name;
        EXPECT_EQ(mapprobe::Lines(*unit), "# \"" + name + "\"\n" + StandardUnitLines) << name;
    }
}

TEST(FruUnit, MemoryUnitItemsFollowItsThirtyTwoFixedBytes)
{
    Bytes bytes = MemoryUnitBody();
    auto unit = mapprobe::Build(MAP_FRU_FRUMem::MapId, bytes);
    EXPECT_TRUE(unit->IsValid());
    EXPECT_EQ(unit->GetField(6)->GetFieldOffset(), 32u);
    EXPECT_EQ(unit->GetSize(), bytes.size());
    const std::string text = mapprobe::Lines(*unit);
    EXPECT_NE(text.find("\"Memory Size (MB)\" = \"x0000000000000100\"\n"), std::string::npos);
    EXPECT_NE(text.find("\"Length\" = \"x0003\"\n\"Revision Level\" = \"A01\"\n"), std::string::npos);
}

// Cut inside its second item: that item is laid over what is left, and the items after it have no
// data, so they get no child and show their names alone.
TEST(FruUnit, ItemsBeyondTheBufferShowTheirNamesAlone)
{
    Bytes bytes = UnitBody(UnitTexts());
    bytes.resize(8 + 11 + 5);
    auto unit = mapprobe::Build(MAP_FRU_FRUStd::MapId, bytes);
    EXPECT_FALSE(unit->IsValid());
    EXPECT_NE(mapprobe::Child(*unit, 4), nullptr);
    for (WORD id = 5; id <= 9; ++id)
        EXPECT_EQ(mapprobe::Child(*unit, id), nullptr) << id;
    const std::string text = mapprobe::Lines(*unit);
    EXPECT_NE(text.find("\"Model\"\n\"Part Number\"\n\"Serial Number\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Additional Info\" ;last\n"), std::string::npos) << text;
}

}  // namespace

// The resource bodies: counted walks of status elements and environment variables, register arrays
// sized by a count, and the text items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/platform/ResourceMaps.h"
#include "tests/layvex/platform/FruFrames.h"
#include "tests/layvex/platform/MapProbe.h"

namespace {

using namespace fruframe;
using mapprobe::FieldIds;

constexpr WORD POWER = MAP_FRU_ResPower::MapId;
constexpr WORD COOLING = MAP_FRU_ResCooling::MapId;

// The names of the lines that carry values, in order.
std::vector<std::string> ValueLineNames(Layvex& map)
{
    OwnedLines lines(map.Translate(nullptr));
    std::vector<std::string> names;
    for (const Xlate* line = lines.get(); line; line = line->next)
        if (line->values && line->name)
            names.emplace_back(line->name);
    return names;
}

TEST(StatusList, PowerElementsLieBackToBackAfterTheCount)
{
    Bytes bytes = StatusListBody(2, 2);
    auto power = mapprobe::Build(POWER, bytes);
    EXPECT_TRUE(power->IsValid());
    EXPECT_EQ(FieldIds(*power), (std::vector<WORD>{1, 2, 3, 4, 5}));
    EXPECT_EQ(power->GetField(4)->GetFieldOffset(), 16u);
    EXPECT_EQ(power->GetField(5)->GetFieldOffset(), 24u);
    EXPECT_EQ(power->GetSize(), 32u);
    EXPECT_EQ(mapprobe::Lines(*power),
              "# \"Resource - Power\"\n"
              "\"FRU Count\" = \"x00000001\"\n"
              "\"FRU Offset\" = \"x00000020\"\n"
              "\"Count of Power Status Fields\" = \"x0000000000000002\"\n"
              "# \"Power Subsystem\"\n"
              "\"Type\" = \"x0001\"\n"
              "\"ID\" = \"x0010\"\n"
              "\"Status\" = \"x80000000\" ;last\n"
              "# \"Power Subsystem\"\n"
              "\"Type\" = \"x0002\"\n"
              "\"ID\" = \"x0011\"\n"
              "\"Status\" = \"x80000001\" ;last\n");
}

TEST(StatusList, CoolingWithCountZeroIsItsThreeFields)
{
    Bytes bytes = StatusListBody(0, 0);
    auto cooling = mapprobe::Build(COOLING, bytes);
    EXPECT_EQ(FieldIds(*cooling), (std::vector<WORD>{1, 2, 3}));
    EXPECT_EQ(cooling->GetSize(), 16u);
    EXPECT_EQ(ValueLineNames(*cooling),
              (std::vector<std::string>{"FRU Count", "FRU Offset", "Count of Cooling Status Flds"}));
}

// A count far beyond the bytes: the walk ends with the first element that does not fit.
TEST(StatusList, AHugeCountOverAShortBufferEndsAtOnce)
{
    for (WORD id : {POWER, COOLING}) {
        Bytes bytes = StatusListBody(~0ull, 2);
        bytes.resize(bytes.size() + 3);
        auto map = mapprobe::Build(id, bytes);
        EXPECT_EQ(FieldIds(*map), (std::vector<WORD>{1, 2, 3, 4, 5, 6})) << id;
        EXPECT_FALSE(map->GetField(6)->IsValid()) << id;
        EXPECT_NE(mapprobe::Child(*map, 5), nullptr) << id;
    }
}

// Every element has an id of its own: the walk ends where the ids run out, before they would wrap
// onto the map's fixed fields.
TEST(StatusList, TheWalkEndsWhereTheIdsRunOut)
{
    Bytes bytes = StatusListBody(~0ull, 70000);
    auto power = mapprobe::Build(POWER, bytes);
    const std::vector<WORD> ids = FieldIds(*power);
    ASSERT_EQ(ids.size(), 3u + (65535 - 4 + 1));
    EXPECT_EQ(ids.back(), 65535);
    EXPECT_NE(mapprobe::Child(*power, 65535), nullptr);
    EXPECT_EQ(power->GetField(3)->GetInt(), ~0ull);
}

ULONGLONG ThreeOfEach(DataField*)
{
    return 3;
}

// Built from templates, the walk follows the count the template integers give.
TEST(StatusList, BuildModeWalksTheTemplateCount)
{
    DataField::SetGetIntCallBack(ThreeOfEach);
    std::unique_ptr<Layvex> cooling(NewPlatformMap(COOLING, static_cast<BYTE*>(nullptr), 0));
    DataField::SetGetIntCallBack(nullptr);
    ASSERT_NE(cooling, nullptr);
    EXPECT_EQ(FieldIds(*cooling), (std::vector<WORD>{1, 2, 3, 4, 5, 6}));
    EXPECT_NE(mapprobe::Child(*cooling, 6), nullptr);
}

TEST(SystemPlatform, NamedItemsThenTheEnvironmentVariablesInOrder)
{
    Bytes bytes = SystemPlatformBody(3);
    auto platform = mapprobe::Build(MAP_FRU_ResSysPltfrm::MapId, bytes);
    EXPECT_TRUE(platform->IsValid());
    EXPECT_EQ(FieldIds(*platform), (std::vector<WORD>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 7, 12, 13}));
    EXPECT_EQ(platform->GetSize(), bytes.size());
    std::vector<std::string> items;
    for (const std::string& name : ValueLineNames(*platform))
        if (name != "Tag" && name != "Length")
            items.push_back(name);
    EXPECT_EQ(items,
              (std::vector<std::string>{"FRU Count",
                                        "FRU Offset",
                                        "System Variation",
                                        "Reset Reason",
                                        "EV Count",
                                        "Manufacturer",
                                        "System Model",
                                        "System Serial Number",
                                        "System Revision Level",
                                        "Console Type & Rev",
                                        "Env Variable TLV",
                                        "Env Variable TLV",
                                        "Env Variable TLV"}));
    const std::string text = mapprobe::Lines(*platform);
    EXPECT_NE(text.find("\"Env Variable TLV\" = \"ev2\""), std::string::npos);
}

TEST(Processor, TranslatesCpuStateAndItsThreeItems)
{
    Bytes bytes = ProcessorBody();
    auto processor = mapprobe::Build(MAP_FRU_ResProcessor::MapId, bytes);
    EXPECT_TRUE(processor->IsValid());
    const std::string text = mapprobe::Lines(*processor);
    for (const char* line : {"\"CPU State\" = \"x00000000000000c0\"",
                             "\"Manufacturer\" = \"Orsival\"",
                             "\"Serial Number\" = \"CPU-0042\"",
                             "\"Revision Level\" = \"Rev C\""})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

struct ArrayCase {
    const char* what;
    WORD mapId;
    Bytes bytes;
    WORD arrayId;
    DWORD arrayBytes;
    std::vector<std::pair<WORD, DWORD>> offsets;  // field id and its offset
    DWORD size;
};

class RegisterArrays : public ::testing::TestWithParam<ArrayCase> {};

TEST_P(RegisterArrays, AreSizedByTheirCountsOnly)
{
    ArrayCase c = GetParam();
    auto map = mapprobe::Build(c.mapId, c.bytes);
    EXPECT_TRUE(map->IsValid()) << c.what;
    DataField* array = map->GetField(c.arrayId);
    ASSERT_NE(array, nullptr) << c.what;
    EXPECT_EQ(array->GetSize(), c.arrayBytes) << c.what;
    OwnedLines line(map->Translate(array));
    EXPECT_EQ(static_cast<DWORD>(line->valueCount), c.arrayBytes / 4) << c.what;
    for (const auto& [id, offset] : c.offsets)
        EXPECT_EQ(map->GetField(id)->GetFieldOffset(), offset) << c.what << " field " << id;
    EXPECT_EQ(map->GetSize(), c.size) << c.what;
}

Bytes VmeWithCount(DWORD count)
{
    Bytes bytes = RegistersBody(1);
    bytes[16] = static_cast<BYTE>(count);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    RegisterArrays,
    ::testing::Values(ArrayCase{"bus bridge, 3 registers", 12, BusBridgeBody(3), 6, 12, {{6, 24}}, 36},
                      ArrayCase{"EISA, 2 ESC and 0 PCEB", 14, EisaBody(2, 0), 4, 8, {{6, 24}, {7, 24}, {18, 68}}, 72},
                      ArrayCase{"EISA, PCEB array", 14, EisaBody(0, 3), 6, 12, {{7, 28}}, 76},
                      ArrayCase{"VME, one value whatever the count", 23, VmeWithCount(5), 5, 4, {{5, 20}}, 24}));

TEST(RegisterArrays, ACountBeyondTheBytesInvalidatesTheArrayAndWhatFollows)
{
    Bytes bytes = EisaBody(1000, 0);
    bytes.resize(80);
    auto eisa = mapprobe::Build(MAP_FRU_ResEISA::MapId, bytes);
    EXPECT_FALSE(eisa->IsValid());
    EXPECT_FALSE(eisa->GetField(4)->IsValid());
    EXPECT_FALSE(eisa->GetField(18)->IsValid());
    const std::string text = mapprobe::Lines(*eisa);
    EXPECT_NE(text.find("\"ESC Registers\"\n"), std::string::npos);
    EXPECT_NE(text.find("\"IRQ 3\" ;last\n"), std::string::npos);
}

TEST(ResourceItems, AnEmptyItemTakesFourBytesAndAnEmptyLine)
{
    RecordBytes body = ResourceHead();
    body.U32(64).U32(64);
    Append(body, TextItem(""));
    Bytes bytes = body.Take();
    auto memory = mapprobe::Build(MAP_FRU_ResMemory::MapId, bytes);
    EXPECT_TRUE(memory->IsValid());
    EXPECT_EQ(memory->GetSize(), 20u);
    EXPECT_NE(mapprobe::Lines(*memory).find("\"Interleave Mode\" = \"\" ;last\n"), std::string::npos);
}

TEST(ResourcePci, CarriesTheConfigurationHeader)
{
    Bytes bytes = PciResourceBody(0x80);
    auto pci = mapprobe::Build(MAP_FRU_ResPCI::MapId, bytes);
    EXPECT_TRUE(pci->IsValid());
    Layvex* header = mapprobe::Child(*pci, MAP_FRU_ResPCI::idPciHeader);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetID(), 66);
    EXPECT_EQ(pci->GetSize(), 16u + 64);
}

}  // namespace

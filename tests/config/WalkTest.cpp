// The FRU table walk: the frame header, the groups and headings, the dispatch by class and type, the
// bounds of every subpacket, the model flag of one frame, and the self-tests.
#include "tests/config/QuenbyFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quenbytest {
namespace {

using configframe::Frame;
using configframe::Subpacket;
using testing::ElementsAre;
using testing::IsEmpty;

DWORD Size(const Bytes& bytes)
{
    return static_cast<DWORD>(bytes.size());
}

int Walk(Bytes& frame, CEvtInfo& info, bool tamsel = false, long long length = -1)
{
    const DWORD size = length >= 0 ? static_cast<DWORD>(length) : Size(frame);
    return tamsel ? Translate_FRU_TABLE_22(frame.data(), nullptr, size, info, 0, 0)
                  : Translate_FRU_TABLE(frame.data(), nullptr, size, info, 0, 0);
}

std::vector<std::string> Keys(const CEvtInfo& info)
{
    std::vector<std::string> keys;
    POSITION position = nullptr;
    CString key;
    if (info.GetFirstKeyPosition(position)) {
        while (info.GetKey(key, position))
            keys.emplace_back(static_cast<LPCTSTR>(key));
    }
    return keys;
}

TEST(WalkTest, HeaderOnlyFramesCarryClassAndKey)
{
    Bytes frame = Frame({});
    ASSERT_EQ(frame.size(), 32u);
    for (const DWORD length : {32u, 31u, 0u}) {
        for (const bool tamsel : {false, true}) {
            CEvtInfo info;
            EXPECT_EQ(Walk(frame, info, tamsel, length), length == 32 ? 1 : 0) << length;
            EXPECT_THAT(Lines(info), IsEmpty());
            EXPECT_EQ(std::string(info.GetOrvelClass()), "clsENT_Config");
            EXPECT_THAT(Keys(info), ElementsAre("FRU_Config"));
        }
    }
}

TEST(WalkTest, EachSubpacketIsAGroupUnderItsClassHeading)
{
    RegisterQuenby();
    Bytes frame = Frame({{1, 1, 1, configframe::PlatformBody()}, {2, 1, 1, configframe::StandardFruBody()}});
    CEvtInfo info;
    EXPECT_TRUE(Walk(frame, info));
    EXPECT_THAT(Outline(info), ElementsAre("start", "resource", "end", "start", "fru", "end"));
    const std::vector<Line> lines = Lines(info);
    EXPECT_EQ(lines[0].id, 240u);
    EXPECT_EQ(lines[0].label, "FRU_SUBPACKET");
    EXPECT_EQ(lines[1].label, "\r\n\r\n\t\t\t*** System Resource Subpacket ***\r\n");
    EXPECT_EQ(lines[2].label, "          Length");
    const auto fruHeading = std::find_if(
        lines.begin(), lines.end(), [](const Line& l) { return l.label.find("FRU Subpacket") != std::string::npos; });
    ASSERT_NE(fruHeading, lines.end());
    EXPECT_EQ(fruHeading->label, "\r\n\r\n\t\t\t      ***FRU Subpacket***\r\n");
    EXPECT_EQ(lines.back().id, 256u);
}

TEST(WalkTest, EveryTranslatedKindWalksThroughBothWalks)
{
    Bytes frame = Frame(configframe::EveryTranslatedKind());
    for (const bool tamsel : {false, true}) {
        CEvtInfo info;
        EXPECT_TRUE(Walk(frame, info, tamsel));
        const std::vector<std::string> outline = Outline(info);
        EXPECT_EQ(std::count(outline.begin(), outline.end(), "end"),
                  static_cast<std::ptrdiff_t>(configframe::EveryTranslatedKind().size()));
    }
}

struct BadCase {
    const char* name;
    std::vector<Subpacket> subpackets;
    std::vector<std::string> outline;
    std::size_t trailing = 0;  // bytes added after the subpackets
};

TEST(WalkTest, ASubpacketThatCannotBeWalkedEndsTheWalkWithFalse)
{
    const Subpacket cache{1, 7, 1, configframe::CacheBody()};
    const BadCase kCases[] = {
        {"class 3", {cache, {3, 1, 1, configframe::CacheBody()}}, {"start", "resource", "end", "start"}},
        {"class 1 type 11", {{1, 11, 1, configframe::CacheBody()}}, {"start", "resource"}},
        {"class 1 type 0", {{1, 0, 1, configframe::CacheBody()}}, {"start", "resource"}},
        {"class 2 type 4", {{2, 4, 1, configframe::CacheBody()}}, {"start", "fru"}},
        {"length word 0", {{1, 7, 1, configframe::CacheBody(), 0}}, {"start", "resource"}},
        {"length word 7", {{1, 7, 1, configframe::CacheBody(), 7}}, {"start", "resource"}},
        {"length past the end",
         {cache, {1, 7, 1, configframe::CacheBody(), 41}},
         {"start", "resource", "end", "start", "resource"}},
        {"fewer than 8 trailing bytes", {cache}, {"start", "resource", "end"}, 7},
        {"system bus bridge shorter than its path", {{1, 4, 1, configframe::CacheBody()}}, {"start", "resource"}},
        {"PCI resource of 32 bytes", {{1, 5, 1, configframe::CacheBody()}}, {"start", "resource"}},
        {"failing translator", {{1, 7, 1, Bytes(8, 0)}}, {"start", "resource"}},
    };
    for (const BadCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Bytes frame = Frame(c.subpackets);
        frame.resize(frame.size() + c.trailing, 0);
        CEvtInfo info;
        EXPECT_FALSE(Walk(frame, info));
        EXPECT_EQ(Outline(info), c.outline);
        EXPECT_EQ(std::string(info.GetOrvelClass()), "clsENT_Config");
    }
}

TEST(WalkTest, LengthWordIsReadOnlyWhenEightBytesRemain)
{
    // The frame ends three bytes into a subpacket header: the walk stops before reading it.
    Bytes frame = Frame({{1, 7, 1, configframe::CacheBody()}});
    const std::size_t end = frame.size();
    frame.resize(end + 3, 0xFF);
    Bytes exact(frame.begin(), frame.end());  // an exact-size copy, so a read past it is caught
    CEvtInfo info;
    EXPECT_FALSE(Walk(exact, info));
    EXPECT_EQ(Outline(info), (std::vector<std::string>{"start", "resource", "end"}));
}

TEST(WalkTest, TamselModelFlagReachesOnlyTheMemoryFrusAfterThePlatform)
{
    configframe::Platform wexo;
    wexo.variation = 0x1C00;  // system type 7
    const Subpacket memory{2, 2, 1, configframe::MemoryFruBody()};
    Bytes frame = Frame({memory, {1, 1, 1, configframe::PlatformBody(wexo)}, memory});
    CEvtInfo info;
    EXPECT_TRUE(Walk(frame, info, true));
    EXPECT_THAT(ValuesOf(info, "   FRU Location"), ElementsAre("     0x1", "1"));
    const std::vector<std::string> texts = FreeTexts(info);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Slot Name: MEM1L and MEM1H"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "MEM-L DIMM Slot 1 amd MEM-H DIMM Slot 1"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Mega Bytes (per Module): 128"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Mega Bytes (per DIMM): 128"), 1);

    // A new frame starts with the flag clear.
    Bytes next = Frame({memory});
    CEvtInfo nextInfo;
    EXPECT_TRUE(Walk(next, nextInfo, true));
    EXPECT_THAT(FreeTexts(nextInfo), testing::Contains("Slot Name: MEM1L and MEM1H"));

    // The plain walk never sets it.
    CEvtInfo plain;
    EXPECT_TRUE(Walk(frame, plain));
    EXPECT_THAT(ValuesOf(plain, "   FRU Physical Slot"), ElementsAre("     0x1", "     0x1"));
}

TEST(WalkTest, BothWalksDifferOnlyWhereTheSelectorIsRead)
{
    RegisterQuenby();  // the memory FRU's and PCI resource's fields are told by their names
    // The system bus resource takes another path in each walk.
    std::vector<Subpacket> kinds = configframe::EveryTranslatedKind();
    std::erase_if(kinds, [](const Subpacket& subpacket) { return subpacket.cls == 1 && subpacket.type == 4; });
    Bytes frame = Frame(kinds);
    CEvtInfo plain;
    CEvtInfo tamsel;
    ASSERT_TRUE(Walk(frame, plain));
    ASSERT_TRUE(Walk(frame, tamsel, true));
    std::vector<Line> a = Lines(plain);
    std::vector<Line> b = Lines(tamsel);
    // Drop the lines of the three fields whose decoders the selector chooses, with their texts.
    const auto selected = [](std::vector<Line>& lines) {
        std::vector<Line> kept;
        bool skipTexts = false;
        for (const Line& line : lines) {
            const bool chosen = line.label == "System Variation" || line.label == "   FRU Physical Slot" ||
                                line.label == "   FRU Location" || line.name == "FRU_MEM_SIZE" ||
                                line.name == "FRU_MEM_TYPE" || line.name == "CDD_PCI_CONFIG_ADDR" ||
                                line.name == "CDD_PCI_VENDOR_DEVICE_ID";
            if (chosen) {
                skipTexts = true;
                continue;
            }
            if (skipTexts && (line.id & ~0xFu) == 208)
                continue;
            skipTexts = false;
            kept.push_back(line);
        }
        return kept;
    };
    EXPECT_EQ(selected(a), selected(b));
    EXPECT_NE(a.size(), b.size());
}

TEST(WalkTest, SelfTestOfThePlainWalkAndPatternPassOfTheTamselWalk)
{
    CEvtInfo info;
    EXPECT_TRUE(Translate_FRU_TABLE(nullptr, nullptr, kSelfTest, info, 4, 0));
    EXPECT_THAT(FreeTexts(info), ElementsAre("Translate_FRU_TABLE returned TRUE"));
    EXPECT_EQ(Lines(info).back().id, 208u | 4u);
    EXPECT_THAT(Keys(info), ElementsAre("FRU_Config", "FRU_Config"));

    CEvtInfo tamsel;
    EXPECT_TRUE(Translate_FRU_TABLE_22(nullptr, nullptr, kSelfTest, tamsel, 0, 0));
    EXPECT_THAT(Lines(tamsel), IsEmpty());
    EXPECT_THAT(Keys(tamsel), ElementsAre("FRU_Config"));
    EXPECT_EQ(std::string(tamsel.GetOrvelClass()), "clsENT_Config");
}

}  // namespace
}  // namespace quenbytest

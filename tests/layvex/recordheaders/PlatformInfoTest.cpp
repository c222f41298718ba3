// The platform record read from each header form, and the frame chosen from it.
#include <gtest/gtest.h>

#include <vector>

#include "layvex/headers/EventRecogniser.h"
#include "layvex/headers/NTHdr.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/headers/PlatformInfo.h"
#include "tests/layvex/recordheaders/NtRecords.h"
#include "tests/layvex/recordheaders/OsHeaders.h"
#include "tests/layvex/support/LambdaMap.h"

namespace {

DWORD Size(const std::vector<BYTE>& bytes)
{
    return static_cast<DWORD>(bytes.size());
}

// Uses EXPECT throughout, so one run shows each field that differs. Translated and raw classes are
// passed apart because an older header stores 261/16 where the record must say 105/10.
void ExpectInfo(
    const _PlatInfo& info, DWORD hw, DWORD cpu, WORD major, WORD minor, WORD os, WORD rawMajor, WORD rawMinor)
{
    EXPECT_EQ(info.hwSysType, hw);
    EXPECT_EQ(info.cpuType, cpu);
    EXPECT_EQ(info.majorClass, major);
    EXPECT_EQ(info.minorClass, minor);
    EXPECT_EQ(info.osKind, os);
    EXPECT_EQ(info.rawMajorClass, rawMajor);
    EXPECT_EQ(info.rawMinorClass, rawMinor);
}

// The preset 0xFFFF is no frame expected in these tests, so a refusal that stores nothing also
// fails the caller's comparison.
WORD FrameOf(const _PlatInfo& info)
{
    WORD id = 0xFFFF;
    EXPECT_TRUE(ChoosePlatformFrame(info, &id));
    return id;
}

TEST(PlatformInfo, CommonHeaderUnderAnNtRecordUnderTheRecogniser)
{
    oshdrtest::ExtendedBlueprint header = CommonHeaderBlueprint();
    // Only the low 32 bits are reported: 0x16 is the 22 expected below, whatever the upper half
    // holds.
    header.hwType = 0x1234000000000016ull;
    header.major = 100;
    header.minor = 2;
    evtfixture::RecordBlueprint blueprint = DiskEvent();
    blueprint.source = "ZvrErSvc";
    blueprint.data = oshdrtest::BuildExtended(header);
    std::vector<BYTE> record = Record(blueprint, false);
    MAP_Data map(record.data(), Size(record));
    // The path goes from the recognised record to its header map, then through field 20, the event
    // data, to the common header's map.
    Layvex* ceh = map.FirstField(0)->GetMap()->GetField(20)->GetMap();
    ASSERT_NE(ceh, nullptr);
    ASSERT_EQ(ceh->GetID(), 3);

    // The outermost map has to search downward and the header map has to find itself; both must
    // give the same record.
    for (Layvex* from : {static_cast<Layvex*>(&map), ceh}) {
        _PlatInfo info;
        ASSERT_TRUE(GetPlatformInfo(from, &info));
        ExpectInfo(info, 22, 4, 100, 2, 2, 100, 2);
        EXPECT_EQ(FrameOf(info), 27);
    }
}

// The frame follows the translated pair, not the raw one: the table below gives 50 for 105/10 and
// refuses 105/16 on the same hardware 12.
TEST(PlatformInfo, OldExtendedHeaderTranslatesItsClasses)
{
    oshdrtest::OlderBlueprint blueprint = ExtendedHeaderBlueprint();
    blueprint.major = 261;
    blueprint.minor = 16;
    std::vector<BYTE> bytes = oshdrtest::BuildOlder(blueprint);
    MAP_NTXHdr map(bytes.data(), Size(bytes));
    _PlatInfo info;
    ASSERT_TRUE(GetPlatformInfo(&map, &info));
    ExpectInfo(info, 12, 4, 105, 10, 3, 261, 16);
    EXPECT_EQ(FrameOf(info), 50);
}

// Entry type 6 is reported as class 100/3 and stays visible as raw major 6. Hardware 12 and
// processor 8 are the blueprint's defaults and lead to frame 60; processor 9 would give 37.
TEST(PlatformInfo, NrvHeaderNamesMachineChecksByEntryType)
{
    std::vector<BYTE> bytes = NrvHeader({});
    MAP_Data map(bytes.data(), Size(bytes));
    ASSERT_EQ(map.FirstField(0)->GetMap()->GetID(), 5);
    _PlatInfo info;
    ASSERT_TRUE(GetPlatformInfo(&map, &info));
    ExpectInfo(info, 12, 8, 100, 3, 2, 6, 0);
    EXPECT_EQ(FrameOf(info), 60);
}

// The default system id is (11 << 16) | 22, so the low word gives hardware 22 and the high word
// processor 11. The classes 100/3 are stored as they are reported, so raw and translated pairs are
// equal.
TEST(PlatformInfo, UnixHeaderSplitsItsSystemId)
{
    std::vector<BYTE> bytes = UnixHeader({});
    MAP_UNIXHdr map(bytes.data(), Size(bytes));
    _PlatInfo info;
    ASSERT_TRUE(GetPlatformInfo(&map, &info));
    ExpectInfo(info, 22, 11, 100, 3, 1, 100, 3);
    EXPECT_EQ(FrameOf(info), 30);
}

// The search starts in a child that holds only plain bytes, so it can succeed only by going up to
// the parent and down into the sibling. The first 16 zero bytes belong to that child and the
// header begins right behind them.
TEST(PlatformInfo, EveryChildOfEveryMapIsSearched)
{
    RecordBytes tree;
    tree.Zeros(16);
    for (BYTE b : oshdrtest::BuildExtended(CommonHeaderBlueprint()))
        tree.U8(b);
    std::vector<BYTE> bytes = tree.Take();
    LambdaMap root(bytes.data(), Size(bytes), [](LambdaMap& map) {
        map.AddChild(
            map.Add(1, "first", DataFieldType::map, 16),
            [](LambdaMap& child) { child.Add(1, "plain", DataFieldType::bytes, 16); },
            50);
        if (DataField* second = map.Add(2, "second", DataFieldType::map))
            NewChildMap<MAP_NTCEH>(second, &map);
    });
    ASSERT_NE(root.GetField(2)->GetMap(), nullptr);
    _PlatInfo info;
    EXPECT_TRUE(GetPlatformInfo(root.GetField(1)->GetMap(), &info));
    EXPECT_EQ(info.majorClass, 100);
}

// The lookup runs inside the callback that is still adding fields, on a map with id 3, the id the
// common header's map has above. It must store what is already there, 22 from byte 16, and return
// false for what is not.
TEST(PlatformInfo, HeaderWhileItDefinesItsFieldsFindsItselfAndReportsMissingFields)
{
    std::vector<BYTE> bytes(32, 0);
    bytes[16] = 22;
    // Starts true, so the later check also proves that the callback ran.
    bool found = true;
    _PlatInfo info;
    LambdaMap root(bytes.data(), Size(bytes), [&](LambdaMap& map) {
        map.AddChild(
            map.Add(1, "header", DataFieldType::map),
            [&](LambdaMap& header) {
                header.Add(1, "pad", DataFieldType::bytes, 16);
                header.Add(9, "Hardware System Type", DataFieldType::uint, 8);
                header.Add(12, "Major Class", DataFieldType::uint, 2);
                found = GetPlatformInfo(&header, &info);
            },
            3);
    });
    EXPECT_FALSE(found);
    EXPECT_EQ(info.hwSysType, 22u);
    EXPECT_FALSE(GetPlatformInfo(nullptr, &info));
}

// The frame counts only in handled rows, where 0 is a real answer and not a refusal.
struct FrameCase {
    WORD major;
    WORD minor;
    DWORD hw;
    DWORD cpu;
    bool handled;
    WORD frame;
};

class FrameChoice : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameChoice, ByClassHardwareAndCpu)
{
    const FrameCase& c = GetParam();
    _PlatInfo info;
    info.majorClass = c.major;
    info.minorClass = c.minor;
    info.hwSysType = c.hw;
    info.cpuType = c.cpu;
    WORD frame = 0xFFFF;
    EXPECT_EQ(ChoosePlatformFrame(info, &frame), c.handled) << c.major << "/" << c.minor;
    if (c.handled) {
        EXPECT_EQ(frame, c.frame) << c.major << "/" << c.minor;
    }
}

// Neighbouring rows show which input decides: 100/2 on hardware 12 gives 59 for processor 11 and
// 36 for processor 4. Hardware 7 under 100/1 is handled with frame 0, while 100/5 is not handled
// at all.
INSTANTIATE_TEST_SUITE_P(Table,
                         FrameChoice,
                         ::testing::Values(FrameCase{100, 1, 22, 0, true, 27},
                                           FrameCase{100, 2, 12, 11, true, 59},
                                           FrameCase{100, 2, 12, 4, true, 36},
                                           FrameCase{100, 4, 22, 0, true, 30},
                                           FrameCase{100, 3, 12, 8, true, 60},
                                           FrameCase{100, 3, 12, 9, true, 37},
                                           FrameCase{100, 1, 7, 0, true, 0},
                                           FrameCase{100, 5, 22, 0, false, 0},
                                           FrameCase{105, 9, 7, 0, true, 51},
                                           FrameCase{105, 10, 0, 0, true, 50},
                                           FrameCase{105, 16, 12, 0, false, 0},
                                           FrameCase{110, 3, 0, 0, true, 7},
                                           FrameCase{113, 0, 22, 0, true, 32},
                                           FrameCase{113, 0, 12, 0, true, 0},
                                           FrameCase{113, 1, 22, 0, false, 0},
                                           FrameCase{115, 10, 22, 0, true, 30},
                                           FrameCase{115, 7, 12, 0, true, 0},
                                           FrameCase{104, 1, 22, 0, false, 0}));

// Both headers carry hardware type 7 and differ only in the minor class, so the second result is
// false because of class 5 and not because of the hardware.
TEST(PlatformInfo, BuildPlatformFrameResultFollowsTheTable)
{
    oshdrtest::ExtendedBlueprint blueprint = CommonHeaderBlueprint();
    blueprint.hwType = 7;
    std::vector<BYTE> handled = oshdrtest::BuildExtended(blueprint);
    MAP_NTCEH map(handled.data(), Size(handled));
    EXPECT_TRUE(BuildPlatformFrame(&map, map.GetField(34)));
    blueprint.minor = 5;
    std::vector<BYTE> unhandled = oshdrtest::BuildExtended(blueprint);
    MAP_NTCEH other(unhandled.data(), Size(unhandled));
    EXPECT_FALSE(BuildPlatformFrame(&other, other.GetField(34)));
}

}  // namespace

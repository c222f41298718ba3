// The Tamsel frames behind each OS header form: the CUD header by operating-system kind, the
// subpackets and IOD blocks their flags announce, the order of the correctable frame's lines, and the
// double-error-halt chain and where it must end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "layvex/headers/OSHeaders.h"
#include "layvex/platform/PciSnapshotMaps.h"
#include "layvex/platform/TamselMaps.h"
#include "tests/layvex/platform/MapProbe.h"
#include "tests/layvex/platform/TamselFrames.h"
#include "tests/layvex/recordheaders/OsHeaders.h"

namespace {

using namespace tamselframe;

DWORD Size(const Bytes& bytes)
{
    return static_cast<DWORD>(bytes.size());
}

// A Tamsel header over the frame, for class 100/minor (uncorrectable 2, correctable 3) or 113/0.
struct HeaderForm {
    // Label printed with a failing check, so that a failure inside the loop over the forms tells
    // which header it belongs to.
    const char* name;
    // Whether a frame under this header carries the 48-byte CUD header. The tests pass it to
    // UncFrame and CorFrame, so it must agree with what the form's header map expects.
    bool cud;
    // Takes class and minor in the common header's numbering. A form whose header numbers them
    // differently converts them itself.
    std::function<Bytes(WORD major, WORD minor, const Bytes& frame)> bytes;
    // Returns a new map that the caller owns. The map lies over the given bytes, so they must
    // outlive it.
    std::function<Layvex*(Bytes& bytes)> map;
};

// The header comes in by value, so a freshly built one can be extended and returned. The frame
// begins right after the header's last byte.
Bytes Appended(Bytes header, const Bytes& frame)
{
    Append(header, frame);
    return header;
}

// OS type 3 is the form without the CUD header. The lambda copies osType because it is called long
// after this function has returned.
HeaderForm Common(WORD osType)
{
    return {osType == 3 ? "common event header, OS type 3" : "common event header, OS type 2",
            osType != 3,
            [osType](WORD major, WORD minor, const Bytes& frame) {
                oshdrtest::ExtendedBlueprint blueprint = CommonHeaderBlueprint();
                blueprint.softwareType = osType;
                blueprint.hwType = 22;
                blueprint.major = major;
                blueprint.minor = minor;
                blueprint.frame = frame;
                return oshdrtest::BuildExtended(blueprint);
            },
            [](Bytes& b) -> Layvex* {
                return new MAP_NTCEH(b.data(), Size(b));
            }};
}

// The order matters: several tests take element 0 and build their frames with a CUD header, which
// fits the common header with OS type 2.
std::vector<HeaderForm> HeaderForms()
{
    return {
        Common(2),
        Common(3),
        {"old extended header",
         false,
         [](WORD major, WORD minor, const Bytes& frame) {
             oshdrtest::OlderBlueprint blueprint = ExtendedHeaderBlueprint();
             blueprint.hwType = 22;
             // This header stores class 100 as 256, while another class such as 113 goes in
             // unchanged.
             blueprint.major = major == 100 ? 256 : major;
             blueprint.minor = minor;
             blueprint.frame = frame;
             return oshdrtest::BuildOlder(blueprint);
         },
         [](Bytes& b) -> Layvex* {
             return new MAP_NTXHdr(b.data(), Size(b));
         }},
        {"NRV header",
         true,
         [](WORD major, WORD minor, const Bytes& frame) {
             NrvHeaderBlueprint blueprint;
             blueprint.systemType = 22;
             // The NRV header names machine checks by entry type: 2 uncorrectable, 6 correctable.
             blueprint.entryType = major == 100 ? (minor == 2 ? 2 : 6) : major;
             // The minor goes here unchanged, while for class 100 it also picks the entry type
             // above: minor 2 gives 2 and minor 3 gives 6.
             blueprint.deviceClass = static_cast<BYTE>(minor);
             blueprint.length = 96;
             return Appended(NrvHeader(blueprint), frame);
         },
         [](Bytes& b) -> Layvex* {
             return new MAP_NRVHdr(b.data(), Size(b));
         }},
        {"UNIX header",
         true,
         [](WORD major, WORD minor, const Bytes& frame) {
             UnixHeaderBlueprint blueprint;
             blueprint.subClass = major;
             blueprint.subType = static_cast<BYTE>(minor);
             blueprint.length = 56;
             // The event length covers header and frame together. An uncorrectable frame with no
             // flags has 16 + 48 + 416 = 480 bytes, which gives 536.
             blueprint.eventLength = static_cast<WORD>(56 + frame.size());
             return Appended(UnixHeader(blueprint), frame);
         },
         [](Bytes& b) -> Layvex* {
             return new MAP_UNIXHdr(b.data(), Size(b));
         }},
    };
}

// Keeps the bytes, the header map over them and the frame found in it together. Members are
// destroyed in reverse order, so the header map goes before the bytes it lies over.
struct Framed {
    Bytes bytes;
    std::unique_ptr<Layvex> header;
    // Points to a map reached through the header and is not deleted here, so it must not be used
    // once the Framed is gone.
    Layvex* frame = nullptr;
};

// Builds the record and finds the frame's map below its header. The bytes are stored in the Framed
// before the map is made, since a map over a local vector would be left dangling. The frame is
// null when the header has no child with mapId, so callers check it first.
std::unique_ptr<Framed> Frame(const HeaderForm& form, WORD major, WORD minor, WORD mapId, const Bytes& frame)
{
    auto framed = std::make_unique<Framed>();
    framed->bytes = form.bytes(major, minor, frame);
    framed->header.reset(form.map(framed->bytes));
    framed->frame = framed->header->FirstChild(mapId);
    return framed;
}

// Both ends of a range count: {1, 3} and {5, 31} give 1, 2, 3, 5 and so on to 31. The last id must
// be below 0xFFFF, or the WORD counter would wrap and the loop would not end.
std::vector<WORD> Ids(std::initializer_list<std::pair<WORD, WORD>> ranges)
{
    std::vector<WORD> ids;
    for (auto [first, last] : ranges)
        for (WORD id = first; id <= last; ++id)
            ids.push_back(id);
    return ids;
}

std::vector<WORD> ChildIds(Layvex& map, WORD from)
{
    std::vector<WORD> ids;
    for (WORD id : mapprobe::FieldIds(map))
        if (id >= from) {
            Layvex* child = mapprobe::Child(map, id);
            // A field without a child enters as 0, so a subpacket that failed to build shows up in
            // the comparison instead of shortening the list.
            ids.push_back(child ? child->GetID() : 0);
        }
    return ids;
}

TEST(TamselFrames, TheCudHeaderFollowsTheErrorFlagsUnlessTheHeaderIsTheOldExtendedOne)
{
    for (const HeaderForm& form : HeaderForms()) {
        const Bytes bytes = UncFrame(0, form.cud);
        auto framed = Frame(form, 100, 2, MAP_TZUnc::MapId, bytes);
        ASSERT_NE(framed->frame, nullptr) << form.name;
        // Without the CUD header id 4 is missing and the later fields keep their numbers, so code
        // may address a field by the same id under each header.
        const std::vector<WORD> expected = form.cud ? Ids({{1, 31}}) : Ids({{1, 3}, {5, 31}});
        EXPECT_EQ(mapprobe::FieldIds(*framed->frame), expected) << form.name;
        // The map must cover the frame exactly: 480 bytes with the CUD header, 432 without.
        EXPECT_EQ(framed->frame->GetSize(), bytes.size()) << form.name;
        EXPECT_EQ(mapprobe::Child(*framed->frame, MAP_TZUnc::idCudHeader) != nullptr, form.cud) << form.name;
        // The register arrays: 8 and 24 elements.
        EXPECT_EQ(framed->frame->GetField(12)->GetElements(), 8u) << form.name;
        EXPECT_EQ(framed->frame->GetField(13)->GetElements(), 24u) << form.name;

        // The same header form with minor 3 instead of 2 must lead to the correctable map.
        auto correctable = Frame(form, 100, 3, MAP_TZCor::MapId, CorFrame(0, form.cud));
        ASSERT_NE(correctable->frame, nullptr) << form.name;
        EXPECT_EQ(mapprobe::Child(*correctable->frame, MAP_TZCor::idCudHeader) != nullptr, form.cud) << form.name;
    }
}

TEST(TamselFrames, SubpacketsFollowInFlagOrder)
{
    const HeaderForm form = HeaderForms()[0];
    struct Case {
        ULONGLONG flags;
        std::vector<WORD> children;
    };
    const WORD iod = MAP_TZUncIOD::MapId;
    const WORD pci = MAP_PCISnapshot::MapId;
    // Bit 10 brings the IIC environment, which uses the same map as an IOD, so bits 10, 32, 33 and
    // 37 give three IOD maps and then the PCI snapshot of k = 1. Bits 40 and 48 to 50 add no
    // subpacket. The last case lists its bits out of order, as the position in the frame depends
    // on the bit and not on the list.
    const Case cases[] = {
        {Bits({10, 32, 33, 37}), {iod, iod, iod, pci}},
        {Bits({40, 48, 49, 50}), {}},
        {Bits({32, 36, 33, 37, 34, 38, 35, 39, 10}), {iod, iod, pci, iod, pci, iod, pci, iod, pci}},
    };
    for (const Case& c : cases) {
        const Bytes bytes = UncFrame(c.flags, true);
        auto framed = Frame(form, 100, 1, MAP_TZUnc::MapId, bytes);
        ASSERT_NE(framed->frame, nullptr);
        EXPECT_EQ(ChildIds(*framed->frame, MAP_TZUnc::idFirstSubpacket), c.children) << std::hex << c.flags;
        // The frame's size must grow with its subpackets, or whatever follows would be placed too
        // early.
        EXPECT_EQ(framed->frame->GetSize(), bytes.size()) << std::hex << c.flags;
    }
    auto framed = Frame(form, 100, 1, MAP_TZUnc::MapId, UncFrame(Bits({10, 32}), true));
    const std::string lines = mapprobe::Lines(*framed->frame);
    EXPECT_LT(lines.find("LD Lock"), lines.find("Base Address of Bridge"));
    EXPECT_EQ(lines.find("Filler"), std::string::npos);
    EXPECT_EQ(lines.find("PAL Temp Registers"), std::string::npos);
}

// The four flags add one block each, counting up from 0x3000 + 0x100 * k. Block 1 starts with the
// words 0x3100 and 0x3101, and read low word first they make x0000310100003100.
TEST(TamselFrames, CorrectableFrameTranslatesItsCudHeaderFirstAndEachIodBlock)
{
    auto framed = Frame(HeaderForms()[0], 100, 3, MAP_TZCor::MapId, CorFrame(Bits({32, 33, 34, 35}), true));
    ASSERT_NE(framed->frame, nullptr);
    const WORD block = MAP_TZCorIOD::MapId;
    EXPECT_EQ(ChildIds(*framed->frame, MAP_TZCor::idFirstIodBlock), (std::vector<WORD>{block, block, block, block}));
    const std::string lines = mapprobe::Lines(*framed->frame);
    // In the bytes the CUD header starts at offset 16, behind the revision and the flags, yet its
    // lines must come first.
    EXPECT_LT(lines.find("CUD Header"), lines.find("Frame Revision"));
    EXPECT_LT(lines.find("Error Flags"), lines.find("Frame Size"));
    // Each block's base address is its own first words.
    for (const char* value : {"x0000300100003000", "x0000310100003100", "x0000320100003200", "x0000330100003300"})
        EXPECT_NE(lines.find(value), std::string::npos) << value;
}

TEST(TamselFrames, ClassesOfTheCorrectableFrameUnderTheCommonHeader)
{
    // Class 100 with minor 3 is not the only way to this map: class 115 with these minors must
    // reach it too.
    for (WORD minor : {7, 10, 11}) {
        auto framed = Frame(HeaderForms()[0], 115, minor, MAP_TZCor::MapId, CorFrame(0, true));
        EXPECT_NE(framed->frame, nullptr) << minor;
    }
}

// Whether a CUD header is present depends on the OS header above the frame. A map built alone
// cannot settle its layout and must therefore offer no fields, even over well-formed bytes.
TEST(TamselFrames, AFrameWithoutAnOsHeaderHasNoFields)
{
    for (WORD mapId : {MAP_TZUnc::MapId, MAP_TZCor::MapId}) {
        Bytes bytes = UncFrame(Bits({10, 32}), true);
        auto map = mapprobe::Build(mapId, bytes);
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(mapprobe::FieldIds(*map).empty() || mapprobe::FieldIds(*map) == std::vector<WORD>{}) << mapId;
        EXPECT_EQ(map->GetField(1), nullptr) << mapId;
    }
}

struct HaltCase {
    const char* name;
    Bytes frame;
    std::vector<WORD> children;  // the child map ids in field order
};

std::vector<HaltCase> HaltCases()
{
    const WORD header = MAP_TZDEHLogHdr::MapId;
    const WORD stamp = MAP_TZDEHTimeStamp::MapId;
    const WORD unc = MAP_TZUnc::MapId;
    // A group is 8 bytes of header, 8 of halt reason, 8 of time stamp and a 480-byte frame: 504
    // bytes.
    const Bytes group = HaltGroup(true);
    Bytes two = group;
    // This Length is 520, 16 more than the group itself, so the next header is due 16 bytes after
    // the group's end. The 0xEE bytes fill that gap.
    Append(two, HaltGroup(true, static_cast<long long>(group.size()) + 16));
    Append(two, Bytes(16, 0xEE));
    Append(two, LogHeader(8, 6, 1, 1));
    // A Length of 0 would lead back to the same header, so the walk has to stop after this group
    // instead of repeating it.
    Bytes zero = HaltGroup(true, 0);
    Append(zero, group);
    // 65535 points far beyond the 1008 bytes of the two groups, so no second header may be read.
    Bytes past = HaltGroup(true, 0xFFFF);
    Append(past, group);
    // A Length of 8 puts the next header on this group's own halt reason, so it must not be
    // followed although it lies inside the data.
    Bytes back = HaltGroup(true, 8);
    Append(back, group);
    return {
        {"two groups and a final header", two, {header, stamp, unc, header, stamp, unc, header}},
        {"Length 0", zero, {header, stamp, unc}},
        {"Length past the data", past, {header, stamp, unc}},
        {"next header inside the group", back, {header, stamp, unc}},
    };
}

TEST(TamselFrames, DoubleErrorHaltWalksItsHeadersAndEndsInsideTheData)
{
    for (const HaltCase& c : HaltCases()) {
        auto framed = Frame(HeaderForms()[0], 113, 0, MAP_TZDEH::MapId, c.frame);
        ASSERT_NE(framed->frame, nullptr) << c.name;
        std::vector<WORD> children;
        // Fields without a child, such as the halt reason, are skipped here, which leaves header,
        // time stamp and frame for each group.
        for (WORD id : mapprobe::FieldIds(*framed->frame))
            if (Layvex* child = mapprobe::Child(*framed->frame, id))
                children.push_back(child->GetID());
        EXPECT_EQ(children, c.children) << c.name;
    }
    // The second header lies at the first one's start plus its Length: 16 bytes of pad before it.
    auto framed = Frame(HeaderForms()[0], 113, 0, MAP_TZDEH::MapId, HaltCases()[0].frame);
    // The pad is the 0xEE run between the end of the second group and the final header.
    EXPECT_EQ(mapprobe::PadBytes(*framed->frame), 16u);
    const std::string lines = mapprobe::Lines(*framed->frame);
    // The final header has class 6, so this value shows that the walk got past the pad and read
    // the header at its right place.
    EXPECT_NE(lines.find("x0006"), std::string::npos);
    EXPECT_NE(lines.find("Halt Reason Code"), std::string::npos);
}

}  // namespace

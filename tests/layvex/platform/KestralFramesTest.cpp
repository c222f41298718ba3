// The Kestral error frames: the frame table under every OS header form, the subpackets each frame's
// flags announce and their order, the fixed parts' sizes, the ZV6 frames' line order and the ZV6 node.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "layvex/headers/OSHeaders.h"
#include "layvex/platform/IoChannelMaps.h"
#include "layvex/platform/Kestral6Frames.h"
#include "layvex/platform/KestralFrames.h"
#include "layvex/platform/PciSnapshotMaps.h"
#include "layvex/platform/SystemBusMaps.h"
#include "tests/layvex/platform/KestralErrorFrames.h"
#include "tests/layvex/platform/MapProbe.h"
#include "tests/layvex/recordheaders/OsHeaders.h"

namespace {

using namespace errorframe;

// Checks that error frames are recognised under four kinds of OS header and that the flags inside
// a frame decide which subpackets follow its fixed part. The first test wraps one frame in each
// header and looks for the frame map among the header's children. The others lay a frame map
// straight over built bytes and compare child map ids, total sizes and the order of translated
// lines. Flag bits 32, 51, 52 and 53 announce the system bus, PCIA, EISA and PCI subpackets in
// uncorrectable frames, while other frames heed only some of them. Buffers are declared before the
// maps built over them, because the maps point into them.
DWORD Size(const Bytes& bytes)
{
    return static_cast<DWORD>(bytes.size());
}

// A Kestral (12) or Tamsel (22) header of the given CPU type and classes over the frame.
struct HeaderForm {
    const char* name;
    // All four forms share this signature so that one table row can drive each of them; every form
    // converts the values to its own fields and encoding.
    std::function<Bytes(DWORD hw, DWORD cpu, WORD major, WORD minor, const Bytes& frame)> bytes;
    // The vector comes by reference because the map is built over its data and must not outlive
    // it. The caller owns the returned map.
    std::function<Layvex*(Bytes& bytes)> map;
};

std::vector<HeaderForm> HeaderForms()
{
    return {
        {"common event header",
         [](DWORD hw, DWORD cpu, WORD major, WORD minor, const Bytes& frame) {
             oshdrtest::ExtendedBlueprint blueprint = CommonHeaderBlueprint();
             blueprint.hwType = hw;
             blueprint.subtype = cpu;
             blueprint.major = major;
             blueprint.minor = minor;
             blueprint.frame = frame;
             return oshdrtest::BuildExtended(blueprint);
         },
         [](Bytes& b) -> Layvex* {
             return new MAP_NTCEH(b.data(), Size(b));
         }},
        {"old extended header",
         [](DWORD hw, DWORD cpu, WORD major, WORD minor, const Bytes& frame) {
             oshdrtest::OlderBlueprint blueprint = ExtendedHeaderBlueprint();
             blueprint.hwType = hw;
             blueprint.subtype = cpu;
             // This header holds the class as the same digits read in hex: 100 becomes 0x100 (256)
             // and 105 becomes 0x105 (261).
             blueprint.major = major == 100 ? 256 : major == 105 ? 261 : major;
             // Minor 10 of class 105 becomes 0x10 (16) in the same way; the minors 2, 3 and 9 are
             // alike in both bases.
             blueprint.minor = major == 105 && minor == 10 ? 16 : minor;
             blueprint.frame = frame;
             return oshdrtest::BuildOlder(blueprint);
         },
         [](Bytes& b) -> Layvex* {
             return new MAP_NTXHdr(b.data(), Size(b));
         }},
        {"NRV header",
         [](DWORD hw, DWORD cpu, WORD major, WORD minor, const Bytes& frame) {
             NrvHeaderBlueprint blueprint;
             blueprint.systemType = static_cast<BYTE>(hw);
             blueprint.cpuId = cpu;
             // Class 100 is expressed through the entry type: minor 2 gives entry type 2 and minor
             // 3 gives 6. The rows of class 105 have no counterpart here and are skipped by the
             // test.
             blueprint.entryType = major == 100 ? (minor == 2 ? 2 : 6) : major;
             blueprint.deviceClass = static_cast<BYTE>(minor);
             blueprint.length = 96;
             Bytes bytes = NrvHeader(blueprint);
             // The frame is appended by hand after the header bytes, whereas the two forms above
             // pass it in through the blueprint.
             Append(bytes, frame);
             return bytes;
         },
         [](Bytes& b) -> Layvex* {
             return new MAP_NRVHdr(b.data(), Size(b));
         }},
        {"UNIX header",
         [](DWORD hw, DWORD cpu, WORD major, WORD minor, const Bytes& frame) {
             UnixHeaderBlueprint blueprint;
             // One word carries both values, the CPU type in the high half and the system type in
             // the low half: CPU 8 on system 12 gives 0x0008000C.
             blueprint.systemId = (cpu << 16) | hw;
             blueprint.subClass = major;
             blueprint.subType = static_cast<BYTE>(minor);
             blueprint.length = 56;
             // The event length covers header and frame and must fit in 16 bits. The full frame is
             // 1612 bytes, so it is 1668.
             blueprint.eventLength = static_cast<WORD>(56 + frame.size());
             Bytes bytes = UnixHeader(blueprint);
             Append(bytes, frame);
             return bytes;
         },
         [](Bytes& b) -> Layvex* {
             return new MAP_UNIXHdr(b.data(), Size(b));
         }},
    };
}

// The frame child of the header, or null.
Layvex* FrameChild(Layvex& header)
{
    // NextChild is not told the current child, so the position is kept in the header and the walk
    // has to start with FirstChild.
    for (Layvex* child = header.FirstChild(0); child; child = header.NextChild(0))
        if (child->GetID() >= MAP_QKUnc::MapId && child->GetID() <= MAP_QK6QKEP::MapId)
            return child;
    return nullptr;
}

// Each row of the frame table under each header form reaches its class; CPU types 8 and 11 give the
// ZV6 maps.
TEST(KestralFrames, EveryFrameChoiceBuildsItsMapUnderEveryHeader)
{
    // Major and minor pick the kind of frame, and the CPU type picks between the ZV5 and ZV6 maps
    // for class 100.
    const struct {
        DWORD cpu;
        WORD major;
        WORD minor;
        WORD mapId;
    } rows[] = {
        {5, 100, 2, MAP_QKUnc::MapId},
        {5, 100, 3, MAP_QKCor::MapId},
        {8, 100, 2, MAP_QK6Unc::MapId},
        {11, 100, 3, MAP_QK6Cor::MapId},
        {5, 105, 9, MAP_QKQKIOPErr::MapId},
        {5, 105, 10, MAP_QKPCIAErr::MapId},
    };
    // The same uncorrectable frame serves every row, even the correctable and I/O ones, so the map
    // found can depend only on the header.
    const Bytes frame = QkUnc(EveryUncorrectable());
    for (const HeaderForm& form : HeaderForms())
        for (const auto& row : rows) {
            // The NRV header names only machine checks by entry type.
            if (row.major == 105 && std::string(form.name) == "NRV header")
                continue;
            // Declared before the header in the loop body, so the bytes are released after the map
            // that reads them.
            Bytes bytes = form.bytes(12, row.cpu, row.major, row.minor, frame);
            std::unique_ptr<Layvex> header(form.map(bytes));
            Layvex* child = FrameChild(*header);
            ASSERT_NE(child, nullptr) << form.name << " " << row.major << "/" << row.minor;
            EXPECT_EQ(child->GetID(), row.mapId) << form.name << " " << row.major << "/" << row.minor;
        }
}

// Gives the child map ids of the fields numbered `from` and up, in field order, which leaves out
// the fixed part. A field without a child gives 0, whether it is padding or a subpacket whose data
// is missing.
std::vector<WORD> ChildIds(Layvex& map, WORD from)
{
    std::vector<WORD> ids;
    for (WORD id : mapprobe::FieldIds(map))
        if (id >= from) {
            Layvex* child = mapprobe::Child(map, id);
            ids.push_back(child ? child->GetID() : 0);
        }
    return ids;
}

constexpr WORD QKSB = MAP_QKQKSB::MapId;
constexpr WORD PCIA = MAP_QKPCIA::MapId;
constexpr WORD PCI = MAP_PCISnapshot::MapId;
constexpr WORD ESC = MAP_QKESC::MapId;
constexpr WORD PAD = 0;  // the padding, a field without a child

TEST(KestralFrames, UncorrectableSubpacketsFollowInFrameOrder)
{
    // Frame order is not bit order: PCI (53) comes before ESC (52). Padding follows PCI only when
    // PCIA (51) is there as well, and the last row sets bits that announce nothing in these
    // frames.
    const struct {
        ULONGLONG flags;
        std::vector<WORD> children;
    } cases[] = {
        {0, {}},
        {Bits({51, 53}), {PCIA, PCI, PAD}},
        {Bits({53}), {PCI}},
        {Bits({32, 51, 52, 53}), {QKSB, PCIA, PCI, PAD, ESC}},
        {Bits({52, 53}), {PCI, ESC}},
        {Bits({47, 31, 54}), {}},
    };
    for (WORD mapId : {MAP_QKUnc::MapId, MAP_QK6Unc::MapId}) {
        const bool zv6 = mapId == MAP_QK6Unc::MapId;
        // The braces turn both constants into WORD so that the two arms of the choice have the
        // same type.
        const WORD first = zv6 ? WORD{MAP_QK6Unc::idFirstSubpacket} : WORD{MAP_QKUnc::idFirstSubpacket};
        for (const auto& c : cases) {
            Bytes bytes = zv6 ? Qk6Unc(c.flags) : QkUnc(c.flags);
            auto frame = mapprobe::Build(mapId, bytes);
            EXPECT_EQ(ChildIds(*frame, first), c.children) << mapId << " " << std::hex << c.flags;
            // Equal sizes show that every byte is accounted for, padding included. With all four
            // flags the ZV5 frame is 608 + 352 + 440 + 160 + 8 + 44 = 1612 bytes.
            EXPECT_EQ(frame->GetSize(), bytes.size()) << mapId << " " << std::hex << c.flags;
            EXPECT_TRUE(frame->IsValid()) << mapId << " " << std::hex << c.flags;
        }
    }
    Bytes none = QkUnc(0);
    EXPECT_EQ(none.size(), QK_UNC_BYTES);
    auto frame = mapprobe::Build(MAP_QKUnc::MapId, none);
    // Without flags the field list ends with the last register of the fixed 608 bytes, which has
    // id 58.
    EXPECT_EQ(mapprobe::FieldIds(*frame).back(), 58);
    EXPECT_EQ(frame->GetField(12)->GetElements(), 8u);
    EXPECT_EQ(frame->GetField(13)->GetElements(), 24u);
}

TEST(KestralFrames, EverySubpacketTranslatesOnceInOrderAndThePaddingGivesNoLine)
{
    Bytes bytes = QkUnc(EveryUncorrectable());
    auto frame = mapprobe::Build(MAP_QKUnc::MapId, bytes);
    const std::string lines = mapprobe::Lines(*frame);
    // The search starts in the fixed part and each later one starts at the heading just found, so
    // a heading out of order is reported as missing.
    std::size_t at = lines.find("PAL Code Revision");
    for (const char* map :
         {"# \"QKSB Subpacket\"", "# \"PCIA Subpacket\"", "# \"PCI Snapshot\"", "# \"EISA Sys Component (ESC) Pkt\""}) {
        const std::size_t next = lines.find(map, at);
        ASSERT_NE(next, std::string::npos) << map;
        // Searching again from one character further on finds a second copy of the same heading,
        // if there is one.
        EXPECT_EQ(lines.find(map, next + 1), std::string::npos) << map;
        at = next;
    }
    EXPECT_EQ(lines.find("Padding"), std::string::npos);
}

TEST(KestralFrames, CorrectableFramesCarryTheSystemBusSnapshotAlone)
{
    // All bits clear and all bits set are the two extremes; even with every flag on, only the
    // system bus snapshot follows.
    for (ULONGLONG flags : {0ull, ~0ull}) {
        Bytes zv5 = QkCor(flags);
        auto frame = mapprobe::Build(MAP_QKCor::MapId, zv5);
        EXPECT_EQ(ChildIds(*frame, MAP_QKCor::idQksbSubpacket), flags ? std::vector<WORD>{QKSB} : std::vector<WORD>{});
        // The last fixed field is 8 bytes long and starts at 176, so the fixed part ends at 184
        // whether or not a snapshot follows.
        EXPECT_EQ(frame->GetField(MAP_QKCor::idQksbSubpacket - 1)->GetFieldOffset() + 8, QK_COR_BYTES);

        Bytes zv6 = Qk6Cor(flags);
        auto frame6 = mapprobe::Build(MAP_QK6Cor::MapId, zv6);
        EXPECT_EQ(mapprobe::FieldIds(*frame6).size(), flags ? 33u : 32u);
        EXPECT_EQ(frame6->GetSize(), zv6.size());
    }
}

TEST(KestralFrames, IoErrorFramesTestTheirOwnBits)
{
    // Bit 51 is left clear on purpose: this frame carries its PCIA subpacket without being told.
    // No padding follows PCI here, unlike in the uncorrectable frames.
    Bytes pcia = PciaError(Bits({52, 53}));
    auto frame = mapprobe::Build(MAP_QKPCIAErr::MapId, pcia);
    // Ids 1 to 4 are the fields of the 24-byte head, so the subpackets start at id 5.
    EXPECT_EQ(ChildIds(*frame, 5), (std::vector<WORD>{PCIA, PCI, ESC}));
    EXPECT_EQ(frame->GetSize(), pcia.size());
    Bytes pciaOnly = PciaError(Bits({51, 32}));
    EXPECT_EQ(ChildIds(*mapprobe::Build(MAP_QKPCIAErr::MapId, pciaOnly), 5), (std::vector<WORD>{PCIA}));

    // Bit 47 adds the channel subpacket after the I/O port node: 24 + 152 + 496 = 672 bytes.
    Bytes port = QkiopError(Bits({47}));
    auto iop = mapprobe::Build(MAP_QKQKIOPErr::MapId, port);
    EXPECT_EQ(ChildIds(*iop, 5), (std::vector<WORD>{MAP_QKQKIOP::MapId, MAP_QKChan::MapId}));
    EXPECT_EQ(iop->GetSize(), port.size());
    // These bits announce subpackets in other frames but must add nothing here.
    Bytes portOnly = QkiopError(Bits({32, 51, 52, 53}));
    EXPECT_EQ(ChildIds(*mapprobe::Build(MAP_QKQKIOPErr::MapId, portOnly), 5), (std::vector<WORD>{MAP_QKQKIOP::MapId}));
}

// A frame under 24 bytes has no flags to read: no subpacket, and the fields it has stay.
TEST(KestralFrames, AFrameCutInsideItsFlagsOrItsFixedPart)
{
    Bytes whole = QkUnc(EveryUncorrectable());
    // The flags fill bytes 16 to 23, so this cut keeps only their low half. The bits that announce
    // subpackets are all in the lost half.
    Bytes cut(whole.begin(), whole.begin() + 20);
    auto frame = mapprobe::Build(MAP_QKUnc::MapId, cut);
    EXPECT_TRUE(ChildIds(*frame, MAP_QKUnc::idFirstSubpacket).empty());
    // Cut inside the fixed part: the announced subpackets are there, without children.
    Bytes fixed(whole.begin(), whole.begin() + 300);
    // At 300 bytes the flags are whole but the subpackets would start at 608. Five fields are
    // still laid out, four subpackets and the padding, and each gives 0.
    auto partial = mapprobe::Build(MAP_QKUnc::MapId, fixed);
    EXPECT_EQ(ChildIds(*partial, MAP_QKUnc::idFirstSubpacket), (std::vector<WORD>{0, 0, 0, 0, 0}));
    // The line comes from the field's own name, since there is no child map to give a heading.
    EXPECT_NE(mapprobe::Lines(*partial).find("QKSB Subpacket"), std::string::npos);
}

TEST(KestralFrames, Zv6UncorrectableTranslatesItsSubpacketsBeforeTheSystemRegisters)
{
    // In the bytes the subpackets come after the whole fixed part, so the line order tested here
    // differs from the byte order.
    Bytes bytes = Qk6Unc(Bits({32, 53}));
    auto frame = mapprobe::Build(MAP_QK6Unc::MapId, bytes);
    const std::string lines = mapprobe::Lines(*frame);
    const std::size_t pctx = lines.find("\"PCTX\"");
    const std::size_t qksb = lines.find("# \"QKSB Subpacket\"");
    const std::size_t pci = lines.find("# \"PCI Snapshot\"");
    // The last occurrence is taken because a register of the same name inside an earlier block
    // would otherwise be found first.
    const std::size_t whoAmI = lines.rfind("\"Who-Am-I? Register\"");
    const std::size_t pal = lines.rfind("\"PAL Code Revision\"");
    ASSERT_NE(whoAmI, std::string::npos);
    EXPECT_LT(pctx, qksb);
    EXPECT_LT(qksb, pci);
    EXPECT_LT(pci, whoAmI);
    EXPECT_LT(whoAmI, pal);
    // The snapshot's CPU module of type 0x8025 is the ZV6 node.
    Layvex* snapshot = mapprobe::Child(*frame, MAP_QK6Unc::idFirstSubpacket);
    ASSERT_NE(snapshot, nullptr);
    // The snapshot holds an I/O port, a memory module and a CPU module in that order, so the CPU
    // is the third node.
    Layvex* cpu = mapprobe::Child(*snapshot, MAP_QKQKSB::idFirstNode + 2);
    ASSERT_NE(cpu, nullptr);
    EXPECT_EQ(cpu->GetID(), MAP_QK6QKEP::MapId);
}

TEST(KestralFrames, Zv6NodeLaysItsReservedWordsWithoutLines)
{
    Bytes bytes = kestralframe::Node(0x8025);
    ASSERT_EQ(bytes.size(), QK6_NODE_BYTES);
    auto node = mapprobe::Build(MAP_QK6QKEP::MapId, bytes);
    // Reserved words count among the 30 fields and the 128 bytes; they are left out only when the
    // node is translated.
    EXPECT_EQ(mapprobe::FieldIds(*node).size(), 30u);
    EXPECT_EQ(node->GetSize(), QK6_NODE_BYTES);
    EXPECT_EQ(mapprobe::Lines(*node).find("Reserved"), std::string::npos);
    EXPECT_NE(mapprobe::Lines(*node).find("WERR 3"), std::string::npos);
}

}  // namespace

// The system-bus snapshot: its node walk over the mask, the device type's choice of node map, and the
// size the snapshot states.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "layvex/platform/Kestral6Frames.h"
#include "layvex/platform/SystemBusMaps.h"
#include "tests/layvex/platform/KestralFrames.h"
#include "tests/layvex/platform/MapProbe.h"

namespace {

using namespace kestralframe;
using mapprobe::FieldIds;

constexpr WORD SNAPSHOT = MAP_QKQKSB::MapId;

TEST(SystemBusSnapshot, NoNodesIsItsHeaderPaddedToItsStatedSize)
{
    for (const auto& [stated, size, pad] : {std::tuple{12u, 16u, 0u}, {28u, 32u, 16u}, {4u, 16u, 0u}}) {
        Bytes bytes = Snapshot(0, {}, stated);
        bytes.resize(40);
        auto snapshot = mapprobe::Build(SNAPSHOT, bytes);
        EXPECT_EQ(snapshot->GetSize(), size) << stated;
        EXPECT_EQ(mapprobe::PadBytes(*snapshot), pad) << stated;
        EXPECT_EQ(mapprobe::Child(*snapshot, 4), nullptr);
    }
}

// Nodes take the ids 4, 5, 6... whatever their bits, lie back to back in bit order, and translate in
// that order.
TEST(SystemBusSnapshot, NodesOfBits0_2And8AreFields4_5And6BackToBack)
{
    Bytes bytes = Snapshot(0x105, {Node(0x2000, 1), Node(0x5000, 2), Node(0x8010, 3)});
    auto snapshot = mapprobe::Build(SNAPSHOT, bytes);
    EXPECT_TRUE(snapshot->IsValid());
    EXPECT_EQ(FieldIds(*snapshot), (std::vector<WORD>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(snapshot->GetSize(), 16u + 152 + 88 + 96);
    const DWORD offsets[] = {16, 168, 256};
    const WORD kinds[] = {MAP_QKQKIOP::MapId, MAP_QKQKMEM::MapId, MAP_QKQKEP::MapId};
    for (WORD k = 0; k < 3; ++k) {
        EXPECT_EQ(snapshot->GetField(static_cast<WORD>(4 + k))->GetFieldOffset(), offsets[k]);
        EXPECT_STREQ(snapshot->GetField(static_cast<WORD>(4 + k))->GetName(), "QKSB Subpacket");
        EXPECT_EQ(mapprobe::Child(*snapshot, static_cast<WORD>(4 + k))->GetID(), kinds[k]);
    }
    const std::string text = mapprobe::Lines(*snapshot);
    const std::size_t iop = text.find("# \"QKIOP Subpacket\"");
    const std::size_t mem = text.find("# \"QKMEM Subpacket\"");
    const std::size_t cpu = text.find("# \"ZV5 QKEP Subpacket\"");
    ASSERT_NE(cpu, std::string::npos);
    EXPECT_LT(iop, mem);
    EXPECT_LT(mem, cpu);
    EXPECT_EQ(text.substr(0, iop),
              "# \"QKSB Subpacket\"\n"
              "\"Snapshot Size\" = \"x0000015c\"\n"
              "\"Nodes Present\" = \"x00000105\"\n"
              "\"Base Phys I/O Addr of CPU\" = \"x00000000f0000000\"\n");
}

// The low 16 bits of QKDEV choose the node's map; a type not known keeps the CPU module's.
TEST(SystemBusSnapshot, DeviceTypeChoosesTheNodeMap)
{
    const struct {
        DWORD qkdev;
        WORD mapId;
        DWORD size;
    } cases[] = {
        {0x2000, MAP_QKQKIOP::MapId, 152},
        {0x2020, MAP_QKQKIOP::MapId, 152},
        {0xFFFF2000, MAP_QKQKIOP::MapId, 152},
        {0x5000, MAP_QKQKMEM::MapId, 88},
        {0x8010, MAP_QKQKEP::MapId, 96},
        {0x8015, MAP_QKQKEP::MapId, 96},
        {0x8024, MAP_QK6QKEP::MapId, 128},
        {0x8025, MAP_QK6QKEP::MapId, 128},
        {0x0000, MAP_QKQKEP::MapId, 96},
        {0x2001, MAP_QKQKEP::MapId, 96},
    };
    for (const auto& c : cases) {
        Bytes node = Node(c.qkdev);
        node.resize(152);
        Bytes bytes = Snapshot(1, {node});
        auto snapshot = mapprobe::Build(SNAPSHOT, bytes);
        Layvex* child = mapprobe::Child(*snapshot, 4);
        ASSERT_NE(child, nullptr) << std::hex << c.qkdev;
        EXPECT_EQ(child->GetID(), c.mapId) << std::hex << c.qkdev;
        EXPECT_EQ(child->GetSize(), c.size) << std::hex << c.qkdev;
        EXPECT_EQ(snapshot->GetField(static_cast<WORD>(4))->GetSize(), c.size) << std::hex << c.qkdev;
    }
}

// A node the buffer cuts keeps the CPU module's map while its QKDEV is beyond the end; an I/O port's
// QKDEV inside the buffer gives the I/O port map, its later fields invalid.
TEST(SystemBusSnapshot, ANodeCutByTheBuffer)
{
    Bytes whole = Snapshot(3, {Node(0x2000), Node(0x2000)});
    for (const auto& [cut, first] : {std::pair{16u + 19, MAP_QKQKEP::MapId}, {16u + 20, MAP_QKQKIOP::MapId}}) {
        Bytes bytes(whole.begin(), whole.begin() + cut);
        auto snapshot = mapprobe::Build(SNAPSHOT, bytes);
        Layvex* node = mapprobe::Child(*snapshot, 4);
        ASSERT_NE(node, nullptr) << cut;
        EXPECT_EQ(node->GetID(), first) << cut;
        EXPECT_FALSE(node->GetField(static_cast<WORD>(4))->IsValid()) << cut;
        EXPECT_EQ(mapprobe::Child(*snapshot, 5), nullptr) << cut;
        EXPECT_FALSE(snapshot->IsValid());
    }
}

// All 32 bits of the mask are walked, each a node.
TEST(SystemBusSnapshot, EveryMaskBitIsANode)
{
    std::vector<Bytes> nodes(32, Node(0x8010));
    Bytes bytes = Snapshot(0xFFFFFFFF, nodes);
    auto snapshot = mapprobe::Build(SNAPSHOT, bytes);
    EXPECT_TRUE(snapshot->IsValid());
    EXPECT_EQ(FieldIds(*snapshot).back(), 35);
    EXPECT_EQ(snapshot->GetSize(), 16u + 32 * 96);
}

// A stated size near 2^32 does not wrap into a small one.
TEST(SystemBusSnapshot, StatedSizeDoesNotWrap)
{
    Bytes bytes = Snapshot(0, {}, 0xFFFFFFFE);
    auto snapshot = mapprobe::Build(SNAPSHOT, bytes);
    EXPECT_GT(snapshot->GetSize(), bytes.size());
    EXPECT_FALSE(snapshot->IsValid());
}

// QKESR0-3 each carry the eleven bit fields of their own register.
TEST(NodeSubpackets, EachSyndromeRegisterHasItsOwnBits)
{
    Bytes bytes = Node(0x8010);
    for (DWORD k = 0; k < 4; ++k) {
        const DWORD value = (k + 1) | (0x10 * (k + 1)) << 8 | 1u << (16 + k);
        for (DWORD b = 0; b < 4; ++b)
            bytes[32 + 4 * k + b] = static_cast<BYTE>(value >> (8 * b));
    }
    auto cpu = mapprobe::Build(MAP_QKQKEP::MapId, bytes);
    for (WORD k = 0; k < 4; ++k) {
        DataField* esr = cpu->GetField(static_cast<WORD>(7 + k));
        std::vector<DWORD> values;
        WORD id = 0;
        for (DataList* node = esr->GetBitFields(); node; node = node->next) {
            EXPECT_EQ(node->field->GetID(), ++id);
            DWORD value = 0;
            std::memcpy(&value, node->field->GetData(), sizeof value);
            values.push_back(value);
        }
        std::vector<DWORD> expected(11, 0);
        expected[0] = k + 1;            // synd0
        expected[1] = 0x10u * (k + 1);  // synd1
        expected[2 + k] = 1;            // TDE, TCE, DVTCE, UECC
        EXPECT_EQ(values, expected) << esr->GetName();
    }
}

// Every register of a node is shown, hex, in field order; the reserved words are not.
TEST(NodeSubpackets, ShowTheirRegistersInFieldOrder)
{
    Bytes bytes = Node(0x5000, 2);
    auto memory = mapprobe::Build(MAP_QKQKMEM::MapId, bytes);
    const std::string text = mapprobe::Lines(*memory);
    EXPECT_EQ(text.substr(0, text.find("\"QKFADR0\"")),
              "# \"QKMEM Subpacket\"\n"
              "\"Base Phys I/O Addr of Module\" = \"x000000f000000002\"\n"
              "\"Valid Bits\" = \"x000000000000ffff\"\n"
              "\"QKDEV\" = \"x00005000\"\n"
              "\"QKBER\" = \"x00000200\"\n"
              "\"QKCNR\" = \"x00000201\"\n"
              "\"QKVID\" = \"x00000202\"\n");
    EXPECT_NE(text.find("\"MDRA\" = \"x0000020b\"\n\"MDRA\" = \"x0000020c\"\n"), std::string::npos);
    EXPECT_NE(text.find("\"DDR3\" = \"x00000210\" ;last\n"), std::string::npos);

    Bytes cpuBytes = Node(0x8010, 3);
    auto cpu = mapprobe::Build(MAP_QKQKEP::MapId, cpuBytes);
    const std::string cpuText = mapprobe::Lines(*cpu);
    EXPECT_NE(cpuText.find("\"Interrtup Summary 1\" = \"x0000030e\"\n\"VMG\" = \"x0000030f\" ;last\n"),
              std::string::npos);
    EXPECT_EQ(cpuText.find("Reserved"), std::string::npos);

    Bytes iopBytes = Node(0x2000, 4);
    auto iop = mapprobe::Build(MAP_QKQKIOP::MapId, iopBytes);
    EXPECT_EQ(iop->GetSize(), 152u);
    EXPECT_EQ(iop->GetField(static_cast<WORD>(31))->GetFieldOffset(), 128u);
    EXPECT_NE(mapprobe::Lines(*iop).find("\"QKMMR7\" = \"x0000040a\""), std::string::npos);
}

}  // namespace

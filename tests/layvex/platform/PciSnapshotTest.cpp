// The PCI snapshot of a bus: its node walk, the sizes its nodes state, and the header type's choice
// between the device and the bridge registers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/platform/PciSnapshotMaps.h"
#include "tests/layvex/platform/FruFrames.h"
#include "tests/layvex/platform/MapProbe.h"

namespace {

using namespace fruframe;
using mapprobe::FieldIds;

// Lays the PCI maps over built snapshots and config headers and checks how far each node reaches,
// which register layout is chosen and what is shown when the data runs short. A snapshot is an
// 8-byte header followed by nodes, and each node's stated size decides where the next one begins.
// Inside a node the header type selects device or bridge registers. The tests compare field ids,
// offsets and exact text, including snapshots whose size or node count claims more than the buffer
// holds.
constexpr WORD SNAPSHOT = MAP_PCISnapshot::MapId;

TEST(PciSnapshot, TwoNodesOf64Make160BytesTranslatedInIdOrder)
{
    Bytes bytes = PciSnapshot({{0x11, 64, 0}, {0x22, 64, 1}});
    // The stated size leaves out its own 4 bytes: 8 + 2 * 76 = 160, minus 4 is 156. It is stored
    // low byte first, so byte 0 holds all of it.
    ASSERT_EQ(bytes[0], 156);
    auto snapshot = mapprobe::Build(SNAPSHOT, bytes);
    EXPECT_TRUE(snapshot->IsValid());
    EXPECT_EQ(snapshot->GetSize(), 160u);
    EXPECT_EQ(FieldIds(*snapshot), (std::vector<WORD>{1, 2, 3, 4, 5}));
    // The second node starts after the 8-byte header and the 76 bytes of the first.
    EXPECT_EQ(snapshot->GetField(5)->GetFieldOffset(), 8u + 76);

    const std::string text = mapprobe::Lines(*snapshot);
    const std::size_t first = text.find("\"Device ID or Config Address\" = \"x0000000000000011\"");
    const std::size_t second = text.find("\"Device ID or Config Address\" = \"x0000000000000022\"");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_EQ(text.substr(0, text.find("# \"PCI Header\"")),
              "# \"PCI Snapshot\"\n"
              "\"Size of Frame (in bytes)\" = \"x0000009c\"\n"
              "\"Physical Bus ID\" = \"x0001\"\n"
              "\"Number of Nodes\" = \"x0002\"\n"
              "# \"PCI Node\"\n"
              "\"Device ID or Config Address\" = \"x0000000000000011\"\n"
              "\"Frame Size\" = \"x00000040\"\n");
    // The first node has header type 0 and the second type 1, so one snapshot shows both register
    // layouts.
    EXPECT_NE(text.find("# \"PCI Device Registers\""), std::string::npos);
    EXPECT_NE(text.find("# \"PCI Bridge Registers\""), std::string::npos);
}

// One stated frame size with the node size and padding it must lead to. The size is the larger of
// frameSize + 12 and 76, and anything above 76 is padding.
struct NodeCase {
    DWORD frameSize;
    DWORD nodeSize;
    DWORD pad;
};

class NodeSize : public ::testing::TestWithParam<NodeCase> {};

// A node states its size after its first 12 bytes; it is never smaller than what it lays out.
TEST_P(NodeSize, IsItsFrameSizePlus12AtLeast76)
{
    const NodeCase& c = GetParam();
    // The second node is there to show the effect of the first one's size: the walk must land on
    // it at 8 + nodeSize.
    Bytes bytes = PciSnapshot({{1, c.frameSize, 0}, {2, 64, 0}});
    auto snapshot = mapprobe::Build(SNAPSHOT, bytes);
    Layvex* node = mapprobe::Child(*snapshot, 4);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetSize(), c.nodeSize);
    EXPECT_EQ(mapprobe::PadBytes(*node), c.pad);
    EXPECT_EQ(snapshot->GetField(5)->GetFieldOffset(), 8 + c.nodeSize);
    EXPECT_NE(mapprobe::Child(*snapshot, 5), nullptr);
}

// 64 fits exactly, 60 and 0 give 72 and 12 and are raised to 76, and 80 gives 92 with 16 bytes of
// padding.
INSTANTIATE_TEST_SUITE_P(
    Table,
    NodeSize,
    ::testing::Values(NodeCase{64, 76, 0}, NodeCase{60, 76, 0}, NodeCase{0, 76, 0}, NodeCase{80, 92, 16}));

struct HeaderTypeCase {
    BYTE headerType;
    WORD registers;  // the map id of the registers' layout
};

class HeaderType : public ::testing::TestWithParam<HeaderTypeCase> {};

TEST_P(HeaderType, LayoutBitsChooseDeviceOrBridge)
{
    // Bit 7 of the header type marks a multifunction device and says nothing about the layout, so
    // 0x80 must act like 0x00 and 0x81 like 0x01.
    Bytes bytes = PciConfigHeader(GetParam().headerType);
    auto header = mapprobe::Build(MAP_PCIHdr::MapId, bytes);
    EXPECT_TRUE(header->IsValid());
    Layvex* registers = mapprobe::Child(*header, MAP_PCIHdr::idRegisters);
    ASSERT_NE(registers, nullptr);
    EXPECT_EQ(registers->GetID(), GetParam().registers);
    // Both layouts fill the 48 bytes that follow the 16 common bytes of a 64-byte config header,
    // so the choice never changes the size of the node.
    EXPECT_EQ(registers->GetSize(), 48u);
}

// Map 67 is the device layout and 68 the bridge layout. Any nonzero layout value leads to the
// bridge, as 0x02 shows.
INSTANTIATE_TEST_SUITE_P(Table,
                         HeaderType,
                         ::testing::Values(HeaderTypeCase{0x00, 67},
                                           HeaderTypeCase{0x80, 67},
                                           HeaderTypeCase{0x01, 68},
                                           HeaderTypeCase{0x81, 68},
                                           HeaderTypeCase{0x02, 68}));

TEST(PciDevice, ReservedFieldsTakeRoomButGiveNoLine)
{
    Bytes bytes = PciConfigHeader(0);
    auto header = mapprobe::Build(MAP_PCIHdr::MapId, bytes);
    Layvex* device = mapprobe::Child(*header, MAP_PCIHdr::idRegisters);
    ASSERT_NE(device, nullptr);
    // Six base address registers take 24 bytes and the reserved field 7 takes 8 more, which puts
    // the expansion ROM address at 32.
    EXPECT_EQ(device->GetField(8)->GetFieldOffset(), 32u);
    // Each register byte is 0x40 plus its offset, so the values prove the places: the ROM address
    // at 32 reads x63626160, and Interrupt P1 at 44 reads x6c.
    EXPECT_EQ(mapprobe::Lines(*device),
              "# \"PCI Device Registers\"\n"
              "\"Base Address Register 1\" = \"x43424140\"\n"
              "\"Base Address Register 2\" = \"x47464544\"\n"
              "\"Base Address Register 3\" = \"x4b4a4948\"\n"
              "\"Base Address Register 4\" = \"x4f4e4d4c\"\n"
              "\"Base Address Register 5\" = \"x53525150\"\n"
              "\"Base Address Register 6\" = \"x57565554\"\n"
              "\"Expansion ROM Base Address\" = \"x63626160\"\n"
              "\"Interrupt P1\" = \"x6c\"\n"
              "\"Interrupt P2\" = \"x6d\"\n"
              "\"Minimum Gnt\" = \"x6e\"\n"
              "\"Maximum Latency\" = \"x6f\" ;last\n");
}

TEST(PciSnapshot, ZeroNodesIsTheThreeHeaderFields)
{
    Bytes bytes = PciSnapshot({});
    auto snapshot = mapprobe::Build(SNAPSHOT, bytes);
    EXPECT_TRUE(snapshot->IsValid());
    EXPECT_EQ(FieldIds(*snapshot), (std::vector<WORD>{1, 2, 3}));
    EXPECT_EQ(snapshot->GetSize(), 8u);
}

TEST(PciSnapshot, ASizeBeyondTheBufferShowsTheSizeAlone)
{
    // The two nodes make 160 bytes, so 157 + 4 = 161 is one too many. The other two sizes would
    // wrap to 1 and 3 when 4 is added in 32 bits and must not pass as small sizes that fit.
    for (const auto& [size, hex] :
         {std::pair{157ll, "x0000009d"}, {0xFFFFFFFDll, "xfffffffd"}, {0xFFFFFFFFll, "xffffffff"}}) {
        Bytes bytes = PciSnapshot({{1, 64, 0}, {2, 64, 0}}, size);
        auto snapshot = mapprobe::Build(SNAPSHOT, bytes);
        EXPECT_EQ(FieldIds(*snapshot), (std::vector<WORD>{1})) << hex;
        EXPECT_EQ(mapprobe::Lines(*snapshot),
                  "# \"PCI Snapshot\"\n\"Size of Frame (in bytes)\" = \"" + std::string(hex) + "\" ;last\n");
    }
}

// Nodes the count claims beyond the buffer keep fields and lines of their own, without data.
TEST(PciSnapshot, NodesBeyondTheBufferShowTheirLinesWithoutValues)
{
    // The -1 keeps the true size, so only the node count of 5 is wrong; the buffer ends at 84,
    // right after the first node.
    Bytes bytes = PciSnapshot({{1, 64, 0}}, -1, 5);
    auto snapshot = mapprobe::Build(SNAPSHOT, bytes);
    EXPECT_EQ(FieldIds(*snapshot), (std::vector<WORD>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_NE(mapprobe::Child(*snapshot, 4), nullptr);
    // Field 5 starts exactly at the end of the buffer: it exists, but it has no data.
    EXPECT_FALSE(snapshot->GetField(5)->IsValid());
    for (WORD id = 6; id <= 8; ++id)
        EXPECT_EQ(mapprobe::Child(*snapshot, id), nullptr) << id;
    const std::string text = mapprobe::Lines(*snapshot);
    // A node without a child map is shown as its bare field name, with neither a heading mark nor
    // a value, and the end mark still goes on the final line.
    const std::string tail = "\"PCI Node\"\n\"PCI Node\"\n\"PCI Node\" ;last\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

}  // namespace

// The system-bus snapshot walk: the nodes of the mask, lowest first, by the low 16 bits of their device
// type, within the length; and the CPU-module subpacket with its header.
#include "tests/zv6/PellmontFixture.h"

#include "rules/toolkit/kit/RuleKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellmonttest {
namespace {

// Builds system-bus snapshots byte by byte and checks which node subpackets the header translator
// walks, in what order and with what result. Snapshot lays out the bytes, Translate runs the
// translator over them, and FakeBrannock records the calls that leave Pellmont, with offset,
// length and instance. NodeLines picks the node headings out of the printed lines. The instance of
// a node's calls is its bit number in the mask, while its offset depends on the sizes of the nodes
// before it.
struct Node {
    DWORD deviceType;
    DWORD size;
};

// A header with the mask, then the nodes' subpackets back to back (each holding its device type, when
// long enough to).
Bytes Snapshot(DWORD mask, const std::vector<Node>& nodes, DWORD extra = 0)
{
    // The header takes 16 bytes, with the mask at offset 4. The first node therefore starts at
    // offset 16.
    Bytes snapshot(16, 0);
    PutLe(snapshot, 4, mask, 4);
    for (const Node& node : nodes) {
        const std::size_t at = snapshot.size();
        snapshot.resize(at + node.size, 0);
        // The device type fills bytes 16 to 19 of a node, so a node of 19 bytes has no room for it
        // and stays all zero.
        if (node.size >= 20)
            PutLe(snapshot, at + 16, node.deviceType, 4);
    }
    snapshot.resize(snapshot.size() + extra, 0);
    return snapshot;
}

// The node subpackets translated: Brannock's through the fakes, Pellmont's CPU module by its heading.
std::vector<std::string> NodeLines(const Outcome& run)
{
    std::vector<std::string> nodes;
    for (const Line& line : run.lines) {
        // The low four bits of an id carry the instance and are masked off before the comparison.
        // Free text stands in the line's value, other headings in its label.
        const std::string text = (line.id & ~0xFu) == FID_FREE_TEXT ? line.value : line.label;
        if (text == "[QKMEM]" || text == "[QKIOP]" || text == "\r\n*Kestral CPU Registers*")
            nodes.push_back(text + " " + std::to_string(line.id & 0xF));
    }
    return nodes;
}

TEST(SystemBusSnapshotTest, NodesFollowTheMaskAndTheirTypes)
{
    // Offsets add up from the sizes: after the header and a node of 88 bytes the next starts at 16
    // + 88 = 104, so its LDEV field is at 120. Mask 0x180 has bits 7 and 8 set, giving instances 7
    // and 8 at offsets 16 and 168. An unknown type ends the walk without failing it, whereas a
    // node that does not fit, 87 bytes where type 0x5000 needs 88, gives 0.
    const struct {
        const char* name;
        Bytes snapshot;
        std::vector<std::string> nodes;
        std::vector<Call> calls;
        int result;
    } kCases[] = {
        {"no node", Snapshot(0, {}), {}, {}, 1},
        {"memory and CPU module",
         Snapshot(0x3, {{0x5000, 88}, {0x8011, 128}}),
         {"[QKMEM] 0", "\r\n*Kestral CPU Registers* 0"},
         {{"QKMEM", 16, 88, 0}, {"LDEV", 104 + 16, 4, 1}, {"QKCNR", 104 + 24, 4, 1}, {"QKVID", 104 + 28, 4, 1}},
         1},
        {"an unknown type stops the nodes after it",
         Snapshot(0x7, {{0x5000, 88}, {0x8016, 128}, {0x5000, 88}}),
         {"[QKMEM] 0"},
         {{"QKMEM", 16, 88, 0}},
         1},
        {"only the low 16 bits count", Snapshot(0x4, {{0xABCD5000, 88}}), {"[QKMEM] 0"}, {{"QKMEM", 16, 88, 2}}, 1},
        {"I/O ports",
         Snapshot(0x180, {{0x2000, 152}, {0x2020, 152}}),
         {"[QKIOP] 7", "[QKIOP] 8"},
         {{"QKIOP", 16, 152, 7}, {"QKIOP", 168, 152, 8}},
         1},
        {"the last subpacket does not fit",
         Snapshot(0x3, {{0x5000, 88}, {0x5000, 87}}),
         {"[QKMEM] 0"},
         {{"QKMEM", 16, 88, 0}},
         0},
        {"no device type in reach", Snapshot(0x1, {{0x5000, 19}}), {}, {}, 0},
        {"bytes after the nodes", Snapshot(0x1, {{0x5000, 88}}, 40), {"[QKMEM] 0"}, {{"QKMEM", 16, 88, 0}}, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        FakeBrannock fakes;
        const Outcome run = Translate(&Translate_SYS12_QKSB_HDR, c.snapshot, std::nullopt, 0, &fakes);
        EXPECT_EQ(run.result, c.result);
        // Stops the case here when nothing was printed, since the next checks read the first line.
        ASSERT_FALSE(run.lines.empty());
        EXPECT_EQ(run.lines[0].label, "QKSB Base Adr");
        EXPECT_EQ(run.lines[0].id, MakeFieldId(239, 3));
        EXPECT_EQ(NodeLines(run).size(), c.nodes.size());
        EXPECT_EQ(fakes.calls, c.calls);
    }
}

TEST(SystemBusSnapshotTest, TheLastNodeTranslatedGivesTheResult)
{
    FakeBrannock fakes;
    // Makes the fake memory translator report failure, so the two runs below differ by which node
    // comes last.
    fakes.results["QKMEM"] = 0;
    EXPECT_EQ(Translate(&Translate_SYS12_QKSB_HDR, Snapshot(0x3, {{0x2000, 152}, {0x5000, 88}})).result, 0);
    EXPECT_EQ(Translate(&Translate_SYS12_QKSB_HDR, Snapshot(0x3, {{0x5000, 88}, {0x2000, 152}})).result, 1);
    // One I/O call from each run: in the second run the failed memory node came first and did not
    // stop the walk.
    EXPECT_EQ(fakes.CallsOf("QKIOP").size(), 2u);
}

TEST(SystemBusSnapshotTest, TheHeaderNeedsItsSixteenBytes)
{
    // Nothing at all, and one byte less than the header; both must print no line.
    for (const DWORD length : {0u, 15u}) {
        const Outcome run = Translate(&Translate_SYS12_QKSB_HDR, Bytes(length, 0));
        EXPECT_EQ(run.result, 0);
        EXPECT_TRUE(run.lines.empty());
    }
}

TEST(SystemBusSnapshotTest, SelfTestShowsTheBaseAddressThreeTimes)
{
    const Outcome run = Translate(&Translate_SYS12_QKSB_HDR, {}, kSelfTestLength, 4);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.texts(),
              (std::vector<std::string>{
                  "QKSB Base Adr", "QKSB Base Adr", "QKSB Base Adr", "Translate_SYS12_QKSB_HDR returned TRUE"}));
    EXPECT_EQ(run.lines[0].value, "0xffffffffffffffff");
}

TEST(SystemBusSnapshotTest, CpuModuleSubpacket)
{
    FakeBrannock fakes;
    Bytes subpacket(128, 0);
    PutLe(subpacket, 0, 0x01C00000, 8);  // node 7: address bits 24, 23 and 22
    // Instance 6 has to reach the recorded calls as well as the low bits of the line ids.
    const Outcome run = Translate(&Translate_SYS12_QKEP_SUBPACKET, subpacket, std::nullopt, 6, &fakes);
    EXPECT_EQ(run.result, 1);
    const std::vector<std::string> texts = run.texts();
    // Guards the range of four texts taken below.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(run.lines[0].id, FID_PLAIN);
    EXPECT_EQ(
        std::vector<std::string>(texts.begin(), texts.begin() + 4),
        (std::vector<std::string>{"\r\n*Kestral CPU Registers*", "Phys Address", "QKSB NODE NUMBER 7", "[LDEV]"}));
    // The offsets count from the start of the subpacket. The walk test above finds the same 16, 24
    // and 28 added to the node's start at 104.
    EXPECT_EQ(fakes.calls, (std::vector<Call>{{"LDEV", 16, 4, 6}, {"QKCNR", 24, 4, 6}, {"QKVID", 28, 4, 6}}));
    EXPECT_EQ(run.lines.back().label, "QK6 QKEPWERR3");
    EXPECT_EQ(run.lines.back().id, MakeFieldId(203, 20) | 6);
}

}  // namespace
}  // namespace pellmonttest

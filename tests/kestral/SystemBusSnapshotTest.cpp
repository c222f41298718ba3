// The system-bus snapshot: its heading and base address, the walk of the present nodes with their groups
// and instances, a snapshot cut inside a node, and the self-test.
#include "tests/kestral/EntryBlueprints.h"

#include "rules/kestral/Brannock.h"
#include "rules/toolkit/Toolkit.h"

#include <gmock/gmock.h>

namespace kestraltest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;

class SystemBusSnapshotTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterBrannock(); }

    // The snapshot over a copy of exactly length bytes.
    static int Translate(const Bytes& snapshot, std::size_t length, CEvtInfo& info, WORD instance = 0)
    {
        Bytes copy(snapshot.begin(), snapshot.begin() + static_cast<std::ptrdiff_t>(length));
        return Translate_QKSB_SUBPACKET(copy.data(), nullptr, static_cast<DWORD>(length), info, instance, 0);
    }
};

// Each line's id group and instance, with the groups and headings told apart.
std::vector<std::string> Outline(const std::vector<Line>& lines)
{
    std::vector<std::string> outline;
    for (const Line& line : lines) {
        const DWORD group = line.id & ~0xFu;
        const std::string instance = std::to_string(line.id & 0xF);
        if (group == 240 || group == 256)
            outline.push_back((group == 240 ? "start " : "end ") + instance);
        else if (line.id == 0)
            outline.push_back(line.label.substr(2));
        else if (line.label == "Phys Address")
            outline.push_back("address " + instance);
    }
    return outline;
}

TEST_F(SystemBusSnapshotTest, PresentNodesAreFramedAndCarryTheirNodeNumber)
{
    const struct {
        const char* what;
        Bytes snapshot;
        std::vector<std::string> outline;
    } kCases[] = {
        {"no node", Snapshot(0, {}), {"*QKSB SUBPACKET*", "address 5"}},
        {"node 9 is not a node", Snapshot(0x200, {}), {"*QKSB SUBPACKET*", "address 5"}},
        {"memory then CPU module",
         Snapshot(0x3, {Node(88, 0x00005000), Node(96, 0x8012)}),
         {"*QKSB SUBPACKET*",
          "address 5",
          "start 5",
          "*Kestral Memory Registers*",
          "address 0",
          "end 5",
          "start 5",
          "*Kestral CPU Registers*",
          "address 1",
          "end 5"}},
        {"unknown device types",
         Snapshot(0x3, {Node(88, 0x3000)}),
         {"*QKSB SUBPACKET*", "address 5", "start 5", "end 5", "start 5", "end 5"}},
        {"upper bits do not choose",
         Snapshot(0x10, {Node(152, 0xFFFF2020)}),
         {"*QKSB SUBPACKET*", "address 5", "start 5", "*Kestral I/O Registers*", "address 4", "end 5"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        CEvtInfo info;
        EXPECT_TRUE(Translate(c.snapshot, c.snapshot.size(), info, 5));
        EXPECT_THAT(Outline(Lines(info)), ElementsAreArray(c.outline));
    }
}

TEST_F(SystemBusSnapshotTest, WalkReadsNothingBeyondTheLength)
{
    const Bytes snapshot = Snapshot(0x3, {Node(88, 0x5000), Node(96, 0x8010)});
    const struct {
        const char* what;
        std::size_t length;
        std::size_t groups;
    } kCases[] = {
        {"cut inside the last node", snapshot.size() - 1, 1},
        {"cut before the last node's device type", 16 + 88 + 19, 1},
        {"cut inside the first node", 16 + 87, 0},
        {"header alone", 16, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        CEvtInfo info;
        EXPECT_FALSE(Translate(snapshot, c.length, info));
        const std::vector<Line> lines = Lines(info);
        EXPECT_EQ(CountIds(lines, 240), c.groups);
        EXPECT_EQ(CountIds(lines, 256), c.groups);
    }
    CEvtInfo longer;
    Bytes padded = Joined(snapshot, Bytes(5, 0));
    EXPECT_TRUE(Translate(padded, padded.size(), longer));
    CEvtInfo tooShort;
    EXPECT_FALSE(Translate(snapshot, 15, tooShort));
    EXPECT_TRUE(Lines(tooShort).empty());
}

TEST_F(SystemBusSnapshotTest, SelfTestShowsEachNodeKindTwice)
{
    CEvtInfo info;
    EXPECT_TRUE(Translate_QKSB_SUBPACKET(nullptr, nullptr, 0xFFFFFFFF, info, 3, 0));
    const std::vector<Line> lines = Lines(info);
    EXPECT_EQ(CountIds(lines, 240), 6u);
    EXPECT_EQ(lines.back().value, "Translate_QKSB_SUBPACKET returned TRUE");
    EXPECT_EQ(lines.back().id, 208u + 3);
    EXPECT_THAT(Labels(info), Contains("\r\n*Kestral I/O Registers*"));
}

}  // namespace
}  // namespace kestraltest

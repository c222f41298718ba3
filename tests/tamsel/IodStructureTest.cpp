// The IOD frames and register blocks, the CPU/IOD frame header and the PCI snapshot blocks, called as the
// error entries call them.
#include "tests/tamsel/EntryBuilder.h"
#include "tests/tamsel/TamselFixture.h"

#include "rules/tamsel/Dunmarrow.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tamseltest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Passed as the length, this value asks a structure translator for its self-test. The data and map
// pointers may then be null, since the translator supplies its own frames.
constexpr DWORD kSelfTest = 0xFFFFFFFF;

// Display order of a full IOD frame: fifteen registers between an opening and a closing group line
// with the same label. The two group lines can be told apart by id, not by text.
const std::vector<std::string> kIodFrameLabels = {
    "IOD_SUBPACKET",
    "This Bus Bridge Phy Addr",
    "WHOAMI",
    "Dev Type & Rev Register",
    "MC-PCI Command Register",
    "Mem Host Address Ext Reg",
    "IO Host Adr Ext Register",
    "Interrupt Ctrl Register",
    "Interrupt Request",
    "Interrupt Mask0 Register",
    "Interrupt Mask1 Register",
    "MC Error Info Register 0",
    "MC Error Info Register 1",
    "CAP Error Register",
    "Sys Environmental Regs",
    "PCI Bus Trans Error Adr",
    "IOD_SUBPACKET",
};

// The frame is exactly 96 bytes. A longer length still shows every line but returns 0, and a
// shorter one returns 0 and shows nothing, so the return value and the output have to be checked
// separately.
TEST(IodFrameTest, ZeroFrameGivesEveryRegisterInsideItsGroup)
{
    // One byte more than the frame, so the call with length 97 stays inside real memory.
    Bytes frame(97, 0);
    CEvtInfo info;
    EXPECT_EQ(Translate_SYS22_IOD_HE_FRAME(frame.data(), nullptr, 96, info, 2, 0), 1);
    const std::vector<Line> lines = Lines(info);
    EXPECT_EQ(Labels(info), kIodFrameLabels);
    // The group lines use the fixed ids 240 and 256 plus the instance, and the opening one also
    // carries the instance as its number. Register lines instead combine the instance with a table
    // 462 id.
    EXPECT_EQ(lines.front().id, 240u + 2);
    EXPECT_EQ(lines.front().number, 2u);
    EXPECT_EQ(lines.back().id, 256u + 2);
    EXPECT_EQ(lines[1].id, MakeFieldId(462, 1) | 2);
    // The last register is entry 16 although fifteen are listed, so at least one table entry gives
    // no line.
    EXPECT_EQ(lines[lines.size() - 2].id, MakeFieldId(462, 16) | 2);

    // The reserved words are not read.
    Bytes reserved = frame;
    // Offset 12 is the word after the 8-byte bridge address and the 4-byte WHOAMI. Together with
    // everything from byte 68 on it is filled with nonzero data, and the lines must not change.
    PutLe(reserved, 12, 0xFFFFFFFF, 4);
    std::fill(reserved.begin() + 68, reserved.end(), 0xEE);
    CEvtInfo same;
    EXPECT_EQ(Translate_SYS22_IOD_HE_FRAME(reserved.data(), nullptr, 96, same, 2, 0), 1);
    EXPECT_EQ(Lines(same), lines);

    CEvtInfo longer;
    EXPECT_EQ(Translate_SYS22_IOD_HE_FRAME(frame.data(), nullptr, 97, longer, 2, 0), 0);
    EXPECT_EQ(Lines(longer), lines);
    CEvtInfo shorter;
    EXPECT_EQ(Translate_SYS22_IOD_HE_FRAME(frame.data(), nullptr, 95, shorter, 2, 0), 0);
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

// The valid variant groups its registers and decodes their contents. The not-valid variant has no
// group lines, labels the address differently and adds one note to each register. Both take 40
// bytes.
TEST(IodFrameTest, RegisterBlocksValidAndNotValid)
{
    Bytes block = IodRegisters(3, 0x80000000);
    CEvtInfo valid;
    EXPECT_EQ(Translate_SYS22_SE_IOD_REGS(block.data(), nullptr, 40, valid, 1, 0), 1);
    EXPECT_THAT(Labels(valid),
                ElementsAre("IOD_SUBPACKET",
                            "This Bus Bridge Phy Addr",
                            "Dev Type & Rev Register",
                            "MC Error Info Register 0",
                            "MC Error Info Register 1",
                            "CAP Error Register",
                            "IOD_SUBPACKET"));
    EXPECT_THAT(FreeTexts(valid), Contains("IOD# 3"));
    EXPECT_THAT(FreeTexts(valid), Contains("MC error info valid"));
    EXPECT_EQ(Lines(valid)[1].id, MakeFieldId(471, 1) | 1);

    // Every register with its note, whatever the block holds; the marker word loses its value line only.
    for (const BYTE fill : {BYTE{0x00}, BYTE{0xA5}}) {
        Bytes invalid(40, fill);
        CEvtInfo info;
        EXPECT_EQ(Translate_SYS22_INVALID_SE_IOD_REGS(invalid.data(), nullptr, 40, info, 0, 0), 1);
        // Five registers, each with a value line and a note. The 0xA5 fill shows that the notes do
        // not depend on zero contents.
        EXPECT_EQ(Lines(info).size(), 10u);
        EXPECT_THAT(Labels(info),
                    ElementsAre("Base Addr of Bridge",
                                "Dev Type & Rev Register",
                                "MC Error Info Register 0",
                                "MC Error Info Register 1",
                                "CAP Error Register"));
    }
    Bytes marked(40, 0);
    // Offset 12 is the third register, after the 8-byte address and the 4-byte device type. Its
    // value line goes and its note stays, which makes nine lines with five notes.
    PutLe(marked, 12, 0xDEADBEEF, 4);
    CEvtInfo info;
    EXPECT_EQ(Translate_SYS22_INVALID_SE_IOD_REGS(marked.data(), nullptr, 40, info, 0, 0), 1);
    EXPECT_EQ(Lines(info).size(), 9u);
    EXPECT_EQ(FreeTexts(info).size(), 5u);

    CEvtInfo shorter;
    EXPECT_EQ(Translate_SYS22_SE_IOD_REGS(block.data(), nullptr, 39, shorter, 0, 0), 0);
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

// The first 108 bytes hold three header fields, then five CPU registers and five bridge registers,
// both in their not-valid form. That gives thirteen labels, with the CPU block starting at index 3
// and the bridge block at index 8.
TEST(FrameHeaderTest, HeaderGivesStatusReasonRevisionAndBothBlocksNotValid)
{
    Bytes header(108, 0);
    // Offset 16 is the machine check reason and offset 20 the frame revision. The reason is the
    // source of the first free text checked below.
    PutLe(header, 16, 0x86, 4);
    PutLe(header, 20, 2, 4);
    CEvtInfo info;
    EXPECT_EQ(Translate_CPU_IOD_ERROR_FRAME_HDR(header.data(), nullptr, 108, info, 0, 0), 1);
    const std::vector<std::string> labels = Labels(info);
    ASSERT_EQ(labels.size(), 3u + 5 + 5);
    EXPECT_THAT(
        std::vector<std::string>(labels.begin(), labels.begin() + 4),
        ElementsAre("Logout Frame Status", "Machine Check Reason", "MCHK Frame Rev", "Ext Interface Status Reg"));
    EXPECT_EQ(labels[8], "Base Addr of Bridge");
    // The header always takes the B-cache text.
    EXPECT_EQ(FreeTexts(info).front(), "Vexa Chip Detected ECC Err, From B-Cache");
    // The reason is shown second but is entry 5 of table 466. Instance 0 adds nothing to the id.
    EXPECT_EQ(Lines(info)[1].id, MakeFieldId(466, 5));

    CEvtInfo longer;
    // Unlike the IOD frame, the header accepts a longer length and returns 1. The buffer still has
    // 108 bytes, so the translator must not read on up to the given length.
    EXPECT_EQ(Translate_CPU_IOD_ERROR_FRAME_HDR(header.data(), nullptr, 200, longer, 0, 0), 1);
    CEvtInfo shorter;
    EXPECT_EQ(Translate_CPU_IOD_ERROR_FRAME_HDR(header.data(), nullptr, 107, shorter, 0, 0), 0);
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

TEST(PciSnapshotTest, HeaderShowsSizeAndBusButNotTheNodeCount)
{
    Bytes header = Snapshot(0x12, {}, 0x54, 3);
    // Padded with zeros so that the pass with length 12 reads inside the buffer. Eight bytes are
    // enough for both fields, and the extra four add no line.
    header.resize(12, 0);
    for (const DWORD length : {8u, 12u}) {
        CEvtInfo info;
        EXPECT_EQ(Translate_SYS12_PCI_HDR_BLOCK(header.data(), nullptr, length, info, 1, 0), 1);
        EXPECT_THAT(Labels(info), ElementsAre("Snapshot Size", "Physical Bus ID"));
        // The id packs table, entry and instance: 0x1CF is table 463, the next digits are entry 1,
        // and the last digit is instance 1.
        EXPECT_EQ(Lines(info)[0].id, 0x1CF00011u);
        EXPECT_EQ(Lines(info)[1].id, 0x1CF00021u);
    }
    CEvtInfo shorter;
    EXPECT_EQ(Translate_SYS12_PCI_HDR_BLOCK(header.data(), nullptr, 7, shorter, 1, 0), 0);
    EXPECT_THAT(Lines(shorter), IsEmpty());
    PutLe(header, 0, 0xDEADBEEF, 4);
    CEvtInfo marked;
    // The marker in the size word removes that line alone. The block still counts as translated,
    // and the bus ID after it is shown.
    EXPECT_EQ(Translate_SYS12_PCI_HDR_BLOCK(header.data(), nullptr, 8, marked, 1, 0), 1);
    EXPECT_THAT(Labels(marked), ElementsAre("Physical Bus ID"));
}

TEST(PciSnapshotTest, NodeIsBrannocksNodeRegisters)
{
    Bytes node = PciNode();
    CEvtInfo info;
    EXPECT_EQ(Translate_SYS22_PCI_BLOCK(node.data(), nullptr, 76, info, 0, 0), 1);
    EXPECT_EQ(Labels(info).front(), "PCI_SUBPACKET");
    EXPECT_EQ(Labels(info).back(), "PCI_SUBPACKET");
    CEvtInfo shorter;
    EXPECT_EQ(Translate_SYS22_PCI_BLOCK(node.data(), nullptr, 75, shorter, 0, 0), 0);
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

// The first base address label takes its number from the instance, while the second is always 2.
// The empty label belongs to the size word.
std::vector<std::string> BridgeNodeLabels(WORD instance)
{
    return {"CONFIG Address",
            "",
            "Vendor ID",
            "Device ID",
            "Command",
            "Status Register",
            "Revision ID",
            "Class Code",
            "Cache Line S",
            "Latency T.",
            "Header Type",
            "Bist",
            "Base Address Register " + std::to_string(instance),
            "Base Address Register 2",
            "Primary Bus Number",
            "Secondary Bus Number",
            "Sub Bus Number",
            "Secondary Lat Timer",
            "IO Base",
            "IO Limit",
            "Secondary Bus Status",
            "Memory Base",
            "Memory Limit",
            "Prefetch Memory Base",
            "Prefetch Memory Limit",
            "Prefetch Memory Base - Upper",
            "Prefetch Memory Limit - Upper",
            "IO Base - Upper",
            "IO Limit - Upper",
            "Expansion Rom Base Address",
            "Int Line",
            "Int Pin",
            "Min Gnt",
            "Max Lat"};
}

// Length 80 is the one that succeeds; 84 shows the same fields but returns 0, and 79 shows none.
// The configuration address 0x2800 decodes to slot 5.
TEST(PciSnapshotTest, BridgeNodeHasItsThirtyFourFieldsOnlyAtEightyBytes)
{
    Bytes node(84, 0);
    PutLe(node, 0, 0x2800, 8);
    CEvtInfo info;
    EXPECT_EQ(Translate_SYS12_PCI_BRIDGE_NODE(node.data(), nullptr, 80, info, 3, 0), 1);
    EXPECT_EQ(Labels(info), BridgeNodeLabels(3));
    EXPECT_THAT(FreeTexts(info), Contains("Slot or Device Number: 5"));
    EXPECT_EQ(Lines(info).front().id, 0x1D100013u);
    // 0x1D100233 is table 465, entry 0x23 or 35, instance 3. Thirty-four fields end at entry 35
    // because entry 30 is a reserved row without a line.
    EXPECT_EQ(Lines(info).back().id, 0x1D100233u);

    CEvtInfo longer;
    EXPECT_EQ(Translate_SYS12_PCI_BRIDGE_NODE(node.data(), nullptr, 84, longer, 3, 0), 0);
    EXPECT_EQ(Lines(longer), Lines(info));
    CEvtInfo shorter;
    EXPECT_EQ(Translate_SYS12_PCI_BRIDGE_NODE(node.data(), nullptr, 79, shorter, 3, 0), 0);
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

// The IOD frame's self-test is its pattern pass, then the zero frame: both grouped, with instance 0.
TEST(IodSelfTestTest, BothRunsOfTheIodFrameAreGrouped)
{
    CEvtInfo info;
    // Instance 6 is passed in, yet the group ids counted below are the bare 240 and 256, so the
    // self-test does not use the caller's instance. Two runs with an opening and a closing line
    // each make four.
    Translate_SYS22_IOD_HE_FRAME(nullptr, nullptr, kSelfTest, info, 6, 0);
    std::size_t groups = 0;
    for (const Line& line : Lines(info))
        groups += (line.id == 240 || line.id == 256) ? 1 : 0;
    EXPECT_EQ(groups, 4u);
}

}  // namespace
}  // namespace tamseltest

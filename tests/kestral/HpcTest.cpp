// The HPC status block, its registers and its address windows and interrupt vectors.
#include "tests/kestral/KestralFixture.h"

#include "port/afx/Modules.h"
#include "rules/kestral/Brannock.h"
#include "rules/kestral/shared/HpcWindowDecoders.h"

#include <gmock/gmock.h>

namespace kestraltest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Exercises the HPC translators at three levels: single window registers, the device vector
// decoder called directly, and the whole status block, where a key and a selection word choose the
// members. Tables pair a raw register value with the label, id and texts expected from it. The HPC
// number passed in returns both in the label and in the low digit of the id. Lengths around the
// exact size show that surplus bytes change only the result, while missing bytes suppress all
// lines.
TEST(HpcWindowTest, WindowRegistersCarryLetterAndHpc)
{
    RegisterBrannock();
    // The mask's upper half plus one counts units of 64 KB: 0x0007 gives 8 * 64 = 512 KB, 0xFFFF
    // gives 4 GB and 0 gives 64 KB. 0x0005 is not an unbroken run of low one bits, so no size is
    // printed. In a base register the two lowest bits are the enables and the upper half is the
    // address. The translation base drops bit 0: 0x246 becomes 0x123. The name keeps its A0 for
    // every letter and HPC.
    const struct {
        StructureTranslator* translator;
        DWORD value;
        WORD hpc;
        std::string label;
        DWORD id;
        std::string name;
        std::vector<std::string> texts;
    } kCases[] = {
        {&Translate_HPCWMASK_C,
         0x00070000,
         0,
         "Window Mask Reg C0",
         0x05100010,
         "WMASK_A0_WIN_MASK",
         {"Window Size = 512 KB"}},
        {&Translate_HPCWMASK_A, 0x00050000, 0, "Window Mask Reg A0", 0x04B00010, "WMASK_A0_WIN_MASK", {}},
        {&Translate_HPCWMASK_B,
         0xFFFF0000,
         2,
         "Window Mask Reg B2",
         0x04E00012,
         "WMASK_A0_WIN_MASK",
         {"Window Size = 4 GB"}},
        {&Translate_HPCWMASK_A,
         0x00000000,
         0,
         "Window Mask Reg A0",
         0x04B00010,
         "WMASK_A0_WIN_MASK",
         {"Window Size = 64 KB"}},
        {&Translate_HPCWIN_BASE_A0,
         0x12340003,
         1,
         "Window Base Reg A1",
         0x04C00011,
         "WIN_BASE_A0",
         {"Scatter/Gather Enable", "Window Enable", "Window Base Address =  0x1234"}},
        {&Translate_HPCWIN_BASE_B0,
         0x00000000,
         1,
         "Window Base Reg B1",
         0x04F00011,
         "WIN_BASE_A0",
         {"Window Base Address =   0"}},
        {&Translate_HPCTRANS_BASE_C0,
         0x00000246,
         0,
         "Translation Base Reg C0",
         0x05300010,
         "TRANS_BASE_A0",
         {"Translated Base Address =  0x123"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        // Four bytes hold the register; the fifth keeps the call with length 5 inside the buffer.
        Bytes data(5, 0);
        PutLe(data, 0, c.value, 4);
        CEvtInfo info;
        EXPECT_TRUE(c.translator(data.data(), nullptr, 4, info, c.hpc, 0));
        const std::vector<Line> lines = Lines(info);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].label, c.label);
        EXPECT_EQ(lines[0].id, c.id);
        EXPECT_EQ(lines[0].name, c.name);
        EXPECT_EQ(FreeTexts(info), c.texts);
        CEvtInfo longer;
        EXPECT_FALSE(c.translator(data.data(), nullptr, 5, longer, c.hpc, 0));
        EXPECT_EQ(Lines(longer), lines);
        CEvtInfo shorter;
        EXPECT_FALSE(c.translator(data.data(), nullptr, 3, shorter, c.hpc, 0));
        EXPECT_THAT(Lines(shorter), IsEmpty());
    }
    // The table leaves out the value text: it is eight characters wide, with a capital 0X prefix
    // and a space in front.
    Bytes mask(4, 0);
    PutLe(mask, 0, 0x00070000, 4);
    CEvtInfo info;
    ASSERT_TRUE(Translate_HPCWMASK_C(mask.data(), nullptr, 4, info, 0, 0));
    EXPECT_EQ(Lines(info)[0].value, " 0X70000");
}

TEST(HpcWindowTest, DeviceVectorDecoderNamesSlotAndLine)
{
    RegisterBrannock();
    CIDSResource resources(AfxGetInstanceHandle());
    Bytes data(4, 0);
    PutLe(data, 0, 0x0000ABCD, 4);
    CEvtInfo info;
    // Vector 15 is split by four lines to a slot: 15 / 4 = 3 gives slot 3 and the remainder 3
    // gives IntD. The number is also added to the id base, 0x04A000A0 + 15 = 0x04A000AF, and to
    // 208 for the text line.
    EXPECT_TRUE(kestral::Translate_DEVVEC0_SL0_INTA(data.data(), 4, info, 15, 0x04A000A0, 1, 1));
    const std::vector<Line> lines = Lines(info);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].label, "Dev Vec 1 Slot 3, IntD");
    EXPECT_EQ(lines[0].id, 0x04A000AFu);
    EXPECT_EQ(lines[0].name, "DEVVEC0_SL0_INTA");
    EXPECT_EQ(lines[1].id, 208u + 15);
    EXPECT_EQ(lines[1].value, "Interrupt Vector  0xabcd");
    // Here there is no data, and length 0xFFFFFFFE selects the pattern form. Slot and line still
    // follow from the vector number: 6 is slot 1, remainder 2, hence IntC.
    CEvtInfo pattern;
    EXPECT_TRUE(kestral::Translate_DEVVEC0_SL0_INTA(nullptr, 0xFFFFFFFE, pattern, 6, 0x04A000A0, 1, 2));
    EXPECT_EQ(Lines(pattern)[0].label, "Dev Vec 65535 Slot 1, IntC");
}

// The status block takes 136 bytes, 34 words; four spare bytes keep the call with length 140
// inside the buffer.
Bytes Block()
{
    return Bytes(140, 0);
}

TEST(HpcStatusTest, SelectionWordChoosesTheMembers)
{
    RegisterBrannock();
    Bytes block = Block();
    // With key 1 the selection word decides, and selecting nothing is still a success.
    CEvtInfo none;
    EXPECT_TRUE(Translate_HPC_STATUS(block.data(), nullptr, 136, none, 0, 1, 0));
    EXPECT_THAT(Lines(none), IsEmpty());

    CEvtInfo vector;
    // Bit 17 is the error vector, after eight registers (bits 0 to 7) and nine window registers
    // (bits 8 to 16). The empty label belongs to its free text.
    EXPECT_TRUE(Translate_HPC_STATUS(block.data(), nullptr, 136, vector, 2, 1, 1u << 17));
    EXPECT_THAT(Labels(vector), ElementsAre("Error Vector 2", ""));

    // Key 0 selects all but device vectors 14 and 15.
    CEvtInfo all;
    EXPECT_TRUE(Translate_HPC_STATUS(block.data(), nullptr, 136, all, 0, 0, 0));
    std::vector<std::string> fields;
    for (const Line& line : Lines(all)) {
        if ((line.id & ~0xFu) != 208)
            fields.push_back(line.label);
    }
    // Eight registers, nine window registers, the error vector and 14 device vectors make 32
    // fields, as many as the selection word has bits. The last is vector 13, that is slot 3,
    // remainder 1, IntB.
    ASSERT_EQ(fields.size(), 8u + 9u + 1u + 14u);
    EXPECT_EQ(fields[0], "CTL0");
    EXPECT_EQ(fields[8], "Window Mask Reg A0");
    EXPECT_EQ(fields[16], "Translation Base Reg C0");
    EXPECT_EQ(fields[17], "Error Vector 0");
    EXPECT_EQ(fields.back(), "Dev Vec 0 Slot 3, IntB");

    CEvtInfo longer;
    EXPECT_FALSE(Translate_HPC_STATUS(block.data(), nullptr, 140, longer, 0, 0, 0));
    EXPECT_EQ(Lines(longer), Lines(all));
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_HPC_STATUS(block.data(), nullptr, 135, shorter, 0, 0, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

TEST(HpcStatusTest, RegistersDecodeTheirFields)
{
    RegisterBrannock();
    // A zero control register still prints a text for each of its eight fields, while value 2
    // loses the cycle type line and keeps the other seven. In 0x2B the low digit 11 is slot 2,
    // remainder 3, hence INTD, and the remaining 0x20 reports the error interrupt. The error value
    // 0x00020021 has three bits set and yields three texts.
    const struct {
        unsigned member;
        DWORD value;
        WORD hpc;
        std::string label;
        std::vector<std::string> texts;
    } kCases[] = {
        {0,
         0,
         0,
         "CTL0",
         {"Config Cycle Type PCI Type 0 Configuration",
          "Memory Block Size 64 Bytes",
          "PCI Cut Through Threshold 0",
          "IO Space HW Addr Ext. 0",
          "Mem Read Mult Pre-fetch Size 2 Cache Blocks",
          "I/O Port Up Hose Buffers 4 Buffers",
          "Scatter/Gather Map RAM Size 128KB (32K entries-default)",
          "PCI Arbitration Control Round Robin for all Masters"}},
        {0,
         2,
         1,
         "CTL1",
         {"Memory Block Size 64 Bytes",
          "PCI Cut Through Threshold 0",
          "IO Space HW Addr Ext. 0",
          "Mem Read Mult Pre-fetch Size 2 Cache Blocks",
          "I/O Port Up Hose Buffers 4 Buffers",
          "Scatter/Gather Map RAM Size 128KB (32K entries-default)",
          "PCI Arbitration Control Round Robin for all Masters"}},
        {4,
         3u << 17,
         0,
         "IMask PCI Interrupt 0",
         {"Device Interrupt Priority Level =  IPL 14",
          "Device Interrupt Priority Level =  IPL 15",
          "Device Interrupt Priority Level =  IPL 16"}},
        {7, 0x2B, 0, "IPROG 0", {"Interrupt Source Slot 2 INTD", "Error Interrupt in Progress"}},
        {5,
         0x51,
         0,
         "DIAG0",
         {"HPC Gate Array Revision =  11",
          "Force bad parity on address phases",
          "RM Down Hose Translate Address =  0"}},
        {3, 1, 0, "FADR0", {"DMA Write to Memory"}},
        {2,
         0x00020021,
         2,
         "ERR 2",
         {"Error Summary", "PCI Disconnected  Master Abort Error", "Incremental Latency Exceeded "}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        Bytes block = Block();
        // The member index serves twice: times four as the byte offset, and below as the bit in
        // the selection word. A wrong pairing would decode a zero word instead.
        PutLe(block, 4 * c.member, c.value, 4);
        CEvtInfo info;
        EXPECT_TRUE(Translate_HPC_STATUS(block.data(), nullptr, 136, info, c.hpc, 1, 1u << c.member));
        EXPECT_EQ(Labels(info)[0], c.label);
        EXPECT_EQ(FreeTexts(info), c.texts);
    }
    Bytes block = Block();
    CEvtInfo err;
    ASSERT_TRUE(Translate_HPC_STATUS(block.data(), nullptr, 136, err, 2, 1, 1u << 2));
    // The HPC number closes both id and name; the name, unlike the label, has no space before it.
    EXPECT_EQ(Lines(err)[0].id, 0x04A00032u);
    EXPECT_EQ(Lines(err)[0].name, "ERR2");
}

TEST(HpcStatusTest, SelfTestsReportTrue)
{
    RegisterBrannock();
    CEvtInfo info;
    // The self-test needs no selection; it runs with key 0 and reports its result in the last
    // line.
    EXPECT_TRUE(Translate_HPC_STATUS(nullptr, nullptr, 0xFFFFFFFF, info, 1, 0, 0));
    EXPECT_EQ(Lines(info).back().value, "Translate_HPC_STATUS returned TRUE");
    CEvtInfo window;
    EXPECT_TRUE(Translate_HPCWMASK_A(nullptr, nullptr, 0xFFFFFFFF, window, 0, 0));
    EXPECT_EQ(Lines(window).back().value, "Translate_HPCWMASK_A returned TRUE");
    CEvtInfo translated;
    EXPECT_TRUE(Translate_HPCTRANS_BASE_B0(nullptr, nullptr, 0xFFFFFFFF, translated, 0, 0));
    EXPECT_EQ(Labels(translated)[0], "Translation Base Reg *0");
}

}  // namespace
}  // namespace kestraltest

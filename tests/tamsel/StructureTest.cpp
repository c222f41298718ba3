// Dunmarrow's structure translators: the error-flags packet, the single-error CPU register blocks and the
// ZV5 logout frame, called as the error entries call them.
#include "tests/tamsel/TamselFixture.h"

#include "port/afx/Modules.h"
#include "rules/tamsel/Dunmarrow.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tamseltest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Calls the structure translators directly on hand-laid bytes and compares the lines they add to a
// CEvtInfo. The length argument steers them: the exact size returns 1, a longer one adds the same
// lines but returns 0, and a shorter one returns 0 and adds nothing. Lengths at the very top of
// the DWORD range start self-tests instead, and these return 1. The instance passed in comes back
// in the low four bits of the line ids.
constexpr DWORD kSelfTest = 0xFFFFFFFF;
// This is -2 as a signed number. It runs the pattern pass alone and writes trial values into the
// caller's buffer, so the buffer must have the structure's full size.
constexpr DWORD kPattern = 0xFFFFFFFE;

// The first eight bytes hold a filler unlike any flags value used here, so reading the wrong
// quadword would show up in the number check. A size above 16 leaves zero bytes behind the packet
// for the length test.
Bytes Flags(ULONGLONG flags, std::size_t size = 16)
{
    Bytes data(size, 0);
    PutLe(data, 0, 0x0102030405060708ULL, 8);
    PutLe(data, 8, flags, 8);
    return data;
}

TEST(ErrorFlagsTest, FlagsThenThePciBusField)
{
    const struct {
        ULONGLONG flags;
        std::vector<std::string> texts;
        // The expected number is 1 both for bit 38 alone and for bits 36 to 39 together, so it is
        // neither a bus number nor a count of buses.
        ULONGLONG pciBus;
    } kCases[] = {
        {1ULL << 38, {"PCI 2 Bus Snapshot Present"}, 1},
        {(1ULL << 10) | (1ULL << 33) | (1ULL << 49),
         {"System Environmental Regs Pres", "IOD 1 Register Subpkt Pres", "CRD Logging On"},
         0},
        {0, {}, 0},
        {0xF000000000ULL,
         {"PCI 0 Bus Snapshot Present",
          "PCI 1 Bus Snapshot Present",
          "PCI 2 Bus Snapshot Present",
          "PCI 3 Bus Snapshot Present"},
         1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.flags);
        Bytes data = Flags(c.flags);
        CEvtInfo info;
        EXPECT_EQ(Translate_SYS22_ERR_FLGS(data.data(), nullptr, 16, info, 2, 0), 1);
        const std::vector<Line> lines = Lines(info);
        // The two extra lines are the flags value in front and the PCI bus field at the end, both
        // present even when no flag is set.
        ASSERT_EQ(lines.size(), c.texts.size() + 2);
        EXPECT_EQ(lines.front().label, "Software Flags");
        // An id is the table shifted left by 20, the entry shifted left by 4, and the instance:
        // table 460, entry 2, instance 2 gives 0x1CC00022.
        EXPECT_EQ(lines.front().id, MakeFieldId(460, 2) | 2);
        EXPECT_EQ(lines.front().number, c.flags);
        const Line& pciBus = lines.back();
        EXPECT_EQ(pciBus.id, MakeFieldId(460, 3) | 2);
        EXPECT_EQ(pciBus.label, "");
        // The field shows a single blank, so its number is all that tells 0 from 1.
        EXPECT_EQ(pciBus.value, " ");
        EXPECT_EQ(pciBus.number, c.pciBus);
        EXPECT_EQ(FreeTexts(info), c.texts);
    }
}

TEST(ErrorFlagsTest, OnlySixteenBytesSucceed)
{
    // The buffer has 17 bytes so that the call with length 17 stays inside it.
    Bytes data = Flags(1ULL << 38, 17);
    CEvtInfo exact;
    EXPECT_EQ(Translate_SYS22_ERR_FLGS(data.data(), nullptr, 16, exact, 0, 0), 1);
    CEvtInfo longer;
    EXPECT_EQ(Translate_SYS22_ERR_FLGS(data.data(), nullptr, 17, longer, 0, 0), 0);
    // The surplus byte costs the success result but not the lines, so a caller can keep the output
    // and still learn that data was left over.
    EXPECT_EQ(Lines(longer), Lines(exact));
    CEvtInfo shorter;
    EXPECT_EQ(Translate_SYS22_ERR_FLGS(data.data(), nullptr, 15, shorter, 0, 0), 0);
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

TEST(CpuRegisterBlockTest, ValidBlockDecodesEveryRegister)
{
    // Four 8-byte registers and a 4-byte WHOAMI fill the first 36 bytes. The rest keep the 0xEE
    // filler, which appears in none of the expected lines.
    Bytes data(41, 0xEE);
    // A zero status register still yields two texts, Bcache as the source and a D-ref fill,
    // because these are chosen by clear bits.
    PutLe(data, 0, 0, 8);
    PutLe(data, 8, 0x1234, 8);
    // The value is 0xCE0E: the low byte 0x0E decodes to data bit 016 and the next byte 0xCE to
    // data bit 064, so both syndrome bytes are covered.
    PutLe(data, 16, 14 | (206 << 8), 8);
    // Bit 31 gives the machine check text, and the low bits, here 3, are printed as the AST
    // requests.
    PutLe(data, 24, 0x80000003, 8);
    PutLe(data, 32, 1, 4);
    CEvtInfo info;
    EXPECT_EQ(Translate_SYS22_SE_CPU_REGS(data.data(), nullptr, 41, info, 1, 0), 1);
    EXPECT_THAT(
        Labels(info),
        ElementsAre("EI Stat", "External Interface Address Reg", "Fill Syndrome", "Interrupt Summary Reg", "WHOAMI"));
    EXPECT_THAT(FreeTexts(info),
                ElementsAre("Data Source is Bcache",
                            "D-ref Fill",
                            "Data Bit = 016",
                            "Data Bit = 064",
                            "External HW Intr. Machine Check(IPL31)",
                            "AST Requests 3-0: 0x3",
                            "CPU1 Detected this Error"));
    EXPECT_EQ(Lines(info)[0].id, MakeFieldId(470, 1) | 1);
    CEvtInfo shorter;
    EXPECT_EQ(Translate_SYS22_SE_CPU_REGS(data.data(), nullptr, 39, shorter, 0, 0), 0);
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

TEST(CpuRegisterBlockTest, InvalidBlockMarksEveryRegisterWhateverItHolds)
{
    for (const BYTE fill : {BYTE{0x00}, BYTE{0x5A}, BYTE{0xFF}}) {
        SCOPED_TRACE(fill);
        Bytes data(40, fill);
        CEvtInfo info;
        EXPECT_EQ(Translate_SYS22_INVALID_SE_CPU_REGS(data.data(), nullptr, 40, info, 0, 0), 1);
        EXPECT_THAT(Labels(info),
                    ElementsAre("Ext Interface Status Reg",
                                "Ext Interface Address Reg",
                                "Fill Syndrome Reg",
                                "Interrupt Summary Reg",
                                "WHOAMI"));
        const std::vector<std::string> texts = FreeTexts(info);
        ASSERT_EQ(texts.size(), 6u);
        // Six texts come from five registers: each has its note, and WHOAMI adds its interrupt
        // vector. The vector stands at index 4, ahead of WHOAMI's own note.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Register Contents Not Valid For This Error"), 5);
        EXPECT_THAT(texts[4], testing::StartsWith("Interrupt Vector "));
        EXPECT_EQ(Lines(info)[0].id, MakeFieldId(467, 1));
    }
    // A WHOAMI that is not present shows no value, but its notes.
    Bytes data(40, 0);
    // With this value the WHOAMI value line disappears, leaving four labels instead of five, but
    // the vector text is still taken from the low 16 bits, 0xbeef.
    PutLe(data, 32, 0xDEADBEEF, 4);
    CEvtInfo info;
    EXPECT_EQ(Translate_SYS22_INVALID_SE_CPU_REGS(data.data(), nullptr, 40, info, 0, 0), 1);
    EXPECT_EQ(Labels(info).size(), 4u);
    EXPECT_EQ(FreeTexts(info)[4], "Interrupt Vector  0xbeef");
}

// The labels of the 53 decoded fields, in frame order.
std::vector<std::string> FrameLabels()
{
    // The list has 4 header fields, 8 shadow registers, 24 PALTEMP values and 17 further
    // registers, 53 in all. The order matters, since the test compares the whole list.
    std::vector<std::string> labels = {"Logout Frame Status", "PCI Mask", "Machine Check Reason", "MCHK Frame Rev"};
    for (int n = 0; n < 8; ++n)
        labels.push_back("PAL SHADOW REG " + std::to_string(n));
    for (int n = 0; n < 24; ++n)
        labels.push_back("PALTEMP" + std::to_string(n));
    for (const char* label : {"Exception Address Reg",
                              "Exception Summary Reg",
                              "Exception Mask Reg",
                              "PAL Base Address Reg",
                              "Interrupt Summary Reg",
                              "IBOX Ctrl and Status Reg",
                              "Icache Par Err Stat Reg",
                              "Dcache Par Err Stat Reg",
                              "Virtual Address Reg",
                              "Memory Mgmt Flt Sts Reg",
                              "Scache Address Reg",
                              "Scache Status Reg",
                              "Bcache Tag Address Reg",
                              "Ext Interface Address Reg",
                              "Fill Syndrome Reg",
                              "Ext Interface Status Reg",
                              "LD LOCK"})
        labels.push_back(label);
    return labels;
}

TEST(LogoutFrameTest, ExactFrameGivesEveryFieldInFrameOrder)
{
    Bytes data(417, 0);
    PutLe(data, 0, 416, 4);
    // The words at offsets 0, 8 and 12 are nonzero on purpose: the exact label list shows that
    // they produce no value line.
    PutLe(data, 8, 0xAAAA, 4);
    PutLe(data, 12, 0xBBBB, 4);
    PutLe(data, 18, 0x90, 2);
    // The exception address comes first of the 17 eight-byte registers that run from 280 to the
    // end at 416. The expected PC is this value shifted right by two: 0x1000 becomes 0x400.
    PutLe(data, 280, 0x1000, 8);
    CEvtInfo exact;
    EXPECT_EQ(Translate_SYS22_ZV5_LOG_FRAME(data.data(), nullptr, 416, exact, 4, 0), 1);
    EXPECT_EQ(Labels(exact), FrameLabels());
    std::vector<DWORD> entries;
    for (const Line& line : Lines(exact)) {
        if (!IsFreeText(line)) {
            EXPECT_EQ(line.id >> 20, 461u);
            EXPECT_EQ(line.id & 0xF, 4u);
            // Shifting out the instance and masking off the table leaves the entry number within
            // table 461.
            entries.push_back((line.id >> 4) & 0xFFFF);
        }
    }
    ASSERT_EQ(entries.size(), 53u);
    EXPECT_EQ(entries[0], 2u);
    // The second field has entry 5, so entries 3 and 4 are skipped. Entry 2 plus entries 5 to 56
    // gives 1 + 52 = 53, which agrees with the count above.
    EXPECT_EQ(entries[1], 5u);
    EXPECT_EQ(entries[52], 56u);
    const std::vector<std::string> texts = FreeTexts(exact);
    EXPECT_EQ(texts[0], "Bugcheck generated by PALcode");
    EXPECT_EQ(texts[1], "Exception PC    0x400");

    CEvtInfo longer;
    EXPECT_EQ(Translate_SYS22_ZV5_LOG_FRAME(data.data(), nullptr, 417, longer, 4, 0), 0);
    EXPECT_EQ(Lines(longer), Lines(exact));
    CEvtInfo shorter;
    EXPECT_EQ(Translate_SYS22_ZV5_LOG_FRAME(data.data(), nullptr, 415, shorter, 4, 0), 0);
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

// Each structure's self-test: the pattern pass and the zero run, then one result line.
TEST(SelfTestTest, EachStructureEndsWithItsResultLine)
{
    const struct {
        StructureTranslator* translator;
        DWORD size;
        const char* result;
        // Expected number of lines including the result line, 45 for the error flags. A 0 means
        // that the total is not pinned, though the sum check at the end of the loop still applies.
        std::size_t lines;
    } kStructures[] = {
        // Pattern: flags 14 values and 27 texts, the PCI bus field; zero run: 2 lines.
        {&Translate_SYS22_ERR_FLGS, 16, "Translate_SYS22_ERR_FLGS returned TRUE", 14 + 27 + 1 + 2 + 1},
        {&Translate_SYS22_SE_CPU_REGS, 40, "Translate_SYS22_SE_CPU_REGS returned TRUE", 0},
        {&Translate_SYS22_INVALID_SE_CPU_REGS, 40, "Translate_SYS22_INVALID_SE_CPU_REGS returned TRUE", 0},
        {&Translate_SYS22_ZV5_LOG_FRAME, 416, "Translate_SYS22_ZV5_LOG_FRAME returned TRUE", 0},
        {&Translate_SYS22_IOD_HE_FRAME, 96, "Translate_SYS22_IOD_HE_FRAME returned TRUE", 0},
        {&Translate_SYS22_SE_IOD_REGS, 40, "Translate_SYS22_SE_IOD_REGS returned TRUE", 0},
        {&Translate_SYS22_INVALID_SE_IOD_REGS, 40, "Translate_SYS22_INVALID_SE_IOD_REGS returned TRUE", 0},
        {&Translate_CPU_IOD_ERROR_FRAME_HDR, 108, "Translate_CPU_IOD_ERROR_FRAME_HDR returned TRUE", 0},
        {&Translate_SYS12_PCI_HDR_BLOCK, 8, "Translate_SYS12_PCI_HDR_BLOCK returned TRUE", 0},
        {&Translate_SYS22_PCI_BLOCK, 76, "Translate_SYS22_PCI_BLOCK returned TRUE", 0},
        {&Translate_SYS12_PCI_BRIDGE_NODE, 80, "Translate_SYS12_PCI_BRIDGE_NODE returned TRUE", 0},
    };
    for (const auto& s : kStructures) {
        SCOPED_TRACE(s.result);
        // A nonzero filler reveals any write: the full self-test must leave the caller's bytes
        // alone, although its pattern part writes to the buffer when it is requested by itself.
        Bytes untouched(s.size, 0xC3);
        CEvtInfo info;
        EXPECT_EQ(s.translator(untouched.data(), nullptr, kSelfTest, info, 6, 0), 1);
        const std::vector<Line> lines = Lines(info);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().value, s.result);
        EXPECT_EQ(lines.back().id, 208u + 6);
        // One result line of its own (a PCI node's pattern pass runs its header's self-test too).
        EXPECT_EQ(
            std::count_if(
                lines.begin(), lines.end(), [&](const Line& l) { return l.value.find(s.result) != std::string::npos; }),
            1);
        if (s.lines != 0) {
            EXPECT_EQ(lines.size(), s.lines);
        }
        EXPECT_EQ(untouched, Bytes(s.size, 0xC3));

        // The pattern pass alone, and the zero run alone, make up the rest.
        Bytes scratch(s.size, 0);
        // The two halves get buffers of their own, because the pattern pass leaves trial values
        // behind and the zero run needs bytes that are all zero.
        CEvtInfo pattern;
        EXPECT_EQ(s.translator(scratch.data(), nullptr, kPattern, pattern, 0, 0), 1);
        Bytes zero(s.size, 0);
        CEvtInfo zeroRun;
        EXPECT_EQ(s.translator(zero.data(), nullptr, s.size, zeroRun, 0, 0), 1);
        // The final 1 is the result line. For the error flags this is 42 pattern lines, 2 zero-run
        // lines and 1 result, 45 together.
        EXPECT_EQ(lines.size(), Lines(pattern).size() + Lines(zeroRun).size() + 1);
    }
}

TEST(SelfTestTest, MinusTwoWritesTheCallersBufferAndMinusThreeDoesNot)
{
    const struct {
        StructureTranslator* translator;
        DWORD size;
    } kStructures[] = {
        {&Translate_SYS22_ERR_FLGS, 16},
        {&Translate_SYS22_SE_CPU_REGS, 40},
        {&Translate_SYS22_INVALID_SE_CPU_REGS, 40},
        {&Translate_SYS22_ZV5_LOG_FRAME, 416},
    };
    for (const auto& s : kStructures) {
        SCOPED_TRACE(s.size);
        Bytes written(s.size, 0xC3);
        CEvtInfo first;
        EXPECT_EQ(s.translator(written.data(), nullptr, kPattern, first, 0, 0), 1);
        EXPECT_NE(written, Bytes(s.size, 0xC3));
        Bytes kept(s.size, 0xC3);
        CEvtInfo second;
        // This length is -3 as a signed number. It returns 1 like -2 but leaves the buffer as it
        // was, so a caller can pass live data.
        EXPECT_EQ(s.translator(kept.data(), nullptr, 0xFFFFFFFD, second, 0, 0), 1);
        EXPECT_EQ(kept, Bytes(s.size, 0xC3));
    }
    // The logout frame's fields keep their last trial values; the words that are not read stay.
    Bytes frame(416, 0xC3);
    CEvtInfo info;
    Translate_SYS22_ZV5_LOG_FRAME(frame.data(), nullptr, kPattern, info, 0, 0);
    EXPECT_EQ(frame[0], 0xC3);
    EXPECT_EQ(frame[8], 0xC3);
    EXPECT_EQ(frame[12], 0xC3);
    // The last trial value of this 16-bit field has every bit set, so both of its bytes end as
    // 0xFF.
    EXPECT_EQ(frame[18], 0xFF);
    EXPECT_EQ(frame[19], 0xFF);
}

TEST(SelfTestTest, CallersStringTableIsBackAfterEveryExit)
{
    // The translators may switch the resource handle while they load their strings. The caller's
    // handle must return on the early exit for a short frame, after a normal translation and after
    // a self-test, or later string lookups would use the wrong table.
    const HINSTANCE caller = AfxGetResourceHandle();
    Bytes data(416, 0);
    CEvtInfo info;
    EXPECT_EQ(Translate_SYS22_ZV5_LOG_FRAME(data.data(), nullptr, 100, info, 0, 0), 0);
    EXPECT_EQ(AfxGetResourceHandle(), caller);
    EXPECT_EQ(Translate_SYS22_SE_CPU_REGS(data.data(), nullptr, 40, info, 0, 0), 1);
    EXPECT_EQ(AfxGetResourceHandle(), caller);
    EXPECT_EQ(Translate_SYS22_ERR_FLGS(data.data(), nullptr, kSelfTest, info, 0, 0), 1);
    EXPECT_EQ(AfxGetResourceHandle(), caller);
}

}  // namespace
}  // namespace tamseltest

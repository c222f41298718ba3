// Dunmarrow's field decoders called directly, with the library's texts registered for this program
// (ProgramTexts.cpp).
#include "tests/tamsel/TamselFixture.h"

#include "port/afx/Modules.h"
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/DunmarrowModule.h"
#include "rules/tamsel/bridges/BridgeFields.h"
#include "rules/zv6/decoders/FrameHeader.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace tamseltest {
namespace {

using namespace dunmarrow;
using namespace tamsel;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Expected from the decoders of registers that carry no meaning for the event. The WHOAMI form
// puts a line with the low 16 bits before it, 0x1234 out of 0xAB1234; the fill syndrome form gives
// this text alone.
const std::string kNotValid = "Register Contents Not Valid For This Error";

// Each row gives a decoder, the field width in bytes, the raw value, the text of the value line
// and the condition texts in order. The value text is right-aligned to 16, 8 or 4 characters for
// fields of 8, 4 or 2 bytes and grows when the number needs more. Zero appears without the 0x
// prefix. The logout frame status is the exception: it is printed as a signed decimal, so bit 31
// alone gives -2147483648.
TEST(DecoderTest, ValueAndConditionLines)
{
    // Several rows pin down which bits count. The machine check code ignores the upper half of its
    // 4 bytes, so 0x12340086 is still code 0x86. The fill syndrome holds one code in each of its
    // two low bytes: 14 and 206 make 0xCE0E and two texts, but 213 in both gives one. The
    // exception address drops its two low bits, so 0x1000 shows 0x400, and bit 0 chooses between
    // the palmode and native texts. In the PAL base, bit 14 is the lowest that counts, so 0x4000
    // shows as 0x1.
    const DecoderCase kCases[] = {
        {"flags 10, 33, 49",
         &Translate_SW_ERR_FLAGS,
         8,
         (1ULL << 10) | (1ULL << 33) | (1ULL << 49),
         " 0x2000200000400",
         {"System Environmental Regs Pres", "IOD 1 Register Subpkt Pres", "CRD Logging On"}},
        {"flags zero", &Translate_SW_ERR_FLAGS, 8, 0, "               0", {}},
        {"status bit 30", &Translate_LOGOUT_FRAME_STATUS, 4, 1ULL << 30, "1073741824", {"Second Error Occurred"}},
        {"status bit 31 is negative",
         &Translate_LOGOUT_FRAME_STATUS,
         4,
         1ULL << 31,
         "-2147483648",
         {"Retryable Error"}},
        {"status not present",
         &Translate_LOGOUT_FRAME_STATUS,
         4,
         0xDEADBEEF,
         "",
         {"PAL successfully scrubbed a single-bit error", "Second Error Occurred", "Retryable Error"}},
        {"0x86 from memory",
         &Translate_S22_MCHK_CODE_MEM,
         4,
         0x12340086,
         "0x12340086",
         {"Vexa Chip Detected ECC Error, From Memory"}},
        {"0x86 from B-cache",
         &Translate_S22_MCHK_CODE,
         4,
         0xFFFF0086,
         "0xffff0086",
         {"Vexa Chip Detected ECC Err, From B-Cache"}},
        {"0x86 in the ZV5 frame", &Translate_S22_ZV5_MCHK_CODE, 2, 0x86, "0x86", {}},
        {"0x204 in the ZV5 frame", &Translate_S22_ZV5_MCHK_CODE, 2, 0x204, "0x204", {}},
        {"0x96 in the ZV5 frame",
         &Translate_S22_ZV5_MCHK_CODE,
         2,
         0x96,
         "0x96",
         {"I-Stream Parity/Uncorrectable ECC Error "}},
        {"0x208 fatal", &Translate_S22_ZV5_MCHK_CODE, 2, 0x208, "0x208", {"Fatal Environmental Event Interrupt"}},
        {"0x208 non-fatal",
         &Translate_S22_MCHK_CODE,
         4,
         0x208,
         "   0x208",
         {"Non-Fatal Environmental Event Interrupt"}},
        {"machine check not present", &Translate_S22_MCHK_CODE_MEM, 4, 0xDEADBEEF, "", {}},
        {"PCI mask", &Translate_S22_ZV5_PCI, 2, 0xF, " 0xf", {}},
        {"WHOAMI 2", &Translate_SE_CPU_WHOAMI_CACHED, 4, 2, "     0x2", {"CPU2 Detected this Error"}},
        {"WHOAMI 4", &Translate_SE_CPU_WHOAMI_CACHED, 4, 4, "     0x4", {"Invalid WHOAMI Content For This Event"}},
        {"WHOAMI not valid", &Translate_INV_WHOAMI, 4, 0xAB1234, "0xab1234", {"Interrupt Vector  0x1234", kNotValid}},
        {"EI_STAT zero", &Translate_EI_STAT, 8, 0, "               0", {"Data Source is Bcache", "D-ref Fill"}},
        {"EI_STAT 30, 31, 34, revision 7",
         &Translate_EI_STAT,
         8,
         (1ULL << 30) | (1ULL << 31) | (1ULL << 34) | (7ULL << 24),
         "     0x4c7000000",
         {"Data Source is Memory or System", "Correctable ECC Error", "I-ref Fill", "ZV5 Revision Chip 7"}},
        {"EI_STAT revision 1",
         &Translate_EI_STAT,
         8,
         1ULL << 24,
         "       0x1000000",
         {"Data Source is Bcache", "D-ref Fill"}},
        {"FIL_SYN 14 and 206",
         &Translate_FIL_SYN,
         8,
         14 | (206 << 8),
         "          0xce0e",
         {"Data Bit = 016", "Data Bit = 064"}},
        {"FIL_SYN zero", &Translate_FIL_SYN, 8, 0, "               0", {}},
        {"FIL_SYN 213 low and high", &Translate_FIL_SYN, 8, 213 | (213 << 8), "          0xd5d5", {"Data Bit = 067"}},
        {"FIL_SYN check bits",
         &Translate_FIL_SYN,
         8,
         1 | (128 << 8),
         "          0x8001",
         {"Data Bit -- C00", "Data Bit = C15"}},
        {"FIL_SYN 117 high", &Translate_FIL_SYN, 8, 117 << 8, "          0x7500", {"Data Bit = 127"}},
        {"ISR 0, 1, 31",
         &Translate_ISR,
         8,
         0x80000003,
         "      0x80000003",
         {"External HW Intr. Machine Check(IPL31)", "AST Requests 3-0: 0x3"}},
        {"ISR counter",
         &Translate_ISR,
         8,
         1ULL << 27,
         "       0x8000000",
         {"External HW Intr. Perf Cntr 0 (IPL29)", "AST Requests 3-0: 0"}},
        {"ZV5 ISR counter",
         &Translate_ZV5_ISR,
         8,
         1ULL << 29,
         "      0x20000000",
         {"External HW Intr. Perf Cnt 2 (IPL29)", "AST Requests 3-0: 0"}},
        {"ZV5 ISR zero", &Translate_ZV5_ISR, 8, 0, "               0", {"AST Requests 3-0: 0"}},
        {"not valid", &Translate_INV_FIL_SYN, 8, 0x1234, "          0x1234", {kNotValid}},
        {"EXC_ADDR 0x1000",
         &Translate_ZV5_EXC_ADDR,
         8,
         0x1000,
         "          0x1000",
         {"Exception PC    0x400", "Native-mode instruction"}},
        {"EXC_ADDR palmode",
         &Translate_ZV5_EXC_ADDR,
         8,
         1,
         "             0x1",
         {"Exception PC        0", "Palmode instruction"}},
        {"EXC_SUM zero", &Translate_ZV5_EXC_SUM, 8, 0, "               0", {}},
        {"EXC_SUM 8, 32",
         &Translate_ZV5_EXC_SUM,
         8,
         0x100000100,
         "     0x100000100",
         {"Integer overflow", "Exception register write mask IPR window"}},
        {"PAL base",
         &Translate_ZV5_PAL_BASE,
         8,
         0xFFFFFFFC00004000,
         "0xfffffffc00004000",
         {"Base address for palcode =  0x1"}},
        {"PAL base zero", &Translate_ZV5_PAL_BASE, 8, 0, "               0", {"Base address for palcode =    0"}},
        {"ICSR zero",
         &Translate_ZV5_ICSR,
         8,
         0,
         "               0",
         {"Timeout Counter Bit Clear.",
          "IBOX Timeout Counter Enabled.",
          "Floating Point Instructions will Cause        FEN Exceptions.",
          "Correctable Error Interrupts DISABLED."}},
        {"ICSR bit 32",
         &Translate_ZV5_ICSR,
         8,
         1ULL << 32,
         "     0x100000000",
         {"Timeout Counter Bit Clear.",
          "IBOX Timeout Counter Enabled.",
          "Floating Point Instructions will Cause        FEN Exceptions.",
          "Correctable Error Interrupts Enabled."}},
        {"IC_PERR_STAT",
         &Translate_ZV5_IC_PERR_STAT,
         8,
         0x3800,
         "          0x3800",
         {"Icache DATA PARITY ERROR Occurred", "Icache TAG PARITY ERROR Occurred", "Icache Timeout Reset Error"}},
        {"DC_PERR_STAT 0x3F",
         &Translate_ZV5_DC_PERR_STAT,
         8,
         0x3F,
         "            0x3f",
         {"Second Dcache Parity Error. Dcache Parity   Error After Register Locked With First",
          "Dcache Data or Tag PARITY ERROR DETECTED",
          "The DC Data Parity Err Occurred in Bank 0",
          "The DC Data Parity Err Occurred in Bank 1",
          "The DC Tag Parity Error Occurred in Bank 0",
          "The DC Tag Parity Error Occurred in Bank 1"}},
        {"MM_STAT bits 6-16",
         &Translate_ZV5_MM_STAT,
         8,
         0x1FFC0,
         "         0x1ffc0",
         {"Fault Inst RA Field: 0x1f", "Fault Inst Opcode: 0x3f"}},
        {"MM_STAT write",
         &Translate_ZV5_MM_STAT,
         8,
         1,
         "             0x1",
         {"If Error, Reference Which Caused Was Write", "Fault Inst RA Field: 0", "Fault Inst Opcode: 0"}},
        {"BC_TAG zero",
         &Translate_ZV5_BC_TAG,
         8,
         0,
         "               0",
         {"Last Bcache Access Resulted in a Miss.",
          "Value of Parity Bit for Tag Control Status",
          "Value of Tag Control Dirty Bit is Clear.",
          "Value of Tag Control Shared Bit is Clear.",
          "Value of Tag Control Valid Bit is Clear.",
          "Value of Parity Bit Covering Tag Store",
          "Tag Address<38:20> Is:    0"}},
        {"BC_TAG all ones",
         &Translate_ZV5_BC_TAG,
         8,
         ~0ULL,
         "0xffffffffffffffff",
         {"External cache hit",
          "Parity for ds and v bits",
          "Cache block dirty",
          "Cache block shared",
          "Cache block valid",
          "Value of Parity Bit Covering Tag Store",
          "Ext cache tag addr parity bit",
          "Tag Address<38:20> Is: 0x7ffff"}},
        {"ZV5 EI_STAT zero", &Translate_ZV5_EI_STAT, 8, 0, "               0", {"Error Occurred During D-ref Fill"}},
        {"ZV5 EI_STAT bit 34",
         &Translate_ZV5_EI_STAT,
         8,
         1ULL << 34,
         "     0x400000000",
         {"Error Occurred During I-ref Fill"}},
        {"ZV5 EI_STAT code 2",
         &Translate_ZV5_EI_STAT,
         8,
         2ULL << 24,
         "       0x2000000",
         {"Error Occurred During D-ref Fill", "ZV5 Chip Rev 2"}},
        {"ZV5 EI_STAT code 15",
         &Translate_ZV5_EI_STAT,
         8,
         15ULL << 24,
         "       0xf000000",
         {"Error Occurred During D-ref Fill", "ZV5 Chip Rev 1"}},
        {"ZV5 EI_STAT code 3",
         &Translate_ZV5_EI_STAT,
         8,
         3ULL << 24,
         "       0x3000000",
         {"Error Occurred During D-ref Fill"}},
        {"VA", &Translate_ZV5_VA, 8, 0x123, "           0x123", {}},
    };
    // Look-alike decoders have rows of their own because they answer the same value differently:
    // code 0x208 is fatal in the ZV5 frame and non-fatal in the other, and code 0x86 has a text
    // only outside the ZV5 frame. The value 0xDEADBEEF means "not present": the value text is
    // empty, but the status decoder still reports the conditions of the bits set in it.
    for (const DecoderCase& c : kCases)
        ExpectDecoded(c);
}

// The frame revision of the shared ZV6 decoders, as the logout frame carries it.
TEST(DecoderTest, FrameRevisionIsOneHexadecimalLine)
{
    // Five bytes for a 4-byte value, so that the call with width 5 below stays inside the buffer.
    Bytes field = Le(0x00020001, 5);
    CEvtInfo exact;
    // The last argument is a base for the line ids: the single line gets 0x1CD00070 + 1.
    EXPECT_EQ(zv6::Translate_SYS12_MCHK_FRAME_REV(field.data(), 4, exact, 1, 0x1CD00070), 1);
    const std::vector<Line> lines = Lines(exact);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].label, "MCHK Frame Rev");
    EXPECT_EQ(lines[0].value, " 0x20001");
    EXPECT_EQ(lines[0].id, 0x1CD00071u);
    // A width that is too large returns 0 but still adds the same line, id included. The return
    // value alone therefore does not tell whether anything was added.
    CEvtInfo longer;
    EXPECT_EQ(zv6::Translate_SYS12_MCHK_FRAME_REV(field.data(), 5, longer, 1, 0x1CD00070), 0);
    EXPECT_EQ(Lines(longer), lines);
    // A width that is too small returns 0 as well, but adds nothing.
    CEvtInfo shorter;
    EXPECT_EQ(zv6::Translate_SYS12_MCHK_FRAME_REV(field.data(), 3, shorter, 1, 0x1CD00070), 0);
    EXPECT_THAT(Lines(shorter), IsEmpty());
    // The width 0xFFFFFFFE is -2 as a signed number and asks for the decoder's own test values,
    // two of them here. This call has to come last, because it overwrites the field that the
    // earlier calls read.
    CEvtInfo pattern;
    EXPECT_EQ(zv6::Translate_SYS12_MCHK_FRAME_REV(field.data(), 0xFFFFFFFE, pattern, 0, 0), 1);
    EXPECT_THAT(Labels(pattern), ElementsAre("MCHK Frame Rev", "MCHK Frame Rev"));
    // Only the four bytes of the value are compared, and they hold the last value tried, zero.
    EXPECT_EQ(Bytes(field.begin(), field.begin() + 4), Le(0, 4));
}

TEST(DecoderTest, AllOnesExceptionMaskNamesEveryRegisterInBitOrder)
{
    // With every bit set, the position of each text shows its bit: 0 to 31 name I0 to I31, and 32
    // to 63 name F0 to F31. The checks at 31 and 32 fix the border between the two banks.
    Bytes field = Le(~0ULL, 8);
    CEvtInfo info;
    EXPECT_EQ(Translate_ZV5_EXC_MSK(field.data(), 8, info, 0, 0), 1);
    const std::vector<std::string> texts = FreeTexts(info);
    // ASSERT stops the test here on a wrong count, since the indexed checks below would otherwise
    // read past the end.
    ASSERT_EQ(texts.size(), 64u);
    EXPECT_EQ(texts[0], "Exception Operation Result in Register I0");
    EXPECT_EQ(texts[31], "Exception Operation Result in Register I31");
    EXPECT_EQ(texts[32], "Exception Operation Result in Register F0");
    EXPECT_EQ(texts[63], "Exception Operation Result in Register F31");
    // The 64 condition texts do not count as labels; the register has one value line.
    EXPECT_EQ(Labels(info), std::vector<std::string>{"Exception Mask Reg"});
}

// The rule checked for decoders of 1, 2, 4 and 8 bytes: the exact width returns 1, one byte more
// returns 0 but gives the same lines, and one byte less or a null pointer returns 0 and gives
// none. Each call fills a CEvtInfo of its own, so lines from one cannot pass for those of another.
TEST(DecoderTest, OnlyTheExactWidthSucceeds)
{
    const struct {
        FieldTranslator* decoder;
        DWORD width;
    } kDecoders[] = {{&Translate_SW_ERR_FLAGS, 8},
                     {&Translate_LOGOUT_FRAME_STATUS, 4},
                     {&Translate_S22_ZV5_PCI, 2},
                     {&Translate_ZV5_ICSR, 8},
                     {&Translate_INV_WHOAMI, 4},
                     {&Translate_CAP_CTRL, 4},
                     {&tamsel::Translate_T_BRIDGE_PHY_ADDR, 8},
                     {&Translate_MC_ERR1, 4},
                     {&Translate_IIC_ENVIRONMENTAL_2, 4},
                     {&Translate_SYS22_MAX_LAT, 1},
                     {&Translate_PCI_BRIDGE_COMMAND, 2}};
    for (const auto& d : kDecoders) {
        SCOPED_TRACE(d.width);
        // One byte more than the decoder's width keeps the longer call inside the buffer. The
        // content is zero, which still produces lines in each of these decoders.
        Bytes field(d.width + 1, 0);
        CEvtInfo exact;
        EXPECT_EQ(d.decoder(field.data(), d.width, exact, 0, 0), 1);
        CEvtInfo longer;
        EXPECT_EQ(d.decoder(field.data(), d.width + 1, longer, 0, 0), 0);
        EXPECT_EQ(Lines(longer), Lines(exact));
        // Without this check, two empty results would satisfy the comparison above.
        EXPECT_FALSE(Lines(exact).empty());
        CEvtInfo shorter;
        // For the decoder of one byte this is a width of zero.
        EXPECT_EQ(d.decoder(field.data(), d.width - 1, shorter, 0, 0), 0);
        EXPECT_THAT(Lines(shorter), IsEmpty());
        CEvtInfo none;
        // The width is right here, so only the null pointer can be the reason for the refusal.
        EXPECT_EQ(d.decoder(nullptr, d.width, none, 0, 0), 0);
        EXPECT_THAT(Lines(none), IsEmpty());
    }
}

// A pattern pass: the value lines it makes, the condition texts among them, and what -2 leaves in the
// caller's field.
struct PatternCase {
    // Labels the failures of a row through SCOPED_TRACE, so a text that appears in two rows does
    // not tell them apart.
    const char* what;
    FieldTranslator* decoder;
    // The size in bytes of the caller's field, not the width argument of the call, which is a
    // special value in a pattern pass.
    int width;
    std::size_t values;
    // An empty optional skips the count, whereas 0 is a real expectation: the virtual address
    // tries two values and must give no condition text.
    std::optional<std::size_t> texts;  // not counted where the value lines say enough
    // The last value the decoder tries, compared over the whole width of the field.
    ULONGLONG left;
};

// A pattern pass makes the decoder run through values of its own and return 1. Width -2 leaves the
// last of them in the caller's field, while width -3 gives the same lines and leaves the field
// alone. Adding, removing or reordering a decoder's test values changes the counts or the final
// value here.
TEST(DecoderTest, PatternPassesTryTheirValuesAndLeaveTheLastAtMinusTwo)
{
    // The sums follow the values tried. EI status has 26: all ones, zero, two with a cleared bit,
    // eight single bits and fourteen revisions. Their texts are 9 + 2 + 9 + 9 + 22 + 42 = 93. ISR
    // has 30: all ones with 29 texts, zero with one, and 28 single bits with two each, 86 in all.
    // The exception mask has 66: all ones names 64 registers, zero none, and each of the 64 single
    // bits one more.
    const PatternCase kCases[] = {
        // 15 flags for all ones, then 12 alone.
        {"software flags", &Translate_SW_ERR_FLAGS, 8, 14, 15 + 12, 1ULL << 50},
        {"machine check, memory", &Translate_S22_MCHK_CODE_MEM, 4, 21, 1 + 19, 0xFFFF},
        {"machine check, B-cache", &Translate_S22_MCHK_CODE, 4, 21, 1 + 19, 0xFFFF},
        {"machine check, ZV5", &Translate_S22_ZV5_MCHK_CODE, 2, 19, 1 + 17, 0xFFFF},
        {"WHOAMI", &Translate_SE_CPU_WHOAMI_CACHED, 4, 7, 7, 0xFFFFFFFF},
        {"WHOAMI not valid", &Translate_INV_WHOAMI, 4, 3, 6, 0},
        // The low table's 71 codes and the high table's 72; code 213 is tried in both.
        {"fill syndrome", &Translate_FIL_SYN, 8, 146, 71 + 72, 244ULL << 8},
        // All ones 9, zero 2, the two cleared bits 9 each, bits 28-35 alone 22, the revisions 3 each.
        {"EI status", &Translate_EI_STAT, 8, 26, 9 + 2 + 9 + 9 + 22 + 14 * 3, 15ULL << 24},
        {"ISR", &Translate_ISR, 8, 30, 29 + 1 + 28 * 2, 1ULL << 34},
        {"exception mask", &Translate_ZV5_EXC_MSK, 8, 66, 64 + 64, 1ULL << 63},
        // Bits 0-5 give six lines and the tag address one for every value; bit 22 is set in eight.
        {"B-cache tag", &Translate_ZV5_BC_TAG, 8, 15, 15 * 7 + 8, 1ULL << 22},
        {"virtual address", &Translate_ZV5_VA, 8, 2, 0, 0},
        {"bridge address", &Translate_T_BRIDGE_PHY_ADDR, 8, 6, std::nullopt, 0xFEULL << 28},
        {"interrupt control", &Translate_T_INT_CTL, 4, 6, std::nullopt, 3},
        {"interrupt request", &Translate_INT_REQ, 4, 4, std::nullopt, 1u << 23},
        {"MC-PCI command", &Translate_CAP_CTRL, 4, 38, std::nullopt, 3u << 30},
        {"device type", &Translate_PCI_REV, 4, 17, std::nullopt, 0xFFFF0000},
        {"MC error 0", &Translate_MC_ERR0, 4, 69, std::nullopt, 0x3Eu << 8},
        {"MC error 1", &Translate_MC_ERR1, 4, 75, std::nullopt, 0x3Fu << 8},
        {"CAP error", &Translate_CAP_ERR, 4, 16, std::nullopt, 1u << 31},
        {"not valid", &Translate_INV_CAP_ERROR_REG, 4, 3, std::nullopt, 0},
        {"environmental", &Translate_IIC_ENVIRONMENTAL_2, 4, 36, std::nullopt, 1u << 8},
        {"WHOAMI", &Translate_WHOAMI_CACHED, 4, 13, std::nullopt, 7},
        {"configuration address", &Translate_SYS22_PCI_PDI, 8, 9, std::nullopt, 0xF800},
        {"class code", &Translate_PCI_BRIDGE_CLASS_CODE, 3, 2, std::nullopt, 0},
        {"maximum latency", &Translate_SYS22_MAX_LAT, 1, 2, std::nullopt, 0},
    };
    for (const PatternCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // No row ends on a value with 0xA5 in it, so a byte the decoder failed to write would show
        // in the comparison below.
        Bytes field(c.width, 0xA5);
        CEvtInfo info;
        EXPECT_EQ(c.decoder(field.data(), 0xFFFFFFFE, info, 0, 0), 1);
        // There is one label for each value tried, so this counts the values.
        EXPECT_EQ(Labels(info).size(), c.values);
        if (c.texts) {
            EXPECT_EQ(FreeTexts(info).size(), *c.texts);
        }
        // This covers the upper bytes too. For the fill syndrome the field must hold 0xF4, which
        // is 244, in its second byte and zero in the other seven.
        EXPECT_EQ(field, Le(c.left, c.width));

        // The first field now holds the last pattern value, so the second pass needs a fresh one
        // to show that nothing was written.
        Bytes untouched(c.width, 0xA5);
        CEvtInfo other;
        EXPECT_EQ(c.decoder(untouched.data(), 0xFFFFFFFD, other, 0, 0), 1);
        // Equal lines show that both passes try the same values in the same order, whatever the
        // field held before.
        EXPECT_EQ(Lines(other), Lines(info));
        EXPECT_EQ(untouched, Bytes(c.width, 0xA5));
    }
}

}  // namespace
}  // namespace tamseltest

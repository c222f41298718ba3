// The QK6 system-register decoders: lines and results for the values that show each rule of their
// layouts (order of groups, value lines, code tables, texts for clear switches, spellings and blanks).
#include "tests/zv6/Zv6Fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv6test {
namespace {

using TextList = std::vector<std::string>;

TextList With(TextList head, const TextList& tail)
{
    // The head is taken by value, so the shared constants passed in stay as they are and can start
    // several expectations.
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The heading is followed by one text for each of the 26 named bits, in ascending bit order: 0x11
// gives the texts of bits 0 and 4. Texts are compared as the decoder writes them, spelling
// included, so a change to a word here has to match the decoder.
const TextList kQkberAll = {"QKBER",
                            "Adderss Transmit Check Error",
                            "Address Parity Error",
                            "Bank Busy Violation Error",
                            "No Acknowledge Error",
                            "Request Transmit Check Error",
                            "Acknowledge Transmit Check Error",
                            "Memory Mapping Register Error",
                            "FATAL No Acknowledge Error",
                            "Request Deassertion Error",
                            "Address Transmitter During Error",
                            "Uncorrectable Data Error",
                            "Correctable Write Data Error",
                            "Correctable Read Data Error",
                            "Multiple Corr Write Single Bit Errors",
                            "Data Sybdrome 0",
                            "Data Syndrome 1",
                            "Data Syndrome 2",
                            "Data Syndrome 3",
                            "Data Transmitter During Error",
                            "Fatal Data Transmit Check Error",
                            "Unexpected Ack Error",
                            "Address Bus Transmit Check Error",
                            "Data Control Transmit Check Error",
                            "Sequence Error",
                            "Data Status Error",
                            "Data Timeout"};

// The blanks are counted out because they belong to the expected text: the label is padded to 12
// characters and one blank separates it from the value. The revision comes from bits 16 to 19, so
// 0x00030000 shows 0x3, while 0x00008000 and 0xFFF00000 both show 0. A zero is written without the
// 0x prefix.
const std::string kTccRev = "TCC_Rev" + std::string(5, ' ') + " ";
// This label and the two request id labels below are padded to 25 characters plus one blank, so
// their values start in the same column.
const std::string kForcedBits = "Forced Error Bits:" + std::string(7, ' ') + " ";
const std::string kP0 = "P0 Reqest ID:" + std::string(12, ' ') + " ";
const std::string kP1 = "P1 Reqest ID:" + std::string(12, ' ') + " ";

// Even a zero register has these lines, because values and code tables also speak for 0, while a
// clear single bit says nothing. In the case that combines shifts, 5 at bit 7 is the DPQ value
// 0x5, 5 at bit 20 the BQ limit, 3 at bit 23 the 16MB cache size, and 0x61 sets bits 0, 5 and 6. A
// BQ code of 0 means no limit. The code at bit 25 adds a line only when its table has a text: 6
// and 13 do, 10 does not.
const TextList kConfig0Zero = {"QKMODCONFIG0", "DPQ_MAX_ENTRIES 0", "BQ_MAX_ENTRIES NO Limit", "Bcache Size = 4MB"};
// These are the lines of bits 0 to 14 when all of them are clear. They come before the texts of
// bits 15 and up, so cases that change only the higher bits can start from this list.
const TextList kConfig1Head = {
    "QKMODCONFIG1", kP0 + "Line 0", kP1 + "Line 0", "QKMBPR_RETRY_Count Never", "DISABLE PROBE Number  0"};
// Bits 15 and 16 have a text for clear as well as for set, and the texts for clear bits come first
// in their group. With 0x00008000 the line for the clear bit 16 therefore precedes the one for the
// set bit 15, against bit order; with both bits set, bit order returns. This list is built from
// the head, so it has to be defined after it.
const TextList kConfig1Zero =
    With(kConfig1Head, {"TCB Fast Path Enabled", "DM_DSLB_PRIO - Fills, probes, Victims or WRIO"});

// Each row gives the decoder, the word, the length, the expected lines and the result. Four bytes
// give the lines and 1; eight give the same lines but 0; fewer than four give neither lines nor
// success. Groups appear in layout order, not by bit number: TCCERR with 0x00004001 names bit 14
// before bit 0. The syndromes are single bytes, so 0x0000A55A in QKESR0 shows 0x5a from the low
// byte and 0xa5 from the next.
const Case kCases[] = {
    // Bus error register: one group of single bits, bits 3 and 11 to 15 unnamed.
    {"QKBER", 0, 4, {"QKBER"}, 1},
    {"QKBER", 0x00000008, 4, {"QKBER"}, 1},
    {"QKBER", 0x0000F808, 4, {"QKBER"}, 1},
    {"QKBER", 0x00000011, 4, {"QKBER", "Adderss Transmit Check Error", "No Acknowledge Error"}, 1},
    {"QKBER", 0xFFFFFFFF, 4, kQkberAll, 1},
    {"QKBER", 0xFFFFFFFF, 8, kQkberAll, 0},
    {"QKBER", 0xFFFFFFFF, 3, {}, 0},
    {"QKBER", 0xFFFFFFFF, 0, {}, 0},

    // Syndrome registers: two hexadecimal syndrome lines, then bits 16 to 23 and 31.
    {"QKESR0", 0, 4, {"QKESR0", "SYND0 0", "SYND1 0"}, 1},
    {"QKESR0", 0x0000A55A, 4, {"QKESR0", "SYND0 0x5a", "SYND1 0xa5"}, 1},
    {"QKESR0", 0x80010000, 4, {"QKESR0", "SYND0 0", "SYND1 0", "Transmitter During Error", "LOCK On First Error"}, 1},
    {"QKESR1", 0x7F000000, 4, {"QKESR1", "SYND0 0", "SYND1 0"}, 1},
    {"QKESR3", 0x00010000, 4, {"QKESR3", "SYND0 0", "SYND1 0", "Transmitter Durring Error"}, 1},
    {"QKESR2",
     0xFFFFFFFF,
     4,
     {"QKESR2",
      "SYND0 0xff",
      "SYND1 0xff",
      "Transmitter During Error",
      "Transmit Check Error",
      "Data Valid Transmit Check Error",
      "Uncorrectable ECC Error",
      "Correctable ECC Error Durring Write",
      "Correctable ECC Eeeor Durring Read",
      "CPU0 Sourced Data",
      "CPU1 Sourced Data",
      "LOCK on first Error"},
     1},
    {"QKESR1", 0x00040000, 4, {"QKESR1", "SYND0 0", "SYND1 0", "Data Valid TRANSMIT CHECK ERROR"}, 1},

    // TCC error register: bits 8-14 before bits 0-5, the revision, then bits 6 and 7.
    {"TCCERR", 0, 4, {"TCCERR", kTccRev + "0"}, 1},
    {"TCCERR", 0x00004001, 4, {"TCCERR", "CSR_XACTION_ERR", "P0 QKMBPR Time Out", kTccRev + "0"}, 1},
    {"TCCERR", 0x000000C0, 4, {"TCCERR", kTccRev + "0", "WSPC_RD_ERROR_CPU0", "WSPC_RD_ERROR_CPU1"}, 1},
    {"TCCERR", 0x00030000, 4, {"TCCERR", kTccRev + "0x3"}, 1},
    {"TCCERR", 0x00008000, 4, {"TCCERR", kTccRev + "0"}, 1},
    {"TCCERR", 0xFFF00000, 4, {"TCCERR", kTccRev + "0"}, 1},
    {"TCCERR", 0x00001800, 4, {"TCCERR", "P0 MMRE", "P1 MMRE", kTccRev + "0"}, 1},

    {"TDIERR", 0xFFFFFFF8, 4, {"TDIERR"}, 1},
    {"TDIERR", 0x00000005, 4, {"TDIERR", "CPU0_IBOX_TIMEOUT", "GBUS_TIMEOUT"}, 1},
    {"QKEP VMG", 0x00000002, 4, {"QKEP VMG", "5V  -5%"}, 1},
    {"QKEP VMG", 0x0000000F, 4, {"QKEP VMG", "5V  +5%", "5V  -5%", "3V  +5%", "3V  -5%"}, 1},
    {"QKEPWERR2", 0x12345678, 4, {"QKEPWERR2"}, 1},
    {"QKEPWERR2", 0x12345678, 8, {"QKEPWERR2"}, 0},
    {"QKEPWERR3", 0x12345678, 2, {}, 0},

    // Interrupt masks and summaries.
    {"QKINTRMASK0", 0xFFFFFE00, 4, {"QKINTRMASK0"}, 1},
    {"QKINTRMASK1",
     0x000001FF,
     4,
     {"QKINTRMASK1",
      "DUART0 Interrupt Enable",
      "IPL 14 Interrupt Enable",
      "IPL 15 Interrupt Enable",
      "IPL 16 Interrupt Enable",
      "IPL 17 Interrupt Enable",
      "IP Enable",
      "Intim Enable",
      "CPU Halt Enable",
      "Control/P Halt Enable"},
     1},
    {"QKINTRSUM0", 0xE0000000, 4, {"QKINTRSUM0"}, 1},
    {"QKINTRSUM1",
     0x00001080,
     4,
     {"QKINTRSUM1", "IPL 14 Interrupt from QKSB Node 4", "IPL 15 Interrupt from QKSB Node 4"},
     1},
    {"QKINTRSUM0",
     0x18000040,
     4,
     {"QKINTRSUM0", "Interval Timer Interrupt Outstanding", "Control/P Halt Received", "CPU Halt Asserted in QKCNR"},
     1},

    // Module configuration 0: bits, the DPQ value, the BQ limit, the B-cache size, the forced target.
    {"QKMODCONFIG0", 0, 4, kConfig0Zero, 1},
    {"QKMODCONFIG0", 0xE0000000, 4, kConfig0Zero, 1},
    {"QKMODCONFIG0", 10u << 25, 4, kConfig0Zero, 1},
    {"QKMODCONFIG0",
     0x00000002,
     4,
     {"QKMODCONFIG0", kForcedBits + "FDE 0 ", "DPQ_MAX_ENTRIES 0", "BQ_MAX_ENTRIES NO Limit", "Bcache Size = 4MB"},
     1},
    {"QKMODCONFIG0", 6u << 25, 4, With(kConfig0Zero, {"Forced Error on CPU0 Fill"}), 1},
    {"QKMODCONFIG0", 13u << 25, 4, With(kConfig0Zero, {"Forced Error on CPU1 Probe"}), 1},
    {"QKMODCONFIG0",
     (5u << 20) | (3u << 23) | (5u << 7) | 0x61,
     4,
     {"QKMODCONFIG0",
      "QKSB is Ignored",
      "DM Delayed IN   ",
      "DM Delayed OUT  ",
      "DPQ_MAX_ENTRIES 0x5",
      "BQ_MAX_ENTRIES 5",
      "Bcache Size = 16MB"},
     1},
    {"QKMODCONFIG0",
     0x00018400,
     4,
     {"QKMODCONFIG0",
      "DPQ_MAX_ENTRIES 0",
      "MMRE_DISABLE ",
      "Assert Fault",
      "DTAG PE Enable ",
      "BQ_MAX_ENTRIES NO Limit",
      "Bcache Size = 4MB"},
     1},

    // Module configuration 1: request ids, retry count, probe number, and two texts each for bits 15, 16.
    {"QKMODCONFIG1", 0, 4, kConfig1Zero, 1},
    {"QKMODCONFIG1", 0xF8000000, 4, kConfig1Zero, 1},
    {"QKMODCONFIG1",
     0x00000002,
     4,
     {"QKMODCONFIG1",
      kP0 + "Line 1",
      kP1 + "Line 0",
      "QKMBPR_RETRY_Count Never",
      "DISABLE PROBE Number  0",
      "TCB Fast Path Enabled",
      "DM_DSLB_PRIO - Fills, probes, Victims or WRIO"},
     1},
    {"QKMODCONFIG1",
     0x000068F6,
     4,
     {"QKMODCONFIG1",
      kP0 + "Line 3",
      kP1 + "Line 7",
      "QKMBPR_RETRY_Count 2**8  Retries - 1.5us on idle system (min)",
      "P0 REQ Disabled",
      "DISABLE PROBE Number  3",
      "TCB Fast Path Enabled",
      "DM_DSLB_PRIO - Fills, probes, Victims or WRIO"},
     1},
    {"QKMODCONFIG1",
     0x00018000,
     4,
     With(kConfig1Head, {"TCB Fast Path Disabled", "DM_DSLB_PRIO - Probes, fills, Victimen or WRIO"}),
     1},
    {"QKMODCONFIG1",
     0x00008000,
     4,
     With(kConfig1Head, {"DM_DSLB_PRIO - Fills, probes, Victims or WRIO", "TCB Fast Path Disabled"}),
     1},
    {"QKMODCONFIG1",
     0x04020000,
     4,
     With(kConfig1Head,
          {"TCB Fast Path Enabled",
           "DM_DSLB_PRIO - Fills, probes, Victims or WRIO",
           "DISABLE_VIC_SKIP",
           "EN_SCR_SIZING - Enables QKSB Bus sizing"}),
     1},
};

TEST(Qk6DecodersTest, LinesAndResultFollowTheLayout)
{
    // The table holds only lengths from 0 to 8, the ordinary decoding; negative lengths belong to
    // the pattern pass tests.
    ExpectCases(kCases);
}

TEST(Qk6DecodersTest, LabelLineCarriesTheValueAndEveryLineTheInstanceCutTo16Bits)
{
    // 65541 is 0x10005, so the cast to WORD leaves 5, and that 5 is what the line ids below carry
    // in their low bits.
    const DWORD instance = 65541;
    const Decoded run = Decode(DecoderNamed("QKESR0"), 0x0001A55A, 4, static_cast<WORD>(instance));
    // The word gives four lines: the label line, the two syndromes 0x5a and 0xa5, and the text for
    // bit 16. The assertion also guards the indexing that follows.
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_EQ(run.lines[0].id, kFieldId | 5);
    // The value is in lower-case hexadecimal, right-aligned to eight characters, hence the leading
    // blank.
    EXPECT_EQ(run.lines[0].value, " 0x1a55a");
    for (std::size_t i = 1; i < run.lines.size(); ++i) {
        // Texts below the label line are free texts with an empty label, so the instance in the id
        // is what ties them to their register.
        EXPECT_EQ(run.lines[i].id, FID_FREE_TEXT | 5);
        EXPECT_EQ(run.lines[i].label, "");
    }
}

}  // namespace
}  // namespace zv6test

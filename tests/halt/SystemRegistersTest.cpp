// Tessaly's decoders of the system-bus node, CPU-module, memory and I/O-port registers and its QK6
// variants, case by case: the lines each prints and its result.
#include "tests/halt/DecoderFixture.h"

#include <gtest/gtest.h>

namespace tessalytest {
namespace {

// Feeds single register values to the decoders in kDecoders and compares the printed texts and the
// result. A Case holds the decoder's name, the register value, the data length, the expected texts
// in order and the expected result; ExpectCases goes through such a table, while Decode runs one
// value where ids, counts or label values matter. Across the tables a length of 4 gives result 1,
// a longer one prints the same lines but gives 0, and a shorter one prints nothing and gives 0.
// The constant is the prefix that the device type texts share.
const std::string kDevice = "  -- Device Type: ";

TEST(NodeRegistersTest, TheDeviceKeyIsBitsZeroToFifteenAndTwentyFourToThirtyOne)
{
    // The QKDEV rows vary one part of the key at a time. In 0x00FF2000 the FF lies in bits 16 to
    // 23, outside the key, so the value still reads as an I/O module, while 0x80008027 and
    // 0xB0008027 differ just in the top byte and give different texts. QKBER 0x0000F800 sets bits
    // 11 to 15, which have no text. A field such as QKCNR's node ID needs more than some of its
    // bits: 0x70 prints nothing, 0xF0 prints the line. QKVID 0x7F likewise names CPU 0 alone, and
    // 0xFF names both.
    const Case kCases[] = {
        {"QKDEV", 0x50008011, 4, {"QKDEV", kDevice + "Single ZV5 Proc, 350Mhz, 4meg Bcache"}, 1},
        {"QKDEV", 0x00FF2000, 4, {"QKDEV", kDevice + "I/O Module"}, 1},
        {"QKDEV", 0x00008016, 4, {"QKDEV", kDevice + " Device Not Recognized"}, 1},
        {"QKDEV", 0x80008027, 4, {"QKDEV", kDevice + " Device Not Recognized"}, 1},
        {"QKDEV", 0xB0008027, 4, {"QKDEV", kDevice + "Dual ZV6/7 Proc, 700Mhz, 8meg Bcache"}, 1},
        {"QKDEV", 0xB1008025, 4, {"QKDEV", kDevice + "Dual ZV6/7 Proc, 700Mhz, 8meg Bcache"}, 1},
        // The not-present marker adds no label line but is decoded all the same.
        {"QKDEV", 0xDEADBEEF, 4, {kDevice + " Device Not Recognized"}, 1},
        {"QKDEV", 0x00002000, 8, {"QKDEV", kDevice + "I/O Module"}, 0},
        {"QKDEV", 0x00002000, 3, {}, 0},
        {"QKBER", 0x0000F800, 4, {"QKBER"}, 1},
        {"QKBER",
         0x00000013,
         4,
         {"QKBER", "ADDRESS TRANSMIT CHECK ERROR", "ADDRESS PARITY ERROR", "NO ACKNOWLEDGE ERROR"},
         1},
        {"QKCNR", 0x00000070, 4, {"QKCNR"}, 1},
        {"QKCNR", 0x000000F0, 4, {"QKCNR", "Physical Node ID"}, 1},
        {"QKCNR", 0x00000F00, 4, {"QKCNR", "Virtual Unit Count"}, 1},
        {"QKVID", 0x0000000F, 4, {"QKVID", "Virtual ID CPU 0"}, 1},
        {"QKVID", 0x0000007F, 4, {"QKVID", "Virtual ID CPU 0"}, 1},
        {"QKVID", 0x000000FF, 4, {"QKVID", "Virtual ID CPU 0", "Virtual ID CPU 1"}, 1},
        {"QKESR", 0, 4, {"QKESR0", "ECC Syndrome 0 0", "ECC Syndrome 1 0"}, 1},
    };
    zv6test::ExpectCases(kCases, kDecoders);
}

TEST(NodeRegistersTest, AllOnesPrintsEveryBitLineInTableOrder)
{
    // With all bits set, the count catches a lost or added table row and the last text catches a
    // changed order. The 28 lines include the register's own label line.
    const zv6test::Decoded qkber = zv6test::Decode(zv6test::DecoderNamed("QKBER", kDecoders), 0xFFFFFFFF, 4);
    EXPECT_EQ(qkber.lines.size(), 28u);
    EXPECT_EQ(qkber.lines.back().value, "DATA TIMEOUT");
    const zv6test::Decoded qkcnr = zv6test::Decode(zv6test::DecoderNamed("QKCNR", kDecoders), 0xFFFFFFFF, 4);
    EXPECT_EQ(zv6test::Texts(qkcnr.lines),
              (std::vector<std::string>{"QKCNR",
                                        "Correctable Write Data Error Interrupt Disable",
                                        "Correctable Read Data Error Interrupt Disable",
                                        "Data Timeout Disable",
                                        "Physical Node ID",
                                        "Virtual Unit Count",
                                        "Self-Test Fail 0",
                                        "Self-Test Fail 1",
                                        "Halt CPU 0",
                                        "Halt CPU 1",
                                        "Reset Status",
                                        "Node Reset",
                                        "Latch on First Error"}));
}

TEST(NodeRegistersTest, TheSyndromeRegisterIsLabelledWithItsInstance)
{
    // The value 0x00081234 splits into 0x34 in the low byte for syndrome 0, 0x12 in the next byte
    // for syndrome 1, and bit 19 for the uncorrectable error. The last argument is the instance,
    // which shows up both in the label QKESR2 and in the low bits of the line id.
    const zv6test::Decoded run = zv6test::Decode(zv6test::DecoderNamed("QKESR", kDecoders), 0x00081234, 4, 2);
    EXPECT_EQ(
        zv6test::Texts(run.lines),
        (std::vector<std::string>{"QKESR2", "ECC Syndrome 0 0x34", "ECC Syndrome 1 0x12", "UNCORRECTABLE ECC ERROR"}));
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.lines[0].id, zv6test::kFieldId | 2);
}

TEST(ModuleRegistersTest, AddressErrorsAndTheDecimalModuleConfiguration)
{
    // QKEPAERR 0x00200000 sets part of the design field and prints no revision, while 0x00600000
    // adds bit 22 and selects the second design. MODCONFIG prints its size and count lines even
    // for zero, but a flag line just for a set bit: 0x00070033 has seven bits set and adds seven
    // lines between the fixed ones. In 0x0000FFCC the count fields are full, so they read 15, 7
    // and 7, and no flag is set.
    const Case kCases[] = {
        {"QKEPAERR", 0x00200000, 4, {"QKEPAERR"}, 1},
        {"QKEPAERR", 0x00600000, 4, {"QKEPAERR", "Second ADG Design:  Rev A"}, 1},
        {"QKEPAERR", 0x00040001, 4, {"QKEPAERR", "ZV5 TO MMG PARITY ERROR fROM CPU 0", "First ADG Design:  Rev F"}, 1},
        {"MODCONFIG",
         0,
         4,
         {"MODCONFIG",
          "Bcache Size:  1 MB",
          "Bcache Idle Cycles Before Fill  0",
          "Max Bus Queue Entries  0",
          "Max Command Queue Entries  0"},
         1},
        {"MODCONFIG",
         0x00070033,
         4,
         {"MODCONFIG",
          "Bcache Size:  1 MB",
          "Bcache Idle Cycles Before Fill  0",
          "Max Bus Queue Entries  0",
          "CPU 0 is Disabled",
          "CPU 1 is Disabled",
          "Lockout Enable",
          "Reflective Memory Threshhold Size",
          "Command Piping To ZV5 Disabled",
          "Command Piping From ZV5 Disabled",
          "QKSB_FAULT Signal Disabled",
          "Max Command Queue Entries  0"},
         1},
        {"MODCONFIG",
         0x0000FFCC,
         8,
         {"MODCONFIG",
          "Bcache Size:  Bcache Size = 4MB",
          "Bcache Idle Cycles Before Fill  15",
          "Max Bus Queue Entries  7",
          "Max Command Queue Entries  7"},
         0},
    };
    zv6test::ExpectCases(kCases, kDecoders);
    // The revision text stays behind the error bits when everything is set; the 21 lines include
    // the label.
    const zv6test::Decoded all = zv6test::Decode(zv6test::DecoderNamed("QKEPAERR", kDecoders), 0xFFFFFFFF, 4);
    EXPECT_EQ(all.lines.size(), 21u);
    EXPECT_EQ(all.lines.back().value, "Second ADG Design:  Rev A");
}

// The label shows the register in decimal, a set bit 31 as a negative number.
TEST(ModuleRegistersTest, TheModuleConfigurationLabelIsDecimal)
{
    const Decoder& modconfig = zv6test::DecoderNamed("MODCONFIG", kDecoders);
    // 0x00070033 is 7 * 65536 + 51, which is 458803.
    EXPECT_EQ(zv6test::Decode(modconfig, 0x00070033, 4).lines[0].value, "458803");
    EXPECT_EQ(zv6test::Decode(modconfig, 0x80000000, 4).lines[0].value, "-2147483648");
}

TEST(SubpacketFieldsTest, MemoryConfigurationAndTheLabelOnlyRegisters)
{
    const std::string timing = "DRAM timing:  ";
    const std::string strings = "Strings Installed =  ";
    // The QKMCR module line depends on chip size and string count together: 0x0D has 16 MB chips
    // with 8 strings and names the 2GB module, while 0x01 has 16 MB chips with one string and gets
    // no module line at all. Timing, strings, chip size and speed print even for zero, whereas the
    // two flags of 0xC0 appear when set. The closing rows are registers with no decoded bits: the
    // label alone, or nothing for a short length. QKVID_UNS with the not-present marker prints
    // nothing yet still returns 1.
    const Case kCases[] = {
        {"QKMCR",
         0,
         4,
         {"QKMCR",
          timing + "Bus Spd = 10.0-11.2          Refresh Cnt = 1360",
          "64MB Module (K8741-AA)",
          strings + "1",
          "4 MB DRAM",
          "70ns DRAM"},
         1},
        {"QKMCR",
         0x0000000D,
         4,
         {"QKMCR",
          timing + "Bus Spd = 10.0-11.2          Refresh Cnt = 1360",
          "2GB Module (K8742-AA)",
          strings + "8",
          "16 MB DRAM",
          "70ns DRAM"},
         1},
        {"QKMCR",
         0x00000001,
         4,
         {"QKMCR",
          timing + "Bus Spd = 10.0-11.2          Refresh Cnt = 1360",
          strings + "1",
          "16 MB DRAM",
          "70ns DRAM"},
         1},
        {"QKMCR",
         0x00000210,
         4,
         {"QKMCR", timing + "Reserved - Not Used", "64MB Module (K8741-AA)", strings + "1", "4 MB DRAM", "60ns DRAM"},
         1},
        {"QKMCR",
         0x000000C0,
         4,
         {"QKMCR",
          timing + "Bus Spd = 10.0-11.2          Refresh Cnt = 1360",
          "64MB Module (K8741-AA)",
          strings + "1",
          "4 MB DRAM",
          "Default Power-up State",
          "Assert Shared on Writes",
          "70ns DRAM"},
         1},
        {"ICCNSE", 0x12345678, 4, {"ICCNSE"}, 1},
        {"IDPNSE3", 0x12345678, 8, {"IDPNSE3"}, 0},
        {"QKFADR0", 0x12345678, 2, {}, 0},
        {"QKVID_UNS", 0xDEADBEEF, 4, {}, 1},
    };
    zv6test::ExpectCases(kCases, kDecoders);
}

TEST(Qk6VariantsTest, FlagsComeBeforeTheSyndromesAndOnlyQkesr0PrintsThemInHexadecimal)
{
    // The value 0x8001A55A holds 0x5A and 0xA5 in its two low bytes, which QKESR0 prints as 0x5a
    // and 0xa5 but QKESR1 as 90 and 165. In 0x80A5005A the A5 has moved up to bits 16 to 23, where
    // it is four flags; with bit 31 that makes five flag lines, and SYND1 drops to 0. A zero
    // revision in TCCERR prints as a plain 0 and not as 0x0. The QKMODCONFIG rows show that a zero
    // field still selects a text, such as NO Limit or Never.
    const Case kCases[] = {
        {"QKESR0", 0, 4, {"QKESR0", "SYND0 0", "SYND1 0"}, 1},
        {"QKESR0",
         0x8001A55A,
         4,
         {"QKESR0", "Transmitter During Error", "LOCK On First Error", "SYND0 0x5a", "SYND1 0xa5"},
         1},
        {"QKESR1",
         0x8001A55A,
         4,
         {"QKESR1", "Transmitter During Error", "LOCK On First Error", "SYND0 90", "SYND1 165"},
         1},
        {"QKESR1",
         0x80A5005A,
         4,
         {"QKESR1",
          "Transmitter During Error",
          "Data Valid Transmit Check Error",
          "Correctable ECC Error Durring Read",
          "CPU1 Sourced Data",
          "LOCK On First Error",
          "SYND0 90",
          "SYND1 0"},
         1},
        {"QKESR2", 0x00000004, 4, {"QKESR2", "SYND0 4", "SYND1 0"}, 1},
        {"QKESR3", 0x00010000, 4, {"QKESR3", "Transmitter Durring Error", "SYND0 0", "SYND1 0"}, 1},
        {"TCCERR", 0, 4, {"TCCERR", "TCC Chip Revision 0"}, 1},
        {"TCCERR", 0x00030000, 4, {"TCCERR", "TCC Chip Revision 0x3"}, 1},
        {"TCCERR", 0x00004001, 4, {"TCCERR", "CSR_XACTION_ERR", "P0 QKMBPR Time Out", "TCC Chip Revision 0"}, 1},
        {"QKMODCONFIG0",
         0,
         4,
         {"QKMODCONFIG0", "Bcache Size = 4MB", "BQ_MAX_ENTRIES NO Limit", "DPQ_MAX_ENTRIES 0"},
         1},
        {"QKMODCONFIG0",
         0x01000001,
         4,
         {"QKMODCONFIG0", "Bcache Size = 8MB", "BQ_MAX_ENTRIES NO Limit", "DPQ_MAX_ENTRIES 0", "QKSB is Ignored"},
         1},
        {"QKMODCONFIG1",
         0,
         4,
         {"QKMODCONFIG1",
          "DISABLE PROBE Number  0",
          "P1 Reqest ID:             Line 0",
          "P0 Reqest ID:             Line 0",
          "TCB Fast Path Enabled",
          "DM_DSLB_PRIO - Fills, probes, Victims or WRIO",
          "QKMBPR_RETRY_Count Never"},
         1},
    };
    zv6test::ExpectCases(kCases, kDecoders);
}

}  // namespace
}  // namespace tessalytest

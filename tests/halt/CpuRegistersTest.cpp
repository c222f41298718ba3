// Tessaly's decoders of the ZV5 and ZV6 processor registers, case by case: the lines each prints and
// its result.
#include "tests/halt/DecoderFixture.h"

#include <gtest/gtest.h>

namespace tessalytest {
namespace {

// Runs Tessaly's processor register decoders over tables of cases. Each row gives the decoder's
// name in kDecoders, a raw value, the width passed in bytes, the expected lines in print order and
// the expected result. ExpectCases works through a table, while the I_CTL test also decodes single
// values and looks at lines by index. Across the tables, a width below the decoder's own prints
// nothing and returns 0, and a larger one prints the lines but still returns 0. Texts must match
// exactly, including the spaces that pad numbers.
TEST(Zv5CpuRegistersTest, ExceptionAddressPalBaseAndBcacheTag)
{
    // The exception PC is the value shifted right by two: 0x12345 and 0x12346 both give 0x48d1,
    // while bit 0 selects the Palmode line and bit 1 adds the trap hint. The PAL base starts at
    // bit 14, so 0x8000 gives 2, and the row with bits 0 to 13 and 34 to 63 set gives 0. For BC
    // TAG, the lines for clear bits precede those for set bits, as the 0x11 row shows.
    const Case kCases[] = {
        {"EXC_ADDR", 0x12345, 8, {"EXC_ADDR", "Palmode instruction", "Exception PC   0x48d1"}, 1},
        {"EXC_ADDR",
         0x12346,
         8,
         {"EXC_ADDR",
          "Native-mode instruction",
          "Exception PC   0x48d1",
          "On MCHK or arithmetic trap subtract 4 from PC ADDR"},
         1},
        {"EXC_ADDR", 0, 8, {"EXC_ADDR", "Native-mode instruction", "Exception PC        0"}, 1},
        {"EXC_ADDR", 0, 4, {}, 0},
        {"PAL_BASE", 0x8000, 8, {"PAL_BASE", "Palcode Base Address =  0x2"}, 1},
        {"PAL_BASE", 0xFFFFFFFC00003FFF, 16, {"PAL_BASE", "Palcode Base Address =    0"}, 0},
        {"BC TAG",
         0,
         8,
         {"BC TAG ADDRESS",
          "Last Bcache Access Resulted in a Miss.",
          "Value of Parity Bit for Tag Control Status",
          "Value of Tag Control Dirty Bit is Clear.",
          "Value of Tag Control Shared Bit is Clear.",
          "Value of Tag Control Valid Bit is Clear.",
          "Value of Parity Bit Covering Tag Store",
          "Tag address is     0"},
         1},
        {"BC TAG",
         0x11,
         8,
         {"BC TAG ADDRESS",
          "Value of Parity Bit for Tag Control Status",
          "Value of Tag Control Dirty Bit is Clear.",
          "Value of Tag Control Shared Bit is Clear.",
          "Value of Parity Bit Covering Tag Store",
          "External cache hit",
          "Cache block valid",
          "Tag address is     0"},
         1},
        {"BC TAG",
         ~ULONGLONG{0},
         8,
         {"BC TAG ADDRESS",
          "External cache hit",
          "Parity for ds and v bits",
          "Cache block dirty",
          "Cache block shared",
          "Cache block valid",
          "Value of Parity Bit Covering Tag Store",
          "Ext cache tag addr parity bit",
          "Tag address is  0x1ffff"},
         1},
    };
    zv6test::ExpectCases(kCases, kDecoders);
}

TEST(ExternalInterfaceTest, StatusOfTheValidAndTheInvalidBlock)
{
    // Bits 24 to 27 hold the chip revision. Code 15 prints a line in both decoders, but code 1
    // prints one only in the INVLD variant. That variant leaves out the error, source and fill
    // lines: bits 30, 31, 32 and 34 give just the heading. The rows with bits 40 to 63 set show
    // that those bits add no line.
    const Case kCases[] = {
        {"EI STAT", 0, 8, {"EI STAT", "DATA SOURCE IS BCACHE", "D-ref fill"}, 1},
        {"EI STAT",
         0x0000000450000000,
         8,
         {"EI STAT", "BCACHE TAG PARITY ERROR", "DATA SOURCE IS MEMORY OR SYSTEM", "I-ref fill"},
         1},
        {"EI STAT", 0x0000000001000000, 8, {"EI STAT", "DATA SOURCE IS BCACHE", "D-ref fill"}, 1},
        {"EI STAT", 0x000000000F000000, 8, {"EI STAT", "DATA SOURCE IS BCACHE", "D-ref fill", "ZV5 Chip Rev 1"}, 1},
        {"EI STAT", 0xFFFFFF0000000000, 8, {"EI STAT", "DATA SOURCE IS BCACHE", "D-ref fill"}, 1},
        {"EI STAT INVLD", 0x0000000001000000, 8, {"EI STAT", "ZV56 Chip Rev 1"}, 1},
        {"EI STAT INVLD", 0x000000000F000000, 8, {"EI STAT", "ZV5 Chip Rev 1"}, 1},
        {"EI STAT INVLD", 0x00000005C0000000, 8, {"EI STAT"}, 1},
        {"EI STAT INVLD", 0xFFFFFF0000000000, 8, {"EI STAT"}, 1},
        {"FIL_SYN", 0x1234, 8, {"FILL SYNDROME"}, 1},
        {"FIL_SYN", 0x1234, 12, {"FILL SYNDROME"}, 0},
        {"FIL_SYN", 0x1234, 7, {}, 0},
    };
    zv6test::ExpectCases(kCases, kDecoders);
}

TEST(Zv6VariantsTest, CacheStatusContextAndTheSystemAreaWhamiAndMiscr)
{
    const std::string status = "Status Bits(04:00> ";
    // C_STAT prints its code as five binary digits, so 7 becomes 00111. Codes 25 and 26 print as
    // reserved, while 24 and 29 print no status line at all. In WHAMI, bit 0 is the CPU number and
    // bits 1 to 3 the node: 0x000F gives node 7 and CPU1, and 0x0051 gives node 0 and CPU1.
    const Case kCases[] = {
        {"C_STAT", 7, 8, {"C_STAT", status + "Bx00111  PROBE_DC_ERROR"}, 1},
        {"C_STAT", 25, 8, {"C_STAT", status + "Bx11001  Reserved"}, 1},
        {"C_STAT", 26, 8, {"C_STAT", status + "Bx11010  Reserved"}, 1},
        {"C_STAT", 24, 8, {"C_STAT"}, 1},
        {"C_STAT", 29, 8, {"C_STAT"}, 1},
        {"PCTX", 0x123456789ABCDEF0, 8, {"PCTX"}, 1},
        {"WHAMI", 0x0051, 2, {"WHAMI", "QKSB NODE ID 0", "CPU1", "QKSB BAD Signal", "Manufracturing Mode"}, 1},
        {"WHAMI", 0x000F, 8, {"WHAMI", "QKSB NODE ID 7", "CPU1"}, 0},
        {"WHAMI", 0x000F, 1, {}, 0},
        {"MISCR", 0x0000, 2, {"MISCR", "B-Cache Size 1 Mbyte Bcache", "One Processor"}, 1},
        {"MISCR",
         0x00FF,
         2,
         {"MISCR",
          "Two Processors",
          "QKSB Secure Signal",
          "QKSB RUN Signal",
          "CPU0 Running console",
          "CPU1 Running console"},
         1},
    };
    zv6test::ExpectCases(kCases, kDecoders);
}

TEST(InstructionControlTest, TheHaltLibraryLayout)
{
    const std::string stream = "I-Stream Buffer Enable ";
    const Case kCases[] = {
        {"I_CTL",
         0,
         8,
         {"I_CTL",
          "VPTB Bits<63:48>  0",
          "VPTB Bits<47:30>    0",
          "PALRES Inst NOT executed in Kernal Mode",
          "VA_48, 43 Bit Virtual Address used",
          "VA_FORM_32, Bit NOT Set",
          "Single_Issue_L Bottom Up",
          "Performance Counter 0 Disabled",
          "Performance Counter 1 Disabled",
          "CALL_PAL link Reg is R27",
          "MCHK Check Disabled",
          "Processor ID NOT Recognized",
          "Icache Set enabled 0",
          stream + "Only Demand Requests Launched",
          stream + "DBP based on state of chooser",
          stream + "Branches chosen",
          "PAL Code Shadow Regs System Perf Cnt Dsb",
          "System Performance Counter Dsb",
          "Super page Mode Bits 0"},
         1},
    };
    zv6test::ExpectCases(kCases, kDecoders);
    const Decoder& ictl = zv6test::DecoderNamed("I_CTL", kDecoders);
    // Index 0 is the heading, so index 11 is the processor ID line. at() throws when too few lines
    // are printed, which fails the test instead of reading past the end.
    const auto line = [&](ULONGLONG value, std::size_t index) {
        return zv6test::Texts(zv6test::Decode(ictl, value, 8).lines).at(index);
    };
    // The ID starts at bit 24. Code 15 has a name, while 16 prints the same line as 0 does in the
    // table above.
    EXPECT_EQ(line(15ULL << 24, 11), "Processor ID ZV6 - Pass 3.11");
    EXPECT_EQ(line(16ULL << 24, 11), "Processor ID NOT Recognized");
    // Bit 10 set, bit 11 clear: the clear row of bit 11, then the set row of bit 10.
    const std::vector<std::string> bit10 = zv6test::Texts(zv6test::Decode(ictl, 1ULL << 10, 8).lines);
    // For value 0 the same two indexes hold the chooser line and then the branches line. Setting
    // bit 10 removes the first of them and puts its set text after the branches line.
    EXPECT_EQ(bit10.at(14), stream + "Branches chosen");
    EXPECT_EQ(bit10.at(15), stream + "DBP based on local history");
    // PAL shadow code 3 prints no line: the performance counter line follows the stream-buffer lines.
    const std::vector<std::string> code3 = zv6test::Texts(zv6test::Decode(ictl, 0xC0, 8).lines);
    EXPECT_EQ(code3.at(16), "System Performance Counter Dsb");
}

}  // namespace
}  // namespace tessalytest

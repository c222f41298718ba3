// The ZV6 processor-register decoders, the 16-bit system registers and the frame fields: lines in table
// order, clear rows, codes for any other value, value lines at bitslam's width, and the length rule.
#include "tests/zv6/Zv6Fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv6test {
namespace {

constexpr ULONGLONG kAllOnes = ~ULONGLONG{0};

const std::vector<std::string> kControlClearRows = {
    "PALRES Inst NOT executed in Kernal Mode",
    "VA_48, 43 Bit Virtual Address used",
    "VA_FORM_32, Bit NOT Set",
    "Single_Issue_L Bottom Up",
    "Performance Counter 0 Disabled",
    "Performance Counter 1 Disabled",
    "CALL_PAL link Reg is R27",
    "MCHK Check Disabled",
};
const std::vector<std::string> kControlSetRows = {
    "PALRES Inst executed in Kernal Mode",
    "Forced bad Icache tag parity on fill",
    "Forced bad Icache data parity on fill",
    "VA_48, 48 Bit Virtual Address used",
    "VA_FORM_32, Bit Set",
    "Single_Issue_L Top Down",
    "Performance Counter 0 Enabled",
    "Performance Counter 1 Enabled",
    "CALL_PAL link Reg is R23",
    "MCHK Check Enabled",
    "TB_MB_EN Set",
};

std::vector<std::string> Join(std::vector<std::string> head,
                              const std::vector<std::string>& middle,
                              const std::vector<std::string>& tail)
{
    head.insert(head.end(), middle.begin(), middle.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(CpuRegistersTest, ControlRegisterLinesFollowItsGroups)
{
    const Case cases[] = {
        {"I_CTL",
         0,
         8,
         Join({"I_CTL",
               "System Perf Cnt Dsb",
               "VPTB Bits<63:48>  0",
               "Icache Sets enabled 0",
               "Super page Mode Bits 0",
               " 0",
               "PAL Code Shadow Regs System Perf Cnt Dsb",
               "I-Stream Buffer Enable Only Demand Requests Launched"},
              kControlClearRows,
              {"Processor ID ZV6 - Pass 1.0", "VPTB Bits<47:30>    0"}),
         1},
        {"I_CTL",
         kAllOnes,
         8,
         Join({"I_CTL",
               "System Perf Cnt Enb",
               "VPTB Bits<63:48> 65535",
               "Icache Sets enabled 3",
               "Super page Mode Bits 7",
               " 3",
               "I-Stream Buffer Enable 3."},
              kControlSetRows,
              {"Processor ID NOT Recognized", "VPTB Bits<47:30> 262143"}),
         1},
    };
    ExpectCases(cases);
    for (const ULONGLONG processor : {18u, 19u, 21u, 63u}) {
        const Decoded run = Decode(DecoderNamed("I_CTL"), processor << 24, 8);
        EXPECT_EQ(Texts(run.lines).at(16), "Processor ID NOT Recognized") << processor;
    }
    EXPECT_EQ(Texts(Decode(DecoderNamed("I_CTL"), ULONGLONG{20} << 24, 8).lines).at(16),
              "Processor ID ZV68CB - Pass 1.0");
}

TEST(CpuRegistersTest, DecodersFollowTheirTables)
{
    // I_SUM code 4 has a row of its own with code 0's text.
    const std::vector<std::string> kSummaryOfZero = {"I_SUM",
                                                     "NO Bits Set",
                                                     "AST Interrupts NO AST Bits Set",
                                                     "Software Interrupts  0",
                                                     "Performance Cnt Intrrupts 0",
                                                     "Corr Read Error Intr Dis",
                                                     "Serial Line Intr Dis",
                                                     "EIEN Interrupts: 0"};
    const Case cases[] = {
        {"DC0 SYNDROME", 0, 8, {"DC0 SYNDROME", "Multiple Bit Error"}, 1},
        {"DC0 SYNDROME", 0xFFFFFFFFFFFFFFCE, 8, {"DC0 SYNDROME", "0xCE - Data Bit = 000"}, 1},
        {"DC0 SYNDROME", 0x0B, 8, {"DC0 SYNDROME", "0x0B - Data Bit = 017"}, 1},
        {"DC0 SYNDROME", 0x01, 8, {"DC0 SYNDROME", "0x01 - Data Bit = C00"}, 1},
        {"DC0 SYNDROME", 0xFF, 8, {"DC0 SYNDROME", "Multiple Bit Error"}, 1},
        {"DC1 SYNDROME", 0x80, 8, {"DC1 SYNDROME", "0x80 - Data Bit = C15"}, 1},
        {"DC1 SYNDROME", 0xF4, 8, {"DC1 SYNDROME", "0xF4 - Data Bit = 095"}, 1},
        {"DC1 SYNDROME", 0x0B, 8, {"DC1 SYNDROME", "0x0B - Data Bit = 081"}, 1},
        {"DC1 SYNDROME", 0x01, 8, {"DC1 SYNDROME", "0x01 - Data Bit = C08"}, 1},
        {"DC1 SYNDROME", 0x03, 8, {"DC1 SYNDROME", "Multiple Bit Error"}, 1},
        {"DC_STAT",
         24,
         8,
         {"DC_STAT", "Status Bits(04:00> Bx11000 - Second Dcache Data Correctable ECC Error (Load)  Detected"},
         1},
        {"DC_STAT", 3, 8, {"DC_STAT"}, 1},
        {"DC_STAT", 31, 8, {"DC_STAT"}, 1},
        {"DC_STAT", 0, 7, {}, 0},
        {"I_STAT", 0x10000000, 8, {"I_STAT", "Status Bits(31:28> Bx000 - NO Error Detected"}, 1},
        {"I_STAT", 0xA0000000, 8, {"I_STAT", "Status Bits(31:28> Multiple Errors Detected"}, 1},
        {"EXC_ADDR",
         3,
         8,
         {"EXC_ADDR", "Multiple Bits Set", "Addr Field_1 Bits<31:02>    0", "Addr Field_2 Bits<63:32>    0"},
         1},
        {"PAL_BASE", 0x8000, 8, {"PAL_BASE", "Base address of PAL Code:  0x1"}, 1},
        {"PAL_BASE", 0x8000, 16, {"PAL_BASE", "Base address of PAL Code:  0x1"}, 0},
        {"I_SUM", 0, 8, kSummaryOfZero, 1},
        {"I_SUM", 4, 8, kSummaryOfZero, 1},
        {"I_SUM",
         0x5 | 0x600 | 0x180000000,
         8,
         {"I_SUM",
          "Multiple Bits Set",
          "AST Interrupts Multiple Bits Set",
          "Software Interrupts  0",
          "Performance Cnt Intrrupts 0",
          "Corr Read Error Intr Enb",
          "Serial Line Intr Enb",
          "EIEN Interrupts: 0"},
         1},
        {"IER_CM",
         0x1000,
         8,
         {"IER_CM",
          "NO Bits Set",
          "EIEN Interrupt: 0",
          "Current Mode 00  Kernel",
          "AST Interrupt Enabled 0",
          "Software Interrupts Enb:  1",
          "Performance Cnt Intr Enb Interrupt 00",
          "Corr Read Error Intr Dis",
          "Serial Line Intr Dis"},
         1},
        {"IER_CM",
         0x4000 | 0x60000000 | 0x18,
         8,
         {"IER_CM",
          "NO Bits Set",
          "EIEN Interrupt: 0",
          "Current Mode 11  User",
          "AST Interrupt Enabled 0",
          "Software Interrupts Enb:  2",
          "Corr Read Error Intr Dis",
          "Serial Line Intr Dis"},
         1},
        {"PCTX", 5 << 5, 8, {"PCTX", "ASTRR 00  Kernel"}, 1},
        {"PCTX", (2 << 5) | (5 << 9), 8, {"PCTX", "ASTER 10  Supervisor"}, 1},
        {"PCTX", 0, 8, {"PCTX", "ASTER 00  Kernel", "ASTRR 00  Kernel"}, 1},
        {"MM_STAT",
         0x40F,
         8,
         {"MM_STAT",
          "Ref which caused err was a write",
          "Ref caused access violation",
          "Ref was a read, PTE FOR bit set",
          "Ref was a write, PTE FOW bit set",
          "Dcache Parity  Error Detected",
          "OPCODE 0"},
         1},
        {"MM_STAT", 0x3F0, 8, {"MM_STAT", "Dcache Parity  OK", "OPCODE 0x3f"}, 1},
    };
    ExpectCases(cases);
}

TEST(CpuRegistersTest, SixteenBitRegistersReadOneWord)
{
    const Case cases[] = {
        {"Disable mask", 0x8001, 2, {"Disable mask", "Disable cpu", "CPU not started"}, 1},
        {"Disable mask", 0x7FFE, 2, {"Disable mask"}, 1},
        {"MISCR", 0, 2, {"MISCR", "B-Cache Size 1 Mbyte Bcache", "One Processor"}, 1},
        {"MISCR", 3, 2, {"MISCR", "One Processor"}, 1},
        {"MISCR",
         0xFF,
         2,
         {"MISCR",
          "Two Processors",
          "QKSB Secure Signal",
          "QKSB RUN Signal",
          "CPU0 Running console",
          "CPU1 Running console"},
         1},
        {"WHAMI", 0xF, 2, {"WHAMI", "QKSB Node ID 7", "CPU1"}, 1},
        {"WHAMI",
         0x70,
         2,
         {"WHAMI", "QKSB Node ID 0", "CPU0", "QKSB Bad Signal", "QKSB Console Win", "Manufacturing Mode"},
         1},
        {"WHAMI", 0xF, 8, {"WHAMI", "QKSB Node ID 7", "CPU1"}, 0},
        {"MISCR", 0, 1, {}, 0},
    };
    ExpectCases(cases);
    EXPECT_EQ(Decode(DecoderNamed("MISCR"), 0xFFFF, 2).lines.at(0).value, "0xffff");
}

TEST(CpuRegistersTest, FrameFieldsShowTheirValue)
{
    const Case cases[] = {
        {"MCHK_REASON", 0x1234FFFF, 4, {"MCHK Reason Mask", "UNASSOCIATED MCHK FRAME - DATA NOT USEFUL"}, 1},
        {"MCHK_REASON", 0xFFFF0000, 4, {"MCHK Reason Mask"}, 1},
        {"MCHK_REASON", 0xFFFF, 3, {}, 0},
        // The not-present marker adds no line and counts as added.
        {"MCHK_FRAME_REV", 0xDEADBEEF, 4, {}, 1},
        {"CPU_AREA_0FF", 112, 4, {"Processor Specific Offset"}, 1},
        {"SYS_AREA_0FF", 248, 5, {"System Specific Offset"}, 0},
        {"DLIST_ID", 0xAB, 1, {"CPU node id"}, 1},
        {"DLIST_ID", 0xAB, 0, {}, 0},
    };
    ExpectCases(cases);
    const struct {
        const char* decoder;
        ULONGLONG value;
        const char* shown;
    } kValues[] = {
        {"CPU_AREA_0FF", 112, "112"},
        {"MCHK_REASON", 0x1234FFFF, "0x1234ffff"},
        {"QK6 QKEPWERR0", 255, "255"},
        {"QK6 QKEPWERR1", 255, "    0xff"},
        {"DLIST_ID", 0xAB, "    0xab"},
        {"QKSB_BASE_ADDR", 0xF0000000000ULL, "   0xf0000000000"},
    };
    for (const auto& c : kValues) {
        const Decoded run = Decode(DecoderNamed(c.decoder), c.value, DecoderNamed(c.decoder).width);
        ASSERT_FALSE(run.lines.empty()) << c.decoder;
        EXPECT_EQ(run.lines[0].value, c.shown) << c.decoder;
    }
}

}  // namespace
}  // namespace zv6test

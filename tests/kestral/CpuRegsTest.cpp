// The ZV5 CPU register block and its register decoders.
#include "tests/kestral/KestralFixture.h"

#include "port/afx/Modules.h"
#include "port/translation/TransHelpers.h"
#include "rules/kestral/Brannock.h"
#include "rules/kestral/shared/CpuRegisters.h"
#include "util/Bytes.h"

#include <gmock/gmock.h>

namespace kestraltest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr DWORD kBlockSize = 136;

// The decoded lines of a zero block, in block order.
const std::vector<std::string> kZeroBlockTexts = {"Native-mode instruction",
                                                  "Exception PC    0",
                                                  "AST requests 3 - 0 0",
                                                  "Timeout Bit Not Set",
                                                  "MBOX packet selected",
                                                  "Ra Field 0",
                                                  "Opcode Field  0",
                                                  "Tag address is     0"};

TEST(CpuRegsTest, ZeroBlockGivesSeventeenValuesAndTheLinesOfZero)
{
    RegisterBrannock();
    Bytes block(kBlockSize + 1, 0);
    CEvtInfo info;
    EXPECT_TRUE(Translate_CPU_REGS(block.data(), nullptr, kBlockSize, info, 2, 0));
    std::vector<std::string> labels;
    for (const Line& line : Lines(info)) {
        if ((line.id & ~0xFu) != 208)
            labels.push_back(line.label);
    }
    EXPECT_THAT(labels,
                ElementsAre("EXC_ADDR",
                            "EXC_SUM",
                            "EXC_MSK",
                            "PAL_BASE",
                            "ISR",
                            "ICSR",
                            "IC PERR STAT",
                            "DC PERR STAT",
                            "Virtual Address",
                            "MM STAT",
                            "SC ADDR",
                            "SC STAT",
                            "BC TAG ADDRESS",
                            "EI ADDRESS",
                            "FILL SYNDROME",
                            "EI STAT",
                            "LD LOCK"));
    EXPECT_THAT(FreeTexts(info), ElementsAreArray(kZeroBlockTexts));
    const std::vector<Line> lines = Lines(info);
    EXPECT_EQ(lines[0].id, 0x04500012u);
    EXPECT_EQ(lines[0].name, "SYS12_ZQP_EXC_ADDR");
    EXPECT_EQ(lines.back().id, 0x04500112u);
    EXPECT_EQ(lines.back().name, "SYS12_LD_LOCK_VLD");

    CEvtInfo longer;
    EXPECT_FALSE(Translate_CPU_REGS(block.data(), nullptr, kBlockSize + 1, longer, 2, 0));
    EXPECT_EQ(Lines(longer), lines);
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_CPU_REGS(block.data(), nullptr, kBlockSize - 1, shorter, 2, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

TEST(CpuRegsTest, PatternPassLeavesEachListsLastValueInTheBlock)
{
    Bytes block(kBlockSize, 0);
    CEvtInfo info;
    EXPECT_TRUE(Translate_CPU_REGS(block.data(), nullptr, 0xFFFFFFFE, info, 0, 0));
    auto reg = [&](int k) {
        return bytes::Le64({block.data(), block.size()}, 8 * k).value();
    };
    EXPECT_EQ(reg(0), 0x2u);          // exception address: bit 1
    EXPECT_EQ(reg(2), 1ULL << 63);    // write mask: bit 63
    EXPECT_EQ(reg(3), 0u);            // PAL base: zero
    EXPECT_EQ(reg(4), 1ULL << 34);    // ISR: bit 34
    EXPECT_EQ(reg(5), 1ULL << 39);    // ICSR: bit 39
    EXPECT_EQ(reg(11), 1ULL << 16);   // S-cache status: bit 16
    EXPECT_EQ(reg(14), 0xF400u);      // fill syndrome: the last syndrome, high byte
    EXPECT_EQ(reg(15), 0x0F000000u);  // EI status: chip revision 15
}

TEST(CpuRegsTest, SelfTestEndsWithItsReturnedLine)
{
    CEvtInfo info;
    EXPECT_TRUE(Translate_CPU_REGS(nullptr, nullptr, 0xFFFFFFFF, info, 0, 0));
    const std::vector<std::string> texts = FreeTexts(info);
    std::vector<std::string> expected = kZeroBlockTexts;
    expected.push_back("Translate_CPU_REGS returned TRUE");
    ASSERT_GE(texts.size(), expected.size());
    EXPECT_THAT(std::vector<std::string>(texts.end() - expected.size(), texts.end()), ElementsAreArray(expected));
}

// The decoders as a carrier holds them: this test program's own copy, texts at its base.
struct RegisterCase {
    const char* name;
    FieldTranslator* decoder;
    ULONGLONG value;
    std::vector<std::string> texts;
};

class RegisterDecoderTest : public testing::TestWithParam<RegisterCase> {};

TEST_P(RegisterDecoderTest, DecodesInTheRegistersOrder)
{
    CIDSResource resources(AfxGetInstanceHandle());
    const RegisterCase& c = GetParam();
    Bytes field(8, 0);
    PutLe(field, 0, c.value, 8);
    CEvtInfo info;
    EXPECT_TRUE(c.decoder(field.data(), 8, info, 0, 0));
    EXPECT_THAT(FreeTexts(info), ElementsAreArray(c.texts));
    ASSERT_FALSE(Lines(info).empty());
    EXPECT_NE(Lines(info)[0].id & ~0xFu, 208u);
}

std::vector<std::string> ExcMskAllOnes()
{
    std::vector<std::string> texts;
    for (const char* kind : {"i", "f"}) {
        for (int n = 0; n < 32; ++n)
            texts.push_back(std::string("arithmetic trap operation result is in reg. ") + kind + std::to_string(n));
    }
    return texts;
}

using namespace kestral;

INSTANTIATE_TEST_SUITE_P(
    Cases,
    RegisterDecoderTest,
    testing::Values(
        RegisterCase{
            "ExcAddrLowBits",
            &Translate_SYS12_ZQP_EXC_ADDR,
            0x3,
            {"Palmode instruction", "Exception PC  0x3", "On MCHK or arithmetic trap subtract 4 from PC ADDR"}},
        RegisterCase{"ExcAddrHighHalf",
                     &Translate_SYS12_ZQP_EXC_ADDR,
                     0xFFFFFFFF00000000ULL,
                     {"Native-mode instruction", "Exception PC    0"}},
        RegisterCase{"ExcSumBit10", &Translate_SYS12_ZQP_EXC_SUM, 1ULL << 10, {}},
        RegisterCase{"ExcSumBit32First",
                     &Translate_SYS12_ZQP_EXC_SUM,
                     (1ULL << 32) | 0x4,
                     {"Exception register write mask IPR window", "Software completion possible"}},
        RegisterCase{"ExcMskAllOnes", &Translate_SYS12_ZQP_EXC_MSK, ~0ULL, ExcMskAllOnes()},
        RegisterCase{"IcsrBit24", &Translate_SYS12_ICSR, 1ULL << 24, {"MBOX packet selected", "Timeout Bit Set"}},
        RegisterCase{"IcsrBit37",
                     &Translate_SYS12_ICSR,
                     1ULL << 37,
                     {"Timeout Bit Not Set", "Debug Port Sees Bits <11:5> of Siloed PC"}},
        RegisterCase{"IsrAstOnly", &Translate_SYS12_ISR, 0xF, {"AST requests 3 - 0 0xf"}},
        RegisterCase{"IsrIplAndHalt",
                     &Translate_SYS12_ISR,
                     (1ULL << 18) | (1ULL << 34),
                     {"Software intr. Req, IPL15", "Ext. HW intr. - Halt", "AST requests 3 - 0 0"}},
        RegisterCase{"FilSynLowThenHigh", &Translate_SYS12_COMM_FIL_SYN, 0x01CE, {"Data Bit = 000", "Data Bit = C08"}},
        RegisterCase{
            "FilSynCheckThenData", &Translate_SYS12_COMM_FIL_SYN, 0xCE01, {"Data Bit = C00", "Data Bit = 064"}},
        RegisterCase{"FilSynZero", &Translate_SYS12_COMM_FIL_SYN, 0, {}},
        RegisterCase{"FilSynOutsideTable", &Translate_SYS12_COMM_FIL_SYN, 0xFF03, {}},
        RegisterCase{"FilSynAllOnes", &Translate_SYS12_COMM_FIL_SYN, ~0ULL, {}},
        RegisterCase{
            "EiStatNoEccError", &Translate_EI_STAT, (1ULL << 28) | (1ULL << 29) | (1ULL << 30) | (1ULL << 33), {}},
        RegisterCase{"EiStatCorrectable",
                     &Translate_EI_STAT,
                     1ULL << 31,
                     {"DATA SOURCE IS BCACHE", "D-ref fill", "CORRECTABLE ECC ERROR"}},
        RegisterCase{"EiStatIrefRevision15",
                     &Translate_EI_STAT,
                     (1ULL << 31) | (1ULL << 34) | 0x0F000000,
                     {"DATA SOURCE IS BCACHE", "CORRECTABLE ECC ERROR", "I-ref fill", "ZV5 Chip Rev 1"}},
        RegisterCase{"EiStatRevision14",
                     &Translate_EI_STAT,
                     (1ULL << 32) | (1ULL << 30) | 0x0E000000,
                     {"D-ref fill", "DATA SOURCE IS MEMORY OR SYSTEM", "UNCORRECTABLE ECC ERROR", "ZV5 Chip Rev 14"}},
        RegisterCase{"DcPerrBothTagBanks",
                     &Translate_DC_PERR_STAT,
                     0x30,
                     {"TAG PAR ERR IN DCACHE BANK 0", "TAG PAR ERR IN DCACHE BANK 1"}},
        RegisterCase{"ScStatCommand25", &Translate_SC_STAT, 25ULL << 11, {"Scache Victim"}},
        RegisterCase{"ScStatCommand17", &Translate_SC_STAT, 17ULL << 11, {"Scache Victim"}},
        RegisterCase{"ScStatCommand31", &Translate_SC_STAT, 31ULL << 11, {}},
        RegisterCase{"ScStatLw7AndSecond",
                     &Translate_SC_STAT,
                     (1ULL << 10) | (1ULL << 16),
                     {"SCACHE DATA PARITY ERROR - LW7", "SECONDARY CACHE - 2ND ERROR OCCURRED"}},
        RegisterCase{"MmStatFields",
                     &Translate_MM_STAT,
                     (0x1FULL << 6) | (0x3FULL << 11) | 0x1,
                     {"Ref which caused err was a write", "Ra Field 0x1f", "Opcode Field  0x3f"}},
        RegisterCase{"BcTagAddress", &Translate_SYS12_BC_TAG, 0x1FFFFULL << 5, {"Tag address is  0x1ffff"}},
        RegisterCase{"IcPerrTimeout", &Translate_IC_PERR_STAT, 1ULL << 13, {"TIMEOUT RESET ERROR"}}),
    [](const testing::TestParamInfo<RegisterCase>& info) { return std::string(info.param.name); });

TEST(CpuModuleInterruptTest, LabelEndsInTheInstanceAndShortFieldGivesNothing)
{
    CIDSResource resources(AfxGetInstanceHandle());
    Bytes field(4, 0);
    PutLe(field, 0, 0x12, 4);
    CEvtInfo info;
    EXPECT_TRUE(kestral::Translate_SYS12_COMM_INTRMASK(field.data(), 4, info, 1, 0));
    EXPECT_TRUE(kestral::Translate_SYS12_COMM_INTRSUM(field.data(), 4, info, 0, 0));
    EXPECT_THAT(Labels(info), ElementsAre("QKEPINTMASK1", "QKINTRSUM0"));

    CEvtInfo shorter;
    EXPECT_FALSE(kestral::Translate_SYS12_COMM_INTRMASK(field.data(), 3, shorter, 1, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());

    CEvtInfo pattern;
    EXPECT_TRUE(kestral::Translate_SYS12_COMM_INTRMASK(nullptr, 0xFFFFFFFF, pattern, 0, 0));
    ASSERT_EQ(Lines(pattern).size(), 2u);
    EXPECT_EQ(Lines(pattern)[0].value, "0xffffffff");
}

}  // namespace
}  // namespace kestraltest

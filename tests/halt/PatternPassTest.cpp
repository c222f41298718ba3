// The pattern pass of every Tessaly decoder: how many values it decodes and what it leaves in the field
// (only for length -2, the self-test of the structure around the register).
#include "tests/halt/DecoderFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace tessalytest {
namespace {

std::size_t CountDecodes(const Decoder& decoder, DWORD length, Bytes& field)
{
    CEvtInfo info;
    EXPECT_EQ(decoder.translate(field.data(), length, info, 0, zv6test::kFieldId), 1);
    std::size_t decodes = 0;
    for (const Line& line : Lines(info))
        decodes += line.id == zv6test::kFieldId;
    return decodes;
}

TEST(TessalyPatternPassTest, EveryDecoderRunsItsPatterns)
{
    const std::map<std::string, std::size_t> kCounts = {
        {"FRAME BYTE COUNT", 2},
        {"FRAME CLASS", 2},
        {"FRAME TYPE", 2},
        {"FRAME REVISION", 2},
        {"QKESR0", 11},
        {"QKESR1", 11},
        {"QKESR2", 11},
        {"QKESR3", 11},
        {"TCCERR", 17},
        {"QKMODCONFIG0", 38},
        {"QKMODCONFIG1", 61},
        {"MCK_QKESR0_UNDEC", 2},
        {"MCK_QKESR3_UNDEC", 2},
        {"QKESR0_DEH_DAT_SRC", 4},
        {"QKESR3_DEH_DAT_SRC", 4},
        {"QKDEV", 37},
        {"QKBER", 29},
        {"QKCNR", 14},
        {"QKVID", 4},
        {"QKESR", 9},
        {"QKEPAERR", 22},
        {"MODCONFIG", 13},
        {"EXC_ADDR", 5},
        {"PAL_BASE", 2},
        {"BC TAG", 15},
        {"EI STAT", 26},
        {"EI STAT INVLD", 21},
        {"FIL_SYN", 2},
        {"QKMCR", 22},
        {"ICCNSE", 2},
        {"IDPNSE0", 2},
        {"IDPNSE1", 2},
        {"IDPNSE2", 2},
        {"IDPNSE3", 2},
        {"QKFADR0", 2},
        {"QKFADR1", 2},
        {"QKVID_UNS", 2},
        {"C_STAT", 22},
        {"PCTX", 2},
        {"WHAMI", 7},
        {"MISCR", 11},
        {"I_CTL", 50},
    };
    ASSERT_EQ(kCounts.size(), std::size(kDecoders));
    for (const Decoder& decoder : kDecoders) {
        SCOPED_TRACE(decoder.name);
        for (const DWORD length : {0xFFFFFFFFu, 0xFFFFFFFEu, 0x80000000u}) {
            Bytes field(decoder.width, 0xA5);
            EXPECT_EQ(CountDecodes(decoder, length, field), kCounts.at(decoder.name));
            if (length != 0xFFFFFFFEu) {
                EXPECT_EQ(field, Bytes(decoder.width, 0xA5)) << "only -2 writes into the field";
            }
        }
    }
}

TEST(TessalyPatternPassTest, LengthMinusTwoLeavesTheLastPatternInTheField)
{
    const struct {
        const char* decoder;
        ULONGLONG last;
    } kCases[] = {
        {"QKDEV", 0xFF00FFFF},
        {"QKBER", 0x80000000},
        {"QKCNR", 0x80000000},
        {"QKVID", 0xF0},
        {"QKESR", 0x80000000},
        {"QKEPAERR", 0x00600000},
        {"MODCONFIG", 1u << 18},
        {"PAL_BASE", 0},
        {"BC TAG", 1u << 22},
        {"EI STAT", 15u << 24},
        {"QKMCR", 1u << 9},
        {"C_STAT", 28},
        {"WHAMI", 0x40},
        {"MISCR", 0x80},
        {"I_CTL", 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.decoder);
        const Decoder& decoder = zv6test::DecoderNamed(c.decoder, kDecoders);
        Bytes field(decoder.width, 0xA5);
        CountDecodes(decoder, 0xFFFFFFFE, field);
        Bytes expected(decoder.width, 0);
        PutLe(expected, 0, c.last, static_cast<int>(decoder.width));
        EXPECT_EQ(field, expected);
    }
}

}  // namespace
}  // namespace tessalytest

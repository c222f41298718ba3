// The pattern pass of every decoder: how many values it decodes, in which order, and what it leaves in
// the field (only for length -2, the self-test of the structure around the register).
#include "tests/zv6/Zv6Fixture.h"

#include "rules/toolkit/kit/RuleKit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zv6test {
namespace {

// Label lines (one per decoded value) and the pass's result.
std::pair<std::size_t, int> CountDecodes(const Decoder& decoder, DWORD length, kestraltest::Bytes& field)
{
    CEvtInfo info;
    // The length goes through unchanged and need not match the field's size: a negative one
    // selects the pattern pass and is not a byte count.
    const int result = decoder.translate(field.data(), length, info, 0, kFieldId);
    std::size_t decodes = 0;
    // Each decoded value adds one line with the field's own id. The instance is 0, so that id
    // arrives unaltered, while explanatory texts have the free text id and are not counted.
    for (const Line& line : Lines(info))
        decodes += line.id == kFieldId;
    return {decodes, result};
}

TEST(PatternPassTest, EveryDecoderRunsItsPatterns)
{
    // The counts are of decodes, repeats included. QKMODCONFIG1 has 3 opening values, two code
    // groups of 16, then 4 codes, 4 single bits, 4 codes, 2 patterns with one bit clear and 12
    // single bits, together 61.
    const std::map<std::string, std::size_t> kCounts = {
        {"QKBER", 28},         {"QKESR0", 11},       {"QKESR1", 11},       {"QKESR2", 11},        {"QKESR3", 11},
        {"TCCERR", 17},        {"TDIERR", 5},        {"QKEP VMG", 6},      {"QKEPWERR0", 2},      {"QKEPWERR1", 2},
        {"QKEPWERR2", 2},      {"QKEPWERR3", 2},     {"QKINTRMASK0", 11},  {"QKINTRMASK1", 11},   {"QKINTRSUM0", 31},
        {"QKINTRSUM1", 31},    {"QKMODCONFIG0", 38}, {"QKMODCONFIG1", 61}, {"C_ADDR", 2},         {"C_STAT", 19},
        {"C_STS", 8},          {"DC_STAT", 12},      {"DC0 SYNDROME", 75}, {"DC1 SYNDROME", 75},  {"I_CTL", 30},
        {"I_STAT", 8},         {"EXC_ADDR", 6},      {"PAL_BASE", 2},      {"I_SUM", 17},         {"IER_CM", 17},
        {"PCTX", 10},          {"MM_STAT", 8},       {"Disable mask", 4},  {"MISCR", 11},         {"WHAMI", 7},
        {"CPU_AREA_0FF", 2},   {"SYS_AREA_0FF", 2},  {"MCHK_REASON", 3},   {"MCHK_FRAME_REV", 2}, {"DOF_CNT", 2},
        {"QKSB_BASE_ADDR", 2}, {"QK6 QKEPWERR0", 2}, {"QK6 QKEPWERR1", 2}, {"QK6 QKEPWERR2", 2},  {"QK6 QKEPWERR3", 2},
        {"DLIST_SIZE", 2},     {"DLIST_ID", 2},
    };
    // Equal sizes catch a row without a decoder; the lookup with at() below throws for a decoder
    // without a row. A new decoder therefore needs its count here.
    ASSERT_EQ(kCounts.size(), std::size(kDecoders));
    for (const Decoder& decoder : kDecoders) {
        SCOPED_TRACE(decoder.name);
        // As signed numbers these are -1, -2 and the lowest 32-bit value. All of them have to run
        // the same patterns with the same result.
        for (const DWORD length : {0xFFFFFFFFu, 0xFFFFFFFEu, 0x80000000u}) {
            // The known fill makes a write into the field visible.
            kestraltest::Bytes field(decoder.width, 0xA5);
            const auto [decodes, result] = CountDecodes(decoder, length, field);
            EXPECT_EQ(decodes, kCounts.at(decoder.name));
            EXPECT_EQ(result, 1);
            // What -2 leaves in the field is checked by the next test.
            if (length != 0xFFFFFFFEu) {
                EXPECT_EQ(field, kestraltest::Bytes(decoder.width, 0xA5)) << "only -2 writes into the field";
            }
        }
    }
}

TEST(PatternPassTest, LengthMinusTwoLeavesTheLastPatternInTheField)
{
    // The values are the final step of each decoder's pass. QKMODCONFIG1 ends with its highest
    // named bit alone, bit 26, and C_STS with code 0xF, the second of its two Multiple Modes
    // Detected lines.
    const struct {
        const char* decoder;
        ULONGLONG last;
    } kCases[] = {
        {"QKBER", 0x80000000},
        {"QKESR3", 0x80000000},
        {"QKEPWERR1", 0},
        {"QKMODCONFIG0", 13u << 25},
        {"QKMODCONFIG1", 1u << 26},
        {"C_ADDR", 0},
        {"C_STAT", 28},
        {"C_STS", 0xF},
        {"DC0 SYNDROME", 0xFF},
        {"I_CTL", ULONGLONG{1} << 22},
        {"IER_CM", ULONGLONG{1} << 32},
        {"MISCR", 0x80},
        {"WHAMI", 0x40},
        {"MCHK_REASON", 0xFFFF},
        {"DLIST_ID", 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.decoder);
        const Decoder& decoder = DecoderNamed(c.decoder);
        kestraltest::Bytes field(decoder.width, 0xA5);
        // The count is dropped here because the test above already checks it; only the changed
        // field matters.
        CountDecodes(decoder, 0xFFFFFFFE, field);
        kestraltest::Bytes expected(decoder.width, 0);
        // The value is written over the full width and the whole field compared, so a last pattern
        // of 0 must have cleared every 0xA5 byte.
        kestraltest::PutLe(expected, 0, c.last, static_cast<int>(decoder.width));
        EXPECT_EQ(field, expected);
    }
}

TEST(PatternPassTest, PatternsComeInTableOrder)
{
    CEvtInfo info;
    ULONGLONG scratch = 0;
    // -5 is a negative length with no special meaning, which shows that the pass does not depend
    // on -1 or -2. The repeated texts belong to the expectation: a code that occurs again is
    // decoded again, giving the eight decodes counted for C_STS.
    EXPECT_EQ(zv6::Translate_ZV6_CPU_C_STS(&scratch, static_cast<DWORD>(-5), info, 0, kFieldId), 1);
    const std::string label = "Status Bits(03:00> ";
    EXPECT_EQ(kestraltest::FreeTexts(info),
              (std::vector<std::string>{label + "Multiple Modes Detected",
                                        label + "Bx0000  NO Error",
                                        label + "Bx0000  NO Error",
                                        label + "Bx0001  INIT mode - Shared",
                                        label + "Bx0010  INIT mode - Dirty",
                                        label + "Bx0100  INIT mode - Valid",
                                        label + "Bx1000  INIT mode - Parity",
                                        label + "Multiple Modes Detected"}));

    // A clear row's pattern is its group with that bit clear, before the set rows' bits alone: QKMODCONFIG1
    // decodes bits 15-26 but 15, then bits 15-26 but 16, then each of bits 15 to 26 alone.
    CEvtInfo config;
    // No field is passed, so the pass has to work without the caller's data.
    EXPECT_EQ(zv6::Translate_ZQP_SYS12_QK6_QKMODCONFIG1(nullptr, kSelfTestLength, config, 0, kFieldId), 1);
    std::vector<ULONGLONG> values;
    POSITION position = nullptr;
    CField* field = nullptr;
    config.GetFirstFieldPosition(position);
    while (config.GetField(field, position)) {
        // The numeric value is read instead of the shown text, so the comparison below does not
        // depend on formatting.
        if (field->GetId() == kFieldId)
            values.push_back(field->GetValue());
    }
    ASSERT_EQ(values.size(), 61u);
    // The pass opens with all ones, then zero, then bit 0 alone.
    std::vector<ULONGLONG> expected = {0xFFFFFFFF, 0, 0x1};
    // Sixteen codes go through a three-bit field, so the second eight repeat the first: code 9 is
    // cut to 1 and gives 0x2, just as code 1 does.
    for (ULONGLONG code = 0; code < 16; ++code)
        expected.push_back((code & 7) << 1);
    for (ULONGLONG code = 0; code < 16; ++code)
        expected.push_back((code & 7) << 4);
    for (ULONGLONG code = 0; code < 4; ++code)
        expected.push_back(code << 7);
    for (unsigned bit = 9; bit <= 12; ++bit)
        expected.push_back(ULONGLONG{1} << bit);
    for (ULONGLONG code = 0; code < 4; ++code)
        expected.push_back(code << 13);
    // 0x07FF8000 is bits 15 to 26, so these two patterns are 0x07FF0000 and 0x07FE8000.
    expected.push_back(0x07FF8000 & ~0x8000ULL);
    expected.push_back(0x07FF8000 & ~0x10000ULL);
    for (unsigned bit = 15; bit <= 26; ++bit)
        expected.push_back(ULONGLONG{1} << bit);
    EXPECT_EQ(values, expected);
}

TEST(PatternPassTest, AFieldWithoutDataGivesFalseOutsideThePatternPass)
{
    for (const Decoder& decoder : kDecoders) {
        CEvtInfo info;
        // The length is the decoder's exact width, so the missing data is the only reason left for
        // the result 0.
        EXPECT_EQ(decoder.translate(nullptr, decoder.width, info, 0, kFieldId), 0) << decoder.name;
        EXPECT_EQ(Lines(info).size(), 0u);
    }
}

}  // namespace
}  // namespace zv6test

/*
 * Decodes the memory module's registers to text through constant tables and the shared
 * TranslateRegister. Small code tables, some generated by Codes, supply texts for multi-bit
 * fields; line tables say which bits select them, and layouts join lines with test patterns. Each
 * translator function binds one layout and forwards its arguments. The memory subpacket's field
 * table holds pointers to these functions, so their signatures must stay the same as its other
 * translators.
 */
#include "rules/kestral/MemoryRegisters.h"

#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/RegisterDecoder.h"

#include <array>
#include <cstddef>

namespace brannock {

namespace {

using kestral::Bit;
using kestral::LineKind;
using kestral::LinePatterns;
using kestral::PatternCount;
using kestral::RegisterCode;
using kestral::RegisterLayout;
using kestral::RegisterLine;
using kestral::RegisterPattern;
using kestral::TranslateRegister;

// Codes 0 to N-1 with consecutive texts.
template <std::size_t N>
constexpr std::array<RegisterCode, N> Codes(UINT firstText, UINT step = 1)
{
    // Starts zeroed, and the loop then fills all N slots. With N = 4 and step 1 the texts are
    // firstText to firstText + 3.
    std::array<RegisterCode, N> codes{};
    for (std::size_t code = 0; code < N; ++code)
        codes[code] = {code, static_cast<UINT>(firstText + step * code)};
    return codes;
}

// Selected by bits 23-20 of failing address register 1: 0x00500000 is bank 5.
constexpr auto kBanks = Codes<16>(IDS_FADR1_BANK_0);
// Selected by bits 18-16. Each field counts only with its own valid bit: 0x04530000 shows bank 5
// but not command 3, because bit 26 is set and bit 25 is clear.
constexpr auto kCommands = Codes<8>(IDS_FADR1_COMMAND_0);
// The bank is valid with bit 26, the command with bit 25.
constexpr RegisterLine kFadr1Lines[] = {
    {LineKind::Prefixed, 0x00F00000, IDS_FADR1_BANK_PREFIX, kBanks, 0x04000000},
    {LineKind::Prefixed, 0x00070000, IDS_FADR1_COMMAND_PREFIX, kCommands, 0x02000000},
};
// Bank codes 16-31 over bits 23-20 and 26, then command codes 8-15 over bits 18-16 and 25, each with
// bits 24-26 set.
constexpr auto kFadr1Patterns = [] {
    // 16 bank patterns and 8 command patterns fill the array exactly; a change to either loop
    // needs a new size.
    std::array<RegisterPattern, 24> values{};
    // The valid bit acts as the code's fifth bit, so the mask drops it before the shift: code 21
    // becomes 0x07500000 in slot 5.
    for (ULONGLONG code = 16; code < 32; ++code)
        values[code - 16] = {0x07000000 | ((code & 0xF) << 20)};
    // Continues at slot 16: code 13 becomes 0x07050000 in slot 21.
    for (ULONGLONG code = 8; code < 16; ++code)
        values[16 + code - 8] = {0x07000000 | ((code & 0x7) << 16)};
    return values;
}();

// Selected by bits 5-4, so 0x20 is timing 2.
constexpr auto kTimings = Codes<4>(IDS_QKMCR_TIMING_0);
// Module size code: register bits 0, 2 and 3. Codes 1, 4 and 6 have no text.
constexpr RegisterCode kModuleSizes[] = {
    {0, IDS_QKMCR_SIZE_64MB},
    {2, IDS_QKMCR_SIZE_128MB},
    {3, IDS_QKMCR_SIZE_512MB},
    {5, IDS_QKMCR_SIZE_1024MB},
    {7, IDS_QKMCR_SIZE_2GB},
};
// Selected by bits 3-2, which are also the upper two bits of the module size code.
constexpr auto kStrings = Codes<4>(IDS_QKMCR_STRINGS_0);
// Selected by bit 0, which is also the lowest bit of the module size code.
constexpr RegisterCode kDramKinds[] = {
    {0, IDS_QKMCR_4MB_DRAM},
    {1, IDS_QKMCR_16MB_DRAM},
};
// Both states of bit 9 have a text, so this is a code table and not a Set line, which has one
// text.
constexpr RegisterCode kDramSpeeds[] = {
    {0, IDS_QKMCR_70NS},
    {1, IDS_QKMCR_60NS},
};
// Masks overlap, so one bit can feed several lines. For 0x05 the size code is 3 (512MB), the
// string code is 1 and the DRAM kind is 1 (16MB). Code lines give 0 as their own text because the
// text comes from the code table.
constexpr RegisterLine kQkmcrLines[] = {
    {LineKind::Prefixed, 0x30, IDS_QKMCR_TIMING_PREFIX, kTimings},
    {LineKind::Code, 0x0D, 0, kModuleSizes},
    {LineKind::Prefixed, 0x0C, IDS_QKMCR_STRINGS_PREFIX, kStrings},
    {LineKind::Code, 0x01, 0, kDramKinds},
    {LineKind::Set, 0x40, IDS_QKMCR_POWER_UP},
    {LineKind::Set, 0x80, IDS_QKMCR_ASSERT_SHARED},
    {LineKind::Code, 0x200, 0, kDramSpeeds},
};
// Timings, module sizes (0, 2, 3, 4, 5, 7), string counts, bits 8-6 then 0, 6 and 7 over mask 0x1C1,
// then bit 9 clear and set.
constexpr RegisterPattern kQkmcrPatterns[] = {{0x00},  {0x10}, {0x20}, {0x30}, {0x0}, {0x4},  {0x5},
                                              {0x8},   {0x9},  {0xD},  {0x0},  {0x4}, {0x8},  {0xC},
                                              {0x1C0}, {0x1},  {0x40}, {0x80}, {0x0}, {0x200}};

// Selected by bits 29-28: 0x20000000 is rate 2.
constexpr auto kRefreshRates = Codes<4>(IDS_QKMDRA_REFRESH_0);
// Bits 9-27 have no line. Texts for bits 0-8 are addressed by offset and must stay consecutive.
constexpr RegisterLine kQkmdraLines[] = {
    {LineKind::Prefixed, 0x30000000, IDS_QKMDRA_REFRESH_PREFIX, kRefreshRates},
    {LineKind::Set, 1u << 0, IDS_QKMDRA_BIT_0 + 0},
    {LineKind::Set, 1u << 1, IDS_QKMDRA_BIT_0 + 1},
    {LineKind::Set, 1u << 2, IDS_QKMDRA_BIT_0 + 2},
    {LineKind::Set, 1u << 3, IDS_QKMDRA_BIT_0 + 3},
    {LineKind::Set, 1u << 4, IDS_QKMDRA_BIT_0 + 4},
    {LineKind::Set, 1u << 5, IDS_QKMDRA_BIT_0 + 5},
    {LineKind::Set, 1u << 6, IDS_QKMDRA_BIT_0 + 6},
    {LineKind::Set, 1u << 7, IDS_QKMDRA_BIT_0 + 7},
    {LineKind::Set, 1u << 8, IDS_QKMDRA_BIT_0 + 8},
    {LineKind::Set, 1u << 30, IDS_QKMDRA_BURST_REFRESH},
    {LineKind::Set, 1u << 31, IDS_QKMDRA_DISABLE_REFRESH},
};

// Each voltage-margin register's bit 31, texts 7566, 7568, 7570, 7572.
constexpr RegisterLine kMarginLines[] = {
    {LineKind::Set, 1u << 31, IDS_QKDDR_0_MARGIN + 0},
    {LineKind::Set, 1u << 31, IDS_QKDDR_0_MARGIN + 2},
    {LineKind::Set, 1u << 31, IDS_QKDDR_0_MARGIN + 4},
    {LineKind::Set, 1u << 31, IDS_QKDDR_0_MARGIN + 6},
};

// Derived from the line table, so it follows changes there; the QKMCR patterns are written out and
// must be kept in step by hand.
constexpr auto kQkmdraPatterns = LinePatterns<PatternCount(kQkmdraLines)>(kQkmdraLines);
// Shared by the four margin registers, whose lines all test bit 31.
constexpr RegisterPattern kMarginPatterns[] = {{Bit(31)}};

// Label and width alone: the address has no bits with texts.
constexpr RegisterLayout kFadr0{IDS_QKMEM_FADR0, 4, {}, {}};
constexpr RegisterLayout kFadr1{IDS_QKMEM_FADR1, 4, kFadr1Lines, kFadr1Patterns};
constexpr RegisterLayout kQkmcr{IDS_QKMEM_QKMCR, 4, kQkmcrLines, kQkmcrPatterns};
constexpr RegisterLayout kQkmdra{IDS_QKMEM_QKMDRA, 4, kQkmdraLines, kQkmdraPatterns};
// Labels advance by one and texts by two: register 2 has label + 2 and text + 4. The slice keeps
// each register to its own text.
constexpr RegisterLayout kMargins[] = {
    {IDS_QKMEM_QKDDR_0 + 0, 4, std::span(kMarginLines).subspan(0, 1), kMarginPatterns},
    {IDS_QKMEM_QKDDR_0 + 1, 4, std::span(kMarginLines).subspan(1, 1), kMarginPatterns},
    {IDS_QKMEM_QKDDR_0 + 2, 4, std::span(kMarginLines).subspan(2, 1), kMarginPatterns},
    {IDS_QKMEM_QKDDR_0 + 3, 4, std::span(kMarginLines).subspan(3, 1), kMarginPatterns},
};

}  // namespace

// Shows the register whenever it is called; the test of bit 24 in register 1 is made by the
// subpacket's Admit.
int Translate_SYS12_QKMEM_FADR0_MS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kFadr0, field, length, info, instance, fieldId);
}

// Bit 24, which admits register 0, has no line in this layout and so no text.
int Translate_SYS12_QKMEM_FADR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kFadr1, field, length, info, instance, fieldId);
}

// Size code 4 adds no module-size line, as the layout has it.
int Translate_SYS12_QKMEM_QKMCR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kQkmcr, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKMEM_QKMDRA(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kQkmdra, field, length, info, instance, fieldId);
}

// The four margin translators differ only in the index, which must match the number in the name.
int Translate_SYS12_QKMEM_QKDDR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMargins[0], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKMEM_QKDDR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMargins[1], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKMEM_QKDDR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMargins[2], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKMEM_QKDDR3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMargins[3], field, length, info, instance, fieldId);
}

}  // namespace brannock

#include "rules/kestral/MemoryRegisters.h"

#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/RegisterRows.h"

#include <array>
#include <cstddef>

namespace brannock {

namespace {

using kestral::CodeText;
using kestral::RegisterRow;
using kestral::RowLayout;
using kestral::TranslateRows;
using kestral::ValueForm;

// Codes 0 to N-1 with consecutive texts.
template <std::size_t N>
constexpr std::array<CodeText, N> Codes(UINT firstText, UINT step = 1)
{
    std::array<CodeText, N> codes{};
    for (std::size_t code = 0; code < N; ++code)
        codes[code] = {code, static_cast<UINT>(firstText + step * code)};
    return codes;
}

constexpr auto kBanks = Codes<16>(IDS_FADR1_BANK_0);
constexpr auto kCommands = Codes<8>(IDS_FADR1_COMMAND_0);
// The bank is valid with bit 26, the command with bit 25.
constexpr RegisterRow kFadr1Rows[] = {
    {RegisterRow::CODE, 0x00F00000, IDS_FADR1_BANK_PREFIX, kBanks, 0x04000000},
    {RegisterRow::CODE, 0x00070000, IDS_FADR1_COMMAND_PREFIX, kCommands, 0x02000000},
};
// Bank codes 16-31 over bits 23-20 and 26, then command codes 8-15 over bits 18-16 and 25, each with
// bits 24-26 set.
constexpr auto kFadr1Patterns = [] {
    std::array<ULONGLONG, 24> values{};
    for (ULONGLONG code = 16; code < 32; ++code)
        values[code - 16] = 0x07000000 | ((code & 0xF) << 20);
    for (ULONGLONG code = 8; code < 16; ++code)
        values[16 + code - 8] = 0x07000000 | ((code & 0x7) << 16);
    return values;
}();

constexpr auto kTimings = Codes<4>(IDS_QKMCR_TIMING_0);
// Module size code: register bits 0, 2 and 3. Codes 1, 4 and 6 have no text.
constexpr CodeText kModuleSizes[] = {
    {0, IDS_QKMCR_SIZE_64MB},
    {2, IDS_QKMCR_SIZE_128MB},
    {3, IDS_QKMCR_SIZE_512MB},
    {5, IDS_QKMCR_SIZE_1024MB},
    {7, IDS_QKMCR_SIZE_2GB},
};
constexpr auto kStrings = Codes<4>(IDS_QKMCR_STRINGS_0);
constexpr CodeText kDramKinds[] = {
    {0, IDS_QKMCR_4MB_DRAM},
    {1, IDS_QKMCR_16MB_DRAM},
};
constexpr CodeText kDramSpeeds[] = {
    {0, IDS_QKMCR_70NS},
    {1, IDS_QKMCR_60NS},
};
constexpr RegisterRow kQkmcrRows[] = {
    {RegisterRow::CODE, 0x30, IDS_QKMCR_TIMING_PREFIX, kTimings},
    {RegisterRow::CODE, 0x0D, 0, kModuleSizes},
    {RegisterRow::CODE, 0x0C, IDS_QKMCR_STRINGS_PREFIX, kStrings},
    {RegisterRow::CODE, 0x01, 0, kDramKinds},
    {RegisterRow::BIT, 0x40, IDS_QKMCR_POWER_UP},
    {RegisterRow::BIT, 0x80, IDS_QKMCR_ASSERT_SHARED},
    {RegisterRow::CODE, 0x200, 0, kDramSpeeds},
};
// Timings, module sizes (0, 2, 3, 4, 5, 7), string counts, bits 8-6 then 0, 6 and 7 over mask 0x1C1,
// then bit 9 clear and set.
constexpr ULONGLONG kQkmcrPatterns[] = {0x00, 0x10, 0x20, 0x30, 0x0,   0x4, 0x5,  0x8,  0x9, 0xD,
                                        0x0,  0x4,  0x8,  0xC,  0x1C0, 0x1, 0x40, 0x80, 0x0, 0x200};

constexpr auto kRefreshRates = Codes<4>(IDS_QKMDRA_REFRESH_0);
constexpr RegisterRow kQkmdraRows[] = {
    {RegisterRow::CODE, 0x30000000, IDS_QKMDRA_REFRESH_PREFIX, kRefreshRates},
    {RegisterRow::BIT, 1u << 0, IDS_QKMDRA_BIT_0 + 0},
    {RegisterRow::BIT, 1u << 1, IDS_QKMDRA_BIT_0 + 1},
    {RegisterRow::BIT, 1u << 2, IDS_QKMDRA_BIT_0 + 2},
    {RegisterRow::BIT, 1u << 3, IDS_QKMDRA_BIT_0 + 3},
    {RegisterRow::BIT, 1u << 4, IDS_QKMDRA_BIT_0 + 4},
    {RegisterRow::BIT, 1u << 5, IDS_QKMDRA_BIT_0 + 5},
    {RegisterRow::BIT, 1u << 6, IDS_QKMDRA_BIT_0 + 6},
    {RegisterRow::BIT, 1u << 7, IDS_QKMDRA_BIT_0 + 7},
    {RegisterRow::BIT, 1u << 8, IDS_QKMDRA_BIT_0 + 8},
    {RegisterRow::BIT, 1u << 30, IDS_QKMDRA_BURST_REFRESH},
    {RegisterRow::BIT, 1u << 31, IDS_QKMDRA_DISABLE_REFRESH},
};

// Each voltage-margin register's bit 31, texts 7566, 7568, 7570, 7572.
constexpr RegisterRow kMarginRows[] = {
    {RegisterRow::BIT, 1u << 31, IDS_QKDDR_0_MARGIN + 0},
    {RegisterRow::BIT, 1u << 31, IDS_QKDDR_0_MARGIN + 2},
    {RegisterRow::BIT, 1u << 31, IDS_QKDDR_0_MARGIN + 4},
    {RegisterRow::BIT, 1u << 31, IDS_QKDDR_0_MARGIN + 6},
};

constexpr RowLayout kFadr0{IDS_QKMEM_FADR0, 4, ValueForm::HEX, {}};
constexpr RowLayout kFadr1{IDS_QKMEM_FADR1, 4, ValueForm::HEX, kFadr1Rows, kFadr1Patterns};
constexpr RowLayout kQkmcr{IDS_QKMEM_QKMCR, 4, ValueForm::HEX, kQkmcrRows, kQkmcrPatterns};
constexpr RowLayout kQkmdra{IDS_QKMEM_QKMDRA, 4, ValueForm::HEX, kQkmdraRows};
constexpr RowLayout kMargins[] = {
    {IDS_QKMEM_QKDDR_0 + 0, 4, ValueForm::HEX, std::span(kMarginRows).subspan(0, 1)},
    {IDS_QKMEM_QKDDR_0 + 1, 4, ValueForm::HEX, std::span(kMarginRows).subspan(1, 1)},
    {IDS_QKMEM_QKDDR_0 + 2, 4, ValueForm::HEX, std::span(kMarginRows).subspan(2, 1)},
    {IDS_QKMEM_QKDDR_0 + 3, 4, ValueForm::HEX, std::span(kMarginRows).subspan(3, 1)},
};

}  // namespace

int Translate_SYS12_QKMEM_FADR0_MS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kFadr0, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKMEM_FADR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kFadr1, field, length, info, instance, fieldId);
}

// Size code 4 adds no module-size line, as the layout has it.
int Translate_SYS12_QKMEM_QKMCR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kQkmcr, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKMEM_QKMDRA(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kQkmdra, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKMEM_QKDDR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMargins[0], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKMEM_QKDDR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMargins[1], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKMEM_QKDDR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMargins[2], field, length, info, instance, fieldId);
}

int Translate_SYS12_QKMEM_QKDDR3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMargins[3], field, length, info, instance, fieldId);
}

}  // namespace brannock

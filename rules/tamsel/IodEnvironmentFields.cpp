// The system environmental register (fans, power supplies, temperature) in its two forms, and the cached
// WHOAMI word of the IOD hard-error frame.
#include "rules/tamsel/DecoderForm.h"
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/DunmarrowStrings.h"

#include <array>

namespace dunmarrow {

namespace {

constexpr auto kValueOnlyTrials = Trials<DWORD>();
constexpr DecoderForm<DWORD> kEnvironmentForm{IDS_SYS_ENVIRONMENTAL, CField::HEX, {}, kValueOnlyTrials};

// A clear fan bit reports a problem with that fan; bit 11 (CPU fans) and bit 9 (system fans) say all are OK.
constexpr ULONGLONG kCpuFanBits = Bit(0) | Bit(1) | Bit(2) | Bit(5);
constexpr ULONGLONG kSystemFanBits = Bit(1) | Bit(2) | Bit(5);
constexpr ULONGLONG kCpuFansOk = Bit(11);
constexpr ULONGLONG kSystemFansOk = Bit(9);
// Each power supply's status code: its low bit, then its high bit.
constexpr ULONGLONG kSupplyBits[] = {Bit(7) | Bit(13), Bit(4) | Bit(14), Bit(6) | Bit(15)};

constexpr auto kEnvironmental = [] {
    std::array<ConditionLine, 1 + 16 + 9 + 1 + 8 + 2> rows{};
    std::size_t n = 0;
    rows[n++] = BitSet(11, IDS_CPU_FANS_OK);
    for (unsigned code = 0; code < 16; ++code)
        rows[n++] = CodeIn(kCpuFansOk | kCpuFanBits, code, IDS_CPU_FAN_CODE_0 + code);
    // Code 3 of a supply has no text.
    for (unsigned supply = 0; supply < 3; ++supply) {
        for (unsigned code = 0; code < 3; ++code)
            rows[n++] = CodeIn(kSupplyBits[supply], code, IDS_POWER_SUPPLY_0_CODE_0 + 3 * supply + code);
    }
    rows[n++] = BitSet(9, IDS_SYSTEM_FANS_OK);
    for (unsigned code = 0; code < 8; ++code)
        rows[n++] = CodeIn(kSystemFansOk | kSystemFanBits, code, IDS_SYSTEM_FAN_CODE_0 + code);
    rows[n++] = BitClear(8, IDS_TEMPERATURE_PROBLEM);
    rows[n++] = BitSet(8, IDS_TEMPERATURE_OK);
    return rows;
}();
constexpr SubField kRegisterBytes[] = {
    {Bits(7, 0), IDS_FAILURE_REG, SubFieldBase::Hex, 0},
    {Bits(15, 8), IDS_FUNCTION_REG, SubFieldBase::Hex, 0},
};
constexpr auto kEnvironmentalTrials = [] {
    std::array<DWORD, 2 + 16 + 1 + 3 + 3 + 8 + 1 + 2> trials{0xFFFFFFFF, 0};
    std::size_t n = 2;
    for (unsigned code = 0; code < 16; ++code)
        trials[n++] = static_cast<DWORD>(Spread(kCpuFanBits, code));
    trials[n++] = static_cast<DWORD>(kCpuFanBits | kCpuFansOk);
    for (unsigned supply = 0; supply < 2; ++supply) {
        for (unsigned code = 0; code < 3; ++code)
            trials[n++] = static_cast<DWORD>(Spread(kSupplyBits[supply], code));
    }
    for (unsigned code = 0; code < 8; ++code)
        trials[n++] = static_cast<DWORD>(Spread(kSystemFanBits, code));
    trials[n++] = static_cast<DWORD>(kSystemFanBits | kSystemFansOk);
    trials[n++] = 0;
    trials[n++] = static_cast<DWORD>(Bit(8));
    return trials;
}();
constexpr DecoderForm<DWORD> kEnvironmentalForm{
    IDS_SYS_ENVIRONMENTAL, CField::HEX, kEnvironmental, kEnvironmentalTrials, kRegisterBytes};

constexpr ConditionLine kWhoami[] = {
    BitSet(13, IDS_FILL_ERROR),
    BitSet(12, IDS_DTAG_PARITY_ERROR),
    BitClear(9, IDS_ZELK_ASIC_REV_0),
    BitSet(9, IDS_ZELK_ASIC_REV_1),
};
constexpr SubField kModuleRevision[] = {{Bits(11, 10), IDS_MODULE_REVISION, SubFieldBase::Decimal, 2}};

// The B-cache size line (codes 4-7 have none), then the CPU.
int AddCacheAndCpu(DWORD value, CEvtInfo& info, WORD instance)
{
    const DWORD size = (value >> 6) & 7;
    if (size < 4) {
        if (!AddFreeText(info, JoinedText(LoadText(IDS_BCACHE_SIZE), LoadText(IDS_BCACHE_SIZE_0 + size)), instance))
            return 0;
    }
    UINT cpu = IDS_CACHED_CPU_UNRECOGNIZED;
    switch (value & 7) {
    case 2:
        cpu = IDS_CACHED_CPU_0;
        break;
    case 3:
        cpu = IDS_CACHED_CPU_0 + 1;
        break;
    case 6:
        cpu = IDS_CACHED_CPU_0 + 2;
        break;
    case 7:
        cpu = IDS_CACHED_CPU_0 + 3;
        break;
    default:
        break;
    }
    return AddFreeText(info, LoadText(cpu), instance);
}

// Bit 9 clear and set, the codes 0 to 3 in bits 3:2 (which no line reads), the CPU codes and all ones in
// bits 2:0.
constexpr auto kWhoamiTrials = Trials<DWORD>(0, Bit(9), 0 << 2, 1 << 2, 2 << 2, 3 << 2, 2, 3, 6, 7, 7);
constexpr DecoderForm<DWORD> kWhoamiForm{
    IDS_WHOAMI, CField::HEX, kWhoami, kWhoamiTrials, kModuleRevision, 0, &AddCacheAndCpu};

}  // namespace

int Translate_IIC_ENVIRONMENT_2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kEnvironmentForm, field, length, info, instance, fieldId);
}

int Translate_IIC_ENVIRONMENTAL_2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kEnvironmentalForm, field, length, info, instance, fieldId);
}

int Translate_WHOAMI_CACHED(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kWhoamiForm, field, length, info, instance, fieldId);
}

}  // namespace dunmarrow

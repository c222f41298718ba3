// The decoders of the error flags, the machine-check reason, the PCI mask, the logout frame status and
// the WHOAMI register of the single-error CPU block.
#include "rules/tamsel/DecoderForm.h"
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/DunmarrowStrings.h"

#include <array>

namespace dunmarrow {

namespace {

constexpr UINT Flag(unsigned k)
{
    return IDS_SW_FLAG_ENVIRONMENTAL + k;
}

constexpr ConditionLine kSoftwareFlags[] = {
    BitSet(10, Flag(0)),
    BitSet(32, Flag(1)),
    BitSet(33, Flag(2)),
    BitSet(34, Flag(3)),
    BitSet(35, Flag(4)),
    BitSet(36, Flag(5)),
    BitSet(37, Flag(6)),
    BitSet(38, Flag(7)),
    BitSet(39, Flag(8)),
    BitSet(40, Flag(9)),
    BitSet(48, Flag(10)),
    BitSet(49, Flag(11)),
    BitSet(50, Flag(12)),
    BitSet(51, Flag(13)),
    BitSet(52, Flag(14)),
};
constexpr auto kSoftwareFlagTrials = Trials<ULONGLONG>(
    Bit(10), Bit(32), Bit(33), Bit(34), Bit(35), Bit(36), Bit(37), Bit(38), Bit(39), Bit(48), Bit(49), Bit(50));
constexpr DecoderForm<ULONGLONG> kSoftwareFlagsForm{
    IDS_SOFTWARE_FLAGS, CField::HEX, kSoftwareFlags, kSoftwareFlagTrials};

constexpr ConditionLine kFrameStatus[] = {
    BitSet(28, IDS_STATUS_SCRUBBED),
    BitSet(29, IDS_STATUS_SCRUBBED + 1),
    BitSet(30, IDS_STATUS_SCRUBBED + 2),
    BitSet(31, IDS_STATUS_SCRUBBED + 3),
};
constexpr auto kFrameStatusTrials = Trials<DWORD>(Bit(28), Bit(29), Bit(30), Bit(31));
constexpr DecoderForm<DWORD> kFrameStatusForm{
    IDS_LOGOUT_FRAME_STATUS, CField::DECIMAL, kFrameStatus, kFrameStatusTrials};

// The machine-check reason is the low 16 bits of its field; the three decoders differ in a few texts.
constexpr ULONGLONG kCodeMask = 0xFFFF;

constexpr ConditionLine Code(WORD code, UINT text)
{
    return CodeIs(kCodeMask, code, text);
}

constexpr auto kMchkCodesMemory = std::to_array<ConditionLine>({
    Code(0x80, IDS_MCHK_TAG_PARITY),     Code(0x82, IDS_MCHK_TAG_CONTROL_PARITY),
    Code(0x84, IDS_MCHK_GENERIC_HARD),   Code(0x86, IDS_MCHK_ECC_FROM_MEMORY),
    Code(0x88, IDS_MCHK_UNCORR_ECC),     Code(0x8A, IDS_MCHK_OS_BUGCHECK),
    Code(0x8C, IDS_MCHK_CACK_SOFT),      Code(0x8E, IDS_MCHK_PAL_INTERNAL),
    Code(0x90, IDS_MCHK_PAL_BUGCHECK),   Code(0x92, IDS_MCHK_DCACHE_PARITY),
    Code(0x94, IDS_MCHK_ICACHE_PARITY),  Code(0x96, IDS_MCHK_ISTREAM),
    Code(0x98, IDS_MCHK_FATAL_HARD),     Code(0x9A, IDS_MCHK_SCACHE_PARITY),
    Code(0x9C, IDS_MCHK_BCACHE_PARITY),  Code(0x202, IDS_MCHK_IOD_HARD),
    Code(0x204, IDS_MCHK_IOD_SOFT),      Code(0x208, IDS_MCHK_NONFATAL_ENVIRONMENTAL),
    Code(0xFFFF, IDS_MCHK_UNASSOCIATED),
});

constexpr std::array<ConditionLine, kMchkCodesMemory.size()> kMchkCodesBcache = [] {
    std::array<ConditionLine, kMchkCodesMemory.size()> rows{};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        rows[k] = kMchkCodesMemory[k];
        if (rows[k].text == IDS_MCHK_ECC_FROM_MEMORY)
            rows[k].text = IDS_MCHK_ECC_FROM_BCACHE;
    }
    return rows;
}();

// The ZV5 frame's column: no text for 0x86 and 0x204, and its own for 0x96 and 0x208.
constexpr std::array<ConditionLine, kMchkCodesMemory.size() - 2> kMchkCodesZv5 = [] {
    std::array<ConditionLine, kMchkCodesMemory.size() - 2> rows{};
    std::size_t n = 0;
    for (ConditionLine row : kMchkCodesMemory) {
        if (row.text == IDS_MCHK_ECC_FROM_MEMORY || row.text == IDS_MCHK_IOD_SOFT)
            continue;
        if (row.text == IDS_MCHK_ISTREAM)
            row.text = IDS_MCHK_ISTREAM_ZV5;
        if (row.text == IDS_MCHK_NONFATAL_ENVIRONMENTAL)
            row.text = IDS_MCHK_FATAL_ENVIRONMENTAL;
        rows[n++] = row;
    }
    return rows;
}();

// All ones, zero, then each code of the column in ascending order (0xFFFF last).
template <std::unsigned_integral T, std::size_t N>
constexpr std::array<T, N + 2> CodeTrials(const std::array<ConditionLine, N>& codes)
{
    std::array<T, N + 2> trials{static_cast<T>(~T{}), T{}};
    for (std::size_t k = 0; k < N; ++k)
        trials[k + 2] = static_cast<T>(codes[k].match);
    return trials;
}

constexpr auto kMchkTrials = CodeTrials<DWORD>(kMchkCodesMemory);
constexpr auto kMchkZv5Trials = CodeTrials<WORD>(kMchkCodesZv5);

constexpr DecoderForm<DWORD> kMchkMemoryForm{IDS_MACHINE_CHECK_REASON, CField::HEX, kMchkCodesMemory, kMchkTrials};
constexpr DecoderForm<DWORD> kMchkBcacheForm{IDS_MACHINE_CHECK_REASON, CField::HEX, kMchkCodesBcache, kMchkTrials};
constexpr DecoderForm<WORD> kMchkZv5Form{IDS_MACHINE_CHECK_REASON, CField::HEX, kMchkCodesZv5, kMchkZv5Trials};

constexpr auto kValueOnlyWordTrials = Trials<WORD>();
constexpr DecoderForm<WORD> kZv5PciForm{IDS_PCI_MASK, CField::HEX, {}, kValueOnlyWordTrials};

// The whole register names the CPU; any other value is not one.
constexpr ConditionLine kWhoami[] = {
    CodeIs(0xFFFFFFFF, 0, IDS_WHOAMI_CPU0),
    CodeIs(0xFFFFFFFF, 1, IDS_WHOAMI_CPU0 + 1),
    CodeIs(0xFFFFFFFF, 2, IDS_WHOAMI_CPU0 + 2),
    CodeIs(0xFFFFFFFF, 3, IDS_WHOAMI_CPU0 + 3),
};
constexpr auto kWhoamiTrials = Trials<DWORD>(0, 1, 2, 3, 0xFFFFFFFF);
constexpr DecoderForm<DWORD> kWhoamiForm{IDS_WHOAMI, CField::HEX, kWhoami, kWhoamiTrials, {}, IDS_WHOAMI_INVALID};

}  // namespace

int Translate_SW_ERR_FLAGS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kSoftwareFlagsForm, field, length, info, instance, fieldId);
}

int Translate_LOGOUT_FRAME_STATUS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kFrameStatusForm, field, length, info, instance, fieldId);
}

int Translate_S22_MCHK_CODE_MEM(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kMchkMemoryForm, field, length, info, instance, fieldId);
}

int Translate_S22_MCHK_CODE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kMchkBcacheForm, field, length, info, instance, fieldId);
}

int Translate_S22_ZV5_MCHK_CODE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kMchkZv5Form, field, length, info, instance, fieldId);
}

int Translate_S22_ZV5_PCI(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kZv5PciForm, field, length, info, instance, fieldId);
}

int Translate_SE_CPU_WHOAMI_CACHED(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateForm(kWhoamiForm, field, length, info, instance, fieldId);
}

}  // namespace dunmarrow

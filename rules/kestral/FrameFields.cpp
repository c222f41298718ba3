// The field translators of the logout frames and the uncorrectable entry's PAL code revision.
#include "rules/kestral/FrameFields.h"

#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/RegisterDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

namespace brannock {

namespace {

using kestral::LineKind;
using kestral::RegisterCode;
using kestral::RegisterLayout;
using kestral::RegisterLine;
using kestral::RegisterPattern;
using kestral::TranslateRegister;

// The whole 32-bit value is the code.
constexpr RegisterCode kMachineCheckCodes[] = {
    {0x80, IDS_MCHK_TAG_PARITY + 0},
    {0x82, IDS_MCHK_TAG_PARITY + 1},
    {0x84, IDS_MCHK_TAG_PARITY + 2},
    {0x86, IDS_MCHK_TAG_PARITY + 3},
    {0x88, IDS_MCHK_TAG_PARITY + 4},
    {0x8A, IDS_MCHK_TAG_PARITY + 5},
    {0x8C, IDS_MCHK_TAG_PARITY + 6},
    {0x8E, IDS_MCHK_TAG_PARITY + 7},
    {0x90, IDS_MCHK_TAG_PARITY + 8},
    {0x92, IDS_MCHK_TAG_PARITY + 9},
    {0x94, IDS_MCHK_TAG_PARITY + 10},
    {0x100, IDS_MCHK_PLATFORM_SPECIFIC},
    {0x102, IDS_MCHK_PLATFORM_SPECIFIC},
    {0xFFFF, IDS_MCHK_UNASSOCIATED},
};
constexpr RegisterLine kMachineCheckLines[] = {
    {LineKind::Code, 0xFFFFFFFF, 0, kMachineCheckCodes},
};
// The unassociated code is not tried.
constexpr RegisterPattern kMachineCheckPatterns[] = {
    {0x80}, {0x82}, {0x84}, {0x86}, {0x88}, {0x8A}, {0x8C}, {0x8E}, {0x90}, {0x92}, {0x94}, {0x100}, {0x102}};

constexpr RegisterCode kWhamiCpu[] = {
    {0, IDS_WHAMI_CPU0},
    {1, IDS_WHAMI_CPU1},
};
// The rows share no bits, and 0x80 has no row of its own.
constexpr RegisterLine kWhamiLines[] = {
    {LineKind::Decimal, 0x0E, IDS_WHAMI_NODE_ID},
    {LineKind::Code, 0x01, 0, kWhamiCpu},
    {LineKind::Set, 0x10, IDS_WHAMI_BAD_SIGNAL},
    {LineKind::Set, 0x20, IDS_WHAMI_CONSOLE_WIN},
    {LineKind::Set, 0x40, IDS_WHAMI_MANUFACTURING},
};
// 0xFE sets every bit except the CPU bit, so it shows CPU 0 with the widest node number; 0x01 then
// shows CPU 1 alone. The last three patterns try the flags one at a time.
constexpr RegisterPattern kWhamiPatterns[] = {{0xFE}, {0x01}, {0x10}, {0x20}, {0x40}};

// Backup-cache size code 3 has no text.
constexpr RegisterCode kMiscrBcache[] = {
    {0, IDS_MISCR_BCACHE_1MB},
    {1, IDS_MISCR_BCACHE_4MB},
    {2, IDS_MISCR_BCACHE_16MB},
};
constexpr RegisterCode kMiscrProcessors[] = {
    {0, IDS_MISCR_ONE_PROCESSOR},
    {1, IDS_MISCR_TWO_PROCESSORS},
};
// Bit 0x20 has no row. The size code 3 is possible in the two-bit mask 0x03 although kMiscrBcache
// ends at 2.
constexpr RegisterLine kMiscrLines[] = {
    {LineKind::Prefixed, 0x03, IDS_MISCR_BCACHE_SIZE, kMiscrBcache},
    {LineKind::Code, 0x04, 0, kMiscrProcessors},
    {LineKind::Set, 0x08, IDS_MISCR_SECURE},
    {LineKind::Set, 0x10, IDS_MISCR_RUN},
    {LineKind::Set, 0x40, IDS_MISCR_CPU0_CONSOLE},
    {LineKind::Set, 0x80, IDS_MISCR_CPU1_CONSOLE},
};
// The first three values step through the sizes that have a text. 0xFB sets every bit but 0x04,
// which pairs size code 3 with the one-processor text, and 0x04 then gives the two-processor text.
// The rest are the single flags.
constexpr RegisterPattern kMiscrPatterns[] = {{0x00}, {0x01}, {0x02}, {0xFB}, {0x04}, {0x08}, {0x10}, {0x40}, {0x80}};

// A layout with empty lines and patterns describes a plain value: only the label and the width in
// bytes matter. This one is eight bytes wide, while the other plain layouts here take four.
constexpr RegisterLayout kPalcode660{IDS_PALCODE_REVISION_660, 8, {}, {}};
constexpr RegisterLayout kByteCount{IDS_BYTE_COUNT, 4, {}, {}};
constexpr RegisterLayout kProcOffset{IDS_PROC_SPECIFIC_OFFSET, 4, {}, {}};
constexpr RegisterLayout kSysOffset{IDS_SYS_SPECIFIC_OFFSET, 4, {}, {}};
constexpr RegisterLayout kMachineCheck{IDS_MCHK_REASON, 4, kMachineCheckLines, kMachineCheckPatterns};
constexpr RegisterLayout kFrameRevision{IDS_PAL_FRAME_REVISION, 4, {}, {}};
constexpr RegisterLayout kWhami{IDS_WHAMI, 1, kWhamiLines, kWhamiPatterns};
constexpr RegisterLayout kMiscr{IDS_MISCR, 1, kMiscrLines, kMiscrPatterns};
// The members are named here because format comes after the four that the other layouts give,
// which leave it at its default. Designated initializers must keep the order of the declaration.
constexpr RegisterLayout kDofCount{
    .label = IDS_DOFCNT, .width = 4, .lines = {}, .patterns = {}, .format = CField::DECIMAL};
// The index is the register number, and the label ids must therefore be consecutive. Rows 0 and 2
// are used directly by their translators, rows 1 and 3 through TranslateWindowSpaceRegister.
constexpr RegisterLayout kWriteError[] = {
    {IDS_QKEPWERR_0 + 0, 4, {}, {}},
    {IDS_QKEPWERR_0 + 1, 4, {}, {}},
    {IDS_QKEPWERR_0 + 2, 4, {}, {}},
    {IDS_QKEPWERR_0 + 3, 4, {}, {}},
};

// Write error register 1 or 3: the value line, then, when asked, the last window-space access of its CPU.
int TranslateWindowSpaceRegister(unsigned cpu,
                                 void* field,
                                 DWORD length,
                                 CEvtInfo& info,
                                 WORD instance,
                                 DWORD fieldId,
                                 int decode,
                                 const void* partner)
{
    // CPU 0 picks row 1 and CPU 1 picks row 3. Any higher number would index past the four rows,
    // so callers pass only 0 or 1.
    const RegisterLayout& layout = kWriteError[2 * cpu + 1];
    // The pattern pass runs without the address lines.
    if (IsPatternPass(length))
        return TranslateRegister(layout, field, length, info, instance, fieldId);
    constexpr DWORD kWidth = 4;
    // This test must come before the reads below, which take four bytes from the field without
    // looking at the length again.
    if (length < kWidth || field == nullptr)
        return 0;
    // The width is passed instead of the length, so a field longer than four bytes is translated
    // as if it fitted; the difference is reported only by the final return.
    if (!TranslateRegister(layout, field, kWidth, info, instance, fieldId))
        return 0;
    const DWORD value = bytes::Le32({static_cast<const BYTE*>(field), kWidth}, 0).value_or(0);
    // With decode zero or no partner the value line stands alone, and the result is the same as
    // with the address lines.
    if (decode && partner != nullptr) {
        const DWORD low = bytes::Le32({static_cast<const BYTE*>(partner), kWidth}, 0).value_or(0);
        // The register gives bits 20 to 38, bit 39 is always set, and the partner gives bits 3 to
        // 19. For value 0x12345 and low 0xABCDE9 this is 0x92345 << 20 = 0x9234500000, joined with
        // 0xBCDE8 to 0x92345BCDE8. The cast to 64 bits must come before the shift, or the upper
        // bits would be lost.
        const ULONGLONG address = ((static_cast<ULONGLONG>(value & 0x7FFFF) | 0x80000) << 20) | (low & 0xFFFF8);
        CString access;
        access.Format(LoadText(IDS_WERR_WINDOW_ACCESS), cpu, address);
        AddFreeText(info, access, instance);
        // Bit 0 of the partner is not part of the address, whose mask drops the low three bits; it
        // only picks the text. The 0xABCDE9 of the example above is odd and gives the pending
        // text. The results of both added lines are ignored.
        AddFreeText(info, LoadText((low & 1) ? IDS_WERR_PENDING : IDS_WERR_NOT_LATCHED), instance);
    }
    return length == kWidth;
}

}  // namespace

int Translate_SYS12_660_PALCODE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kPalcode660, field, length, info, instance, fieldId);
}

int Translate_CA_W_ZQP_BYTE_CNT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kByteCount, field, length, info, instance, fieldId);
}

int Translate_CA_L_ZQP_PROC_OFFSET(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kProcOffset, field, length, info, instance, fieldId);
}

int Translate_CA_L_ZQP_SYS_OFFSET(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kSysOffset, field, length, info, instance, fieldId);
}

int Translate_MCHK_REASON(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMachineCheck, field, length, info, instance, fieldId);
}

int Translate_CA_L_ZQP_FRAME_REV(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kFrameRevision, field, length, info, instance, fieldId);
}

int Translate_WHAMI(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kWhami, field, length, info, instance, fieldId);
}

// The one frame field that makes Brannock's texts current itself.
int Translate_SYS12_660_MISCR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    // The object has to outlive the call below, because the label and the line texts are looked up
    // while TranslateRegister runs.
    CIDSResource resources(BrannockModule());
    return TranslateRegister(kMiscr, field, length, info, instance, fieldId);
}

int Translate_CORR_LOGOUT_FRAME_DOFCnt(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kDofCount, field, length, info, instance, fieldId);
}

int Translate_SYS12_660_QKEPWERR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kWriteError[0], field, length, info, instance, fieldId);
}

int Translate_SYS12_660_QKEPWERR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kWriteError[2], field, length, info, instance, fieldId);
}

int Translate_SYS12_660_QKEPWERR1(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, int decode, const void* partner)
{
    // CPU 0 selects the layout of register 1 and is also the number printed in the access line.
    // The partner is read only outside the pattern pass and after the value line has been added.
    return TranslateWindowSpaceRegister(0, field, length, info, instance, fieldId, decode, partner);
}

int Translate_SYS12_660_QKEPWERR3(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, int decode, const void* partner)
{
    // The same path for CPU 1: the layout becomes that of register 3, and the partner is expected
    // to be register 2.
    return TranslateWindowSpaceRegister(1, field, length, info, instance, fieldId, decode, partner);
}

}  // namespace brannock

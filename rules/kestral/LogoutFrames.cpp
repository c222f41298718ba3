// The logout frames that PAL code saves on a machine check: the 88-byte correctable frame and the
// 512-byte uncorrectable frame with its PAL temporaries, CPU registers and CPU-module registers.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/BrannockNames.h"
#include "rules/kestral/CpuModuleRegisters.h"
#include "rules/kestral/FrameFields.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/CpuRegisters.h"
#include "rules/kestral/shared/LogoutFields.h"
#include "rules/kestral/shared/NodeRegisters.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <span>

namespace {

using namespace brannock;

constexpr DWORD kCorrectableSize = 88;
constexpr DWORD kUncorrectableSize = 512;
constexpr DWORD kFrameRevisionOffset = 20;

struct FrameField {
    DWORD offset;
    DWORD width;
    DWORD entry;
    FieldTranslator* translate;
};

// Table 65 in offset order; the reserved bytes 57 and 59 are not shown.
constexpr FrameField kCorrectableFields[] = {
    {0, 4, 1, &Translate_CA_W_ZQP_BYTE_CNT},
    {4, 4, 2, &kestral::Translate_LOGOUT_FRAME_STATUS},
    {8, 4, 3, &Translate_CA_L_ZQP_PROC_OFFSET},
    {12, 4, 4, &Translate_CA_L_ZQP_SYS_OFFSET},
    {16, 4, 5, &Translate_MCHK_REASON},
    {20, 4, 6, &Translate_CA_L_ZQP_FRAME_REV},
    {24, 8, 7, &kestral::Translate_EI_STAT},
    {32, 8, 8, &kestral::Translate_SYS12_630_EI_ADDR},
    {40, 8, 9, &kestral::Translate_SYS12_COMM_FIL_SYN},
    {48, 8, 10, &kestral::Translate_SYS12_ISR},
    {56, 1, 11, &Translate_WHAMI},
    {58, 1, 13, &Translate_SYS12_660_MISCR},
    {60, 4, 15, &Translate_CORR_LOGOUT_FRAME_DOFCnt},
    {64, 4, 16, &kestral::Translate_SYS12_COMMON_LDEV},
    {68, 4, 17, &kestral::Translate_SYS12_COMMON_QKBER},
};

// Table 67: the header fields before the PAL temporaries (the byte count and the offsets are not shown).
constexpr FrameField kUncorrectableHeader[] = {
    {4, 4, 2, &kestral::Translate_LOGOUT_FRAME_STATUS},
    {16, 4, 5, &Translate_MCHK_REASON},
    {20, 4, 6, &Translate_CA_L_ZQP_FRAME_REV},
};

// Table 67: the fields after the CPU registers, up to the error syndrome registers.
constexpr FrameField kUncorrectableNodeRegisters[] = {
    {416, 1, 7, &Translate_WHAMI},
    {418, 1, 9, &Translate_SYS12_660_MISCR},
    {424, 4, 12, &kestral::Translate_SYS12_COMMON_LDEV},
    {428, 4, 13, &kestral::Translate_SYS12_COMMON_QKBER},
    {432, 4, 14, &kestral::Translate_SYS12_COMMON_QKCNR},
    {436, 4, 15, &kestral::Translate_SYS12_COMMON_QKVID},
};

// Table 67: the CPU module's registers after the syndromes, up to its interrupt registers.
constexpr FrameField kUncorrectableRegisters[] = {
    {456, 4, 17, &Translate_QKEPAERR},
    {460, 4, 18, &kestral::Translate_SYS12_COMMON_MODCONFIG},
    {464, 4, 19, &kestral::Translate_SYS12_660_QKEPMERR},
    {468, 4, 20, &kestral::Translate_SYS12_660_QKEPDERR},
};

// The interrupt mask registers 0 and 1, then the summary registers 0 and 1: each pair shares its entry,
// the register's index is its instance.
bool TranslateInterruptRegisters(BYTE* frame, DWORD length, CEvtInfo& info)
{
    const DWORD width = MemberLength(length, 4);
    const DWORD mask = MakeFieldId(TABLE_UNCORR_LOGOUT_FRAME, 21);
    const DWORD summary = MakeFieldId(TABLE_UNCORR_LOGOUT_FRAME, 22);
    return kestral::Translate_SYS12_COMM_INTRMASK(frame + 472, width, info, 0, mask) &&
           kestral::Translate_SYS12_COMM_INTRMASK(frame + 476, width, info, 1, mask) &&
           kestral::Translate_SYS12_COMM_INTRSUM(frame + 480, width, info, 0, summary) &&
           kestral::Translate_SYS12_COMM_INTRSUM(frame + 484, width, info, 1, summary);
}

bool TranslateFields(
    std::span<const FrameField> fields, DWORD table, BYTE* frame, DWORD length, CEvtInfo& info, WORD instance)
{
    for (const FrameField& field : fields) {
        if (!field.translate(Member(frame, field.offset),
                             MemberLength(length, field.width),
                             info,
                             instance,
                             MakeFieldId(table, field.entry)))
            return false;
    }
    return true;
}

// The four error syndrome registers at offset, each decoded as the bus error register at busError says.
bool TranslateSyndromes(
    BYTE* frame, DWORD offset, DWORD busError, DWORD table, DWORD entry, DWORD length, CEvtInfo& info, WORD instance)
{
    const DWORD selector = bytes::Le32({frame + busError, 4}, 0).value_or(0);
    return kestral::Translate_SYS12_COMMON_QKESR_0_3(
        frame + offset, MemberLength(length, 16), info, instance, MakeFieldId(table, entry), 1, selector);
}

// Write error registers 0-3, shown only when the PAL frame revision is not zero.
bool TranslateWriteErrors(BYTE* frame, DWORD length, CEvtInfo& info, WORD instance)
{
    const DWORD revision = bytes::Le32({frame + kFrameRevisionOffset, 4}, 0).value_or(0);
    if (revision == 0)
        return true;
    const DWORD width = MemberLength(length, 4);
    auto id = [](DWORD entry) {
        return MakeFieldId(TABLE_UNCORR_LOGOUT_FRAME, entry);
    };
    return Translate_SYS12_660_QKEPWERR0(frame + 492, width, info, instance, id(24)) &&
           Translate_SYS12_660_QKEPWERR1(frame + 496, width, info, instance, id(25), 1, frame + 492) &&
           Translate_SYS12_660_QKEPWERR2(frame + 500, width, info, instance, id(26)) &&
           Translate_SYS12_660_QKEPWERR3(frame + 504, width, info, instance, id(27), 1, frame + 500);
}

}  // namespace

extern "C" int Translate_CORR_LOGOUT_FRAME(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&Translate_CORR_LOGOUT_FRAME,
                           "Translate_CORR_LOGOUT_FRAME",
                           kCorrectableSize,
                           translatorMap,
                           info,
                           instance);
    }
    if (data == nullptr || (!IsPatternPass(length) && length < kCorrectableSize))
        return 0;
    BYTE* frame = static_cast<BYTE*>(data);
    if (!TranslateFields(kCorrectableFields, TABLE_CORR_LOGOUT_FRAME, frame, length, info, instance) ||
        !TranslateSyndromes(frame, 72, 68, TABLE_CORR_LOGOUT_FRAME, 18, length, info, instance))
        return 0;
    return StructureResult(length, kCorrectableSize);
}

extern "C" int Translate_UNCORR_LOGOUT_FRAME(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        // The PAL temporaries and CPU registers (bytes 24-415) keep what the pattern pass left in them.
        return RunSelfTest(&Translate_UNCORR_LOGOUT_FRAME,
                           "Translate_UNCORR_LOGOUT_FRAME",
                           kUncorrectableSize,
                           translatorMap,
                           info,
                           instance,
                           {{24, 392}});
    }
    if (data == nullptr || (!IsPatternPass(length) && length < kUncorrectableSize))
        return 0;
    BYTE* frame = static_cast<BYTE*>(data);
    const bool ok =
        TranslateFields(kUncorrectableHeader, TABLE_UNCORR_LOGOUT_FRAME, frame, length, info, instance) &&
        Translate_CA_SYS12_PALTEMPS(frame + 24, translatorMap, MemberLength(length, 256), info, instance, 0) &&
        Translate_CPU_REGS(frame + 280, translatorMap, MemberLength(length, 136), info, instance, 0) &&
        TranslateFields(kUncorrectableNodeRegisters, TABLE_UNCORR_LOGOUT_FRAME, frame, length, info, instance) &&
        TranslateSyndromes(frame, 440, 428, TABLE_UNCORR_LOGOUT_FRAME, 16, length, info, instance) &&
        TranslateFields(kUncorrectableRegisters, TABLE_UNCORR_LOGOUT_FRAME, frame, length, info, instance) &&
        TranslateInterruptRegisters(frame, length, info) &&
        kestral::Translate_SYS12_660_QKEP_VMG(
            frame + 488, MemberLength(length, 4), info, instance, MakeFieldId(TABLE_UNCORR_LOGOUT_FRAME, 23)) &&
        TranslateWriteErrors(frame, length, info, instance) &&
        kestral::Translate_SYS12_660_QKEP_SPARE7(
            frame + 508, MemberLength(length, 4), info, instance, MakeFieldId(TABLE_UNCORR_LOGOUT_FRAME, 28));
    return ok && StructureResult(length, kUncorrectableSize);
}

// The Kestral processor error entries: the correctable ("630") and the uncorrectable ("660") entry. Each
// marks the event for analysis, walks its fixed part and then the optional parts its flags announce.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/BrannockNames.h"
#include "rules/kestral/FrameFields.h"
#include "rules/kestral/IoEntries.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/LogoutFields.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

namespace {

using brannock::MemberLength;

constexpr DWORD kCorrectableSize = 184;
constexpr DWORD kUncorrectableSize = 608;
constexpr DWORD kFlagsWordOffset = 20;  // the upper half of the software generic flags
constexpr DWORD kMachineCheckOffset = 104;
constexpr DWORD kUnassociatedFrame = 0x0000FFFF;

constexpr DWORD kSnapshotFlag = 1u << 0;
constexpr DWORD kPciAdapterFlag = 1u << 19;
constexpr DWORD kEisaFlag = 1u << 20;
constexpr DWORD kPciBusFlag = 1u << 21;
constexpr DWORD kPciaSubpacketSize = 440;
constexpr DWORD kGapAfterSnapshot = 8;

DWORD Flags(const BYTE* entry)
{
    return bytes::Le32({entry + kFlagsWordOffset, 4}, 0).value_or(0);
}

void SetFlags(BYTE* entry, DWORD flags)
{
    for (DWORD i = 0; i < 4; ++i)
        entry[kFlagsWordOffset + i] = static_cast<BYTE>(flags >> (8 * i));
}

struct Family {
    DWORD logoutOffset;
    DWORD logoutSize;
    StructureTranslator* logout;
    DWORD logoutTable;
    DWORD palcodeOffset;
    FieldTranslator* palcode;
    DWORD entryTable;
};

constexpr Family kCorrectable{88,
                              88,
                              &Translate_CORR_LOGOUT_FRAME,
                              TABLE_CORR_LOGOUT_FRAME,
                              176,
                              &kestral::Translate_SYS12_630_PALCODE,
                              TABLE_CORRECTABLE_ERROR_ENTRY};
constexpr Family kUncorrectable{88,
                                512,
                                &Translate_UNCORR_LOGOUT_FRAME,
                                TABLE_UNCORR_LOGOUT_FRAME,
                                600,
                                &brannock::Translate_SYS12_660_PALCODE,
                                TABLE_UNCORRECTABLE_ERROR_ENTRY};

// The class, the match key and the fixed part up to the PAL code revision; false when a member fails.
// An entry whose machine-check code is 0xFFFF has an unassociated frame: only that code is shown.
bool TranslateFixedPart(
    const Family& family, BYTE* entry, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance)
{
    info.SetOrvelClass("clsENT_Errlog");
    info.AddMatchKey("ZQP_SYS12_ZV5");
    if (!Translate_SW_ERR_FLAGS(entry, translatorMap, MemberLength(length, 24), info, instance, 0) ||
        !Translate_COMMON_QKEP_HEADER(entry + 24, translatorMap, MemberLength(length, 64), info, instance, 0))
        return false;
    const DWORD code = bytes::Le32({entry + kMachineCheckOffset, 4}, 0).value_or(0);
    const bool frame = code == kUnassociatedFrame ? brannock::Translate_MCHK_REASON(entry + kMachineCheckOffset,
                                                                                    MemberLength(length, 4),
                                                                                    info,
                                                                                    instance,
                                                                                    MakeFieldId(family.logoutTable, 5))
                                                  : family.logout(entry + family.logoutOffset,
                                                                  translatorMap,
                                                                  MemberLength(length, family.logoutSize),
                                                                  info,
                                                                  instance,
                                                                  0);
    return frame && family.palcode(entry + family.palcodeOffset,
                                   MemberLength(length, 8),
                                   info,
                                   instance,
                                   MakeFieldId(family.entryTable, 1));
}

int TranslateCorrectable(BYTE* entry, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance)
{
    const bool pattern = IsPatternPass(length);
    if (entry == nullptr || (!pattern && length < kCorrectableSize))
        return 0;
    if (!TranslateFixedPart(kCorrectable, entry, translatorMap, length, info, instance))
        return 0;
    if (pattern)
        SetFlags(entry, Flags(entry) | kSnapshotFlag);
    if ((Flags(entry) & kSnapshotFlag) == 0)
        return pattern || length == kCorrectableSize;
    // The snapshot takes the rest; the pattern pass runs its self-test on its own work area.
    return Translate_QKSB_SUBPACKET(pattern ? nullptr : entry + kCorrectableSize,
                                    translatorMap,
                                    pattern ? kSelfTestLength : length - kCorrectableSize,
                                    info,
                                    instance,
                                    0);
}

int TranslateUncorrectable(BYTE* entry, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance)
{
    const bool pattern = IsPatternPass(length);
    if (entry == nullptr || (!pattern && length < kUncorrectableSize))
        return 0;
    if (!TranslateFixedPart(kUncorrectable, entry, translatorMap, length, info, instance))
        return 0;
    // The pattern pass exercises every optional part.
    if (pattern)
        SetFlags(entry, Flags(entry) | kSnapshotFlag | kPciAdapterFlag | kPciBusFlag | kEisaFlag);
    const DWORD flags = Flags(entry);
    DWORD cursor = kUncorrectableSize;
    if (flags & kSnapshotFlag) {
        if (pattern) {
            if (!Translate_QKSB_SUBPACKET(nullptr, translatorMap, kSelfTestLength, info, instance, 0))
                return 0;
        } else {
            // The size word counts the bytes after it; compared without adding, so no size can wrap.
            const DWORD remaining = length - cursor;
            if (remaining < 4)
                return 0;
            const DWORD size = bytes::Le32({entry + cursor, 4}, 0).value_or(0);
            if (size > remaining - 4)
                return 0;
            if (!Translate_QKSB_SUBPACKET(entry + cursor, translatorMap, 4 + size, info, instance, 0))
                return 0;
            cursor += 4 + size;
        }
    }
    if (flags & kPciAdapterFlag) {
        if (pattern) {
            if (!Translate_PCIA_SUBPACKET(nullptr, translatorMap, kSelfTestLength, info, instance, 2, 1, 1))
                return 0;
        } else {
            if (length - cursor < kPciaSubpacketSize)
                return 0;
            if (!Translate_PCIA_SUBPACKET(entry + cursor, translatorMap, kPciaSubpacketSize, info, instance, 2, 1, 1))
                return 0;
            cursor += kPciaSubpacketSize;
        }
    }
    // The PCI bus snapshot and the EISA component; with a PCI-adapter subpacket 8 bytes lie between them,
    // counted and required inside the length, so that an entry whose parts fill it returns TRUE.
    const DWORD gap = (flags & kPciAdapterFlag) != 0 ? kGapAfterSnapshot : 0;
    if (!brannock::TranslateOptionalParts(
            {entry, pattern ? kUncorrectableSize : length}, cursor, gap, pattern, translatorMap, info))
        return 0;
    if (pattern) {
        SetFlags(entry, 0);
        std::fill_n(entry + 16, 4, 0);
        return 1;
    }
    return 1;  // the optional parts filled the length exactly
}

}  // namespace

extern "C" int Translate_CORRECTABLE_ERROR_ENTRY(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        // The generic flags (16-23) and the PAL code revision (176-183) are cleared for the second run.
        return RunSelfTest(&Translate_CORRECTABLE_ERROR_ENTRY,
                           "Translate_CORRECTABLE_ERROR_ENTRY",
                           kCorrectableSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, 16}, {24, 152}});
    }
    return TranslateCorrectable(static_cast<BYTE*>(data), translatorMap, length, info, instance);
}

extern "C" int Translate_UNCORRECTABLE_ERROR_ENTRY(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        // Only the PAL code revision (600-607) is cleared: the pattern pass clears the flags itself.
        return RunSelfTest(&Translate_UNCORRECTABLE_ERROR_ENTRY,
                           "Translate_UNCORRECTABLE_ERROR_ENTRY",
                           kUncorrectableSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, 600}});
    }
    return TranslateUncorrectable(static_cast<BYTE*>(data), translatorMap, length, info, instance);
}

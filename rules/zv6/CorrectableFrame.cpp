// The correctable log frame of the 620 and 630 machine checks: the six fixed parts, then, when software
// flag 32 announces it, the system-bus snapshot in the group "QKSB_SUBPACKET" over every byte after 240.
#include "rules/kestral/shared/LogoutFields.h"
#include "rules/zv6/BrannockCalls.h"
#include "rules/zv6/EntryMarks.h"
#include "rules/zv6/Pellmont.h"
#include "rules/zv6/PellmontModule.h"
#include "rules/zv6/PellmontNames.h"
#include "rules/zv6/Record.h"
#include "util/Bytes.h"

#include "port/translation/TransHelpers.h"

namespace {

using namespace pellmont;

constexpr DWORD kFrameSize = 240;
constexpr DWORD kFlagsOffset = 16;

constexpr Part kFixedParts[] = {
    Structure(0, 24, &Translate_SW_ERR_FLAGS),
    Structure(24, 64, &CallCommonQkepHeader),
    Structure(88, 24, &Translate_CA_SYS12_COMMON_LOGOUT),
    Structure(112, 64, &Translate_SYS12_ZV6_620_630_CPU_REGS),
    Structure(176, 56, &Translate_SYS12_QK6_620_630_SYS_REGS),
    Field(232, 8, 1, &kestral::Translate_SYS12_630_PALCODE),
};

int TranslateSnapshot(BYTE* frame, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance)
{
    const bool pattern = IsPatternPass(length);
    void* snapshot = pattern ? nullptr : frame + kFrameSize;
    return AddSnapshotGroupLine(info, FID_GROUP_START, instance) &&
           Translate_SYS12_QKSB_HDR(
               snapshot, translatorMap, pattern ? kSelfTestLength : length - kFrameSize, info, instance, 0) &&
           AddSnapshotGroupLine(info, FID_GROUP_END, instance);
}

}  // namespace

extern "C" int Translate_SYS12_CORRECTABLE_LOG_FRAME(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(PellmontModule());
    if (length == kSelfTestLength)
        return 1;
    const bool pattern = IsPatternPass(length);
    if (!pattern && (length < kFrameSize || data == nullptr))
        return 0;
    MarkForAnalysis(info);
    if (!TranslateParts(kFixedParts, TABLE_CORRECTABLE_LOG_FRAME, data, translatorMap, length, info, instance))
        return 0;
    BYTE* frame = static_cast<BYTE*>(data);
    const ULONGLONG flags =
        frame != nullptr ? bytes::Le64({frame, kFlagsOffset + 8}, kFlagsOffset).value_or(0) : ULONGLONG{0};
    if ((flags >> kSnapshotFlag) & 1)
        return TranslateSnapshot(frame, translatorMap, length, info, instance);
    return pattern || length == kFrameSize;
}

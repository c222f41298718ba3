// The software error flags that begin every Kestral error entry, and the generic flags word they end with.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/BrannockNames.h"
#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/FieldPattern.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

namespace {

// The generic flags word fills the last 8 of these 24 bytes (16 to 23).
constexpr DWORD kFlagsSize = 24;
constexpr DWORD kGenericFlagsOffset = 16;
constexpr DWORD kGenericFlagsWidth = 8;
// The flags proper are the upper half of the generic flags word.
constexpr ULONGLONG kFlagsMask = 0xFFFFFFFF00000000ULL;

// Here bit counts from the bottom of the upper half, so bit 3 is bit 35 of the whole word.
struct Flag {
    unsigned bit;
    UINT text;
};

// In the order their lines are added (not bit order).
constexpr Flag kFlags[] = {
    {0, IDS_SW_FLAG_QKSB_SNAPSHOT},
    {1, IDS_SW_FLAG_630_OFF},
    {2, IDS_SW_FLAG_620_OFF},
    {3, IDS_SW_FLAG_DLIST},
    {15, IDS_SW_FLAG_CHANNEL},
    {16, IDS_SW_FLAG_VRB},
    {17, IDS_SW_FLAG_CRD_620},
    {18, IDS_SW_FLAG_TOVA},
    {19, IDS_SW_FLAG_PCIA},
    {20, IDS_SW_FLAG_EISA},
    {21, IDS_SW_FLAG_PCI_BUS},
    {22, IDS_SW_FLAG_EISA_BRIDGE_NMI},
    {31, IDS_SW_FLAG_BUGCHECK},
    {4, IDS_SW_FLAG_ICACHE_DATA},
    {5, IDS_SW_FLAG_ICACHE_TAG},
    {6, IDS_SW_FLAG_MEM_CRD},
    {7, IDS_SW_FLAG_620_CONTENTION},
};

// Puts one flag back in its place with the low half zero: bit 3 gives 0x0000000800000000.
ULONGLONG FlagAlone(unsigned bit)
{
    return bitunslam(kFlagsMask, 1ULL << bit);
}

int TranslateGenericFlags(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (IsPatternPass(length)) {
        // Flags 4-7 are not tried.
        return kestral::RunFieldPattern<ULONGLONG>(
            field,
            length,
            {~0ULL,
             0ULL,
             FlagAlone(0),
             FlagAlone(1),
             FlagAlone(2),
             FlagAlone(3),
             FlagAlone(15),
             FlagAlone(16),
             FlagAlone(17),
             FlagAlone(18),
             FlagAlone(19),
             FlagAlone(20),
             FlagAlone(21),
             FlagAlone(22),
             FlagAlone(31)},
            [&](void* value, DWORD width) { return TranslateGenericFlags(value, width, info, instance, fieldId); });
    }
    // A longer field passes this check: its first 8 bytes are decoded and its lines added, but the
    // last return still reports 0.
    if (length < kGenericFlagsWidth || field == nullptr)
        return 0;
    const ULONGLONG value = bytes::Le64({static_cast<const BYTE*>(field), kGenericFlagsWidth}, 0).value_or(0);
    // The hex line shows the whole word, so the low half and flags without a text can still be
    // read there.
    if (!AddILV(info, IDS_SOFTWARE_FLAGS, fieldId, instance, value, CString(), CField::HEX))
        return 0;
    int bytes = 0;
    const ULONGLONG flags = bitslam(value, kFlagsMask, bytes);
    for (const Flag& flag : kFlags) {
        // For 0x8000000100000000 the flags are 0x80000001, which adds the lines of bit 0 and then
        // bit 31. A set bit missing from kFlags adds nothing.
        if ((flags >> flag.bit) & 1) {
            if (!AddFreeText(info, LoadText(flag.text), instance))
                return 0;
        }
    }
    return length == kGenericFlagsWidth;
}

}  // namespace

extern "C" int Translate_CA_ZQP_SYS12_SW_GEN_FLGS(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    CIDSResource resources(BrannockModule());
    return TranslateGenericFlags(field, length, info, instance, fieldId);
}

// Translates only the generic flags word, under a field id it makes itself; the field translator
// above takes its id from the caller.
extern "C" int Translate_SW_ERR_FLAGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    // This test comes before the size check because the self-test length is a request, not a byte
    // count.
    if (length == kSelfTestLength)
        return RunSelfTest(
            &Translate_SW_ERR_FLAGS, "Translate_SW_ERR_FLAGS", kFlagsSize, translatorMap, info, instance);
    // A pattern pass skips both checks, as its length is a marker too. Data longer than 24 bytes
    // is let through here.
    if (!IsPatternPass(length) && (length < kFlagsSize || data == nullptr))
        return 0;
    // Nothing is shown of the packet revision and the reserved words.
    const DWORD fieldId = MakeFieldId(TABLE_SW_ERR_FLAGS, SW_ERR_FLAGS_GEN_FLGS_ENTRY);
    // The member needs its own width of 8. Passing on the structure's 24 would make
    // TranslateGenericFlags return 0 after adding its lines.
    if (!TranslateGenericFlags(brannock::Member(data, kGenericFlagsOffset),
                               brannock::MemberLength(length, kGenericFlagsWidth),
                               info,
                               instance,
                               fieldId))
        return 0;
    return brannock::StructureResult(length, kFlagsSize);
}

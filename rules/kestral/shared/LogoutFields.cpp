/*
 * Describes seven logout-frame fields as constant layouts and hands each to TranslateRegister,
 * which does the decoding. A layout names the label text, the width in bytes and, for the frame
 * status, its lines and test patterns; the other six leave both empty. No state is kept here
 * between calls, so to change how a field is shown, change its layout.
 */
#include "rules/kestral/shared/LogoutFields.h"

#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/RegisterDecoder.h"

namespace kestral {

namespace {

// Lines in this order, not bit order.
constexpr RegisterLine kStatusLines[] = {
    {LineKind::Set, Bit(28), IDS_STATUS_SCRUBBED},
    {LineKind::Set, Bit(29), IDS_STATUS_DIAGNOSTICS},
    {LineKind::Set, Bit(31), IDS_STATUS_RETRYABLE},
    {LineKind::Set, Bit(30), IDS_STATUS_SECOND_ERROR},
};
// The count is a template argument because the patterns form an array of fixed size built at
// compile time; it follows kStatusLines when a line is added.
constexpr auto kStatusPatterns = LinePatterns<PatternCount(kStatusLines)>(kStatusLines);

constexpr RegisterLayout kPalcode{IDS_PALCODE_REVISION_630, 8, {}, {}};
// Named initialisers let this layout set format without filling the members before it; those not
// named keep their defaults. The status is the one field here with a format of its own.
constexpr RegisterLayout kStatus{
    .label = IDS_LOGOUT_FRAME_STATUS, .width = 4, .lines = kStatusLines, .patterns = kStatusPatterns, .format = CField::DECIMAL};
constexpr RegisterLayout kEiAddress{IDS_630_EI_ADDRESS, 8, {}, {}};
constexpr RegisterLayout kQkepMerr{IDS_660_QKEPMERR, 4, {}, {}};
constexpr RegisterLayout kQkepDerr{IDS_660_QKEPDERR, 4, {}, {}};
constexpr RegisterLayout kQkepVmg{IDS_660_QKEP_VMG, 4, {}, {}};
constexpr RegisterLayout kQkepSpare7{IDS_QKEP_SPARE7, 4, {}, {}};

}  // namespace

int Translate_SYS12_630_PALCODE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kPalcode, field, length, info, instance, fieldId);
}

int Translate_LOGOUT_FRAME_STATUS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kStatus, field, length, info, instance, fieldId);
}

int Translate_SYS12_630_EI_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kEiAddress, field, length, info, instance, fieldId);
}

int Translate_SYS12_660_QKEPMERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kQkepMerr, field, length, info, instance, fieldId);
}

int Translate_SYS12_660_QKEPDERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kQkepDerr, field, length, info, instance, fieldId);
}

int Translate_SYS12_660_QKEP_VMG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kQkepVmg, field, length, info, instance, fieldId);
}

int Translate_SYS12_660_QKEP_SPARE7(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kQkepSpare7, field, length, info, instance, fieldId);
}

}  // namespace kestral

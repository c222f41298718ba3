#include "rules/kestral/shared/LogoutFields.h"

#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/RegisterRows.h"

namespace kestral {

namespace {

// Lines in this order, not bit order.
constexpr RegisterRow kStatusRows[] = {
    {RegisterRow::BIT, 1u << 28, IDS_STATUS_SCRUBBED},
    {RegisterRow::BIT, 1u << 29, IDS_STATUS_DIAGNOSTICS},
    {RegisterRow::BIT, 1u << 31, IDS_STATUS_RETRYABLE},
    {RegisterRow::BIT, 1u << 30, IDS_STATUS_SECOND_ERROR},
};

constexpr RowLayout kPalcode{IDS_PALCODE_REVISION_630, 8, ValueForm::HEX, {}};
constexpr RowLayout kStatus{IDS_LOGOUT_FRAME_STATUS, 4, ValueForm::DECIMAL, kStatusRows};
constexpr RowLayout kEiAddress{IDS_630_EI_ADDRESS, 8, ValueForm::HEX, {}};
constexpr RowLayout kQkepMerr{IDS_660_QKEPMERR, 4, ValueForm::HEX, {}};
constexpr RowLayout kQkepDerr{IDS_660_QKEPDERR, 4, ValueForm::HEX, {}};
constexpr RowLayout kQkepVmg{IDS_660_QKEP_VMG, 4, ValueForm::HEX, {}};
constexpr RowLayout kQkepSpare7{IDS_QKEP_SPARE7, 4, ValueForm::HEX, {}};

}  // namespace

int Translate_SYS12_630_PALCODE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kPalcode, field, length, info, instance, fieldId);
}

int Translate_LOGOUT_FRAME_STATUS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kStatus, field, length, info, instance, fieldId);
}

int Translate_SYS12_630_EI_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kEiAddress, field, length, info, instance, fieldId);
}

int Translate_SYS12_660_QKEPMERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kQkepMerr, field, length, info, instance, fieldId);
}

int Translate_SYS12_660_QKEPDERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kQkepDerr, field, length, info, instance, fieldId);
}

int Translate_SYS12_660_QKEP_VMG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kQkepVmg, field, length, info, instance, fieldId);
}

int Translate_SYS12_660_QKEP_SPARE7(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kQkepSpare7, field, length, info, instance, fieldId);
}

}  // namespace kestral

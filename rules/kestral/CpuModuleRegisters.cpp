#include "rules/kestral/CpuModuleRegisters.h"

#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/RegisterRows.h"

#include <array>
#include <cstddef>

namespace brannock {

namespace {

using kestral::LowBitRows;
using kestral::RegisterRow;
using kestral::RowLayout;
using kestral::TranslateRows;
using kestral::ValueForm;

// Bits 0-18 in bit order, then bits 22 and 21 together.
constexpr auto kAddressErrorRows = [] {
    std::array<RegisterRow, 20> rows{};
    const auto low = LowBitRows<19>(IDS_QKEPAERR_BIT_0);
    for (std::size_t k = 0; k < low.size(); ++k)
        rows[k] = low[k];
    rows[19] = {RegisterRow::BIT, 0x600000, IDS_QKEPAERR_BIT_0 + 19};
    return rows;
}();
constexpr auto kMemoryErrorRows = LowBitRows<7>(IDS_QKEPMERR_BIT_0);
constexpr auto kDataErrorRows = LowBitRows<3>(IDS_QKEPDERR_BIT_0);
constexpr auto kVoltageMarginRows = LowBitRows<4>(IDS_QKEP_VMG_BIT_0);

constexpr RowLayout kAddressError{IDS_QKEPAERR, 4, ValueForm::HEX, kAddressErrorRows};
constexpr RowLayout kMemoryError{IDS_QKEPMERR, 4, ValueForm::HEX, kMemoryErrorRows};
constexpr RowLayout kDataError{IDS_QKEPDERR, 4, ValueForm::HEX, kDataErrorRows};
constexpr RowLayout kVoltageMargin{IDS_QKEP_VMG, 4, ValueForm::HEX, kVoltageMarginRows};

}  // namespace

int Translate_QKEPAERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kAddressError, field, length, info, instance, fieldId);
}

int Translate_QKEPMERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kMemoryError, field, length, info, instance, fieldId);
}

int Translate_QKEPDERR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kDataError, field, length, info, instance, fieldId);
}

int Translate_SYS12_QKEP_VMG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRows(kVoltageMargin, field, length, info, instance, fieldId);
}

}  // namespace brannock

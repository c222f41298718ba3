#include "layvex/storage/VarrowEventDecoders.h"

#include <algorithm>

#include "layvex/framework/FieldBytes.h"

namespace {

constexpr std::size_t PhaseHistoryBytes = 16;
constexpr BYTE EndOfPhaseHistory = 0xFF;

}  // namespace

void DecodePhaseHistory(Xlate* line, DataField* field)
{
    const std::span<const BYTE> data = FieldSpan(field);
    const std::span<const BYTE> history = data.first(std::min(data.size(), PhaseHistoryBytes));
    const auto end = std::find(history.begin(), history.end(), EndOfPhaseHistory);
    const auto count = static_cast<INT>(end == history.end() ? history.size() : end - history.begin() + 1);
    if (!line || count == 0 || !line->AllocValueArray(count))
        return;
    for (INT i = 0; i < count; ++i)
        line->values[i] = CScsiPhaseNames::Lookup(history[static_cast<std::size_t>(i)]);
}

#include "layvex/storage/RedundantControllerDecoders.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <optional>
#include <span>

#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/Layvex.h"

namespace {

constexpr WORD MessageTypeFieldId = 3;
constexpr char NotApplicable[] = "N/A";
constexpr int ModuleStatusBits = 8;
constexpr std::size_t HostLuns = 32;
constexpr BYTE LunNotMapped = 0xFF;

// The first byte of a valid field, or nothing.
std::optional<BYTE> FirstByte(DataField* field)
{
    const std::span<const BYTE> data = FieldSpan(field);
    if (data.empty())
        return std::nullopt;
    return data.front();
}

// The text of the reason byte for this message type.
const char* ReasonText(BYTE messageType, BYTE reason)
{
    switch (messageType) {
    case 4:  // unit configuration
    case 6:  // host configuration
        return CControllerModeNames::Lookup(reason);
    case 8:
        return CBindFailReasonNames::Lookup(reason);
    case 10:
        return CSwitchOverReasonNames::Lookup(reason);
    case 11:
        return CControllerFailureNames::Lookup(reason);
    default:
        return NotApplicable;
    }
}

// The low 32 bits of the field's little-endian value, read from as many of its first four bytes as
// it holds; nothing for a field beyond the data.
std::optional<DWORD> Low32(DataField* field)
{
    const std::span<const BYTE> data = FieldSpan(field);
    if (data.empty())
        return std::nullopt;
    DWORD value = 0;
    for (std::size_t k = std::min<std::size_t>(data.size(), 4); k-- > 0;)
        value = value << 8 | data[k];
    return value;
}

void ShowMaskBits(Xlate* line, DataField* field, const char* format)
{
    const std::optional<DWORD> mask = Low32(field);
    if (!line || !mask || *mask == 0 || !line->AllocValueArray(std::popcount(*mask)))
        return;
    line->flags |= XLATE_OWNS_VALUES;
    INT next = 0;
    char text[64];
    for (int bit = 0; bit < 32; ++bit)
        if (*mask >> bit & 1) {
            std::snprintf(text, sizeof text, format, bit);
            line->values[next++] = Xlate::NewText(text);
        }
}

}  // namespace

void DecodeRctrReason(Xlate* line, DataField* field)
{
    Layvex* map = field ? field->GetParent() : nullptr;
    const std::optional<BYTE> messageType = map ? FirstByte(map->GetField(MessageTypeFieldId)) : std::nullopt;
    const std::optional<BYTE> reason = FirstByte(field);
    if (!line || !messageType || !reason || !line->AllocValueArray(1))
        return;
    line->values[0] = ReasonText(*messageType, *reason);
}

void DecodeModuleStatus(Xlate* line, DataField* field)
{
    const std::optional<BYTE> status = FirstByte(field);
    if (!line || !status || !line->AllocValueArray(ModuleStatusBits))
        return;
    for (int bit = 0; bit < ModuleStatusBits; ++bit)
        line->values[bit] = CModuleSlotStateNames::Lookup(static_cast<BYTE>(2 * bit + (*status >> bit & 1)));
}

void DecodeRedundancyGroupMask(Xlate* line, DataField* field)
{
    ShowMaskBits(line, field, "Redundancy Group %d");
}

void DecodeRaidsetMask(Xlate* line, DataField* field)
{
    ShowMaskBits(line, field, "Raidset %d");
}

void DecodeScsiIdMask(Xlate* line, DataField* field)
{
    ShowMaskBits(line, field, "SCSI ID %d Mapped");
}

void DecodeWriteCacheMask(Xlate* line, DataField* field)
{
    ShowMaskBits(line, field, "LUN %d Write Cache Enabled");
}

void DecodeHostLunMap(Xlate* line, DataField* field)
{
    const std::span<const BYTE> luns = FieldSpan(field);
    if (!line || luns.size() < HostLuns || !line->AllocValueArray(static_cast<INT>(HostLuns)))
        return;
    line->flags |= XLATE_OWNS_VALUES;
    char text[64];
    for (std::size_t lun = 0; lun < HostLuns; ++lun) {
        if (luns[lun] == LunNotMapped)
            std::snprintf(text, sizeof text, "\tLUN %d Not Mapped", static_cast<int>(lun));
        else
            std::snprintf(
                text, sizeof text, "\tLUN %d Mapped to Redundancy group %d", static_cast<int>(lun), luns[lun]);
        line->values[lun] = Xlate::NewText(text);
    }
}

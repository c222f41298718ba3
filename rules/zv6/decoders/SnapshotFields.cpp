/*
 * Decodes plain value fields of the bus snapshot and the D-list header, each by passing a constant
 * description to the shared Decode. A description holds only a label, a width and, in one case, a
 * radix; with no groups, nothing follows the label line. The descriptions are also listed in
 * Zv6Texts.cpp, which collects their labels, so the two files change together.
 */
#include "rules/zv6/decoders/SnapshotFields.h"

#include "rules/zv6/decoders/Layouts.h"
#include "rules/zv6/decoders/Zv6Texts.h"

namespace zv6 {

// Label lines alone: their pattern passes try all ones, then zero.
constexpr Register kQksbBaseAddr{.label = Str(7446, "QKSB Base Adr"), .width = 8};
// The only one of the four with a radix of its own: a value of 0x10 prints as 16 here and in
// hexadecimal under the next three labels.
constexpr Register kQkepWriteError0{.label = Str(7447, "QK6 QKEPWERR0"), .width = 4, .labelRadix = Radix::Decimal};
constexpr Register kQkepWriteError1{.label = Str(7448, "QK6 QKEPWERR1"), .width = 4};
constexpr Register kQkepWriteError2{.label = Str(7449, "QK6 QKEPWERR2"), .width = 4};
constexpr Register kQkepWriteError3{.label = Str(7450, "QK6 QKEPWERR3"), .width = 4};
constexpr Register kDlistSize{.label = Str(7451, "Dlist size"), .width = 4};
// The width of 1 makes a single byte the only accepted length, while the size field above needs 4.
constexpr Register kDlistId{.label = Str(7452, "CPU node id"), .width = 1};

// The one 8-byte field in this file; a 4-byte length is refused.
int Translate_SYS12_QKSB_BASE_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQksbBaseAddr, field, length, info, instance, fieldId);
}

int Translate_SYS12_QK6_QKEP_QKEPWERR0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkepWriteError0, field, length, info, instance, fieldId);
}

int Translate_SYS12_QK6_QKEP_QKEPWERR1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkepWriteError1, field, length, info, instance, fieldId);
}

int Translate_SYS12_QK6_QKEP_QKEPWERR2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkepWriteError2, field, length, info, instance, fieldId);
}

int Translate_SYS12_QK6_QKEP_QKEPWERR3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkepWriteError3, field, length, info, instance, fieldId);
}

int Translate_CA_L_ZVR_MORAV_DLIST_SIZE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kDlistSize, field, length, info, instance, fieldId);
}

int Translate_CA_B_DLIST_ID(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kDlistId, field, length, info, instance, fieldId);
}

}  // namespace zv6

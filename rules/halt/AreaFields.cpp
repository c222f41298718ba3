// The halt frames' own value fields: the halt code and the watch value of the common area, and the three
// PCI error registers of a PCI entry, each a label line in hexadecimal and nothing more (0xDEADBEEF, a
// longword that is not present, adds no line and counts as added).
#include "rules/halt/Decoders.h"
#include "rules/halt/Layouts.h"
#include "rules/halt/TessalyStrings.h"

namespace halt {

constexpr zv6::Register kHaltCode{.label = {IDS_HALT_CODE, "Halt Code"}, .width = 4};
constexpr zv6::Register kWatch{.label = {IDS_WATCH, "Watch $"}, .width = 8};
constexpr zv6::Register kPciErrors[] = {
    {.label = {IDS_PCIERR0, "PCIERR 0"}, .width = 4},
    {.label = {IDS_PCIERR0 + 1, "PCIERR 1"}, .width = 4},
    {.label = {IDS_PCIERR0 + 2, "PCIERR 2"}, .width = 4},
};

int Translate_SYS12_DEH_HALT_CODE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kHaltCode, field, length, info, instance, fieldId);
}

int Translate_SYS12_DEH_WATCH(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kWatch, field, length, info, instance, fieldId);
}

int Translate_SYS12_DEH_PCIA_ERR0_UNS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kPciErrors[0], field, length, info, instance, fieldId);
}

int Translate_SYS12_DEH_PCIA_ERR1_UNS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kPciErrors[1], field, length, info, instance, fieldId);
}

int Translate_SYS12_DEH_PCIA_ERR2_UNS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kPciErrors[2], field, length, info, instance, fieldId);
}

}  // namespace halt

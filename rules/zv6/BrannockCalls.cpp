#include "rules/zv6/BrannockCalls.h"

#include "rules/kestral/Brannock.h"

namespace pellmont {

const BrannockCalls kBrannockCalls{
    .commonQkepHeader = &Translate_COMMON_QKEP_HEADER,
    .softwareFlags = &Translate_CA_ZQP_SYS12_SW_GEN_FLGS,
    .deviceType = &Translate_SYS12_COMMON_LDEV,
    .configuration = &Translate_SYS12_COMMON_QKCNR,
    .virtualIds = &Translate_SYS12_COMMON_QKVID,
    .memorySubpacket = &Translate_QKMEM_SUBPACKET,
    .ioPortSubpacket = &Translate_QKIOP_SUBPACKET,
    .pciBusSnapshot = &Translate_PCI_BUS_SNAP,
    .eisaSubpacket = &Translate_ESC_SUBPACKET,
    .pciaSubpacket = &Translate_PCIA_SUBPACKET,
};

BrannockCalls& Brannock()
{
    static BrannockCalls calls = kBrannockCalls;
    return calls;
}

int CallSoftwareFlags(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Brannock().softwareFlags(field, length, info, instance, fieldId);
}

int CallDeviceType(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Brannock().deviceType(field, length, info, instance, fieldId);
}

int CallConfiguration(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Brannock().configuration(field, length, info, instance, fieldId);
}

int CallVirtualIds(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Brannock().virtualIds(field, length, info, instance, fieldId);
}

int CallCommonQkepHeader(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD key)
{
    return Brannock().commonQkepHeader(data, translatorMap, length, info, instance, key);
}

int CallMemorySubpacket(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD key)
{
    return Brannock().memorySubpacket(data, translatorMap, length, info, instance, key);
}

int CallIoPortSubpacket(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD key)
{
    return Brannock().ioPortSubpacket(data, translatorMap, length, info, instance, key);
}

}  // namespace pellmont

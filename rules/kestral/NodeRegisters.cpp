// The common node registers that other libraries call in Brannock: device type, configuration, virtual id
// and one error syndrome register. Decoded by KestralShared; only the string table switch is Brannock's.
#include "rules/kestral/shared/NodeRegisters.h"
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"

extern "C" int Translate_SYS12_COMMON_LDEV(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    CIDSResource resources(BrannockModule());
    return kestral::Translate_SYS12_COMMON_LDEV(field, length, info, instance, fieldId);
}

extern "C" int Translate_SYS12_COMMON_QKCNR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    CIDSResource resources(BrannockModule());
    return kestral::Translate_SYS12_COMMON_QKCNR(field, length, info, instance, fieldId);
}

extern "C" int Translate_SYS12_COMMON_QKVID(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    CIDSResource resources(BrannockModule());
    return kestral::Translate_SYS12_COMMON_QKVID(field, length, info, instance, fieldId);
}

extern "C" int Translate_SYS12_COMMON_QKESR(
    void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, DWORD /*unused*/, int decode)
{
    CIDSResource resources(BrannockModule());
    return kestral::Translate_SYS12_COMMON_QKESR(field, length, info, instance, fieldId, decode);
}

/*
 * Binds five 4-byte frame fields to register descriptions and lets Decode do the work. Each
 * translator passes its arguments on unchanged with its own constant, so length checks, pattern
 * passes and failures follow the engine's rules.
 */
#include "rules/zv6/decoders/FrameHeader.h"

#include "rules/zv6/decoders/Layouts.h"
#include "rules/zv6/decoders/Zv6Texts.h"

namespace zv6 {
namespace {

// The test covers the low 16 bits alone: 0x0001FFFF adds the line as well, 0x0000FFFE does not.
constexpr Group kMchkReasonGroups[] = {
    AllOnes(0xFFFF, Str(7444, "UNASSOCIATED MCHK FRAME - DATA NOT USEFUL")),
};

}  // namespace

// Label lines alone, but the reason's: their pattern passes try all ones, then zero.
constexpr Register kCpuAreaOffset{
    .label = Str(7441, "Processor Specific Offset"), .width = 4, .labelRadix = Radix::Decimal};
constexpr Register kSysAreaOffset{
    .label = Str(7442, "System Specific Offset"), .width = 4, .labelRadix = Radix::Decimal};
// With one all-ones group the pattern pass decodes 0xFFFFFFFF, 0 and then 0x0000FFFF.
constexpr Register kMchkReason{.label = Str(7443, "MCHK Reason Mask"), .width = 4, .groups = kMchkReasonGroups};
constexpr Register kMchkFrameRev{.label = Str(7440, "MCHK Frame Rev"), .width = 4};
// Without groups the result rests on the label line and the length; hexadecimal is the default
// radix of Register.
constexpr Register kDofCount{.label = Str(7445, "QK6 DOF_CNT"), .width = 4};

int Translate_SYS12_CPU_AREA_0FF(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kCpuAreaOffset, field, length, info, instance, fieldId);
}

int Translate_SYS12_SYS_AREA_0FF(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kSysAreaOffset, field, length, info, instance, fieldId);
}

int Translate_SYS12_MCHK_REASON(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kMchkReason, field, length, info, instance, fieldId);
}

int Translate_SYS12_MCHK_FRAME_REV(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kMchkFrameRev, field, length, info, instance, fieldId);
}

int Translate_SYS12_QK6_DOF_CNT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kDofCount, field, length, info, instance, fieldId);
}

}  // namespace zv6

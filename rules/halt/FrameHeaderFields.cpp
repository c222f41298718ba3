// The four 16-bit words of the double-error-halt frame header, each a label line in decimal and nothing
// more; their pattern pass tries all ones, then zero.
#include "rules/halt/Decoders.h"
#include "rules/halt/Layouts.h"

namespace halt {

using zv6::Radix;
using zv6::Register;

constexpr Register kFrameByteCount{.label = {6500, "Frame Byte Count:"}, .width = 2, .labelRadix = Radix::Decimal};
constexpr Register kFrameClass{.label = {6501, "Frame Class:"}, .width = 2, .labelRadix = Radix::Decimal};
constexpr Register kFrameType{.label = {6502, "Frame Type:"}, .width = 2, .labelRadix = Radix::Decimal};
constexpr Register kFrameRevision{.label = {6503, "Frame Revision:"}, .width = 2, .labelRadix = Radix::Decimal};

int Translate_CA_SYS12_DEH_FRAME_BYTE_COUNT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kFrameByteCount, field, length, info, instance, fieldId);
}

int Translate_CA_SYS12_DEH_FRAME_CLASS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kFrameClass, field, length, info, instance, fieldId);
}

int Translate_CA_SYS12_DEH_FRAME_TYPE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kFrameType, field, length, info, instance, fieldId);
}

int Translate_CA_SYS12_DEH_FRAME_REVISION(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kFrameRevision, field, length, info, instance, fieldId);
}

}  // namespace halt

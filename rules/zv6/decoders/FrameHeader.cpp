#include "rules/zv6/decoders/FrameHeader.h"

#include "rules/zv6/decoders/Layouts.h"
#include "rules/zv6/decoders/Zv6Texts.h"

namespace zv6 {

// A label line alone; its pattern pass tries all ones, then zero.
constexpr Register kMchkFrameRev{.label = Str(7440, "MCHK Frame Rev"), .width = 4};

int Translate_SYS12_MCHK_FRAME_REV(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kMchkFrameRev, field, length, info, instance, fieldId);
}

}  // namespace zv6

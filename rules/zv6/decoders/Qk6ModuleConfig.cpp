// QK6 module configuration registers QKMODCONFIG0 and QKMODCONFIG1: forced-error settings, queue limits,
// cache size, request ids, retry count and the enable and disable switches. Texts keep their blanks and
// spellings exactly ("Reqest", "Victimen"): stored events are read against them.
#include "rules/zv6/decoders/Layouts.h"
#include "rules/zv6/decoders/Qk6Groups.h"
#include "rules/zv6/decoders/Qk6Registers.h"
#include "rules/zv6/decoders/Zv6Texts.h"

namespace zv6 {

constexpr Register kQkmodconfig0{.label = Str(6945, "QKMODCONFIG0"), .width = 4, .groups = kConfig0Groups};
constexpr Register kQkmodconfig1{.label = Str(6972, "QKMODCONFIG1"), .width = 4, .groups = kConfig1Groups};

int Translate_ZQP_SYS12_QK6_QKMODCONFIG0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkmodconfig0, field, length, info, instance, fieldId);
}

int Translate_ZQP_SYS12_QK6_QKMODCONFIG1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kQkmodconfig1, field, length, info, instance, fieldId);
}

}  // namespace zv6

// Tessaly's string table beyond its own texts (TessalyTexts.cpp): the ZV6 decoders' copies at text base
// 30000 plus Pellmont's numbers (ZV6_TEXT_BASE) and the shared Kestral decoders' at 40000 plus
// Brannock's, since both sets of numbers meet Tessaly's own (6945 is "QKDEV" here and "QKMODCONFIG0" in
// Pellmont, 6879 "EI STAT" here and "EXC_SUM" in Brannock). Tessaly carries every text it prints, so a
// number never falls through to another library's table.
#include "port/afx/Modules.h"
#include "rules/halt/TessalyModule.h"
#include "rules/kestral/shared/KestralTexts.h"

namespace kestral {
const UINT kTextBase = 40000;
}

namespace {
const kestral::SharedTexts g_sharedTexts;
}  // namespace

HINSTANCE TessalyModule()
{
    static const HINSTANCE module = ModuleHandleOf(reinterpret_cast<const void*>(&TessalyModule));
    return module;
}

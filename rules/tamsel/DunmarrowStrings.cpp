#include "port/afx/Modules.h"
#include "rules/kestral/shared/KestralTexts.h"
#include "rules/tamsel/DunmarrowModule.h"

namespace {

const ModuleStringTable g_strings(DunmarrowTexts().data(), DunmarrowTexts().size());
// The shared Kestral decoders' texts, under their own numbers.
const kestral::SharedTexts g_sharedTexts;

}  // namespace

namespace kestral {
const UINT kTextBase = 0;
}

HINSTANCE DunmarrowModule()
{
    static const HINSTANCE module = ModuleHandleOf(reinterpret_cast<const void*>(&DunmarrowModule));
    return module;
}

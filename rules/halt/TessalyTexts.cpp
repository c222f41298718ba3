// Tessaly's own texts, under the numbers its layouts give, registered for the module that carries the
// decoders. The ZV6 decoders' copies register theirs beside them (rules/zv6/decoders/Zv6Texts.cpp).
#include "rules/halt/Layouts.h"
#include "rules/halt/TessalyModule.h"

#include <vector>

namespace halt {
namespace {

const zv6::Register* const kRegisters[] = {
    &kFrameByteCount,
    &kFrameClass,
    &kFrameType,
    &kFrameRevision,
};

// The descriptions are constant-initialised, so they are complete before this runs at load.
const std::vector<ModuleString> g_texts = zv6::CollectTexts(kRegisters);
const ModuleStringTable g_table(g_texts.data(), g_texts.size());

}  // namespace

}  // namespace halt

std::span<const ModuleString> TessalyTexts()
{
    return halt::g_texts;
}

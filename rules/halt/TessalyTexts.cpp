// Tessaly's own texts, under the numbers its layouts give (TessalyStrings.h for the others), registered
// for the module that carries the decoders. The ZV6 decoders' copies register theirs beside them
// (rules/zv6/decoders/Zv6Texts.cpp).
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
    &kQkesr0,
    &kQkesr1,
    &kQkesr2,
    &kQkesr3,
    &kTccerr,
    &kQkmodconfig0,
    &kQkmodconfig1,
    &kQkesrUndecoded[0],
    &kQkesrUndecoded[1],
    &kQkesrUndecoded[2],
    &kQkesrUndecoded[3],
    &kQkesrDataSource[0],
    &kQkesrDataSource[1],
    &kQkesrDataSource[2],
    &kQkesrDataSource[3],
    &kQkdev,
    &kQkber,
    &kQkcnr,
    &kQkvid,
    &kQkesr,
    &kQkepaerr,
    &kModconfig,
    &kExcAddr,
    &kPalBase,
    &kBcTag,
    &kEiStat,
    &kEiStatInvalid,
    &kFillSyndromeInvalid,
    &kQkmcr,
    &kIccnse,
    &kIdpnse0,
    &kIdpnse1,
    &kIdpnse2,
    &kIdpnse3,
    &kQkfadr0,
    &kQkfadr1,
    &kQkvidCopy,
    &kCStat,
    &kPctx,
    &kWhami,
    &kMiscr,
    &kIctl,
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

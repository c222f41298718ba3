/*
 * Gathers the texts of the register descriptions, which are defined across the decoder sources,
 * into one vector at load and builds the module's string table from it. Texts() hands out that
 * same vector.
 */
#include "rules/zv6/decoders/Zv6Texts.h"

#include "rules/zv6/decoders/Layouts.h"

namespace zv6 {
namespace {

// A new register needs a row here, or its label and line texts are not collected.
const Register* const kRegisters[] = {
    &kQkber,
    &kQkesr0,
    &kQkesr1,
    &kQkesr2,
    &kQkesr3,
    &kTccerr,
    &kTdierr,
    &kQkepVmg,
    &kQkepwerr0,
    &kQkepwerr1,
    &kQkepwerr2,
    &kQkepwerr3,
    &kQkintrmask0,
    &kQkintrmask1,
    &kQkintrsum0,
    &kQkintrsum1,
    &kQkmodconfig0,
    &kQkmodconfig1,
    &kCAddr,
    &kCStat,
    &kCSts,
    &kDcStat,
    &kDc0Syndrome,
    &kDc1Syndrome,
    &kICtl,
    &kIStat,
    &kExcAddr,
    &kPalBase,
    &kISum,
    &kIerCm,
    &kPctx,
    &kMmStat,
    &kDlistDisableMask,
    &kMiscr,
    &kWhami,
    &kCpuAreaOffset,
    &kSysAreaOffset,
    &kMchkReason,
    &kMchkFrameRev,
    &kDofCount,
    &kQksbBaseAddr,
    &kQkepWriteError0,
    &kQkepWriteError1,
    &kQkepWriteError2,
    &kQkepWriteError3,
    &kDlistSize,
    &kDlistId,
};

// The descriptions are constant-initialised, so they are complete before this runs at load.
const std::vector<ModuleString> g_texts = CollectTexts(kRegisters);
// Must follow g_texts: objects in one file initialise in order of declaration, and this one reads
// the vector's data and size.
const ModuleStringTable g_table(g_texts.data(), g_texts.size());

}  // namespace

// Static initialisers in other files may run before the vector is built, so call this only after
// load.
const std::vector<ModuleString>& Texts()
{
    return g_texts;
}

}  // namespace zv6

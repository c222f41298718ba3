// The two translators of a 16-byte block of the four error syndrome registers QKESR0 to QKESR3: one
// prints each register's value alone, the other which CPU sourced the data. Exported for callers that
// bind the library's exports; no translator of the system calls them.
#include "rules/halt/Decoders.h"
#include "rules/halt/Tessaly.h"
#include "rules/halt/TessalyModule.h"
#include "rules/halt/TessalyNames.h"
#include "rules/toolkit/kit/Structure.h"

namespace {

constexpr DWORD kBlockSize = 16;

constexpr StructurePart kUndecodedParts[] = {
    {0, 4, 1, &halt::Translate_MCK_QKESR0_UNDEC},
    {4, 4, 2, &halt::Translate_MCK_QKESR1_UNDEC},
    {8, 4, 3, &halt::Translate_MCK_QKESR2_UNDEC},
    {12, 4, 4, &halt::Translate_MCK_QKESR3_UNDEC},
};
constexpr StructurePart kDataSourceParts[] = {
    {0, 4, 1, &halt::Translate_QKESR0_DEH_DAT_SRC},
    {4, 4, 2, &halt::Translate_QKESR1_DEH_DAT_SRC},
    {8, 4, 3, &halt::Translate_QKESR2_DEH_DAT_SRC},
    {12, 4, 4, &halt::Translate_QKESR3_DEH_DAT_SRC},
};

constexpr StructureForm kUndecoded{
    "Translate_MCK_DEH_QKESR_UNDECODED", kBlockSize, TABLE_DEH_QKESR_UNDECODED, kUndecodedParts, true};
constexpr StructureForm kDataSource{
    "Translate_MCK_QKESR_DEH_DSOURCE", kBlockSize, TABLE_QKESR_DEH_DSOURCE, kDataSourceParts, true};

}  // namespace

extern "C" int Translate_MCK_DEH_QKESR_UNDECODED(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kUndecoded, TessalyModule(), &Translate_MCK_DEH_QKESR_UNDECODED, data, translatorMap, length, info, instance);
}

extern "C" int Translate_MCK_QKESR_DEH_DSOURCE(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kDataSource, TessalyModule(), &Translate_MCK_QKESR_DEH_DSOURCE, data, translatorMap, length, info, instance);
}

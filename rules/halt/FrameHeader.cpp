// The 8-byte frame header of the double-error-halt frames: byte count, class, type and revision.
#include "rules/halt/Decoders.h"
#include "rules/halt/Tessaly.h"
#include "rules/halt/TessalyModule.h"
#include "rules/halt/TessalyNames.h"
#include "rules/toolkit/kit/Structure.h"

namespace {

// Each row holds a word's offset, its width in bytes, its number within the table and its decoder.
constexpr StructurePart kParts[] = {
    {0, 2, 1, &halt::Translate_CA_SYS12_DEH_FRAME_BYTE_COUNT},
    {2, 2, 2, &halt::Translate_CA_SYS12_DEH_FRAME_CLASS},
    {4, 2, 3, &halt::Translate_CA_SYS12_DEH_FRAME_TYPE},
    {6, 2, 4, &halt::Translate_CA_SYS12_DEH_FRAME_REVISION},
};

// The size of 8 is the end of the last row, 6 + 2, so the four words fill the header without a
// gap.
constexpr StructureForm kForm{"Translate_CA_SYS12_DEH_FRAME_HEADER", 8, TABLE_DEH_FRAME_HEADER, kParts, true};

}  // namespace

// The frame walkers pass 8 or their own negative length, and the entry walk does the same for the
// closing header, with instance 2 or 3.
extern "C" int Translate_CA_SYS12_DEH_FRAME_HEADER(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kForm, TessalyModule(), &Translate_CA_SYS12_DEH_FRAME_HEADER, data, translatorMap, length, info, instance);
}

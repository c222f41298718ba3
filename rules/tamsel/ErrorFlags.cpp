// The error-flags packet that begins every Tamsel CPU and IOD error entry: a packet revision that is not
// shown, the software error flags, and the PCI bus field derived from them.
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/Dunmarrow.h"
#include "rules/tamsel/DunmarrowModule.h"
#include "rules/tamsel/DunmarrowNames.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/Structure.h"

namespace {

constexpr DWORD kFlagsOffset = 8;
constexpr DWORD kFlagsWidth = 8;
constexpr ULONGLONG kPciSnapshots = 0xF000000000ULL;  // bits 36-39: a PCI bus snapshot is present

constexpr StructurePart kParts[] = {
    {kFlagsOffset, kFlagsWidth, ERR_FLGS_SW_ERR_FLAGS_ENTRY, &dunmarrow::Translate_SW_ERR_FLAGS},
};

// 1 when any PCI bus snapshot is present; no label, a blank for its text.
int AddPciBus(const void* data, DWORD /*length*/, CEvtInfo& info, WORD instance)
{
    const ULONGLONG flags =
        data != nullptr ? ReadFieldValue<ULONGLONG>(static_cast<const BYTE*>(data) + kFlagsOffset) : 0;
    const int present = (flags & kPciSnapshots) != 0 ? 1 : 0;
    return AddILV(
        info, 0, MakeFieldId(TABLE_ERR_FLGS, ERR_FLGS_PCI_BUS_ENTRY), instance, present, CString(" "), CField::DECIMAL);
}

constexpr StructureForm kForm{"Translate_SYS22_ERR_FLGS", 16, TABLE_ERR_FLGS, kParts, true, &AddPciBus};

}  // namespace

extern "C" int Translate_SYS22_ERR_FLGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kForm, DunmarrowModule(), &Translate_SYS22_ERR_FLGS, data, translatorMap, length, info, instance);
}

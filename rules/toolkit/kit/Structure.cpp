#include "rules/toolkit/kit/Structure.h"

#include "port/translation/TransHelpers.h"
#include "rules/toolkit/kit/RuleKit.h"

namespace {

// Each part gets its offset and width; in a pattern pass the negative length instead, and no data when
// there is none (its decoder then tries its values on a buffer of its own).
int WalkParts(const StructureForm& form, void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance)
{
    for (const StructurePart& part : form.parts) {
        void* field = data != nullptr ? static_cast<BYTE*>(data) + part.offset : nullptr;
        const DWORD partLength = IsPatternPass(length) ? length : part.width;
        const WORD partInstance = part.instance >= 0 ? static_cast<WORD>(part.instance) : instance;
        const int result =
            part.block != nullptr
                ? part.block(field, translatorMap, partLength, info, partInstance, 0)
                : part.decoder(field, partLength, info, partInstance, MakeFieldId(form.table, part.entry));
        if (!result)
            return 0;
    }
    return 1;
}

// A group line carries the instance as its value.
int AddGroupLine(CEvtInfo& info, UINT label, DWORD groupId, WORD instance)
{
    return AddILV(info, label, groupId, instance, instance, CString(), CField::TEXT);
}

}  // namespace

int TranslateStructure(const StructureForm& form,
                       HINSTANCE module,
                       TRANSLATE_FUNC self,
                       void* data,
                       void* translatorMap,
                       DWORD length,
                       CEvtInfo& info,
                       WORD instance)
{
    CIDSResource resources(module);
    if (length == kSelfTestLength)
        return RunSelfTest(self, form.name, form.size, translatorMap, info, instance);
    if (!IsPatternPass(length) && (length < form.size || data == nullptr))
        return 0;
    if (form.heading != 0 && !AddHeadingLine(info, form.heading, form.headingTakesInstance ? instance : 0))
        return 0;
    if (form.group != 0 && !AddGroupLine(info, form.group, FID_GROUP_START, instance))
        return 0;
    if (!WalkParts(form, data, translatorMap, length, info, instance))
        return 0;
    if (form.group != 0 && !AddGroupLine(info, form.group, FID_GROUP_END, instance))
        return 0;
    if (form.tail != nullptr && !form.tail(data, length, info, instance))
        return 0;
    if (IsPatternPass(length) || !form.exactLength)
        return 1;
    return length == form.size;
}

#include "rules/zv6/Record.h"

#include "port/translation/TransHelpers.h"
#include "rules/zv6/PellmontModule.h"
#include "rules/zv6/PellmontStrings.h"

#include <algorithm>

namespace pellmont {

void ZeroAll(std::span<BYTE> buffer)
{
    std::fill(buffer.begin(), buffer.end(), BYTE{0});
}

void KeepAll(std::span<BYTE> /*buffer*/) {}

bool TranslateParts(std::span<const Part> parts,
                    DWORD table,
                    void* data,
                    void* translatorMap,
                    DWORD length,
                    CEvtInfo& info,
                    WORD instance)
{
    const bool pattern = IsPatternPass(length);
    for (const Part& part : parts) {
        void* at = Member(data, part.offset);
        const DWORD partLength = pattern ? length : part.width;
        const int result = part.field != nullptr
                               ? part.field(at, partLength, info, instance, MakeFieldId(table, part.entry))
                               : part.structure(at, translatorMap, partLength, info, instance, 0);
        if (!result)
            return false;
    }
    return true;
}

int TranslateRecord(const RecordForm& form,
                    TRANSLATE_FUNC self,
                    void* data,
                    void* translatorMap,
                    DWORD length,
                    CEvtInfo& info,
                    WORD instance)
{
    CIDSResource resources(PellmontModule());
    if (length == kSelfTestLength)
        return RunSelfTest(self, form.name, form.size, translatorMap, info, instance, form.prepare);
    const bool pattern = IsPatternPass(length);
    if (!pattern && (length < form.size || data == nullptr))
        return 0;
    if (form.heading != 0 && !AddHeading(info, form.heading))
        return 0;
    if (!TranslateParts(form.parts, form.table, data, translatorMap, length, info, instance))
        return 0;
    return pattern || length == form.size;
}

int AddHeading(CEvtInfo& info, UINT text)
{
    return AddILV(info, text, FID_PLAIN, 0, CString(), CString(), CField::TEXT);
}

int AddSnapshotGroupLine(CEvtInfo& info, DWORD id, WORD instance)
{
    return AddILV(info, IDS_QKSB_SUBPACKET_GROUP, id, instance, instance, CString(), CField::TEXT);
}

}  // namespace pellmont

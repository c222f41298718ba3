#include "rules/config/LeafDecoder.h"

#include "rules/kestral/Members.h"

namespace quenby {

int AddCodeLine(CEvtInfo& info, ULONGLONG code, std::span<const CodeText> rows, UINT otherText, WORD instance)
{
    UINT text = otherText;
    for (const CodeText& row : rows) {
        if (row.code == code) {
            text = row.text;
            break;
        }
    }
    return text == 0 || AddFreeText(info, LoadText(text), instance);
}

int DecodeFields(
    void* data, DWORD length, std::span<const ResourceField> fields, DWORD table, CEvtInfo& info, WORD instance)
{
    int result = 1;
    for (const ResourceField& field : fields) {
        result = field.decode(brannock::Member(data, field.offset),
                              brannock::MemberLength(length, field.width),
                              info,
                              instance,
                              MakeFieldId(table, field.entry));
        if (!result)
            return 0;
    }
    return result;
}

}  // namespace quenby

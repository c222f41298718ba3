#include "rules/config/LeafDecoder.h"

#include "rules/config/Quenby.h"
#include "rules/config/QuenbyModule.h"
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

int AddPairLine(CEvtInfo& info, UINT label, UINT text, WORD instance)
{
    return AddFreeText(info, JoinedText(LoadText(label), LoadText(text)), instance);
}

int OpenResource(void* data, void* translatorMap, DWORD length, DWORD minimum, CEvtInfo& info, WORD instance)
{
    constexpr DWORD kHeaderSize = 16;
    return !TooShort(data, length, minimum) &&
           Translate_SWI_CFG_FRU40_SUBPKT_HDR(
               data, translatorMap, brannock::MemberLength(length, kHeaderSize), info, instance, 0);
}

int DecodeFields(void* data,
                 DWORD length,
                 std::span<const ResourceField> fields,
                 DWORD table,
                 CEvtInfo& info,
                 WORD instance,
                 DWORD bound)
{
    int result = 1;
    for (const ResourceField& field : fields) {
        if (!IsPatternPass(length) && ULONGLONG{field.offset} + field.width > bound)
            return 0;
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

int TranslateBlock(const Block& block, void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength)
        return RunSelfTest(block.self, block.name, block.size, translatorMap, info, instance);
    if (TooShort(data, length, block.size) || !DecodeFields(data, length, block.fields, block.table, info, instance))
        return 0;
    return !block.exact || brannock::StructureResult(length, block.size);
}

}  // namespace quenby

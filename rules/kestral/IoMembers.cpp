#include "rules/kestral/IoMembers.h"

#include "rules/kestral/Members.h"
#include "rules/toolkit/kit/RuleKit.h"

namespace brannock {

int TranslateMember(const FieldMember& member, void* data, DWORD length, CEvtInfo& info, WORD instance)
{
    void* field = Member(data, member.offset);
    if (member.decoder != nullptr)
        return member.decoder(field, MemberLength(length, member.width), info, instance, member.fieldId);
    return kestral::TranslatePlainField(*member.plain,
                                        field,
                                        MemberLength(length, kestral::WidthOf(member.plain->kind)),
                                        info,
                                        instance,
                                        member.fieldId);
}

bool TranslateMembers(std::span<const FieldMember> members, void* data, DWORD length, CEvtInfo& info, WORD instance)
{
    for (const FieldMember& member : members) {
        if (!TranslateMember(member, data, length, info, instance))
            return false;
    }
    return true;
}

int AddHeading(CEvtInfo& info, UINT label)
{
    return AddILV(info, label, FID_PLAIN, 0, CString(), CString(), CField::TEXT);
}

int AddGroupLine(CEvtInfo& info, UINT label, DWORD groupId, WORD instance)
{
    return AddILV(info, label, groupId, instance, instance, CString(), CField::TEXT);
}

int ReportSelfTest(CEvtInfo& info, const char* name, int result, WORD instance)
{
    AddFreeText(info, CString(name) + (result ? " returned TRUE" : " returned FALSE"), instance);
    return result;
}

}  // namespace brannock

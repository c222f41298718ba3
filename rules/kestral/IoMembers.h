// How Brannock's I/O and PCI structures lay out their fields: a table of members in offset order, each a
// decoder of its own width or a plain field; and the heading, group and self-test lines they add.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/kestral/shared/PlainField.h"
#include "rules/toolkit/Toolkit.h"

#include <span>

namespace brannock {

struct FieldMember {
    DWORD offset;
    DWORD fieldId;
    FieldTranslator* decoder;          // null for a plain field
    DWORD width;                       // the decoder's width
    const kestral::PlainField* plain;  // when there is no decoder
};

constexpr FieldMember Decoded(DWORD offset, DWORD fieldId, FieldTranslator* decoder, DWORD width)
{
    return {offset, fieldId, decoder, width, nullptr};
}
constexpr FieldMember Plain(DWORD offset, DWORD fieldId, const kestral::PlainField& field)
{
    return {offset, fieldId, nullptr, 0, &field};
}

// The member of the structure at data: its width, or the structure's negative length in a pattern pass.
int TranslateMember(const FieldMember& member, void* data, DWORD length, CEvtInfo& info, WORD instance);
// Each member in turn; false at the first that fails (the lines already added stay).
bool TranslateMembers(std::span<const FieldMember> members, void* data, DWORD length, CEvtInfo& info, WORD instance);

// A heading line: the label alone (id 0, instance 0).
int AddHeading(CEvtInfo& info, UINT label);
// The start (FID_GROUP_START) or end (FID_GROUP_END) of a group named by label, valued with the instance.
int AddGroupLine(CEvtInfo& info, UINT label, DWORD groupId, WORD instance);
// The self-test's closing line, "<name> returned TRUE" or "... FALSE"; gives back result.
int ReportSelfTest(CEvtInfo& info, const char* name, int result, WORD instance);

}  // namespace brannock

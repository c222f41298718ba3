// How Pellmont's structures are laid out and walked: a record is its parts in offset order (field
// translators with their name-table entry, or structure translators), an optional heading, and what its
// self-test keeps between the pattern pass and the exact-size run. Reserved bytes are no part: they are
// counted through the record's size.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>

namespace pellmont {

struct Part {
    DWORD offset;
    DWORD width;
    DWORD entry;                               // a field's entry in the record's table
    FieldTranslator* field = nullptr;          // either a field translator,
    StructureTranslator* structure = nullptr;  // or a structure translator (key 0, the map passed on)
};

constexpr Part Field(DWORD offset, DWORD width, DWORD entry, FieldTranslator* translate)
{
    return {offset, width, entry, translate, nullptr};
}

constexpr Part Structure(DWORD offset, DWORD width, StructureTranslator* translate)
{
    return {offset, width, 0, nullptr, translate};
}

// A record's parts that begin with another record's.
template <std::size_t N, std::size_t M>
constexpr std::array<Part, N + M> Joined(const Part (&head)[N], const Part (&tail)[M])
{
    std::array<Part, N + M> parts{};
    std::copy(std::begin(head), std::end(head), parts.begin());
    std::copy(std::begin(tail), std::end(tail), parts.begin() + N);
    return parts;
}

// What a self-test's buffer holds before the exact-size run; it gets what the pattern pass left.
void ZeroAll(std::span<BYTE> buffer);
void KeepAll(std::span<BYTE> buffer);

struct RecordForm {
    const char* name;  // for the self-test's "... returned TRUE" line
    DWORD size;
    DWORD table;
    UINT heading;  // a text of Pellmont's, 0 for none
    std::span<const Part> parts;
    SelfTestPreparation* prepare = &ZeroAll;
};

// The member at offset of the data (null stays null: a pattern pass may run without data).
inline void* Member(void* data, DWORD offset)
{
    return data != nullptr ? static_cast<BYTE*>(data) + offset : nullptr;
}

// Each part with its width (a pattern pass hands on its negative length), the instance and the field id
// of its entry; false at the first part that fails.
bool TranslateParts(std::span<const Part> parts,
                    DWORD table,
                    void* data,
                    void* translatorMap,
                    DWORD length,
                    CEvtInfo& info,
                    WORD instance);

// A record translator: Pellmont's texts current for the call; -1 the self-test; a length below the size
// FALSE with no line; the heading, the parts; TRUE in a pattern pass or for exactly the size.
int TranslateRecord(const RecordForm& form,
                    TRANSLATE_FUNC self,
                    void* data,
                    void* translatorMap,
                    DWORD length,
                    CEvtInfo& info,
                    WORD instance);

// A heading line: the text, field id 0, instance 0.
int AddHeading(CEvtInfo& info, UINT text);

// The start (FID_GROUP_START) or end (FID_GROUP_END) line of the "QKSB_SUBPACKET" group: the instance as
// its value.
int AddSnapshotGroupLine(CEvtInfo& info, DWORD id, WORD instance);

}  // namespace pellmont

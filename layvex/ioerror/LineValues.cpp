/*
 * Gives decoders checked access to a field and puts their texts on a line. The readers build on
 * FieldBytes, which refuses a field that is invalid or too short, so a decoder can stop before it
 * touches the line. The writers differ in ownership: ShowTexts stores borrowed pointers, while
 * both ShowCopies overloads go through ShowOwned, which duplicates the texts and flags the line as
 * their owner.
 */
#include "layvex/ioerror/LineValues.h"

#include <cstdio>
#include <cstring>

#include "layvex/framework/DataField.h"
#include "layvex/framework/Layvex.h"

namespace {

// The field is looked up by this number alone, so it has to match the numbering of the
// event-record map.
constexpr WORD SourceNameFieldId = 16;

void ShowOwned(Xlate* line, const std::string* const* texts, INT count)
{
    if (!line || !line->AllocValueArray(count))
        return;
    // Set only once the array exists; after a failed allocation the line keeps its earlier flags.
    line->flags |= XLATE_OWNS_VALUES;
    for (INT i = 0; i < count; ++i)
        line->values[i] = Xlate::NewText(texts[i]->c_str());
}

}  // namespace

const BYTE* FieldBytes(DataField* field, DWORD count)
{
    if (!field || !field->IsValid() || !field->GetData())
        return nullptr;
    const DataFieldType type = field->GetType();
    // A string field is measured by its length, every other type by its declared size.
    const DWORD size = type == DataFieldType::string ? field->GetLength() : field->GetSize();
    return size >= count ? field->GetData() : nullptr;
}

bool FieldValue(DataField* field, DWORD count, ULONGLONG& value)
{
    // On failure `value` keeps what the caller put there, so callers preset it.
    if (!field || field->GetType() != DataFieldType::uint || !FieldBytes(field, count))
        return false;
    value = field->GetInt();
    return true;
}

bool FieldValue32(DataField* field, DWORD& value)
{
    ULONGLONG v = 0;
    if (!FieldValue(field, 4, v))
        return false;
    // An 8-byte field passes the check too and loses its high half: 0x100000002 becomes 2.
    value = static_cast<DWORD>(v);
    return true;
}

std::string_view EventSourceName(Layvex* record)
{
    DataField* name = record ? record->GetField(SourceNameFieldId) : nullptr;
    if (!name || (name->GetType() != DataFieldType::string && name->GetType() != DataFieldType::bytes))
        return {};
    const BYTE* data = FieldBytes(name, 1);
    if (!data)
        return {};
    const DWORD size = name->GetType() == DataFieldType::string ? name->GetLength() : name->GetSize();
    const char* text = reinterpret_cast<const char*>(data);
    // The view points into the record's own bytes and must not outlive them. The name ends at its
    // first null, or at the field's end when it has none.
    return std::string_view(text, strnlen(text, size));
}

std::string WithHexByte(std::string text, BYTE value)
{
    const std::string::size_type at = text.find("XX");
    if (at != std::string::npos) {
        // Two digits and the terminator; the replacement copies only the digits. With 0x8A,
        // "component XXh" becomes "component 8ah".
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", value);
        text.replace(at, 2, digits, 2);
    }
    return text;
}

void ShowTexts(Xlate* line, const char* first, const char* second)
{
    const INT count = second ? 2 : 1;
    if (!line || !line->AllocValueArray(count))
        return;
    // The ownership flag stays unset here, because these pointers belong to the caller's tables.
    line->values[0] = first;
    if (second)
        line->values[1] = second;
}

void ShowCopies(Xlate* line, const std::string& first)
{
    const std::string* texts[] = {&first};
    ShowOwned(line, texts, 1);
}

void ShowCopies(Xlate* line, const std::string& first, const std::string& second)
{
    const std::string* texts[] = {&first, &second};
    ShowOwned(line, texts, 2);
}

/*
 * Extracts the logging driver's name from an event record and writes a code's byte into a table
 * text. The name is returned as a view into the record, the text as a new string.
 */
#include "layvex/ioerror/PacketTexts.h"

#include <cstdio>
#include <cstring>

#include "layvex/framework/FieldBytes.h"
#include "layvex/headers/NTHdr.h"

std::string_view EventSourceName(Layvex* record)
{
    DataField* name = record ? record->GetField(MAP_NTHdr::idSourceName) : nullptr;
    if (!name || (name->GetType() != DataFieldType::string && name->GetType() != DataFieldType::bytes))
        return {};
    const std::span<const BYTE> bytes = FieldSpan(name);
    if (bytes.empty())
        return {};
    const char* text = reinterpret_cast<const char*>(bytes.data());
    // A name that fills its field has no terminator, so the field's size bounds the search; "Disk"
    // followed by a null and padding gives "Disk".
    return std::string_view(text, strnlen(text, bytes.size()));
}

std::string WithHexByte(std::string text, BYTE value)
{
    const std::string::size_type at = text.find("XX");
    // A text without the placeholder comes back unchanged, so callers need not test for it.
    if (at != std::string::npos) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", value);
        text.replace(at, 2, digits, 2);
    }
    return text;
}

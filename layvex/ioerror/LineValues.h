// What the I/O error-log decoders share: reading a field's bytes only when they lie inside the
// record, and giving a line its values, either texts that outlive it or copies it owns.
#pragma once

#include <string>
#include <string_view>

#include "layvex/framework/Xlate.h"
#include "port/win32/WinTypes.h"

class DataField;
class Layvex;

// The field's bytes when it is valid and holds at least `count` of them; else null.
const BYTE* FieldBytes(DataField* field, DWORD count);
// The value of a valid integer field of at least `count` bytes, through `value`; false otherwise.
// While a map defines its fields from templates, the integer hook supplies the value.
bool FieldValue(DataField* field, DWORD count, ULONGLONG& value);
// The value of a valid integer field of at least 4 bytes, as a 32-bit word; false otherwise.
bool FieldValue32(DataField* field, DWORD& value);

// The "Source Name" of an NT event-record map (its field 16), empty when the map is null or has no
// valid name there.
std::string_view EventSourceName(Layvex* record);

// The text with two lower-case hex digits of value in place of its first "XX", when it has one: a
// code-table row that stands for a range of codes names the code's own byte so.
std::string WithHexByte(std::string text, BYTE value);

// Texts that outlive the line (code-table texts), not owned by it.
void ShowTexts(Xlate* line, const char* first, const char* second = nullptr);
// Copies of the texts, owned by the line.
void ShowCopies(Xlate* line, const std::string& first);
void ShowCopies(Xlate* line, const std::string& first, const std::string& second);

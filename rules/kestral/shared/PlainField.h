// A field that adds one labelled value and decodes nothing: the plain fields of the PCI configuration
// header and of Brannock's I/O structures, each a row of label, width, AddILV overload and format.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/translation/Field.h"
#include "port/win32/WinTypes.h"

namespace kestral {

// The AddILV overload the value goes through: a byte widened to a signed 32-bit number, or the value at
// its own width.
enum class ValueKind { Byte, Word, Dword, Qword };

struct PlainField {
    UINT label;  // a Brannock text id, found at the carrier's text base
    ValueKind kind;
    CField::OUTFORMAT format;
};

DWORD WidthOf(ValueKind kind);

// The field translator of a row: the conventions of a field (pattern pass all ones, then zero).
int TranslatePlainField(const PlainField& row, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

}  // namespace kestral

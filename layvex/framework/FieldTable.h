// A map's fields as a table: one constexpr row per field, in the order of the record's layout, read
// side by side with the layout it transcribes. AddFields adds the fields and registers the display
// line of every row that is shown, in row order; DefineFields keeps only what a table cannot say
// (which child a field gets, offset, size and element controls, counted walks, lines registered
// under another label). A map whose layout lists its lines in an order of their own, or that has
// analysis tags, says so in LineRow tables beside its field rows.
//
//   namespace {
//   using enum DataFieldType;
//   using enum Shown;
//   constexpr FieldRow Header[] = {
//       {1, "Event Log Version", uint, 1, dflt},
//       {2, "Event Type", uint, 1, decoder, DecodeNamed<CVarrowEventTypeNames>},
//       {3, "Reserved", bytes, 6, no},
//   };
//   }  // namespace
//
//   bool CVarrowEventHdrMap::DefineFields()
//   {
//       bool ok = AddFields(*this, Header);
//       ...
//   }
#pragma once

#include <span>

#include "layvex/framework/DataFieldType.h"
#include "layvex/framework/Layvex.h"
#include "layvex/framework/Xlate.h"
#include "port/win32/WinTypes.h"

// How a row's field is shown: not at all (it takes room but gives no line), rendered by one of the
// framework's decode types, or by its decoder alone. A decoder given with a decode type is called
// after that rendering.
enum class Shown : BYTE {
    no,
    dflt,  // decimal integers, hexadecimal bytes
    hex,
    bin,
    chars,
    decoder,  // the decoder alone fills the line
};

struct FieldRow {
    WORD id;
    const char* name;
    DataFieldType type;
    DWORD bytes;
    Shown shown;
    XlateCallback decoder = nullptr;
    WORD align = 0;
};

// The decode type a shown row registers its line with.
constexpr Layvex::DecodeType DecodeTypeOf(Shown shown)
{
    switch (shown) {
    case Shown::hex:
        return Layvex::dtHex;
    case Shown::bin:
        return Layvex::dtBinary;
    case Shown::chars:
        return Layvex::dtChars;
    case Shown::decoder:
        return Layvex::dtCallback;
    default:
        return Layvex::dtDefault;
    }
}

// Adds one field per row, in order, registering the display line of each shown row as it goes;
// false when any AddField failed (the rest are still added, as every definition runs to its end).
bool AddFields(Layvex& map, std::span<const FieldRow> rows);

// The fields that place a row's field, by id (0: none), as OffsetControl, SizeControl and
// ElementControl take them.
struct RowControls {
    WORD offset = 0;
    DWORD offsetBase = 0;
    WORD size = 0;
    WORD elements = 0;
};

// Adds the row's field and gives it its controls, as AddFields of the row followed by OffsetControl,
// SizeControl and ElementControl would, laying the field out once with all of them set; false when
// the field could not be added.
bool AddControlledField(Layvex& map, const FieldRow& row, const RowControls& controls);

// A line registered apart from its field's row: display lines listed in an order of their own, and
// analysis tags. `shown` is never Shown::no here.
struct LineRow {
    WORD id;
    Shown shown;
    XlateCallback decoder = nullptr;
};

// Registers a display line per row, in order.
void AddLines(Layvex& map, std::span<const LineRow> rows);
// Registers an analysis tag per row, in order.
void AddTags(Layvex& map, std::span<const LineRow> rows);

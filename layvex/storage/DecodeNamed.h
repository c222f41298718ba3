// The one decoder of "look the field's code up in a code table": the line's one value becomes the
// table's text for the code (not copied, not owned: table texts outlive every line).
//
//   {2, "Event Type", uint, 1, decoder, DecodeNamed<CVarrowEventTypeNames>},
//
// The code is the little-endian number in the field's first bytes, as wide as the table's key. A
// field that is not valid, or holds fewer than MinBytes bytes, gives the line no value.
#pragma once

#include <bit>
#include <cstddef>

#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/Xlate.h"
#include "util/Bytes.h"

template <class Table, std::size_t MinBytes = sizeof(typename Table::Key)>
void DecodeNamed(Xlate* line, DataField* field)
{
    using Key = typename Table::Key;
    static_assert(MinBytes >= sizeof(Key), "a code is read from bytes the field holds");
    const std::span<const BYTE> data = FieldSpan(field);
    if (!line || data.size() < MinBytes)
        return;
    const Key key = bytes::LoadUnchecked<Key, std::endian::little>(data.data());
    if (line->AllocValueArray(1))
        line->values[0] = Table::Lookup(key);
}

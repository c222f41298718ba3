// MAP_Data: the first map laid over a raw event. It recognises the record kind from the first bytes
// and the length and adds one field that carries the matching header map as its child.
#pragma once

#include "layvex/framework/Layvex.h"
#include "layvex/framework/MapIds.h"
#include "layvex/headers/PrivateRecord.h"

// The record kinds in the order they are tested; the value is the id of the field that carries it.
enum class RawEventKind : WORD {
    StorageConsole = 5,
    NtEventLog = 1,
    NrvHeader = 2,
    UnixHeader = 3,
    CommonEventHeader = 4,
    Unrecognized = 6,
};

// The kind of `length` bytes at `data`; reads only bytes below the length it tests first.
RawEventKind RecogniseRawEvent(const BYTE* data, DWORD length);

class MAP_Data : public PrivateRecord, public Layvex {
public:
    static constexpr WORD MapId = MapIds::MAP_Data;

    // Over a raw event. An NT record with UTF-16 names is laid out from a private copy.
    MAP_Data(BYTE* data, DWORD length);
    MAP_Data(DataField* parentField, Layvex* parent);

protected:
    bool DefineFields() override;
};

// The storage management console's event record: a 44-byte header, a list of type-length-value
// items about the reporting system, and an event body laid out by the event's major and minor class.
// A record that lacks its marker is laid out from the map's own copy, which carries the marker.
#pragma once

#include "layvex/framework/MapClass.h"
#include "layvex/headers/PrivateRecord.h"
#include "port/win32/WinTypes.h"

class MAP_StorageHdr : public PrivateRecord, public Layvex {
    LAYVEX_MAP(MAP_StorageHdr)

public:
    // The marker every console record begins with.
    static constexpr DWORD EventLeader = 0xFFFFFFFD;

    // Field ids the console log readers read.
    enum FieldId : WORD {
        idEventLeader = 1,
        idHeaderLength = 2,
        idEventLength = 3,
        idMajorRevision = 4,
        idMinorRevision = 5,
        idOsType = 6,
        idMajorClass = 7,
        idMinorClass = 8,
        idSequenceNumber = 9,
        idReserved1 = 10,
        idReserved2 = 11,
        idTlvCount = 12,
        idEventBody = 13,
        idFirstTlv = 14,  // item i has id idFirstTlv + i
    };

    // The map id of the body layout for a record of these classes, 0 when none fits. `body` and
    // `available` are the body's bytes inside the buffer; the storage-controller templates are
    // told apart by the template type (byte 36) and flags (byte 37) of the body.
    static WORD ChooseEventBody(WORD major, WORD minor, const BYTE* body, DWORD available);

protected:
    // Builds the child map of the body field; false only for a major-class-4 body without data.
    bool BuildEventBody(DataField* body);

private:
    WORD ClassValue(WORD id);
};

// The name a header gives the field of an item with this tag (type = tag >> 5), or null when the
// type has no name of its own and the field stays "TLV".
const char* StorageTlvName(WORD tag);

// Adds `count` item fields with ids from `firstId` on, each with its MAP_TLV child and display line,
// named by the item's tag. False when an item could not be added, when the ids run out (an id past
// 0xFFFF would take the id of one of the map's own fields), or at an item that does not lie inside
// the buffer, since nothing behind it can.
bool AddStorageTlvItems(Layvex& map, WORD firstId, LONG count);

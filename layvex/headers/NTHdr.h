// MAP_NTHdr: one NT event-log record (fixed part, names, user SID, insertion strings, event data),
// with the child of "Event Data" chosen by source name and event id or by the data's first bytes.
#pragma once

#include "layvex/framework/Layvex.h"
#include "layvex/framework/MapIds.h"
#include "layvex/headers/PrivateRecord.h"

class MAP_NTHdr : public PrivateRecord, public Layvex {
public:
    static constexpr WORD MapId = MapIds::MAP_NTHdr;

    enum FieldId : WORD {
        idLength = 1,
        idReserved = 2,
        idRecordNumber = 3,
        idTimeGenerated = 4,
        idTimeWritten = 5,
        idEventId = 6,
        idEventType = 7,
        idNumberOfStrings = 8,
        idEventCategory = 9,
        idReservedFlags = 2,  // shares the id of "Reserved": GetField(2) finds "Reserved"
        idClosingRecordNumber = 10,
        idStringOffset = 11,
        idUserSidLength = 12,
        idUserSidOffset = 13,
        idDataLength = 14,
        idDataOffset = 15,
        idSourceName = 16,
        idComputerName = 17,
        idUserSid = 18,
        idStrings = 19,
        idEventData = 20,
        idTrailingLength = 21,
    };

    // Over a record, or as the child of a field. A record with UTF-16 names or without its signature
    // is laid out from a private copy, in which the names and strings are narrowed to 8 bits and the
    // signature filled in; the caller's record is never rewritten.
    MAP_NTHdr(BYTE* data, DWORD length);
    MAP_NTHdr(DataField* parentField, Layvex* parent);

    // Fits the record (length, narrowing) and builds the child of "Event Data".
    bool BuildEventData();

protected:
    bool DefineFields() override;

private:
    void NarrowNames();

    bool m_namesNarrowed = false;  // narrowing rewrites in place, so it is done once
};

// Decoders of the record's lines.
void DecodeEventId(Xlate* line, DataField* field);
void DecodeEventType(Xlate* line, DataField* field);
void DecodeEventTime(Xlate* line, DataField* field);
void DecodeUserSid(Xlate* line, DataField* field);

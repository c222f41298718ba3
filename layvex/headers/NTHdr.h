// MAP_NTHdr: one NT event-log record (fixed part, names, user SID, insertion strings, event data),
// with the child of "Event Data" chosen by source name and event id or by the data's first bytes.
// MAP_QZTTest: the event data of the notification system's test event.
#pragma once

#include "layvex/framework/Layvex.h"
#include "layvex/headers/PrivateRecord.h"

class MAP_NTHdr : public PrivateRecord, public Layvex {
public:
    // Over a record. A record with UTF-16 names is laid out from a private copy, in which the names
    // and strings are narrowed to 8 bits; the caller's record is never rewritten.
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

class MAP_QZTTest : public Layvex {
public:
    MAP_QZTTest(BYTE* data, DWORD length);
    MAP_QZTTest(DataField* parentField, Layvex* parent);

protected:
    bool DefineFields() override;
};

// Decoders of the record's lines.
void DecodeEventId(Xlate* line, DataField* field);
void DecodeEventType(Xlate* line, DataField* field);
void DecodeEventTime(Xlate* line, DataField* field);
void DecodeUserSid(Xlate* line, DataField* field);
void DecodeTestEventText(Xlate* line, DataField* field);

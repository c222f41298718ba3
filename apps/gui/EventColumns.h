// The nine columns of the event list: the text of each cell and the order of two events by a column.
// Texts are made into the caller's buffer of EVENT_TEXT_BUFFER bytes: a text of 256 characters or more
// shows its first 256 followed by "...".
#pragma once

#include "port/translation/EvtStruct.h"

enum EventColumn {
    COLUMN_SOURCE,
    COLUMN_RECORD,
    COLUMN_COMPUTER,
    COLUMN_USER,
    COLUMN_TRANSLATION,
    COLUMN_TIME_GENERATED,
    COLUMN_EVENT_ID,
    COLUMN_EVENT_TYPE,
    COLUMN_CATEGORY,
    EVENT_COLUMN_COUNT
};

constexpr int EVENT_TEXT_LIMIT = 256;
constexpr int EVENT_TEXT_BUFFER = EVENT_TEXT_LIMIT + 4;

LPCTSTR EventColumnText(const CEvtStruct& event, int column, char* buffer);
// Three-way and without subtraction (values 2^31 apart would overflow): numbers by value, the other
// columns by their texts without regard to case. "Time Generated" orders by the written time.
int CompareEventColumn(const CEvtStruct& first, const CEvtStruct& second, int column);
// The row image of an event type: 1 warning, 2 information and audit success, 0 the others.
int EventTypeImage(WORD type);
// The name of an event type, empty for a type without one.
CString EventTypeName(WORD type);

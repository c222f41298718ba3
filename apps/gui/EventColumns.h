// The nine columns of the event list: the text of each cell and the order of two events by a column.
// Texts are made into the caller's buffer of EVENT_TEXT_BUFFER bytes: a text of 256 characters or more
// shows its first 256 followed by "...".
#pragma once

#include "port/translation/EvtStruct.h"

#include <string>
#include <unordered_map>
#include <vector>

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
// Whether a column orders by a number, and that number (the one CompareEventColumn compares).
bool IsNumericEventColumn(int column);
ULONGLONG EventColumnNumber(const CEvtStruct& event, int column);

// The ranks of the texts of a text column: Add gives each event the index of its text among the distinct
// texts met so far; Ranks then maps each index to the text's place in CompareEventColumn's order.
class EventTextRanks {
public:
    ULONGLONG Add(const CEvtStruct& event, int column);
    std::vector<ULONGLONG> Ranks() const;

private:
    std::unordered_map<std::string, ULONGLONG> m_index;
    std::vector<const std::string*> m_texts;
};

// The row image of an event type: 1 warning, 2 information and audit success, 0 the others.
int EventTypeImage(WORD type);
// The name of an event type, empty for a type without one.
CString EventTypeName(WORD type);

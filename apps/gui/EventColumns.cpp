/*
 * Makes the cell texts of the event list and puts events in order by a column. CompareEventColumn
 * compares two events directly, by numbers or by the texts EventColumnText makes. The same order
 * is available through keys: EventColumnNumber gives the key of a numeric column, while
 * EventTextRanks collects the texts through Add and turns their indexes into places in Ranks,
 * which has to follow the last Add. Both ways must agree, so a change to one column belongs in
 * both.
 */
#include "apps/gui/EventColumns.h"

#include "apps/gui/Resource.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

// Returns text itself when it is short enough and leaves buffer untouched then, so callers must
// use the returned pointer. A text of 255 characters comes back as it is; one of 256 is copied
// with "..." and the terminator, filling all 260 bytes.
LPCTSTR Bounded(LPCTSTR text, char* buffer)
{
    std::size_t length = std::strlen(text);
    if (length < EVENT_TEXT_LIMIT)
        return text;
    std::memcpy(buffer, text, EVENT_TEXT_LIMIT);
    std::memcpy(buffer + EVENT_TEXT_LIMIT, "...", 4);
    return buffer;
}

LPCTSTR Number(DWORD value, char* buffer)
{
    std::snprintf(buffer, EVENT_TEXT_BUFFER, "%u", value);
    return buffer;
}

// The short translation without its trailing control characters.
LPCTSTR TranslationText(const CEvtStruct& event, char* buffer)
{
    LPCTSTR text = event.GetTranslation();
    std::size_t length = std::strlen(text);
    // Trimming comes before the length test, so 255 characters followed by CR LF show whole,
    // without "...". The unsigned cast keeps bytes from 0x80 up from counting as control
    // characters.
    while (length > 0 && static_cast<unsigned char>(text[length - 1]) < 0x20)
        --length;
    std::size_t shown = std::min<std::size_t>(length, EVENT_TEXT_LIMIT);
    std::memcpy(buffer, text, shown);
    if (length >= EVENT_TEXT_LIMIT) {
        std::memcpy(buffer + EVENT_TEXT_LIMIT, "...", 4);
    } else {
        buffer[shown] = '\0';
    }
    return buffer;
}

LPCTSTR TimeText(DWORD seconds, char* buffer)
{
    // Clearing the top bit keeps the value from turning negative where time_t has 32 bits.
    std::time_t time = static_cast<std::time_t>(seconds & 0x7FFFFFFFu);
    std::tm local{};
    buffer[0] = '\0';
    if (localtime_r(&time, &local) != nullptr)
        std::strftime(buffer, EVENT_TEXT_BUFFER, "%c", &local);
    return buffer;
}

// ASCII letters only, as CString::CompareNoCase, without making strings.
int CompareNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(*a);
        unsigned char cb = static_cast<unsigned char>(*b);
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<unsigned char>(cb - 'A' + 'a');
        // Bytes compare unsigned, and the terminator is smaller than any other byte, so a text
        // sorts before a longer one that begins with it.
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == '\0')
            return 0;
    }
}

template <class T>
int ThreeWay(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

CString EventTypeName(WORD type)
{
    UINT id = 0;
    // The types are single bits, but their names are consecutive string resources from
    // IDS_TYPE_ERROR on, so type 8 maps to offset 3.
    switch (type) {
    case 1:
        id = IDS_TYPE_ERROR;
        break;
    case 2:
        id = IDS_TYPE_ERROR + 1;
        break;
    case 4:
        id = IDS_TYPE_ERROR + 2;
        break;
    case 8:
        id = IDS_TYPE_ERROR + 3;
        break;
    case 16:
        id = IDS_TYPE_ERROR + 4;
        break;
    default:
        return CString();
    }
    CString name;
    name.LoadString(id);
    return name;
}

// The result may or may not be buffer, so read only the returned pointer. An unknown column gives
// an empty text.
LPCTSTR EventColumnText(const CEvtStruct& event, int column, char* buffer)
{
    buffer[0] = '\0';
    switch (column) {
    case COLUMN_SOURCE:
        return Bounded(event.GetSourceName(), buffer);
    case COLUMN_RECORD:
        return Number(event.GetRecordNumber(), buffer);
    case COLUMN_COMPUTER:
        return Bounded(event.GetComputerNameA(), buffer);
    case COLUMN_USER:
        return Bounded(event.GetUserString(), buffer);
    case COLUMN_TRANSLATION:
        return TranslationText(event, buffer);
    case COLUMN_TIME_GENERATED:
        return TimeText(event.GetTimeGenerated(), buffer);
    case COLUMN_EVENT_ID:
        // Only the low 16 bits are the event code: 0xC0000007 shows as 7.
        return Number(event.GetEventId() & 0xFFFFu, buffer);
    case COLUMN_EVENT_TYPE: {
        CString name = EventTypeName(event.GetEventType());
        std::snprintf(buffer, EVENT_TEXT_BUFFER, "%s", static_cast<LPCTSTR>(name));
        return buffer;
    }
    case COLUMN_CATEGORY:
        return Number(event.GetEventCategory(), buffer);
    default:
        return buffer;
    }
}

int CompareEventColumn(const CEvtStruct& first, const CEvtStruct& second, int column)
{
    switch (column) {
    case COLUMN_RECORD:
        return ThreeWay(first.GetRecordNumber(), second.GetRecordNumber());
    case COLUMN_TIME_GENERATED:
        return ThreeWay(first.GetTimeWritten(), second.GetTimeWritten());
    case COLUMN_EVENT_ID:
        return ThreeWay(first.GetEventId() & 0xFFFFu, second.GetEventId() & 0xFFFFu);
    case COLUMN_EVENT_TYPE:
        return ThreeWay(first.GetEventType(), second.GetEventType());
    case COLUMN_CATEGORY:
        return ThreeWay(first.GetEventCategory(), second.GetEventCategory());
    default: {
        // Both texts are in use at once, so each needs its own buffer. Texts cut at 256 characters
        // compare equal when those characters agree.
        char a[EVENT_TEXT_BUFFER];
        char b[EVENT_TEXT_BUFFER];
        return CompareNoCase(EventColumnText(first, column, a), EventColumnText(second, column, b));
    }
    }
}

// These columns must be the ones with their own case in CompareEventColumn and EventColumnNumber;
// the latter's 0 for other columns is no key.
bool IsNumericEventColumn(int column)
{
    switch (column) {
    case COLUMN_RECORD:
    case COLUMN_TIME_GENERATED:
    case COLUMN_EVENT_ID:
    case COLUMN_EVENT_TYPE:
    case COLUMN_CATEGORY:
        return true;
    default:
        return false;
    }
}

ULONGLONG EventColumnNumber(const CEvtStruct& event, int column)
{
    switch (column) {
    case COLUMN_RECORD:
        return event.GetRecordNumber();
    case COLUMN_TIME_GENERATED:
        return event.GetTimeWritten();
    case COLUMN_EVENT_ID:
        return event.GetEventId() & 0xFFFFu;
    case COLUMN_EVENT_TYPE:
        return event.GetEventType();
    case COLUMN_CATEGORY:
        return event.GetEventCategory();
    default:
        return 0;
    }
}

ULONGLONG EventTextRanks::Add(const CEvtStruct& event, int column)
{
    char buffer[EVENT_TEXT_BUFFER];
    std::string text = EventColumnText(event, column, buffer);
    // Without regard to case: ASCII letters only, as CompareNoCase.
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    // A text met before keeps its first index; a new one gets the next. Storing the key's address
    // works because unordered_map does not move its elements when it rehashes.
    auto [it, added] = m_index.emplace(std::move(text), m_texts.size());
    if (added)
        m_texts.push_back(&it->first);
    return it->second;
}

std::vector<ULONGLONG> EventTextRanks::Ranks() const
{
    std::vector<ULONGLONG> order(m_texts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // std::string compares as unsigned bytes, as CompareNoCase does after folding the letters.
    std::sort(order.begin(), order.end(), [&](ULONGLONG a, ULONGLONG b) { return *m_texts[a] < *m_texts[b]; });
    // Inverts the sorted order. Texts met as "c", "a", "b" sort to order {1, 2, 0}, which gives
    // ranks {2, 0, 1}: index 0, "c", comes last.
    std::vector<ULONGLONG> rank(order.size());
    for (std::size_t place = 0; place < order.size(); ++place)
        rank[order[place]] = place;
    return rank;
}

int EventTypeImage(WORD type)
{
    if (type == 2)
        return 1;
    if (type == 4 || type == 8)
        return 2;
    return 0;
}

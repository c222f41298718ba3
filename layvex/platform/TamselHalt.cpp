#include "layvex/framework/FieldTable.h"
#include "layvex/platform/TamselMaps.h"

namespace {

using enum DataFieldType;
using enum Shown;

constexpr FieldRow LogHeaderRows[] = {
    {1, "Length", uint, 2, hex},
    {2, "Class", uint, 2, hex},
    {3, "Type", uint, 2, hex},
    {4, "Revision", uint, 2, hex},
};

constexpr FieldRow TimeStampRows[] = {
    {1, "Seconds", uint, 1, hex},
    {2, "Minutes", uint, 1, hex},
    {3, "Hours", uint, 1, hex},
    {4, "Day of Month", uint, 1, hex},
    {5, "Month", uint, 1, hex},
    {6, "Year", uint, 1, hex},
    {7, "Reserved", uint, 1, no},
    {8, "Reserved", uint, 1, no},
};

// The header that a halt group follows: class 5, type 18, revision 1.
constexpr WORD HALT_CLASS = 5;
constexpr WORD HALT_TYPE = 18;
constexpr WORD HALT_REVISION = 1;
constexpr DWORD LAST_FIELD_ID = 0xFFFF;

// The fields of the walk, each with the next id; null once the ids have run out (they would wrap
// onto the first header's) or when the field could not be added.
class GroupFields {
public:
    explicit GroupFields(Layvex& map) : m_map(map) {}

    DataField* Add(const char* name, DataFieldType type, DWORD length, Shown shown)
    {
        if (m_nextId > LAST_FIELD_ID)
            return nullptr;
        const WORD id = static_cast<WORD>(m_nextId++);
        DataField* field = nullptr;
        if (!m_map.AddField(id, name, type, length, 0, &field) || !field)
            return nullptr;
        if (shown != no)
            m_map.xlat(id, DecodeTypeOf(shown), nullptr, nullptr);
        return field;
    }

private:
    Layvex& m_map;
    DWORD m_nextId = 1;
};

WORD ValueOf(Layvex* header, WORD id)
{
    DataField* field = header ? header->GetField(id) : nullptr;
    return field ? static_cast<WORD>(field->GetInt()) : 0;
}

// Where a field's bytes end, as an offset into the map's data; false when it has none.
bool EndOf(Layvex& map, const DataField* field, DWORD& end)
{
    if (!field || !field->IsValid() || !field->GetData() || !map.GetData())
        return false;
    end = static_cast<DWORD>(field->GetData() - map.GetData()) + field->GetLength();
    return true;
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_TZDEH)

// Each header names where the next one starts. Nothing else bounds the chain, so a next header is
// placed only inside the data and after the group just laid: a "Length" below the header's size, or
// one pointing back into the group, would read the same bytes again.
bool MAP_TZDEH::DefineFields()
{
    GroupFields fields(*this);
    DWORD position = 0;
    bool ok = true;
    for (;;) {
        DataField* logHeader = fields.Add("Log Header", map, 0, dflt);
        if (!logHeader)
            return false;
        if (GetData())
            SetFieldData(logHeader, GetData() + position);
        Layvex* header = NewChildMap<MAP_TZDEHLogHdr>(logHeader, this);
        if (!header)
            return false;
        if (ValueOf(header, MAP_TZDEHLogHdr::idClass) != HALT_CLASS ||
            ValueOf(header, MAP_TZDEHLogHdr::idType) != HALT_TYPE ||
            ValueOf(header, MAP_TZDEHLogHdr::idRevision) != HALT_REVISION)
            return ok;

        ok &= fields.Add("Halt Reason Code", uint, 4, hex) != nullptr;
        ok &= fields.Add("Reserved", uint, 4, no) != nullptr;
        DataField* timeStamp = fields.Add("Time Stamp", map, 0, dflt);
        if (!timeStamp || !NewChildMap<MAP_TZDEHTimeStamp>(timeStamp, this))
            return false;
        DataField* frame = fields.Add("Uncorrectable Error", map, 0, dflt);
        if (!frame || !NewChildMap<MAP_TZUnc>(frame, this))
            return false;

        const DWORD length = ValueOf(header, MAP_TZDEHLogHdr::idLength);
        if (length < MAP_TZDEHLogHdr::Size)
            return false;
        DWORD groupEnd = 0;
        if (!EndOf(*this, frame, groupEnd))
            return ok;  // the group ran past the data: the frame has ended
        const ULONGLONG next = ULONGLONG{position} + length;
        if (next + MAP_TZDEHLogHdr::Size > GetMapSize())
            return ok;
        if (next < groupEnd)
            return false;
        position = static_cast<DWORD>(next);
    }
}

LAYVEX_MAP_CONSTRUCTORS(MAP_TZDEHLogHdr)

bool MAP_TZDEHLogHdr::DefineFields()
{
    return AddFields(*this, LogHeaderRows);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_TZDEHTimeStamp)

bool MAP_TZDEHTimeStamp::DefineFields()
{
    return AddFields(*this, TimeStampRows);
}

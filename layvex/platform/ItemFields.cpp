#include "layvex/platform/ItemFields.h"

#include "layvex/headers/FrameItemMaps.h"

namespace {

constexpr DWORD LAST_FIELD_ID = 0xFFFF;

}  // namespace

bool AddTextItems(Layvex& map, std::span<const FieldRow> rows)
{
    return AddChildFields<MAP_PackedTLV>(map, rows);
}

ItemWalk::ItemWalk(Layvex& map, WORD first, WORD base) : m_map(map), m_nextId(first), m_base(base) {}

DataField* ItemWalk::Add(const char* name)
{
    if (m_nextId > LAST_FIELD_ID)
        return nullptr;
    const WORD id = static_cast<WORD>(m_nextId);
    m_nextId = m_first ? m_base : m_nextId + 1;
    m_first = false;
    DataField* item = nullptr;
    if (!m_map.AddField(id, name, DataFieldType::map, 0, 0, &item) || !item) {
        m_failed = true;
        return nullptr;
    }
    m_map.xlat(id, Layvex::dtDefault, nullptr, nullptr);
    return item;
}

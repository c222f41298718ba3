/*
 * Lays the recogniser over the caller's buffer; a failed allocation and an unrecognised buffer
 * both yield null.
 */
#include "apps/cli/EventDataMap.h"

#include <new>

namespace marlet {

EventDataMap::EventDataMap(BYTE* data, DWORD length) : m_map(new (std::nothrow) MAP_Data(data, length)) {}

Layvex* EventDataMap::HeaderMap() const
{
    DataField* first = m_map ? m_map->FirstField(0) : nullptr;
    return first ? first->GetMap() : nullptr;
}

}  // namespace marlet

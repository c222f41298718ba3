#include "layvex/headers/PrivateRecord.h"

#include <cstdint>
#include <cstring>
#include <new>

PrivateRecord::PrivateRecord(const BYTE* data, DWORD length, bool copy)
{
    if (!copy || !data || length == 0)
        return;
    m_copy.reset(new (std::nothrow) BYTE[length]);
    if (!m_copy)
        return;
    std::memcpy(m_copy.get(), data, length);
    m_length = length;
}

bool PrivateRecord::Holds(const BYTE* data, DWORD length) const
{
    if (!m_copy || !data)
        return false;
    const auto start = reinterpret_cast<std::uintptr_t>(m_copy.get());
    const auto at = reinterpret_cast<std::uintptr_t>(data);
    return at >= start && at - start <= m_length && length <= m_length - (at - start);
}

bool PrivateRecord::IsPrivate(Layvex* map)
{
    if (!map)
        return false;
    for (Layvex* owner = map; owner; owner = owner->GetParent()) {
        const auto* record = dynamic_cast<const PrivateRecord*>(owner);
        if (record && record->Holds(map->GetData(), map->GetMapSize()))
            return true;
    }
    return false;
}

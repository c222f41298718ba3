#include "layvex/headers/PrivateRecord.h"

#include <cstdint>
#include <cstring>
#include <new>

PrivateRecord::PrivateRecord(const BYTE* data, DWORD length, bool copy)
{
    if (copy)
        Copy(data, length);
}

void PrivateRecord::Copy(const BYTE* data, DWORD length)
{
    if (!data || length == 0)
        return;
    m_copy.reset(new (std::nothrow) BYTE[length]);
    if (!m_copy)
        return;
    std::memcpy(m_copy.get(), data, length);
    m_length = length;
}

BYTE* PrivateRecord::ChildRecord(Layvex* parent, BYTE* data, DWORD length, bool copy)
{
    if (copy && !HeldAbove(parent, data, length))
        Copy(data, length);
    return Record(data);
}

bool PrivateRecord::Holds(const BYTE* data, DWORD length) const
{
    if (!m_copy || !data)
        return false;
    const auto start = reinterpret_cast<std::uintptr_t>(m_copy.get());
    const auto at = reinterpret_cast<std::uintptr_t>(data);
    return at >= start && at - start <= m_length && length <= m_length - (at - start);
}

bool PrivateRecord::HeldAbove(Layvex* from, const BYTE* data, DWORD length)
{
    for (Layvex* owner = from; owner; owner = owner->GetParent()) {
        const auto* record = dynamic_cast<const PrivateRecord*>(owner);
        if (record && record->Holds(data, length))
            return true;
    }
    return false;
}

bool PrivateRecord::IsPrivate(Layvex* map)
{
    return map && HeldAbove(map, map->GetData(), map->GetMapSize());
}

bool PrivateRecord::MayWrite(Layvex* map)
{
    return map && ((map->GetFlags() & LVX_BUILD_MODE) || IsPrivate(map));
}

bool PrivateRecord::IsPrivate(Layvex& self) const
{
    const BYTE* data = self.GetData();
    const DWORD length = self.GetMapSize();
    return Holds(data, length) || HeldAbove(self.GetParent(), data, length);
}

bool PrivateRecord::MayWrite(Layvex& self) const
{
    return (self.GetFlags() & LVX_BUILD_MODE) || IsPrivate(self);
}

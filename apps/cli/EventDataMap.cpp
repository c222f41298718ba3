#include "apps/cli/EventDataMap.h"

#include "layvex/headers/StorageHdr.h"

namespace marlet {

namespace {

DWORD Dword(const BYTE* p)
{
    return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
           static_cast<DWORD>(p[3]) << 24;
}

}  // namespace

EventDataMap::EventDataMap(BYTE* data, DWORD length)
{
    if (data && length >= 4 && Dword(data) == MAP_StorageHdr::EventLeader)
        m_header = new MAP_StorageHdr(data, length);
}

EventDataMap::~EventDataMap()
{
    delete static_cast<MAP_StorageHdr*>(m_header);
}

}  // namespace marlet

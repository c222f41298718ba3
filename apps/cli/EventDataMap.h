// The layout of a raw event buffer for the dump: the recogniser map over the caller's buffer and the
// header map it recognised the buffer as.
#pragma once

#include "layvex/headers/EventRecogniser.h"
#include "port/win32/WinTypes.h"

#include <memory>

namespace marlet {

class EventDataMap {
public:
    EventDataMap(BYTE* data, DWORD length);

    // The recognised header map (the child of the recogniser's first field), or null when the buffer
    // was not recognised.
    Layvex* HeaderMap() const;

private:
    std::unique_ptr<MAP_Data> m_map;
};

}  // namespace marlet

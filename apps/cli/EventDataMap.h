// The layout of a raw event buffer for the dump: the header map the buffer is recognised as, over the
// caller's buffer. Storage-console records are laid out by their header map; the other kinds join as
// the recogniser of the record maps is added to the build.
#pragma once

#include "layvex/framework/Layvex.h"
#include "port/win32/WinTypes.h"

#include <memory>

namespace marlet {

class EventDataMap {
public:
    EventDataMap(BYTE* data, DWORD length);
    ~EventDataMap();
    EventDataMap(const EventDataMap&) = delete;
    EventDataMap& operator=(const EventDataMap&) = delete;

    // The recognised header map, or null when the buffer was not recognised.
    Layvex* HeaderMap() const { return m_header; }

private:
    Layvex* m_header = nullptr;
};

}  // namespace marlet

// The source and computer names of events, each text held once for all the events that carry it: a log
// of a million events names a few dozen sources and computers.
#pragma once

#include "port/afx/CString.h"

#include <string_view>

namespace sharednames {

// The shared copy of the text; each Acquire is matched by one Release of what it returned. A text no
// event holds any more is kept for a while for the next event that carries it.
const CString* Acquire(std::string_view text);
void Release(const CString* name);
// The empty name, which is never counted.
const CString* Empty();

}  // namespace sharednames

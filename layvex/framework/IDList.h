// A growable set of 16-bit field ids (a map's protected fields).
#pragma once

#include "port/win32/WinTypes.h"

class IDList {
public:
    IDList() = default;
    ~IDList();
    IDList(const IDList&) = delete;
    IDList& operator=(const IDList&) = delete;

    // Appends the id, growing the array by 8 entries when it is full; false when out of memory.
    bool Add(WORD id);
    bool IsMember(WORD id) const;
    INT GetCount() const { return m_nCount; }

private:
    WORD* m_pIDs = nullptr;
    INT m_nCapacity = 0;
    INT m_nCount = 0;
};

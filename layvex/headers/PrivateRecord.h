// A private copy of a caller's record, for a top-level map that has to rewrite what it lays out
// (UTF-16 names narrowed to 8 bits): the map lays out the copy, so the caller's record is never
// changed by building or translating it.
#pragma once

#include <memory>

#include "layvex/framework/Layvex.h"
#include "port/win32/WinTypes.h"

class PrivateRecord {
public:
    virtual ~PrivateRecord() = default;
    PrivateRecord(const PrivateRecord&) = delete;
    PrivateRecord& operator=(const PrivateRecord&) = delete;

    // Whether the map's bytes lie in a private copy held by the map itself or by one of its parents.
    static bool IsPrivate(Layvex* map);

protected:
    // Copies the record when `copy` is true; a copy that cannot be allocated leaves the caller's bytes.
    PrivateRecord(const BYTE* data, DWORD length, bool copy);
    // The bytes to lay out: the copy when there is one, else the caller's.
    BYTE* Record(BYTE* data) const { return m_copy ? m_copy.get() : data; }

private:
    bool Holds(const BYTE* data, DWORD length) const;

    std::unique_ptr<BYTE[]> m_copy;
    DWORD m_length = 0;
};

// The two constructors of a map that derives from PrivateRecord as well: over a record, copied first
// when NeedsCopy(data, length) says the map will rewrite it, and as the child of a field.
#define LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(Class, NeedsCopy)                                        \
    Class::Class(BYTE* data, DWORD length)                                                          \
        : PrivateRecord(data, length, NeedsCopy(data, length)), Layvex(MapId, Record(data), length) \
    {                                                                                               \
        BuildLayvex(this);                                                                          \
    }                                                                                               \
    Class::Class(DataField* parentField, Layvex* parent)                                            \
        : PrivateRecord(nullptr, 0, false), Layvex(MapId, parentField, parent)                      \
    {                                                                                               \
        BuildChildMap(this);                                                                        \
    }

// A private copy of a caller's record, for a map that has to rewrite what it lays out (UTF-16 names
// narrowed to 8 bits, a marker or a type number filled in): the map lays out the copy, so the caller's
// record is never changed by building or translating it. A top-level map copies the record it is
// given; a child map copies the bytes of its field, unless a map above it holds them privately already.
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
    // Whether a map may write its field: a template's own storage, or bytes the tree holds privately.
    static bool MayWrite(Layvex* map);

protected:
    // Copies the record when `copy` is true; a copy that cannot be allocated leaves the caller's bytes.
    PrivateRecord(const BYTE* data, DWORD length, bool copy);
    // A child, whose bytes are known only when it is built (ChildRecord).
    PrivateRecord() = default;
    // The same for the map that is this record: its own copy is looked at first, without a cast.
    bool IsPrivate(Layvex& self) const;
    bool MayWrite(Layvex& self) const;
    // The bytes to lay out: the copy when there is one, else the caller's.
    BYTE* Record(BYTE* data) const { return m_copy ? m_copy.get() : data; }
    // The bytes a child of `parent` lays out: a copy of its field's when `copy` is true and no map from
    // `parent` up holds them privately, else the field's own.
    BYTE* ChildRecord(Layvex* parent, BYTE* data, DWORD length, bool copy);

private:
    bool Holds(const BYTE* data, DWORD length) const;
    static bool HeldAbove(Layvex* from, const BYTE* data, DWORD length);
    void Copy(const BYTE* data, DWORD length);

    std::unique_ptr<BYTE[]> m_copy;
    DWORD m_length = 0;
};

// The two constructors of a map that derives from PrivateRecord as well: over a record, copied first
// when NeedsCopy(data, length) says the map will rewrite it, and as the child of a field, whose bytes
// are copied on the same condition.
#define LAYVEX_PRIVATE_RECORD_CONSTRUCTORS(Class, NeedsCopy)                                        \
    Class::Class(BYTE* data, DWORD length)                                                          \
        : PrivateRecord(data, length, NeedsCopy(data, length)), Layvex(MapId, Record(data), length) \
    {                                                                                               \
        BuildLayvex(this);                                                                          \
    }                                                                                               \
    Class::Class(DataField* parentField, Layvex* parent) : Layvex(MapId, parentField, parent)       \
    {                                                                                               \
        BuildChildMap(this, [](Layvex* map, BYTE* data, DWORD length) {                             \
            return static_cast<Class*>(map)->ChildRecord(                                           \
                map->GetParent(), data, length, NeedsCopy(data, length));                           \
        });                                                                                         \
    }

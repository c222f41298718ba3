// The doubly linked list of a map's fields (and of a field's bit fields).
#pragma once

#include "port/afx/SmallBlocks.h"
#include "port/win32/WinTypes.h"

class DataField;

class DataList final : public smallblocks::Pooled {
public:
    explicit DataList(DataField* field) : field(field) {}
    // Destroys this node's field and every node after it; earlier nodes are untouched.
    ~DataList();
    DataList(const DataList&) = delete;
    DataList& operator=(const DataList&) = delete;

    // Appends a node for the field at the tail (found by walking from this node); null when out of memory.
    DataList* Append(DataField* field);

    // First node from this one whose field has the id / the name (letter case ignored), or null.
    DataList* Find(WORD id);
    DataList* Find(const char* name);

    DataField* field;
    DataList* next = nullptr;
    DataList* prev = nullptr;
    // Kept by the owning map: the sum its GetFieldSizes counts from the head through this node,
    // current only while `sized` is set.
    ULONGLONG sizesThrough = 0;
    bool sized = false;
};

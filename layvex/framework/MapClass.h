// The form every map class shares: its id from the map-id table and the two constructors, over a
// buffer (a top-level map, built at once) and as the child of a parent's field (built and attached
// to the field). A map class is then its field rows, its DefineFields and whatever it alone needs:
//
//   class MAP_NTCEH : public Layvex {
//       LAYVEX_MAP(MAP_NTCEH)
//   };
//   // in the .cpp
//   LAYVEX_MAP_CONSTRUCTORS(MAP_NTCEH)
//   bool MAP_NTCEH::DefineFields() { ... }
//
// The constructors are defined out of line, in the library, so that they are exported from it and a
// map is always built by the library's own code.
#pragma once

#include "layvex/framework/Layvex.h"
#include "layvex/framework/MapIds.h"

#define LAYVEX_MAP(Class)                          \
public:                                            \
    static constexpr WORD MapId = MapIds::Class;   \
    Class(BYTE* data, DWORD length);               \
    Class(DataField* parentField, Layvex* parent); \
                                                   \
protected:                                         \
    bool DefineFields() override;                  \
                                                   \
private:

#define LAYVEX_MAP_CONSTRUCTORS(Class)                                                        \
    Class::Class(BYTE* data, DWORD length) : Layvex(MapId, data, length)                      \
    {                                                                                         \
        BuildLayvex(this);                                                                    \
    }                                                                                         \
    Class::Class(DataField* parentField, Layvex* parent) : Layvex(MapId, parentField, parent) \
    {                                                                                         \
        BuildChildMap(this);                                                                  \
    }

// The storage-console record header in the layout of the array-controller family: the 44-byte header
// with one reserved block, and its type-length-value items. It has no event body.
#pragma once

#include "layvex/framework/MapClass.h"

class CVarrowStorageHdrMap : public Layvex {
    LAYVEX_MAP(CVarrowStorageHdrMap)

public:
    enum FieldId : WORD {
        idEventLength = 3,
        idTlvCount = 10,
        idFirstTlv = 11,  // item i has id idFirstTlv + i
    };

private:
    bool AddTlvItems();
};

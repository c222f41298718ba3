// The array controller's events about raid sets and their member drives: a raid set created or
// rebuilt, a creation, rebuild or spare addition completed, a drive dropped, a validation conflict, a
// block reassigned or a forced error written, a spare being added. Most open with the raid set header.
#pragma once

#include "layvex/framework/MapClass.h"

class CVarrowCreateStartedEventMap : public Layvex {
    LAYVEX_MAP(CVarrowCreateStartedEventMap)
};

class CVarrowRebuildStartedEventMap : public Layvex {
    LAYVEX_MAP(CVarrowRebuildStartedEventMap)
};

// Create, rebuild and add-spare completed share this layout; the event header's label tells them apart.
class CVarrowCreateCompletedEventMap : public Layvex {
    LAYVEX_MAP(CVarrowCreateCompletedEventMap)
};

class CVarrowDroppedDriveEventMap : public Layvex {
    LAYVEX_MAP(CVarrowDroppedDriveEventMap)
};

class CVarrowValidationConflictEventMap : public Layvex {
    LAYVEX_MAP(CVarrowValidationConflictEventMap)
};

class CVarrowReassignBlockEventMap : public Layvex {
    LAYVEX_MAP(CVarrowReassignBlockEventMap)

public:
    enum FieldId : WORD { idVirtualBlockNumber = 8 };

protected:
    // For a derived map, which builds itself once, with its own DefineFields.
    struct Unbuilt {};
    CVarrowReassignBlockEventMap(BYTE* data, DWORD length, Unbuilt);
    CVarrowReassignBlockEventMap(DataField* parentField, Layvex* parent, Unbuilt);
};

// The reassign-block layout under the same map id and name; its field 8 is the block the forced error
// was written to.
class CVarrowForcedErrorWrittenEventMap : public CVarrowReassignBlockEventMap {
public:
    CVarrowForcedErrorWrittenEventMap(BYTE* data, DWORD length);
    CVarrowForcedErrorWrittenEventMap(DataField* parentField, Layvex* parent);

protected:
    bool DefineFields() override;
};

class CVarrowAddSpareStartedEventMap : public Layvex {
    LAYVEX_MAP(CVarrowAddSpareStartedEventMap)
};

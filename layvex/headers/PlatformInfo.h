// The platform record of an operating-system error-log header, and the choice of the platform frame
// map that lays out the header's body.
#pragma once

#include "layvex/framework/Layvex.h"
#include "port/win32/WinTypes.h"

struct _PlatInfo {
    DWORD hwSysType = 0;  // platform family: 22 Tamsel, 12 Kestral
    DWORD cpuType = 0;    // processor code; 8 and 11 are the sixth generation on Kestral systems
    WORD majorClass = 0;  // event class in the common numbering
    WORD minorClass = 0;
    WORD osKind = 0;         // 1 UNIX, 2 NRV, 3 old extended header, else the common header's OS type
    WORD rawMajorClass = 0;  // the header's own classes before translation
    WORD rawMinorClass = 0;
};

// Fills the record from the first OS header map (OSHeaders.h) of the tree the map belongs to, searched
// from the root, each map before its children. False when there is none, or when the header found
// lacks a field it is read from (what it has is filled all the same).
bool GetPlatformInfo(Layvex* map, _PlatInfo* info);
// Fills the record from the map itself when it is an OS header map; false for any other map.
bool ReadPlatformInfo(Layvex* map, _PlatInfo* info);
// Builds the platform frame chosen by the header's record over its body field. False when there is no
// record or the class pair has no frame; true when the pair is handled, whether or not a frame was built.
bool BuildPlatformFrame(Layvex* header, DataField* body);

// The frame map id for the record (0 when the pair is handled but the hardware has no frame); false
// when the class pair has no frame at all.
bool ChoosePlatformFrame(const _PlatInfo& info, WORD* mapId);

// The array controller's events about its redundant pair: the messages the two controllers exchange
// (transmitted and received), changes of the pair's status, the action taken on a parity error, a
// drive validation, the SWAP_L event and a degraded validation.
#pragma once

#include "layvex/framework/MapClass.h"
#include "layvex/storage/FormattedLabels.h"

// A four-byte message header, the body its message type chooses, and a three-byte trailer.
class CVarrowRCTREventMap : public Layvex {
    LAYVEX_MAP(CVarrowRCTREventMap)

public:
    // The message bodies read the byte count and the reason byte by these ids.
    enum FieldId : WORD {
        idByteCount = 1,
        idTag = 2,
        idMessageType = 3,
        idReason = 4,
        idBody = 5,
    };
};

// The pair's status, its reason, the status body and a pad.
class CVarrowRCSCEventMap : public Layvex {
    LAYVEX_MAP(CVarrowRCSCEventMap)

public:
    enum FieldId : WORD {
        idStatus = 1,
        idReason = 2,
        idStatusBody = 3,
        idPad = 4,
        idReasonPad = 5,
    };
};

class CVarrowRCPEAEventMap : public Layvex {
    LAYVEX_MAP(CVarrowRCPEAEventMap)

public:
    enum FieldId : WORD { idAction = 4 };
};

class CVarrowDriveValidationEventMap : public Layvex {
    LAYVEX_MAP(CVarrowDriveValidationEventMap)
};

class CVarrowSwapLEventMap : public Layvex {
    LAYVEX_MAP(CVarrowSwapLEventMap)
};

// The raid set header, then the channel and SCSI id of 56 members.
class CVarrowValidationDegradedEventMap : public Layvex {
    LAYVEX_MAP(CVarrowValidationDegradedEventMap)

    FormattedLabels m_labels;
};

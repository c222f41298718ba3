// Code tables of the raid header, the redundant-controller messages and the drive-validation and
// parity-error events.
#pragma once

#include <string>

#include "layvex/storage/CodeTable.h"
#include "port/win32/WinTypes.h"

// The raid level of a raid set, shown for the "Raid Level" field of CVarrowRaidHdrMap.
class CVarrowRaidLevelNames {
public:
    CVarrowRaidLevelNames();
    virtual ~CVarrowRaidLevelNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The state of a raid set, shown for the "Raid Set Status" field of CVarrowRaidHdrMap and the
// "Raidset Status" field of CVarrowRCTRRedGrpInfoMap.
class CVarrowRaidStateNames {
public:
    CVarrowRaidStateNames();
    virtual ~CVarrowRaidStateNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The type of a redundant-controller message, shown for the "MessageType" field of
// CVarrowRCTREventMap.
class CRctrOpcodeNames {
public:
    CRctrOpcodeNames();
    virtual ~CRctrOpcodeNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// Why binding the two controllers failed: the reason byte of a "Bind Failed" message (message type
// 8).
class CBindFailReasonNames {
public:
    CBindFailReasonNames();
    virtual ~CBindFailReasonNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// Why the redundant controller set broke: the reason byte of a "Redundancy Controller Set Broke"
// message (message type 10).
class CSwitchOverReasonNames {
public:
    CSwitchOverReasonNames();
    virtual ~CSwitchOverReasonNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// Why a switch-over took place (the other controller's failure): the reason byte of a "Switch Over"
// message (message type 11).
class CControllerFailureNames {
public:
    CControllerFailureNames();
    virtual ~CControllerFailureNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// A controller's mode and configuration flags, shown for the "Flags" and "Host 0 Status" to "Host 3
// Status" fields of CVarrowRCTRUnitConfigMap and for the reason byte of a "Unit Config" message
// (message type 4).
class CControllerModeNames {
public:
    CControllerModeNames();
    virtual ~CControllerModeNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The states of a controller's module slot, in pairs: key 2n for one state and 2n+1 for the other.
class CModuleSlotStateNames {
public:
    CModuleSlotStateNames();
    virtual ~CModuleSlotStateNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The transfer mode of a host port, shown for the "Flags" field of CVarrowRCTRHostConfigMap.
class CHostTransferModeNames {
public:
    CHostTransferModeNames();
    virtual ~CHostTransferModeNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The width of a host bus, shown for the "Bus Width" field of CVarrowRCTRHostConfigMap.
class CBusWidthNames {
public:
    CBusWidthNames();
    virtual ~CBusWidthNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The state of a raid set member or drive, shown for the "Drive Status" field of
// CVarrowDriveValidationEventMap, the per-member status fields ("Member %d Status") of
// CVarrowRCTRRedGrpInfoMap, the "Member Status" field of CVarrowRCTR_RC_NewRaidsetMap and the
// "Status" fields of CVarrowRCTR_RC_RebuildRaidsetMap and CVarrowRCTR_RC_SpareAddedRaidsetMap.
class CRaidsetStateNames {
public:
    CRaidsetStateNames();
    virtual ~CRaidsetStateNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The timer that expired, shown for the "Type" field of CVarrowRCTR_BF_TimeoutMap.
class CTimerExpiryNames {
public:
    CTimerExpiryNames();
    virtual ~CTimerExpiryNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The kind of a raid set change, shown for the "Type of Change" field of
// CVarrowRCTR_RaidsetChangeMap.
class CRaidsetChangeNames {
public:
    CRaidsetChangeNames();
    virtual ~CRaidsetChangeNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// Shown for the "Download Done Status" field of CVarrowRCTREventMap.
class CRctrStatusNames {
public:
    CRctrStatusNames();
    virtual ~CRctrStatusNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// Shown for the "Lock Subsystem Operation" field of CVarrowRCTREventMap.
class CLockActionNames {
public:
    CLockActionNames();
    virtual ~CLockActionNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// Shown for the "Quiesce Operation" field of CVarrowRCTREventMap.
class CRctrCommandNames {
public:
    CRctrCommandNames();
    virtual ~CRctrCommandNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The firmware-update state of a controller, shown for the "Update Firmware Status" field of
// CVarrowRCTREventMap.
class CControllerStateNames {
public:
    CControllerStateNames();
    virtual ~CControllerStateNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The operation of a fault-bus message, shown for the "Fault Bus Opcode" field of
// CVarrowRCTREventMap.
class CDriveRequestNames {
public:
    CDriveRequestNames();
    virtual ~CDriveRequestNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The state of the bind between the two controllers, shown for the "Status " field of
// CVarrowRCSCEventMap.
class CBindStateNames {
public:
    CBindStateNames();
    virtual ~CBindStateNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The kind of a parity error between the controllers, shown for the "Type" field of
// CVarrowRCPEAEventMap.
class CPeaErrorNames {
public:
    CPeaErrorNames();
    virtual ~CPeaErrorNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// The action taken after such a parity error, shown for the "Action" field of CVarrowRCPEAEventMap.
class CForcedErrorActionNames {
public:
    CForcedErrorActionNames();
    virtual ~CForcedErrorActionNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

// Shown for the "Validation Status" field of CVarrowDriveValidationEventMap.
class CDriveValidationNames {
public:
    CDriveValidationNames();
    virtual ~CDriveValidationNames();

    static const CodeTable<BYTE>& Table();
    const std::string& Lookup(BYTE key) const { return Table().Lookup(key); }
};

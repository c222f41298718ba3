// Code tables of the raid header, the redundant-controller messages and the drive-validation and
// parity-error events.
#pragma once

#include "layvex/storage/CodeTable.h"
#include "port/win32/WinTypes.h"

// The raid level of a raid set, shown for the "Raid Level" field of CVarrowRaidHdrMap.
CODE_TABLE_CLASS(CVarrowRaidLevelNames, BYTE);

// The state of a raid set, shown for the "Raid Set Status" field of CVarrowRaidHdrMap and the
// "Raidset Status" field of CVarrowRCTRRedGrpInfoMap.
CODE_TABLE_CLASS(CVarrowRaidStateNames, BYTE);

// The type of a redundant-controller message, shown for the "MessageType" field of
// CVarrowRCTREventMap.
CODE_TABLE_CLASS(CRctrOpcodeNames, BYTE);

// Why binding the two controllers failed: the reason byte of a "Bind Failed" message (message type
// 8).
CODE_TABLE_CLASS(CBindFailReasonNames, BYTE);

// Why the redundant controller set broke: the reason byte of a "Redundancy Controller Set Broke"
// message (message type 10).
CODE_TABLE_CLASS(CSwitchOverReasonNames, BYTE);

// Why a switch-over took place (the other controller's failure): the reason byte of a "Switch Over"
// message (message type 11).
CODE_TABLE_CLASS(CControllerFailureNames, BYTE);

// A controller's mode and configuration flags, shown for the "Flags" and "Host 0 Status" to "Host 3
// Status" fields of CVarrowRCTRUnitConfigMap and for the reason byte of a "Unit Config" message
// (message type 4).
CODE_TABLE_CLASS(CControllerModeNames, BYTE);

// The states of a controller's module slot, in pairs: key 2n for one state and 2n+1 for the other.
CODE_TABLE_CLASS(CModuleSlotStateNames, BYTE);

// The transfer mode of a host port, shown for the "Flags" field of CVarrowRCTRHostConfigMap.
CODE_TABLE_CLASS(CHostTransferModeNames, BYTE);

// The width of a host bus, shown for the "Bus Width" field of CVarrowRCTRHostConfigMap.
CODE_TABLE_CLASS(CBusWidthNames, BYTE);

// The state of a raid set member or drive, shown for the "Drive Status" field of
// CVarrowDriveValidationEventMap, the per-member status fields ("Member %d Status") of
// CVarrowRCTRRedGrpInfoMap, the "Member Status" field of CVarrowRCTR_RC_NewRaidsetMap and the
// "Status" fields of CVarrowRCTR_RC_RebuildRaidsetMap and CVarrowRCTR_RC_SpareAddedRaidsetMap.
CODE_TABLE_CLASS(CRaidsetStateNames, BYTE);

// The timer that expired, shown for the "Type" field of CVarrowRCTR_BF_TimeoutMap.
CODE_TABLE_CLASS(CTimerExpiryNames, BYTE);

// The kind of a raid set change, shown for the "Type of Change" field of
// CVarrowRCTR_RaidsetChangeMap.
CODE_TABLE_CLASS(CRaidsetChangeNames, BYTE);

// Shown for the "Download Done Status" field of CVarrowRCTREventMap.
CODE_TABLE_CLASS(CRctrStatusNames, BYTE);

// Shown for the "Lock Subsystem Operation" field of CVarrowRCTREventMap.
CODE_TABLE_CLASS(CLockActionNames, BYTE);

// Shown for the "Quiesce Operation" field of CVarrowRCTREventMap.
CODE_TABLE_CLASS(CRctrCommandNames, BYTE);

// The firmware-update state of a controller, shown for the "Update Firmware Status" field of
// CVarrowRCTREventMap.
CODE_TABLE_CLASS(CControllerStateNames, BYTE);

// The operation of a fault-bus message, shown for the "Fault Bus Opcode" field of
// CVarrowRCTREventMap.
CODE_TABLE_CLASS(CDriveRequestNames, BYTE);

// The state of the bind between the two controllers, shown for the "Status " field of
// CVarrowRCSCEventMap.
CODE_TABLE_CLASS(CBindStateNames, BYTE);

// The kind of a parity error between the controllers, shown for the "Type" field of
// CVarrowRCPEAEventMap.
CODE_TABLE_CLASS(CPeaErrorNames, BYTE);

// The action taken after such a parity error, shown for the "Action" field of CVarrowRCPEAEventMap.
CODE_TABLE_CLASS(CForcedErrorActionNames, BYTE);

// Shown for the "Validation Status" field of CVarrowDriveValidationEventMap.
CODE_TABLE_CLASS(CDriveValidationNames, BYTE);

// Code tables of the array controller's event maps and of the SCSI command-block maps.
#pragma once

#include "layvex/storage/CodeTable.h"
#include "port/win32/WinTypes.h"

// The array controller's event type, shown for the "Event Type" field of CVarrowEventHdrMap.
CODE_TABLE_CLASS(CVarrowEventTypeNames, BYTE);

// SCSI bus phases of the phase history and of the bus-phase fields; 255 ends the recorded history.
CODE_TABLE_CLASS(CScsiPhaseNames, BYTE);

// The status of a SCSI operation on a device port of the array controller, shown for the "Port
// Status " field of CVarrowPortEventMap and the "Port Status" field of CVarrowUnPortIntEventMap.
CODE_TABLE_CLASS(CScsiEventStatusNames, BYTE);

// SCSI command names by operation code, shown for the "SCSI Command" field (the first byte of the
// command block) of every SCSI command-block map.
CODE_TABLE_CLASS(CScsiCommandNames, BYTE);

// The SCSI status byte as sent by a target (status codes of the SCSI standard, not shifted), shown
// for the "SCSI Status" field of CVarrowSCSIHostEventMap.
CODE_TABLE_CLASS(CScsiStatusNames, BYTE);

// The error type of a host-port SCSI event, shown for the "Error Type" field of
// CVarrowSCSIHostEventMap.
CODE_TABLE_CLASS(CScsiMessageNames, BYTE);

// The queue tag of a host-port SCSI command, shown for the "Tag Type" field of
// CVarrowSCSIHostEventMap; keys 32-34 are the queue-tag message codes of the SCSI standard.
CODE_TABLE_CLASS(CScsiTagNames, BYTE);

// Shown for the "Status" field of CVarrowCreateCompletedEventMap and of
// CVarrowReassignBlockEventMap.
CODE_TABLE_CLASS(CSuccessFailureNames, BYTE);

// The kind of an environment sensor, shown for the "Device Type" field of CVarrowIntEnvSysEventMap.
CODE_TABLE_CLASS(CSensorKindNames, BYTE);

// The sensor, shown for the "Device" field of CVarrowIntEnvSysEventMap.
CODE_TABLE_CLASS(CSensorNames, BYTE);

// The sensor's state, shown for the "Status" field of CVarrowIntEnvSysEventMap.
CODE_TABLE_CLASS(CSensorStateNames, BYTE);

// The kind of spare being added, shown for the "Type" field of CVarrowAddSpareStartedEventMap.
CODE_TABLE_CLASS(CSpareKindNames, BYTE);

// Shown for the "Reason" field of CVarrowSystemShutdownEventMap.
CODE_TABLE_CLASS(CShutdownReasonNames, BYTE);

// Why a drive was dropped, shown for the "Reason" field of CVarrowDroppedDriveEventMap.
CODE_TABLE_CLASS(CDriveDropReasonNames, BYTE);

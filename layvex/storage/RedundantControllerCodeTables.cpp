#include "layvex/storage/RedundantControllerCodeTables.h"

namespace {

constexpr CodeRow<BYTE> VarrowRaidLevelNamesRows[] = {
    {0x00, "Level 0"},
    {0x01, "Level 1"},
    {0x04, "Level 4"},
    {0x05, "Level 5"},
    {0x06, "0 + 1"},
    {0x07, "Just a bunch of drives"},
};

constexpr CodeRow<BYTE> VarrowRaidStateNamesRows[] = {
    {0x00, "Unused"},
    {0x01, "Non-Degraded"},
    {0x02, "Degraded"},
    {0x03, "Offline"},
    {0x04, "Creating"},
};

constexpr CodeRow<BYTE> RctrOpcodeNamesRows[] = {
    {0x02, "Query"},
    {0x04, "Unit Config"},
    {0x05, "System Config"},
    {0x06, "Host Config"},
    {0x07, "Redundancy Group Information "},
    {0x08, "Bind Failed"},
    {0x09, "Bind Done"},
    {0x0A, "Redundancy Controller Set Broke"},
    {0x0B, "Switch Over"},
    {0x0C, "Raid Set Change"},
    {0x0D, "Raid Set Error"},
    {0x0E, "Drive Request"},
    {0x0F, "Drive Request Rejected"},
    {0x10, "Write Cache Enable Status Update"},
    {0x11, "Ack With Status"},
    {0x12, "Session Request"},
    {0x13, "Update System Parameters"},
    {0x14, "Rebuild Config"},
    {0x15, "Download Cache"},
    {0x16, "Download Done"},
    {0x17, "Download Config"},
    {0x18, "Lock Subsystem"},
    {0x19, "Quiesce"},
    {0x1A, "Update Firmware Status"},
    {0x1B, "Install Firmware"},
    {0x1C, "Fault Bus"},
    {0x1D, "Map Host LUN"},
    {0x1E, "Unmap Host LUN"},
    {0x1F, "Alarm Off"},
    {0x80, "Ack"},
    {0x81, "Nak"},
};

constexpr CodeRow<BYTE> BindFailReasonNamesRows[] = {
    {0x00, "Time out"},
    {0x01, "Cache Mismatch"},
    {0x02, "Firmware Version Mismatch"},
    {0x03, "Hardware Mismatch"},
    {0x04, "Hardware Error"},
    {0x05, "Parity Error"},
    {0x06, "Raid Set Error"},
    {0x07, "Host Map Error"},
    {0x08, "Unexpected Reason"},
    {0x09, "Bad Response"},
    {0x0A, "Query Received"},
    {0x0B, "Cache not mirrored"},
};

constexpr CodeRow<BYTE> SwitchOverReasonNamesRows[] = {
    {0x00, "Incorrect heartbeat"},
    {0x01, "System Restart Command Received"},
    {0x02, "System Shutdown Command Received"},
    {0x03, "Raid Set Error"},
    {0x04, "Query Message Received During Bind"},
    {0x05, "Communication Problems"},
    {0xFF, "UnknownReason"},
};

constexpr CodeRow<BYTE> ControllerFailureNamesRows[] = {
    {0x00, "Bug Check"},
    {0x01, " IO Hang"},
    {0x02, "Missing heartbeat"},
    {0x03, "Other Controller Failed to Bind After Power Loss"},
    {0x04, "Power Was Lost After Other Controller Failed"},
};

constexpr CodeRow<BYTE> ControllerModeNamesRows[] = {
    {0x01, "Passive"},
    {0x02, "Active"},
    {0x03, "Error"},
    {0x10, "This controller came up first before the redundant controller set was formed."},
    {0x20, "This controller is at SCSI ID 7."},
    {0xFF, "Host LUN is not mapped to any redundancy group"},
};

constexpr CodeRow<BYTE> ModuleSlotStateNamesRows[] = {
    {0x00, "Slot available"},
    {0x01, "Slot not available (there is no slot on the motherboard for the module)"},
    {0x02, "Empty"},
    {0x03, "Populated"},
    {0x04, "Passed Selftest"},
    {0x05, "Failed Selftest"},
    {0x06, " 8 bit Narrow "},
    {0x07, "16 bit Wide"},
    {0x08, "Single-Ended"},
    {0x09, "Differential"},
    {0x0A, "Non-PCI Module"},
    {0x0B, "PCI Module"},
    {0x0C, "Configured as a Host Module"},
    {0x0D, "Configured as a Disk Module"},
    {0x0E, "Non-Fast 20"},
    {0x0F, "Fast 20"},
};

constexpr CodeRow<BYTE> HostTransferModeNamesRows[] = {
    {0x00, "Tag Queuing Off"},
    {0x01, "Tag Queuing On"},
    {0x02, "Asynchronous mode of communication"},
    {0x03, "Synchronous mode of communication"},
};

constexpr CodeRow<BYTE> BusWidthNamesRows[] = {
    {0x00, "8bit Narrow"},
    {0x01, "16bit Wide"},
    {0x02, "32bit Fast"},
};

constexpr CodeRow<BYTE> RaidsetStateNamesRows[] = {
    {0x00, "Empty"},
    {0x05, "Creating"},
    {0x0A, "Online"},
    {0x0B, "Rebuilding"},
    {0x0C, "Hot Spare"},
    {0x0D, "WarmSpare"},
    {0x0E, "AddingSpare"},
    {0x0F, "Unknown"},
    {0x10, "Formatting"},
};

constexpr CodeRow<BYTE> TimerExpiryNamesRows[] = {
    {0x00, "Transmit Timer Expired"},
    {0x01, "Response Timer Expired"},
    {0x02, "Configuation Read Register Timer Expired"},
};

constexpr CodeRow<BYTE> RaidsetChangeNamesRows[] = {
    {0x00, "A new RAID set has been created"},
    {0x01, "A rebuild is taking place on this RAID set"},
    {0x02, "One or more drives have failed in this RAID set"},
    {0x03, "RAID set has gone offline"},
    {0x04, "A spare has been added to this RAID set"},
};

constexpr CodeRow<BYTE> RctrStatusNamesRows[] = {
    {0x00, "Success"},
    {0x01, "Timeout"},
    {0x02, "Parity Error"},
};

constexpr CodeRow<BYTE> LockActionNamesRows[] = {
    {0x00, "Unlock"},
    {0x01, "Lock"},
};

constexpr CodeRow<BYTE> RctrCommandNamesRows[] = {
    {0x00, "Begin"},
    {0x01, "Check Status"},
    {0x02, "Halt"},
};

constexpr CodeRow<BYTE> ControllerStateNamesRows[] = {
    {0x80, "Normal"},
    {0x81, "Initiating"},
    {0x82, "Quiescing"},
    {0x83, "Downloading"},
    {0x84, "Installing"},
    {0x85, "Activating"},
};

constexpr CodeRow<BYTE> DriveRequestNamesRows[] = {
    {0x01, "LED Message"},
    {0x02, "Serial Number"},
    {0x03, "Drive Failed Message"},
    {0x04, "Update Failed Drive Status"},
};

constexpr CodeRow<BYTE> BindStateNamesRows[] = {
    {0x00, "Unbound"},
    {0x01, "Attempting bind"},
    {0x02, "Bind Aborted"},
    {0x03, "Bind Successfully completed"},
    {0x04, "Redundant Controller Set Broken"},
    {0x05, "Controller failed"},
    {0x06, "Switchover In Progres"},
    {0x07, "Switchover failed"},
    {0x08, "Swithcver Completed Successfully"},
};

constexpr CodeRow<BYTE> PeaErrorNamesRows[] = {
    {0x00, "ParityError"},
    {0x01, "InvalidStructureAddress"},
};

constexpr CodeRow<BYTE> ForcedErrorActionNamesRows[] = {
    {0x00, "= Offline all redundancy groups"},
    {0x01, "Offline Lun"},
    {0x02, "Write forced error to data and parity"},
    {0x03, "Write forced error to data"},
    {0x04, "Write forced error to parity"},
    {0x05, "Report unit attention reset"},
    {0x06, "Abort Create Rebuild"},
    {0x07, "Abort Create"},
    {0x08, "Abort Rebuild"},
    {0x09, "Abort Command"},
};

constexpr CodeRow<BYTE> DriveValidationNamesRows[] = {
    {0x00, "Success"},
    {0x01, "Failure Drive Changed"},
    {0x02, "Failure Drive Error"},
    {0x03, "Failure Drive Not Validatable"},
};

}  // namespace

CODE_TABLE_ROWS(CVarrowRaidLevelNames, VarrowRaidLevelNamesRows)
CODE_TABLE_ROWS(CVarrowRaidStateNames, VarrowRaidStateNamesRows)
CODE_TABLE_ROWS(CRctrOpcodeNames, RctrOpcodeNamesRows)
CODE_TABLE_ROWS(CBindFailReasonNames, BindFailReasonNamesRows)
CODE_TABLE_ROWS(CSwitchOverReasonNames, SwitchOverReasonNamesRows)
CODE_TABLE_ROWS(CControllerFailureNames, ControllerFailureNamesRows)
CODE_TABLE_ROWS(CControllerModeNames, ControllerModeNamesRows)
CODE_TABLE_ROWS(CModuleSlotStateNames, ModuleSlotStateNamesRows)
CODE_TABLE_ROWS(CHostTransferModeNames, HostTransferModeNamesRows)
CODE_TABLE_ROWS(CBusWidthNames, BusWidthNamesRows)
CODE_TABLE_ROWS(CRaidsetStateNames, RaidsetStateNamesRows)
CODE_TABLE_ROWS(CTimerExpiryNames, TimerExpiryNamesRows)
CODE_TABLE_ROWS(CRaidsetChangeNames, RaidsetChangeNamesRows)
CODE_TABLE_ROWS(CRctrStatusNames, RctrStatusNamesRows)
CODE_TABLE_ROWS(CLockActionNames, LockActionNamesRows)
CODE_TABLE_ROWS(CRctrCommandNames, RctrCommandNamesRows)
CODE_TABLE_ROWS(CControllerStateNames, ControllerStateNamesRows)
CODE_TABLE_ROWS(CDriveRequestNames, DriveRequestNamesRows)
CODE_TABLE_ROWS(CBindStateNames, BindStateNamesRows)
CODE_TABLE_ROWS(CPeaErrorNames, PeaErrorNamesRows)
CODE_TABLE_ROWS(CForcedErrorActionNames, ForcedErrorActionNamesRows)
CODE_TABLE_ROWS(CDriveValidationNames, DriveValidationNamesRows)

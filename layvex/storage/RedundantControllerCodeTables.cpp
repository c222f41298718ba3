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

StaticCodeTable<BYTE>& VarrowRaidLevelNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> VarrowRaidStateNamesRows[] = {
    {0x00, "Unused"},
    {0x01, "Non-Degraded"},
    {0x02, "Degraded"},
    {0x03, "Offline"},
    {0x04, "Creating"},
};

StaticCodeTable<BYTE>& VarrowRaidStateNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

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

StaticCodeTable<BYTE>& RctrOpcodeNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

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

StaticCodeTable<BYTE>& BindFailReasonNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> SwitchOverReasonNamesRows[] = {
    {0x00, "Incorrect heartbeat"},
    {0x01, "System Restart Command Received"},
    {0x02, "System Shutdown Command Received"},
    {0x03, "Raid Set Error"},
    {0x04, "Query Message Received During Bind"},
    {0x05, "Communication Problems"},
    {0xFF, "UnknownReason"},
};

StaticCodeTable<BYTE>& SwitchOverReasonNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> ControllerFailureNamesRows[] = {
    {0x00, "Bug Check"},
    {0x01, " IO Hang"},
    {0x02, "Missing heartbeat"},
    {0x03, "Other Controller Failed to Bind After Power Loss"},
    {0x04, "Power Was Lost After Other Controller Failed"},
};

StaticCodeTable<BYTE>& ControllerFailureNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> ControllerModeNamesRows[] = {
    {0x01, "Passive"},
    {0x02, "Active"},
    {0x03, "Error"},
    {0x10, "This controller came up first before the redundant controller set was formed."},
    {0x20, "This controller is at SCSI ID 7."},
    {0xFF, "Host LUN is not mapped to any redundancy group"},
};

StaticCodeTable<BYTE>& ControllerModeNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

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

StaticCodeTable<BYTE>& ModuleSlotStateNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> HostTransferModeNamesRows[] = {
    {0x00, "Tag Queuing Off"},
    {0x01, "Tag Queuing On"},
    {0x02, "Asynchronous mode of communication"},
    {0x03, "Synchronous mode of communication"},
};

StaticCodeTable<BYTE>& HostTransferModeNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> BusWidthNamesRows[] = {
    {0x00, "8bit Narrow"},
    {0x01, "16bit Wide"},
    {0x02, "32bit Fast"},
};

StaticCodeTable<BYTE>& BusWidthNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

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

StaticCodeTable<BYTE>& RaidsetStateNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> TimerExpiryNamesRows[] = {
    {0x00, "Transmit Timer Expired"},
    {0x01, "Response Timer Expired"},
    {0x02, "Configuation Read Register Timer Expired"},
};

StaticCodeTable<BYTE>& TimerExpiryNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> RaidsetChangeNamesRows[] = {
    {0x00, "A new RAID set has been created"},
    {0x01, "A rebuild is taking place on this RAID set"},
    {0x02, "One or more drives have failed in this RAID set"},
    {0x03, "RAID set has gone offline"},
    {0x04, "A spare has been added to this RAID set"},
};

StaticCodeTable<BYTE>& RaidsetChangeNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> RctrStatusNamesRows[] = {
    {0x00, "Success"},
    {0x01, "Timeout"},
    {0x02, "Parity Error"},
};

StaticCodeTable<BYTE>& RctrStatusNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> LockActionNamesRows[] = {
    {0x00, "Unlock"},
    {0x01, "Lock"},
};

StaticCodeTable<BYTE>& LockActionNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> RctrCommandNamesRows[] = {
    {0x00, "Begin"},
    {0x01, "Check Status"},
    {0x02, "Halt"},
};

StaticCodeTable<BYTE>& RctrCommandNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> ControllerStateNamesRows[] = {
    {0x80, "Normal"},
    {0x81, "Initiating"},
    {0x82, "Quiescing"},
    {0x83, "Downloading"},
    {0x84, "Installing"},
    {0x85, "Activating"},
};

StaticCodeTable<BYTE>& ControllerStateNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> DriveRequestNamesRows[] = {
    {0x01, "LED Message"},
    {0x02, "Serial Number"},
    {0x03, "Drive Failed Message"},
    {0x04, "Update Failed Drive Status"},
};

StaticCodeTable<BYTE>& DriveRequestNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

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

StaticCodeTable<BYTE>& BindStateNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> PeaErrorNamesRows[] = {
    {0x00, "ParityError"},
    {0x01, "InvalidStructureAddress"},
};

StaticCodeTable<BYTE>& PeaErrorNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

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

StaticCodeTable<BYTE>& ForcedErrorActionNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

constexpr CodeRow<BYTE> DriveValidationNamesRows[] = {
    {0x00, "Success"},
    {0x01, "Failure Drive Changed"},
    {0x02, "Failure Drive Error"},
    {0x03, "Failure Drive Not Validatable"},
};

StaticCodeTable<BYTE>& DriveValidationNamesStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

}  // namespace

CVarrowRaidLevelNames::CVarrowRaidLevelNames()
{
    VarrowRaidLevelNamesStore().FillOnce(VarrowRaidLevelNamesRows);
}

CVarrowRaidLevelNames::~CVarrowRaidLevelNames() = default;

const CodeTable<BYTE>& CVarrowRaidLevelNames::Table()
{
    return VarrowRaidLevelNamesStore().Table();
}

CVarrowRaidStateNames::CVarrowRaidStateNames()
{
    VarrowRaidStateNamesStore().FillOnce(VarrowRaidStateNamesRows);
}

CVarrowRaidStateNames::~CVarrowRaidStateNames() = default;

const CodeTable<BYTE>& CVarrowRaidStateNames::Table()
{
    return VarrowRaidStateNamesStore().Table();
}

CRctrOpcodeNames::CRctrOpcodeNames()
{
    RctrOpcodeNamesStore().FillOnce(RctrOpcodeNamesRows);
}

CRctrOpcodeNames::~CRctrOpcodeNames() = default;

const CodeTable<BYTE>& CRctrOpcodeNames::Table()
{
    return RctrOpcodeNamesStore().Table();
}

CBindFailReasonNames::CBindFailReasonNames()
{
    BindFailReasonNamesStore().FillOnce(BindFailReasonNamesRows);
}

CBindFailReasonNames::~CBindFailReasonNames() = default;

const CodeTable<BYTE>& CBindFailReasonNames::Table()
{
    return BindFailReasonNamesStore().Table();
}

CSwitchOverReasonNames::CSwitchOverReasonNames()
{
    SwitchOverReasonNamesStore().FillOnce(SwitchOverReasonNamesRows);
}

CSwitchOverReasonNames::~CSwitchOverReasonNames() = default;

const CodeTable<BYTE>& CSwitchOverReasonNames::Table()
{
    return SwitchOverReasonNamesStore().Table();
}

CControllerFailureNames::CControllerFailureNames()
{
    ControllerFailureNamesStore().FillOnce(ControllerFailureNamesRows);
}

CControllerFailureNames::~CControllerFailureNames() = default;

const CodeTable<BYTE>& CControllerFailureNames::Table()
{
    return ControllerFailureNamesStore().Table();
}

CControllerModeNames::CControllerModeNames()
{
    ControllerModeNamesStore().FillOnce(ControllerModeNamesRows);
}

CControllerModeNames::~CControllerModeNames() = default;

const CodeTable<BYTE>& CControllerModeNames::Table()
{
    return ControllerModeNamesStore().Table();
}

CModuleSlotStateNames::CModuleSlotStateNames()
{
    ModuleSlotStateNamesStore().FillOnce(ModuleSlotStateNamesRows);
}

CModuleSlotStateNames::~CModuleSlotStateNames() = default;

const CodeTable<BYTE>& CModuleSlotStateNames::Table()
{
    return ModuleSlotStateNamesStore().Table();
}

CHostTransferModeNames::CHostTransferModeNames()
{
    HostTransferModeNamesStore().FillOnce(HostTransferModeNamesRows);
}

CHostTransferModeNames::~CHostTransferModeNames() = default;

const CodeTable<BYTE>& CHostTransferModeNames::Table()
{
    return HostTransferModeNamesStore().Table();
}

CBusWidthNames::CBusWidthNames()
{
    BusWidthNamesStore().FillOnce(BusWidthNamesRows);
}

CBusWidthNames::~CBusWidthNames() = default;

const CodeTable<BYTE>& CBusWidthNames::Table()
{
    return BusWidthNamesStore().Table();
}

CRaidsetStateNames::CRaidsetStateNames()
{
    RaidsetStateNamesStore().FillOnce(RaidsetStateNamesRows);
}

CRaidsetStateNames::~CRaidsetStateNames() = default;

const CodeTable<BYTE>& CRaidsetStateNames::Table()
{
    return RaidsetStateNamesStore().Table();
}

CTimerExpiryNames::CTimerExpiryNames()
{
    TimerExpiryNamesStore().FillOnce(TimerExpiryNamesRows);
}

CTimerExpiryNames::~CTimerExpiryNames() = default;

const CodeTable<BYTE>& CTimerExpiryNames::Table()
{
    return TimerExpiryNamesStore().Table();
}

CRaidsetChangeNames::CRaidsetChangeNames()
{
    RaidsetChangeNamesStore().FillOnce(RaidsetChangeNamesRows);
}

CRaidsetChangeNames::~CRaidsetChangeNames() = default;

const CodeTable<BYTE>& CRaidsetChangeNames::Table()
{
    return RaidsetChangeNamesStore().Table();
}

CRctrStatusNames::CRctrStatusNames()
{
    RctrStatusNamesStore().FillOnce(RctrStatusNamesRows);
}

CRctrStatusNames::~CRctrStatusNames() = default;

const CodeTable<BYTE>& CRctrStatusNames::Table()
{
    return RctrStatusNamesStore().Table();
}

CLockActionNames::CLockActionNames()
{
    LockActionNamesStore().FillOnce(LockActionNamesRows);
}

CLockActionNames::~CLockActionNames() = default;

const CodeTable<BYTE>& CLockActionNames::Table()
{
    return LockActionNamesStore().Table();
}

CRctrCommandNames::CRctrCommandNames()
{
    RctrCommandNamesStore().FillOnce(RctrCommandNamesRows);
}

CRctrCommandNames::~CRctrCommandNames() = default;

const CodeTable<BYTE>& CRctrCommandNames::Table()
{
    return RctrCommandNamesStore().Table();
}

CControllerStateNames::CControllerStateNames()
{
    ControllerStateNamesStore().FillOnce(ControllerStateNamesRows);
}

CControllerStateNames::~CControllerStateNames() = default;

const CodeTable<BYTE>& CControllerStateNames::Table()
{
    return ControllerStateNamesStore().Table();
}

CDriveRequestNames::CDriveRequestNames()
{
    DriveRequestNamesStore().FillOnce(DriveRequestNamesRows);
}

CDriveRequestNames::~CDriveRequestNames() = default;

const CodeTable<BYTE>& CDriveRequestNames::Table()
{
    return DriveRequestNamesStore().Table();
}

CBindStateNames::CBindStateNames()
{
    BindStateNamesStore().FillOnce(BindStateNamesRows);
}

CBindStateNames::~CBindStateNames() = default;

const CodeTable<BYTE>& CBindStateNames::Table()
{
    return BindStateNamesStore().Table();
}

CPeaErrorNames::CPeaErrorNames()
{
    PeaErrorNamesStore().FillOnce(PeaErrorNamesRows);
}

CPeaErrorNames::~CPeaErrorNames() = default;

const CodeTable<BYTE>& CPeaErrorNames::Table()
{
    return PeaErrorNamesStore().Table();
}

CForcedErrorActionNames::CForcedErrorActionNames()
{
    ForcedErrorActionNamesStore().FillOnce(ForcedErrorActionNamesRows);
}

CForcedErrorActionNames::~CForcedErrorActionNames() = default;

const CodeTable<BYTE>& CForcedErrorActionNames::Table()
{
    return ForcedErrorActionNamesStore().Table();
}

CDriveValidationNames::CDriveValidationNames()
{
    DriveValidationNamesStore().FillOnce(DriveValidationNamesRows);
}

CDriveValidationNames::~CDriveValidationNames() = default;

const CodeTable<BYTE>& CDriveValidationNames::Table()
{
    return DriveValidationNamesStore().Table();
}

// Decoders of the raid header and the redundant-controller maps: codes named from their code tables,
// the reason byte named by the message type, the module-status bits, the bit masks and the host LUN
// map. Table texts are not owned by the line; texts a decoder formats are.
#pragma once

#include "layvex/framework/Xlate.h"
#include "layvex/storage/DecodeNamed.h"
#include "layvex/storage/RedundantControllerCodeTables.h"

// Fields wider than a byte (the 4-byte "Type" and "Action" of the parity-error action) are named by
// their first byte.
inline constexpr XlateCallback DecodeRctrOpcode = DecodeNamed<CRctrOpcodeNames>;
inline constexpr XlateCallback DecodeRctrStatus = DecodeNamed<CRctrStatusNames>;
inline constexpr XlateCallback DecodeLockAction = DecodeNamed<CLockActionNames>;
inline constexpr XlateCallback DecodeRctrCommand = DecodeNamed<CRctrCommandNames>;
inline constexpr XlateCallback DecodeControllerState = DecodeNamed<CControllerStateNames>;
inline constexpr XlateCallback DecodeDriveRequest = DecodeNamed<CDriveRequestNames>;
inline constexpr XlateCallback DecodeBindState = DecodeNamed<CBindStateNames>;
inline constexpr XlateCallback DecodePeaError = DecodeNamed<CPeaErrorNames>;
inline constexpr XlateCallback DecodeForcedErrorAction = DecodeNamed<CForcedErrorActionNames>;
inline constexpr XlateCallback DecodeRaidsetState = DecodeNamed<CRaidsetStateNames>;
inline constexpr XlateCallback DecodeDriveValidation = DecodeNamed<CDriveValidationNames>;
inline constexpr XlateCallback DecodeVarrowRaidLevel = DecodeNamed<CVarrowRaidLevelNames>;
inline constexpr XlateCallback DecodeVarrowRaidState = DecodeNamed<CVarrowRaidStateNames>;
inline constexpr XlateCallback DecodeControllerMode = DecodeNamed<CControllerModeNames>;
inline constexpr XlateCallback DecodeHostTransferMode = DecodeNamed<CHostTransferModeNames>;
inline constexpr XlateCallback DecodeBusWidth = DecodeNamed<CBusWidthNames>;
inline constexpr XlateCallback DecodeTimerExpiry = DecodeNamed<CTimerExpiryNames>;
inline constexpr XlateCallback DecodeRaidsetChange = DecodeNamed<CRaidsetChangeNames>;
// The reason of a redundant pair's status change. It is named by this table alone: the status-change
// map's field 3 is the status body, not a message type for DecodeRctrReason to choose by.
inline constexpr XlateCallback DecodeSwitchOverReason = DecodeNamed<CSwitchOverReasonNames>;

// The reason byte of a redundant-controller message, named from the table of its message type (the
// first byte of field 3 of the field's own map): unit and host configuration (4, 6), bind failed
// (8), controller set broken (10), switch over (11); "N/A" for any other type. No value when the map
// has no readable field 3 or the field itself lies beyond the data.
void DecodeRctrReason(Xlate* line, DataField* field);

// Eight values, one per bit of the status byte from bit 0: the text of key 2i of the module-slot
// table when bit i is clear, of key 2i + 1 when it is set.
void DecodeModuleStatus(Xlate* line, DataField* field);

// One value per bit set in the low 32 bits of the field, in ascending bit order.
void DecodeRedundancyGroupMask(Xlate* line, DataField* field);  // "Redundancy Group %d"
void DecodeRaidsetMask(Xlate* line, DataField* field);          // "Raidset %d"
void DecodeScsiIdMask(Xlate* line, DataField* field);           // "SCSI ID %d Mapped"
void DecodeWriteCacheMask(Xlate* line, DataField* field);       // "LUN %d Write Cache Enabled"

// The redundancy group of each of the 32 LUNs of a host port, one byte per LUN (0xFF: not mapped):
// 32 values "\tLUN n ...", given only for a field that holds all 32 bytes.
void DecodeHostLunMap(Xlate* line, DataField* field);

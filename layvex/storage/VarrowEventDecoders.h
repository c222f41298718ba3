// Decoders of the array controller's event maps: the one-byte codes named from their code tables, and
// the SCSI bus phase history. Table texts outlive every line; a line points at them and owns none.
#pragma once

#include "layvex/framework/Xlate.h"
#include "layvex/storage/ArrayEventCodeTables.h"
#include "layvex/storage/DecodeNamed.h"

// A field of two bytes ("Port Status" of the unexpected-port-interrupt event) is named by its first.
inline constexpr XlateCallback DecodeVarrowEventType = DecodeNamed<CVarrowEventTypeNames>;
inline constexpr XlateCallback DecodeScsiPhase = DecodeNamed<CScsiPhaseNames>;
inline constexpr XlateCallback DecodeScsiEventStatus = DecodeNamed<CScsiEventStatusNames>;
inline constexpr XlateCallback DecodeSuccessFailure = DecodeNamed<CSuccessFailureNames>;
inline constexpr XlateCallback DecodeDriveDropReason = DecodeNamed<CDriveDropReasonNames>;
inline constexpr XlateCallback DecodeSpareKind = DecodeNamed<CSpareKindNames>;
inline constexpr XlateCallback DecodeShutdownReason = DecodeNamed<CShutdownReasonNames>;
inline constexpr XlateCallback DecodeScsiMessage = DecodeNamed<CScsiMessageNames>;
inline constexpr XlateCallback DecodeScsiTag = DecodeNamed<CScsiTagNames>;
inline constexpr XlateCallback DecodeHostScsiStatus = DecodeNamed<CScsiStatusNames>;
inline constexpr XlateCallback DecodeSensorKind = DecodeNamed<CSensorKindNames>;
inline constexpr XlateCallback DecodeSensor = DecodeNamed<CSensorNames>;
inline constexpr XlateCallback DecodeSensorState = DecodeNamed<CSensorStateNames>;

// The recorded bus phases of a 16-byte history, one value each, up to and including the 0xFF that
// ends a shorter history ("End of Phase History"). The scan stops after 16 bytes or at the end of
// the field's bytes, whichever comes first.
void DecodePhaseHistory(Xlate* line, DataField* field);

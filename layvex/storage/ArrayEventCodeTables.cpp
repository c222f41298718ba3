/*
 * Holds the texts that name one-byte codes from array controller events and SCSI commands. A macro
 * at the end turns each row array into the static table behind one class, and that class's Lookup
 * hands the code to the table. A table whose keys run 0, 1, 2 and on without a gap is indexed
 * directly; the others are searched by halving, which works only because their keys ascend. Either
 * way, a code without a row comes back as "Invalid".
 */
#include "layvex/storage/ArrayEventCodeTables.h"

namespace {

// The keys jump from 0x09 to 0x0D, so this table is searched. For 0x0A the search stops at the
// 0x0D row, the keys differ, and the answer is "Invalid". A new type belongs at its key's place: a
// row put after 0xFF would not compile. The blanks that end the first three texts are part of what
// a lookup returns.
constexpr CodeRow<BYTE> VarrowEventTypeNamesRows[] = {
    {0x00, "Unknown "},
    {0x01, "Scsi "},
    {0x02, "Port "},
    {0x03, "Parity Error"},
    {0x04, "Create Started"},
    {0x05, "Rebuild Started"},
    {0x06, "Create Completed"},
    {0x07, "Rebuild Completed"},
    {0x08, "Drop Drive"},
    {0x09, "Temperature Changed"},
    {0x0D, "ValidateConflict"},
    {0x0E, "Scsi Host"},
    {0x0F, "Reassign Block"},
    {0x10, "Internal Environmental System"},
    {0x15, "Forced Error Written"},
    {0x16, "Unexpected Port Interrupt"},
    {0x17, "Add Spare Started"},
    {0x18, "Add Spare Completed"},
    {0x19, "System Power-UP"},
    {0x1A, "System Shutdown"},
    {0x1B, "Redundant Controller Transmit Message"},
    {0x1C, "Redundant Controller Receive Message"},
    {0x1D, "Redundant Controller Status Change"},
    {0x1E, "Redundant Controller Parity Error Message"},
    {0x1F, "Redundant Controller Parity Error Action Message"},
    {0x22, "Drive Validate"},
    {0x23, "SWAP L"},
    {0x24, "Validation Degraded"},
    {0xFF, "Reserved"},
};

// 0x05 has no row and reads "Invalid", while 0x0F has one whose text is just its decimal number.
constexpr CodeRow<BYTE> ScsiPhaseNamesRows[] = {
    {0x00, "Data Out Phase"},
    {0x01, "Data In Phase"},
    {0x02, "Command Phase"},
    {0x03, "Status Phase"},
    {0x04, "Disconnect Message"},
    {0x06, "Message Out Phase"},
    {0x07, "Message In Phase"},
    {0x0C, "Identify Message Phase"},
    {0x0F, "15"},
    {0xFF, "End of Phase History"},
};

// The keys run from 0 to 0x2D without a gap, but row 46 holds 0xFF, so a key is not taken as an
// index here and the table is searched. A code such as 0x2E reads "Invalid", not "No Port Status".
constexpr CodeRow<BYTE> ScsiEventStatusNamesRows[] = {
    {0x00, "Good"},
    {0x01, "Reselection Tag Error - Invalid Tagged Queue Command Reselection"},
    {0x02, "Check Condition while performing Request Sense"},
    {0x03, "Received Illegal SCSI Status"},
    {0x04, "Received Unsupported Message-In Byte"},
    {0x05, "Selection Time-out"},
    {0x06, "Illegal Disconnect"},
    {0x07, "Target did not disconnect when expected"},
    {0x08, "Detected SCSI Bus Reset"},
    {0x09, "Disconnect Time-out"},
    {0x0A, "Illegal Reselection"},
    {0x0B, "Target rejected a non-rejectable Message-Out byte"},
    {0x0C, "SCSI Bus Time-out #1- Timed out a Phase Change on the SCSI Bus"},
    {0x0D, "SCSI Bus Time-out #2 - The Target has been connected to the SCSI Bus for 30 second"},
    {0x0E, "SCSI Chip detected an Internal Gross Error"},
    {0x0F, "SCSI Chip detected a Parity Error on the SCSI Bus"},
    {0x10, "SCSI Chip received an Illegal Command"},
    {0x11, "Target has been taken Offline"},
    {0x12, "Invalid Ignore Wide Residue Message was received"},
    {0x13, "Target always busy"},
    {0x14, "Odd byte in FIFO (wide only)"},
    {0x15, "Bad Opcode"},
    {0x16, "Bad Message-Out"},
    {0x17, "Failed Read Long"},
    {0x18, "ECC Size Too Large"},
    {0x19, "Invalid Read Long Sense Data"},
    {0x1A, "Failed Device Reset"},
    {0x1B, "Failed Synchronous Negation"},
    {0x1C, "Port Failed Setup"},
    {0x1D, "Expected Simple Tag"},
    {0x1E, "Expected Message-In After Simple Tag"},
    {0x1F, "Reselection With Invalid Tag Number"},
    {0x20, "Invalid Reselection ID"},
    {0x21, "Target Failed To Abort The Reselection"},
    {0x22, "Target Failed To Go To Message-Out After Unit Attention Asserted"},
    {0x23, "Request Sense command Received BUSY Status"},
    {0x24, "Request Sense Command Received Unsupported Status"},
    {0x25, "Unexpected Disconnect After Message Out"},
    {0x26, "Unexpected Disconnect During a Data Phase"},
    {0x27, "Internally Generated Request Sense had a Disconnect Timeout"},
    {0x28, "Internally Generated Request Sense Detected SCSI Bus Reset"},
    {0x29, "REQ Overflow Detected During a Data Phase"},
    {0x2A, "Data Out Phase Detected When Data In Phase Expected"},
    {0x2B, "Data In Phase Detected When Data Out Phase Expected"},
    {0x2C, "Block Type Command Disconnected on Non-block Boundary"},
    {0x2D, "Not Enough Data Transferred During a Data Phase"},
    {0xFF, "No Port Status"},
};

// Only the keys must be unique, not the texts: 0x0B and 0x2B both read "Seek", so the code cannot
// be told from the text alone.
constexpr CodeRow<BYTE> ScsiCommandNamesRows[] = {
    {0x00, "Test Unit Ready"},
    {0x01, "RezeroUnit"},
    {0x03, "Request Sense Data"},
    {0x04, "Format Unit"},
    {0x07, "Reassign Blocks"},
    {0x08, "Read"},
    {0x0A, "Write"},
    {0x0B, "Seek"},
    {0x12, "Inquire"},
    {0x15, "Mode Select"},
    {0x16, "Reserve  Unit"},
    {0x17, "Release Unit"},
    {0x18, "Copy"},
    {0x1A, "Mode Sense"},
    {0x1B, "Start Stop"},
    {0x1C, "Recevie Diagnostic"},
    {0x1D, "Send Diagnostic"},
    {0x1E, " Pervent or Allow Medium Removal"},
    {0x25, "Read Capacity"},
    {0x28, "Read Extended"},
    {0x2A, "Write Extended"},
    {0x2B, "Seek"},
    {0x2E, "Write Verify"},
    {0x2F, "Verify"},
    {0x30, "Search data high"},
    {0x31, "Search data equal"},
    {0x33, "Set limits"},
    {0x34, "Pre-Fetch"},
    {0x35, "Synchronize Cache"},
    {0x36, "Lock Unlock Cache"},
    {0x37, "Read Defect Data"},
    {0x39, "Compare"},
    {0x3A, "Copy verify"},
    {0x3B, "Write Buffer"},
    {0x3E, "Read Long"},
    {0x3F, "WriteLong"},
    {0x40, "Change definition"},
    {0x41, "Write Same"},
    {0x4C, "Log Select"},
    {0x4D, "Log Sense"},
    {0x55, "Mode Select Ten"},
    {0x5A, "Mode Sense Ten"},
};

// Sparse keys, so the position of a row says nothing about its code: 0x08 is row 3. A byte between
// two listed codes, such as 0x09, reads "Invalid".
constexpr CodeRow<BYTE> ScsiStatusNamesRows[] = {
    {0x00, "Good"},
    {0x02, "Error Check Condition"},
    {0x04, "Condition met"},
    {0x08, "Busy"},
    {0x10, "Intermediate successful"},
    {0x14, "Intermediate condition met"},
    {0x18, "Reservation conflict"},
    {0x22, "Command Terminated"},
    {0x28, "Target Command queue full"},
    {0x30, "Auto contingent allegiance"},
};

// Fifteen keys from 0 to 0x0E without a gap, so the code is the row's index and 0x0F is the first
// to read "Invalid". The "Reserved" row is part of that run; without it the table would be
// searched and 0x08 would read "Invalid".
constexpr CodeRow<BYTE> ScsiMessageNamesRows[] = {
    {0x00, "No error"},
    {0x01, "Received Clear Queue Message"},
    {0x02, "Received Abort Message"},
    {0x03, "Received Abort Tag Message"},
    {0x04, "Reselection Timeout"},
    {0x05, "Aborted Initiator/LUN Tasks"},
    {0x06, "Aborted Task"},
    {0x07, "Busu"},
    {0x08, "Reserved"},
    {0x09, "Queue Full "},
    {0x0A, "Busy/Overlapped Command"},
    {0x0B, "Device Reset"},
    {0x0C, "Reselected By Another SCSI Device"},
    {0x0D, "Connection Timed Out By Host Port"},
    {0x0E, "Delay Mode"},
};

// 0x01 to 0x1F fall between the first two rows and read "Invalid", not "No Tag".
constexpr CodeRow<BYTE> ScsiTagNamesRows[] = {
    {0x00, "No Tag"},
    {0x20, "Simple Tag"},
    {0x21, "Head Tag"},
    {0x22, "Ordered Tag"},
};

// Not a test for nonzero: 0x02 and above read "Invalid", not "Failure".
constexpr CodeRow<BYTE> SuccessFailureNamesRows[] = {
    {0x00, "Success"},
    {0x01, "Failure"},
};

// These codes are separate from those of the sensors below: "UPS" is 2 here and 8 there, where 2
// is "Termination Power".
constexpr CodeRow<BYTE> SensorKindNamesRows[] = {
    {0x00, "Temperature"},
    {0x01, "Voltage"},
    {0x02, "UPS"},
};

constexpr CodeRow<BYTE> SensorNamesRows[] = {
    {0x00, "External Temperature"},
    {0x01, "Varrow Board Temperature"},
    {0x02, "Termination Power"},
    {0x03, "Cache DRAM2 Power"},
    {0x04, "System 5V Power"},
    {0x05, "Cache DRAM1 Power"},
    {0x06, "System 12V Power"},
    {0x07, "Battery"},
    {0x08, "UPS"},
};

// A state added as 0x09 would keep the keys usable as indexes; one added as 0x0A without 0x09
// would switch the table to searching, with the same answers.
constexpr CodeRow<BYTE> SensorStateNamesRows[] = {
    {0x00, "Not Installed"},
    {0x01, "Normal"},
    {0x02, "Below Normal"},
    {0x03, "Above Normal"},
    {0x04, "Too Low"},
    {0x05, "Too High"},
    {0x06, "BackToNormal"},
    {0x07, "AC Power Lost"},
    {0x08, "2 Minute Warning"},
};

// The keys start at 0x0C, and 0x0E has no row, so both 0 and 0x0E read "Invalid".
constexpr CodeRow<BYTE> SpareKindNamesRows[] = {
    {0x0C, "Hot Spare"},
    {0x0D, "Warm Spare"},
    {0x0F, "No Spare"},
};

// The keys start at 1, so row 0 is not key 0 and the table is searched; a reason of 0 reads
// "Invalid".
constexpr CodeRow<BYTE> ShutdownReasonNamesRows[] = {
    {0x01, "System Shutdown"},
    {0x02, "Restart System"},
    {0x03, "Restart due to firmware download"},
};

// 0 is a real reason here, so a zeroed byte reads "Drive Failure".
constexpr CodeRow<BYTE> DriveDropReasonNamesRows[] = {
    {0x00, "Drive Failure"},
    {0x01, "User Initiated"},
};

}  // namespace

// These stand outside the unnamed namespace because they define members of classes declared in the
// header. Each table keeps a view of its rows, not a copy, which holds because the rows are static
// too. With BYTE keys throughout, the compiler would not notice a class paired with another
// class's rows.
CODE_TABLE_ROWS(CVarrowEventTypeNames, VarrowEventTypeNamesRows)
CODE_TABLE_ROWS(CScsiPhaseNames, ScsiPhaseNamesRows)
CODE_TABLE_ROWS(CScsiEventStatusNames, ScsiEventStatusNamesRows)
CODE_TABLE_ROWS(CScsiCommandNames, ScsiCommandNamesRows)
CODE_TABLE_ROWS(CScsiStatusNames, ScsiStatusNamesRows)
CODE_TABLE_ROWS(CScsiMessageNames, ScsiMessageNamesRows)
CODE_TABLE_ROWS(CScsiTagNames, ScsiTagNamesRows)
CODE_TABLE_ROWS(CSuccessFailureNames, SuccessFailureNamesRows)
CODE_TABLE_ROWS(CSensorKindNames, SensorKindNamesRows)
CODE_TABLE_ROWS(CSensorNames, SensorNamesRows)
CODE_TABLE_ROWS(CSensorStateNames, SensorStateNamesRows)
CODE_TABLE_ROWS(CSpareKindNames, SpareKindNamesRows)
CODE_TABLE_ROWS(CShutdownReasonNames, ShutdownReasonNamesRows)
CODE_TABLE_ROWS(CDriveDropReasonNames, DriveDropReasonNamesRows)

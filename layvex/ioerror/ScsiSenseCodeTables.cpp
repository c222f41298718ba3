/*
 * Holds the texts for five sets of SCSI codes: SRB status, SCSI status, sense key, ASC/ASCQ pairs
 * and controller-specific sense codes. Each set has a constant row array, a function that owns one
 * shared store, and a class that joins them. Constructing an object of the class passes the rows
 * to the store, and Table() hands out the store's table. Table() passes no rows itself, so an
 * object of that class has to be constructed before the table is read for its rows. The objects
 * add no texts of their own; all objects of one class share one store.
 */
#include "layvex/ioerror/ScsiSenseCodeTables.h"

// Texts made of a name and a description hold one tab between the two; trailing blanks are part of
// the texts, which the logs and their readers have always shown as they are.

namespace {

// Keyed by byte 1 of the SRB field, as DecodeSrbStatus reads it: bytes 00 09 select "Timeout" here
// and "Good" in the SCSI status table. The rows up to 0x23 fit in the low six bits, while 0x40 and
// 0x80 are single high bits that Windows combines with a status. The numbering has gaps, such as
// 0x0C and 0x17 to 0x1F. "Queue Frozen " is the one row here without a tab, so code that splits
// name from description must accept a text that has no second part.
constexpr CodeRow<BYTE> SrbStatusTextsRows[] = {
    {0x00, "Pending\tIndicates the Request is in progress"},
    {0x01, "Success\tRequest completed Successfully"},
    {0x02, "Aborted \tRequest was aborted"},
    {0x03, "Abort Failed\tAn attempt to abort the request failed"},
    {0x04, "Error\tThe request was completed with an error"},
    {0x05, "Busy\tThe device could not accept the request at the time"},
    {0x06, "Invalid Request \tIndicates the miniport driver could not support the request "},
    {0x07, "Invalid Path ID\tThe pathID specified in the SRB does not exist  "},
    {0x08, "No Device\tThe device did not respond "},
    {0x09, "Timeout\tThe request timed out "},
    {0x0A, "Selection Timeout\tThe SCSI Device selection timed out "},
    {0x0B, "Command Timeout\tThe target did not complete the command within the time limit. "},
    {0x0D, "Message Rejected\tIndicates the target rejected a message. "},
    {0x0E, "Bus Reset\tA bus reset occurred while the request was being executed. "},
    {0x0F, "Parity Error\tIndicates a parity error occurred on the SCSI bus and a retry failed. "},
    {0x10,
     "Request Sense Failed\tRequest sense command failed. This is returned only if the controller performs auto "
     "request sense. "},
    {0x11, "No HBA\tIndicates the HBA did not respond. "},
    {0x12, "Data Overrun\tA data over-run or under-run error occurred. "},
    {0x13, "Unexpected Bus Free\tIndicates the target disconnected unexpectedly. "},
    {0x14, "Phase Sequence Failure\tThe adapter detected an illegal phase sequence failure error. "},
    {0x15, "Bad SRB block status\tIndicates the SRB has an invalid length. "},
    {0x16, "Request Flushed\tIndicates the request for status was stopped. "},
    {0x20, "Invalid LUN\tIndicates the LIN in the SRB is invalid. "},
    {0x21, "Invalid Target ID\tIndicates the TargetID in the SRB is invalid."},
    {0x22, "Bad Function\tIndicates the SRB function code is not supported. "},
    {0x23,
     "Error Recovery\tThe request was completed with an error in the SCSI bus status and that the INIT RECOVERY msg "
     "was received. Values below are masked "},
    {0x40, "Queue Frozen "},
    {0x80, "Autosense valid\tIndicates information returned in the SenseInfoBuffer is valid "},
};

// Keeps the store inside a function, so it is built on the first call. A static object in another
// source file can therefore use the class during start-up, whatever order the files are
// initialised in. The row array is constexpr and needs no start-up code either.
StaticCodeTable<BYTE>& SrbStatusTextsStore()
{
    // The language makes the construction of this local static happen once, even when threads
    // arrive together. That covers building the empty store only; filling it is a separate call
    // made by the class constructor.
    static StaticCodeTable<BYTE> store;
    // Returned by reference so that the constructor and Table() reach the same object; rows put
    // into a copy would be lost with it.
    return store;
}

// Keyed by byte 0 of the SRB field. The codes are whole byte values and all even, so neighbouring
// rows are at least two apart and an odd byte has no row here. 0x14 has the bits of 0x10 and 0x04
// together, and its text accordingly describes a combination of those two statuses. Every row has
// a tab between name and description, and the blank before the tab in "Intermediate " belongs to
// the name.
constexpr CodeRow<BYTE> ScsiStatusTextsRows[] = {
    {0x00, "Good\tTarget has successfully completed the command. "},
    {0x02, "Check Condition\tIndicates a contingent allegiance condition has occurred. "},
    {0x04, "Condition Met\tRequested operation is satisfied. "},
    {0x08,
     "Busy\tIndicates the target is busy. Returned whenever a target is unable to accept a command from an otherwise "
     "acceptable initiator. "},
    {0x10,
     "Intermediate \tThis status condition is returned for every successfully completed command in a series of linked "
     "commands. "},
    {0x14, "Intermediate Met\tCombination of CONDITION MET and INTERMEDIATE statuses. "},
    {0x18, "Reservation conflict\tAnother device or initiator reserved the Logical unit. "},
    {0x22, "Command Terminated\tThe target terminated the current I/O process. "},
    {0x28, "Queue Full\tIndicates the target command queue is full. "},
    {0x30, "ACA Active\tIndicates an auto contingent allegiance condition exists "},
};

// Separate from the SRB status store although both are keyed by a byte, because the same number
// means different things: 0x02 is "Check Condition" here and "Aborted " there, and 0x08 is "Busy"
// here and "No Device" there. A shared store could not hold both meanings.
StaticCodeTable<BYTE>& ScsiStatusTextsStore()
{
    static StaticCodeTable<BYTE> store;
    return store;
}

// Covers the four-bit range 0x00 to 0x0F without a gap, so each valid sense key has a text. The
// key is a full byte, though, and DecodeSenseData passes byte 2 of the sense field unmasked, so a
// value above 0x0F matches no row. 0x0F is the one row without a tab and description.
constexpr CodeRow<BYTE> SenseKeyTextsRows[] = {
    {0x00,
     "No Sense\tIndicates that there is no specific sense key information to be reported for the designated logical "
     "unit. This would be the case for a successful command. "},
    {0x01,
     "Recovered Error\tIndicates that the last command completed successfully with some recovery action performed by "
     "the target. Details may be determinable by examining the additional sense bytes and the information field "},
    {0x02,
     "Not Ready\tIndicates that the logical unit addressed cannot be accessed. Operator intervention may be required "
     "to correct this condition. "},
    {0x03,
     "Medium Error\tIndicates that the command terminated with a non-recovered error condition that was probably "
     "caused by a flaw in the medium or an error in the recorded data "},
    {0x04,
     "Hardware Error\tIndicates that the target detected a non-recoverable hardware failure (for example, controller "
     "failure, device failure, parity error, etc.) while performing the command or during a self-test. "},
    {0x05,
     "Illegal Request\tIndicates that there was an illegal parameter in the command descriptor block or in the "
     "additional parameters supplied as data for some commands. "},
    {0x06, "Unit Attention\tIndicates that the target has been reset or the removable medium may have changed. "},
    {0x07,
     "Data Protect\tIndicates that a command that reads or writes the medium was attempted on a block that is "
     "protected from this operation. The read or write operation is not performed. "},
    {0x08,
     "Blank Check\tIndicates that a write-once device or a sequential-access device encountered blank medium or "
     "format-defined end-of-data indication while reading or a write-once device encountered a non-blank medium while "
     "writing "},
    {0x09, "Unique\tVendor Specific. "},
    {0x0A,
     "Copy Aborted\tIndicates that a COPY, COMPARE or COPY AND VERIFY command was aborted due to an error condition on "
     "the source device, destination device or both "},
    {0x0B, "Aborted Cmd\tIndicates the target aborted the command. "},
    {0x0C, "Equal\tA SEARCH DATA command has satisfied an equal comparison. "},
    {0x0D,
     "Volume Overflow\tIndicates that a buffered peripheral device has reached the end-of-partition and data may "
     "remain in the buffer that has not been written to the medium "},
    {0x0E, "Miscompare\tIndicates that the source data did not match the read from the medium. "},
    {0x0F, "Reserved "},
};

// The third store keyed by a byte. Code 0x05 shows why it stands alone: "Illegal Request" as a
// sense key, "Busy" as an SRB status, and no row at all as a SCSI status.
StaticCodeTable<BYTE>& SenseKeyTextsStore()
{
    // Destroyed at program exit, in reverse order of construction among static objects. A static
    // object whose constructor finished before this store was built is destroyed after it, so its
    // destructor must not use the table.
    static StaticCodeTable<BYTE> store;
    return store;
}

// The key has the ASC in its high byte and the ASCQ in its low byte, which is how DecodeSenseData
// assembles it: ASC 0x04 with ASCQ 0x01 is 0x0401. A row with a low byte of 00 describes its ASC
// in general and does not stand in for missing neighbours; 0x1101, for one, has no row. The rows
// ascend by key and no key occurs twice. In row 0x4080, "XX" is the placeholder that WithHexByte
// looks for, so its capital letters matter: with byte 0x85 the text reads "component 85h". These
// texts hold no tab.
constexpr CodeRow<WORD> AscAscqTextsRows[] = {
    {0x0000, "No additional sense information "},
    {0x0001, "Filemark detected "},
    {0x0002, "End-of-partition/medium detected "},
    {0x0003, "Setmark detected "},
    {0x0004, "Beginning-of-partition/medium detected "},
    {0x0005, "End-of-data detected "},
    {0x0006, "I/O process terminated "},
    {0x0011, "Audio play operation in progress "},
    {0x0012, "Audio play operation paused "},
    {0x0013, "Audio play operation successfully completed "},
    {0x0014, "Audio play operation stopped due to error "},
    {0x0015, "No current audio status to return "},
    {0x0100, "No index/sector signal "},
    {0x0200, "No seek complete "},
    {0x0300, "Peripheral device write fault "},
    {0x0301, "No write current "},
    {0x0302, "Excessive write errors "},
    {0x0400, "Logical Unit is not ready, cause not reportable "},
    {0x0401, "Logical Unit is in process of becoming ready "},
    {0x0402, "Logical Unit is not ready, initializing command required "},
    {0x0403, "Logical Unit is not ready, manual intervention required "},
    {0x0404, "Logical Unit is not ready, format in progress "},
    {0x0500, "Logical Unit does not respond to selection "},
    {0x0600, "No reference position found "},
    {0x0700, "Multiple peripheral devices selected "},
    {0x0800, "Logical Unit communication failure "},
    {0x0801, "Logical Unit communication time-out "},
    {0x0802, "Logical Unit communication parity error "},
    {0x0900, "Track following error "},
    {0x0901, "Tracking servo failure "},
    {0x0902, "Focus servo failure "},
    {0x0903, "Spindle servo failure "},
    {0x0A00, "Error log overflow "},
    {0x0C00, "Write error "},
    {0x0C01, "Write error recovered with auto reallocation "},
    {0x0C02, "Write error - auto reallocation failed "},
    {0x1000, "ID CRC or ECC error "},
    {0x1100, "Unrecovered read error "},
    {0x1102, "Error too long to correct "},
    {0x1103, "Multiple read errors "},
    {0x1104, "Unrecovered read error - auto reallocate failed "},
    {0x1105, "L-EC uncorrectable error "},
    {0x1106, "CIRC unrecovered error "},
    {0x1107, "Data resynchronization error "},
    {0x1108, "Incomplete block read "},
    {0x1109, "No gap found "},
    {0x110A, "Miscorrected error "},
    {0x110B, "Unrecovered read error - recommend reassignment "},
    {0x110C, "Unrecovered read error - recommend rewrite the data "},
    {0x1200, "Address mark not found for ID field "},
    {0x1300, "Address mark not found for data field "},
    {0x1400, "Recorded entity not found "},
    {0x1401, "Record not found "},
    {0x1405, "Record not found - recommend reassignment "},
    {0x1406, "Record not found - data auto-reallocated "},
    {0x1500, "Random positioning error "},
    {0x1501, "Mechanical positioning error "},
    {0x1502, "Positioning error detected by read of medium "},
    {0x1600, "Data synchronization mark error "},
    {0x1601, "Data sync error - data rewritten "},
    {0x1602, "Data sync error - recommend rewrite "},
    {0x1603, "Data sync error - data auto-reallocated "},
    {0x1604, "Data sync error - recommend reassignment "},
    {0x1700, "Recovered data with no error correction applied "},
    {0x1701, "Recovered data with retries "},
    {0x1702, "Recovered data with positive head offset "},
    {0x1703, "Recovered data with negative head offset "},
    {0x1704, "Recovered data with retries and/or CIRC applied "},
    {0x1705, "Recovered data using previous sector ID "},
    {0x1706, "Recovered data without ECC - data auto-reallocated "},
    {0x1707, "Recovered data without ECC - recommend reassignment "},
    {0x1708, "Recovered data without ECC - recommend rewrite "},
    {0x1709, "Recovered data without ECC - data rewritten "},
    {0x1800, "Recovered data with error correction applied "},
    {0x1801, "Recovered data with error correction and retries applied "},
    {0x1802, "Recovered data - data auto-reallocated "},
    {0x1803, "Recovered data with CIRC "},
    {0x1804, "Recovered data with L-EC "},
    {0x1805, "Recovered data - recommend reassignment "},
    {0x1806, "Recovered data - recommend rewrite "},
    {0x1807, "Recovered data with ECC - data rewritten "},
    {0x1900, "Defect list error "},
    {0x1901, "Defect list not available "},
    {0x1902, "Defect list error in primary list "},
    {0x1903, "Defect list error in grown list "},
    {0x1A00, "Parameter list length error "},
    {0x1B00, "Synchronous data transfer error "},
    {0x1C00, "Defect list not found "},
    {0x1C01, "Primary defect list not found "},
    {0x1C02, "Grown defect list not found "},
    {0x1D00, "Miscompare during verify operation "},
    {0x1E00, "Recovered ID with ECC correction "},
    {0x1F00, "Partial defect list transfer "},
    {0x2000, "Invalid command operation code "},
    {0x2100, "Logical block address out of range "},
    {0x2101, "Invalid element address "},
    {0x2200, "Illegal function (should use 20 00, 24 00, or 26 00) "},
    {0x2400, "Invalid field in CDB "},
    {0x2500, "Logical Unit not supported "},
    {0x2600, "Invalid field in parameter list "},
    {0x2601, "Parameter not supported "},
    {0x2602, "Parameter value invalid "},
    {0x2603, "Threshold parameters not supported "},
    {0x2700, "Write protected "},
    {0x2800, "Not ready to ready transition (medium may have changed) "},
    {0x2801, "Import or export element accessed "},
    {0x2900, "Power on, Bus Reset, or Bus Device Reset occurred "},
    {0x2901, "Power on occurred "},
    {0x2902, "SCSI bus reset occurred "},
    {0x2903, "Bus device reset function occurred "},
    {0x2A00, "Parameters changed "},
    {0x2A01, "Mode parameters changed "},
    {0x2A02, "Log parameters changed "},
    {0x2B00, "Copy cannot execute since host cannot disconnect "},
    {0x2C00, "Command sequence error "},
    {0x2F00, "Commands cleared by another initiator "},
    {0x3000, "Incompatible medium installed "},
    {0x3001, "Cannot read medium - unknown format "},
    {0x3002, "Cannot read medium - incompatible format "},
    {0x3004, "Cannot write medium - unknown format "},
    {0x3005, "Cannot write medium - incompatible format "},
    {0x3006, "Cannot format medium - incompatible medium "},
    {0x3100, "Medium format corrupted "},
    {0x3101, "Format command failed "},
    {0x3200, "No defect spare location available "},
    {0x3201, "Defect list update failure "},
    {0x3300, "Tape length error "},
    {0x3B00, "Sequential positioning error "},
    {0x3D00, "Invalid bits in identify message "},
    {0x3E00, "Logical Unit has not self-configured yet "},
    {0x3F00, "Target operating conditions have changed "},
    {0x3F01, "Microcode has been changed "},
    {0x3F02, "Changed operating definition "},
    {0x3F03, "Inquiry data has changed "},
    {0x4000, "RAM failure "},
    {0x4080, "Diagnostic failure on component XXh "},
    {0x4100, "Data Path failure "},
    {0x4200, "Power-on or self-test failure "},
    {0x4300, "Message error "},
    {0x4400, "Internal target failure "},
    {0x4500, "Select or reselect failure "},
    {0x4600, "Unsuccessful soft reset "},
    {0x4700, "SCSI parity error "},
    {0x4800, "Initiator detected error message received "},
    {0x4900, "Invalid message error "},
    {0x4A00, "Command phase error "},
    {0x4B00, "Data phase error "},
    {0x4C00, "Logical Unit failed self-configuration "},
    {0x4D00, "Tagged overlapped commands "},
    {0x4E00, "Overlapped commands attempted "},
    {0x5000, "Write append error "},
    {0x5001, "Write append position error "},
    {0x5002, "Position error related to timing "},
    {0x5100, "Erase failure "},
    {0x5200, "Cartridge fault "},
    {0x5300, "Media load or eject failed "},
    {0x5301, "Unload tape failure "},
    {0x5302, "Medium removal prevented "},
    {0x5400, "SCSI to host system interface failure "},
    {0x5500, "System resource failure "},
    {0x5700, "Unable to recover table-of-contents "},
    {0x5A00, "Operator request or state change input (unspecified) "},
    {0x5A01, "Operator medium removal request "},
    {0x5A02, "Operator selected write protect "},
    {0x5A03, "Operator selected write permit "},
    {0x5B00, "Log exception "},
    {0x5B01, "Threshold condition met "},
    {0x5B02, "Log counter at maximum "},
    {0x5B03, "Log list codes exhausted "},
    {0x5C00, "RPL status change "},
    {0x5C01, "Spindles synchronized "},
    {0x5C02, "Spindles not synchronized "},
    {0x5D00, "Failure prediction threshold exceeded "},
    {0x5FE0, "Low power condition active "},
};

// Keyed by a 16-bit word, unlike the three stores above, because one ASC has a different text for
// each qualifier: 0x2901 is a power-on, 0x2902 a bus reset. A byte key would merge them.
StaticCodeTable<WORD>& AscAscqTextsStore()
{
    static StaticCodeTable<WORD> store;
    return store;
}

// Laid out like the ASC/ASCQ keys, but with codes from the vendor-specific ranges of the SCSI
// standard: each row has an ASC of at least 0x80 or, as in 0x3F85, an ASCQ of at least 0x80. No
// key occurs in both tables, although ASC 0x3F appears in both: 0x3F00 to 0x3F03 there, 0x3F85 and
// up here. A new row should keep the two apart, or one code would have two meanings. The text does
// not always identify the code, since 0x8404 and 0x8505 share one.
constexpr CodeRow<WORD> ControllerSenseTextsRows[] = {
    {0x3F85, "Test Unit Ready or Read Capacity Command Failed"},
    {0x3F87, "Drive Failed by a Host Mode Select Command"},
    {0x3F88, "Drive Failed due to a deferred error reported by driver"},
    {0x3F90, "Unrecovered Read/Write Error"},
    {0x3FC0, "No response from one or more drives"},
    {0x3FD2, "Synchronous transfer value differences between drives"},
    {0x8000, "Forced error or Read"},
    {0x8201, "No Command control structures available"},
    {0x8404, "Command Failed - SCSI ID verification failed"},
    {0x8505, "Command Failed - SCSI ID verification failed"},
    {0x8900, "Request Sense command to drive failed"},
    {0x8A00, "Illegal command for pass through mode"},
    {0x8C04, "Data transfer request error"},
    {0x8F00, "Premature completion of a drive command"},
    {0x9300, "Drive returned vendor unique sense data"},
    {0xA000, "Last Failure Event report"},
    {0xA001, "Nonvolatile parameter memory component event report"},
    {0xA002, "Backup Battery failure event report"},
    {0xA003, "Subsystem built-in self test failure event report"},
    {0xA004, "LMemory system failure event report"},
    {0xA005, "Failover event report"},
    {0xA006, "Firmware license violation event report"},
    {0xA007, "RAID membership event report"},
    {0xA008, "Multi-Bus failover event"},
    {0xA009, "Multi-Bus failback event"},
    {0xA100, "Shelf OK is not properly reported"},
    {0xA101, "Unable to clear swap interrupt, interrupt disabled"},
    {0xA102, "Swap interrupt re-enabled"},
    {0xA103, "Asynchronous SWAP detected"},
    {0xA104, "Controller shelf OK is not properly asserted"},
    {0xA10A, "EMU fault: Power supplies  not OK"},
    {0xA10B, "EMU fault: Fans not OK"},
    {0xA10C, "EMU fault: Temperature not OK"},
    {0xA10D, "EMU fault: External Air Sense not OK"},
    {0xA110, "PS fault is now fixed"},
    {0xA111, "Fan fault is now fixed"},
    {0xA112, "Temperature fault is now fixed"},
    {0xA113, "External Air Sense fault is now fixed"},
    {0xB000, "Command Timeout"},
    {0xB001, "Watchdog timer timeout"},
    {0xD001, "Disconnect timeout"},
    {0xD002, "Chip command timeout"},
    {0xD003, "Byte transfer timeout"},
    {0xD100, "Bus errors"},
    {0xD102, "Unexpected bus phase"},
    {0xD103, "Disconnect expected"},
    {0xD104, "ID message not sent"},
    {0xD105, "Synchronous negotiation error"},
    {0xD107, "Unexpected Disconnect"},
    {0xD108, "Unexpected Message"},
    {0xD109, "Unexpected Tag message"},
    {0xD10A, "Channel busy"},
    {0xD10B, "Device initialization failure, device sense data available"},
    {0xD200, "Miscellaneous SCSI Driver error"},
    {0xD203, "Device services had to reset the bus"},
    {0xD300, "Drive SCSI Chip reported gross error"},
    {0xD400, "Non-SCSI bus parity error"},
    {0xD502, "Message Reject received on a valid message"},
    {0xD700, "Source driver programming error"},
    {0xE003, "Fault Manager detected an unknown error code"},
    {0xE006, "Maximum number of errors for this I/O exceeded"},
    {0xE007, "Drive reported recovered error without transferring all data"},
};

// Kept apart from the ASC/ASCQ store, so a lookup there does not find a controller's private
// meaning: 0xA002 is a battery event only in this table.
StaticCodeTable<WORD>& ControllerSenseTextsStore()
{
    static StaticCodeTable<WORD> store;
    return store;
}

}  // namespace

// The body runs for every object constructed this way, so the store receives the same rows
// repeatedly and has to tolerate that; FillOnce is the call for it. The object itself is given
// nothing here.
SrbStatusTexts::SrbStatusTexts()
{
    // The one place where these rows are tied to this store. The other byte-keyed arrays have the
    // same element type, so the type of the rows does not reveal a wrong pairing.
    SrbStatusTextsStore().FillOnce(SrbStatusTextsRows);
}

// Ends only the object. The store is a static and the row texts are string literals, so a text
// pointer taken from the rows stays valid after a short-lived object is gone. DecodeSrbStatus
// depends on that, as its line borrows the pointers.
SrbStatusTexts::~SrbStatusTexts() = default;

// Gives read access only: the const reference lets callers search the table, while rows enter
// solely through the constructor.
const CodeTable<BYTE>& SrbStatusTexts::Table()
{
    return SrbStatusTextsStore().Table();
}

ScsiStatusTexts::ScsiStatusTexts()
{
    // Must name the SCSI status rows: with the SRB rows here, byte 0x02 would be reported as
    // "Aborted " and not as "Check Condition".
    ScsiStatusTextsStore().FillOnce(ScsiStatusTextsRows);
}

ScsiStatusTexts::~ScsiStatusTexts() = default;

// DecodeSrbStatus needs this table and the SRB one for a single field, which is why each class has
// to reach its own store by name.
const CodeTable<BYTE>& ScsiStatusTexts::Table()
{
    return ScsiStatusTextsStore().Table();
}

SenseKeyTexts::SenseKeyTexts()
{
    // Supplies all sixteen keys in one call, so no other step has to add the reserved one.
    SenseKeyTextsStore().FillOnce(SenseKeyTextsRows);
}

SenseKeyTexts::~SenseKeyTexts() = default;

// The reference leads to shared data, so callers should keep it as a reference; a copy would
// duplicate the whole table for no gain.
const CodeTable<BYTE>& SenseKeyTexts::Table()
{
    return SenseKeyTextsStore().Table();
}

AscAscqTexts::AscAscqTexts()
{
    // By far the longest set of rows here, which makes the shared store matter most: without it,
    // each object would need to load the full list again.
    AscAscqTextsStore().FillOnce(AscAscqTextsRows);
}

AscAscqTexts::~AscAscqTexts() = default;

// Contains the exact rows only. The range behind 0x4080 is not expanded here, so a code such as
// 0x4085 is not a key of its own.
const CodeTable<WORD>& AscAscqTexts::Table()
{
    return AscAscqTextsStore().Table();
}

ControllerSenseTexts::ControllerSenseTexts()
{
    // These rows go only into the controller store. Adding them to the ASC/ASCQ store as well
    // would give that table meanings that hold for particular controllers alone.
    ControllerSenseTextsStore().FillOnce(ControllerSenseTextsRows);
}

ControllerSenseTexts::~ControllerSenseTexts() = default;

// Has the same return type as the ASC/ASCQ table, so the compiler cannot tell the two apart; the
// class named at the call decides which meanings apply.
const CodeTable<WORD>& ControllerSenseTexts::Table()
{
    return ControllerSenseTextsStore().Table();
}

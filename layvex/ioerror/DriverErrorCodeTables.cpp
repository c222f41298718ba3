/*
 * Holds the rows that turn driver and I/O error numbers into names or descriptions. Each array
 * sits in the unnamed namespace and is reached from outside only through the table class that a
 * CODE_TABLE_ROWS line at the end ties to it. The same number can mean different things in
 * different tables, so a caller has to choose the table by packet kind or driver before it looks a
 * code up. It must also cut the code to the table's key width: some tables take the full 32-bit
 * value, others its low half or a single byte. In every array the keys rise and none occurs twice.
 */
#include "layvex/ioerror/DriverErrorCodeTables.h"

namespace {

// The keys run from 0x00 to 0x1B without a gap, one byte each, like the MajorFunction member of an
// IRP stack location. 0x0F is also the number of SCSI requests, because the Windows headers define
// IRP_MJ_SCSI as IRP_MJ_INTERNAL_DEVICE_CONTROL.
constexpr CodeRow<BYTE> IrpMajorFunctionNamesRows[] = {
    {0x00, "IRP_MJ_CREATE"},
    {0x01, "IRP_MJ_CREATE_NAMED_PIPE"},
    {0x02, "IRP_MJ_CLOSE"},
    {0x03, "IRP_MJ_READ"},
    {0x04, "IRP_MJ_WRITE"},
    {0x05, "IRP_MJ_QUERY_INFORMATION"},
    {0x06, "IRP_MJ_SET_INFORMATION"},
    {0x07, "IRP_MJ_QUERY_EA"},
    {0x08, "IRP_MJ_SET_EA"},
    {0x09, "IRP_MJ_FLUSH_BUFFERS"},
    {0x0A, "IRP_MJ_QUERY_VOLUME_INFORMATION"},
    {0x0B, "IRP_MJ_SET_VOLUME_INFORMATION"},
    {0x0C, "IRP_MJ_DIRECTORY_CONTROL"},
    {0x0D, "IRP_MJ_FILE_SYSTEM_CONTROL"},
    {0x0E, "IRP_MJ_DEVICE_CONTROL"},
    {0x0F, "IRP_MJ_INTERNAL_DEVICE_CONTROL"},
    {0x10, "IRP_MJ_SHUTDOWN"},
    {0x11, "IRP_MJ_LOCK_CONTROL"},
    {0x12, "IRP_MJ_CLEANUP"},
    {0x13, "IRP_MJ_CREATE_MAILSLOT"},
    {0x14, "IRP_MJ_QUERY_SECURITY"},
    {0x15, "IRP_MJ_SET_SECURITY"},
    {0x16, "IRP_MJ_QUERY_POWER"},
    {0x17, "IRP_MJ_SET_POWER"},
    {0x18, "IRP_MJ_DEVICE_CHANGE"},
    {0x19, "IRP_MJ_QUERY_QUOTA"},
    {0x1A, "IRP_MJ_SET_QUOTA"},
    {0x1B, "IRP_MJ_PNP_POWER"},
};

// The key is the whole status value, not just the code number in its low byte: 0xC004000B has a
// row, a bare 0x0B has none. The sets in DumpCodeSets hold those low bytes in decimal, so their 11
// is 0xC004000B here, their 25 is 0xC0040019 and their 33 is 0xC0040021. A code renumbered here
// has to be changed there too.
constexpr CodeRow<DWORD> IoErrorCodeNamesRows[] = {
    {0xC0040002, "IO_ERR_INSUFFICIENT_RESOURCES"},
    {0xC0040003, "IO_ERR_CONFIGURATION_ERROR"},
    {0xC0040004, "IO_ERR_DRIVER_ERROR"},
    {0xC0040005, "IO_ERR_PARITY"},
    {0xC0040006, "IO_ERR_SEEK_ERROR"},
    {0xC0040007, "IO_ERR_BAD_BLOCK"},
    {0xC0040008, "IO_ERR_OVERRUN_ERROR"},
    {0xC0040009, "IO_ERR_TIMEOUT"},
    {0xC004000A, "IO_ERR_SEQUENCE"},
    {0xC004000B, "IO_ERR_CONTROLLER_ERROR"},
    {0xC004000C, "IO_ERR_INTERNAL_ERROR"},
    {0xC004000D, "IO_ERR_INCORRECT_IRQL"},
    {0xC004000E, "IO_ERR_INVALID_IOBASE"},
    {0xC004000F, "IO_ERR_NOT_READY "},
    {0xC0040010, "IO_ERR_INVALID_REQUEST"},
    {0xC0040011, "IO_ERR_VERSION"},
    {0xC0040012, "IO_ERR_LAYERED_FAILURE"},
    {0xC0040013, "IO_ERR_RESET"},
    {0xC0040014, "IO_ERR_PROTOCOL"},
    {0xC0040015, "IO_ERR_MEMORY_CONFLICT_DETECTED"},
    {0xC0040016, "IO_ERR_PORT_CONFLICT_DETECTED"},
    {0xC0040017, "IO_ERR_DMA_CONFLICT_DETECTED"},
    {0xC0040018, "IO_ERR_IRQ_CONFLICT_DETECTED"},
    {0xC0040019, "IO_ERR_BAD_FIRMWARE"},
    {0xC004001A, "IO_WRN_BAD_FIRMWARE"},
    {0xC004001B, "IO_ERR_DMA_RESOURCE_CONFLICT"},
    {0xC004001C, "IO_ERR_INTERRUPT_RESOURCE_CONFLICT"},
    {0xC004001D, "IO_ERR_MEMORY_RESOURCE_CONFLICT"},
    {0xC004001E, "IO_ERR_PORT_RESOURCE_CONFLICT"},
    {0xC004001F, "IO_BAD_BLOCK_WITH_NAME"},
    {0xC0040020, "IO_WRITE_CACHE_ENABLED"},
    {0xC0040021, "IO_RECOVERED_VIA_ECC"},
    {0xC0040022, "IO_WRITE_CACHE_DISABLED"},
};

// Has the same ten keys, 1 to 10, as ScsiPortErrorTextsRows, which describes what is named here. A
// code added to one array needs a row in the other, or it will have a name without a description
// or the reverse.
constexpr CodeRow<DWORD> ScsiPortErrorNamesRows[] = {
    {0x00000001, "SP_BUS_PARITY_ERROR"},
    {0x00000002, "SP_UNEXPECTED_DISCONNECT "},
    {0x00000003, "SP_INVALID_RESELECTION"},
    {0x00000004, "SP_BUS_TIME_OUT"},
    {0x00000005, "SP_PROTOCOL_ERROR"},
    {0x00000006, "SP_INTERNAL_ADAPTER_ERROR"},
    {0x00000007, "SP_REQUEST_TIMEOUT "},
    {0x00000008, "SP_IRQ_NOT_RESPONDING"},
    {0x00000009, "SP_BAD_FW_WARNING "},
    {0x0000000A, "SP_BAD_FW_ERROR"},
};

// Descriptions for the names above, matched by key and not by position: 0x00000007 is
// SP_REQUEST_TIMEOUT there and an operation that timed out here.
constexpr CodeRow<DWORD> ScsiPortErrorTextsRows[] = {
    {0x00000001, "Indicates a SCSI bus parity error"},
    {0x00000002, "Indicates that a target disconnect unexpectedly"},
    {0x00000003, "A logical unit reselected unexpectedly"},
    {0x00000004, "A connection to a LUN timed out"},
    {0x00000005, "Miniport driver detected a SCSI bus protocol error"},
    {0x00000006, "An Internal HBA error was detected"},
    {0x00000007, "An Operation to the controller timed out"},
    {0x00000008, "The HBA is not interrupting when expected"},
    {0x00000009, "The driver detected a bad or old firmware"},
    {0x0000000A, "The driver detected a card with old or bad firmware"},
};

// All 32 bits count, since the high half tells apart codes with the same low half: 0x00000101 is
// an abort command that timed out, 0x50000101 a request to a logical unit that did. The last two
// texts quote an earlier error, and its number does not follow from their own key: 0x50000103
// refers to 00000101 and 0x50000104 to 00000111. If one of the quoted keys changes, the text that
// quotes it must change as well.
constexpr CodeRow<DWORD> PortTimeoutTextsRows[] = {
    {0x00000100,
     "An I/O request timed out. The miniport driver did not respond to the port driver within sixty seconds. Assume "
     "the HBA is hung."},
    {0x00000101, "Abort Command timed out - assume HBA is hung and attempt to reset the bus and adapter."},
    {0x00000102, "An I/O request timed out. An Abort command is being issued to clear the request from the HBA"},
    {0x00000104, "Device timed out after busy count expired"},
    {0x00000111,
     "A pending I/O request timed out because system resources (memory?) could not be allocated. Issue a bus reset"},
    {0x50000101, "An I/O request to a logical unit timed out. "},
    {0x50000103, "A Bus Reset was asserted after processing the error: 00000101. "},
    {0x50000104, "A Bus Reset was asserted after processing the error: 00000111. "},
};

// Keyed by the low half only, so the caller drops the upper 16 bits first: 0x00050108 is looked up
// as 0x0108, insufficient non-paged pool. Some of these numbers are in PortTimeoutTextsRows too
// with another meaning; 0x0104 is a device name that could not be created here and an expired busy
// count there. The packet kind therefore has to decide the table. The numbers have gaps, for
// example at 0x0106 and 0x010C.
constexpr CodeRow<WORD> PortDriverErrorTextsRows[] = {
    {0x0104, "Could not create the port driver name"},
    {0x0105, "Could not create device object"},
    {0x0107, "Could not initialized the miniport configuration buffer"},
    {0x0108, "Insufficient system resources (non-paged pool)"},
    {0x0109, "Invalid parameter"},
    {0x010A, "Adapter Hardware Error (Catch-all error condition)"},
    {0x010B, "Internal Error"},
    {0x010D, "AutoRequstSense Capture failed."},
    {0x010E, "Can not connect interrupt vector"},
    {0x010F, "Adapter Hardware Error - Initialization failed"},
    {0x0120, "Insufficient system resources"},
    {0x0121, "Address Conflict"},
};

// Uses 0x0101 to 0x0103, just below the first key of the port driver's table, so the two arrays
// have no number in common. The text of 0x0102 contains a line break and takes up two lines
// wherever it is printed unchanged. Where a text is split over several literals, the blank at the
// end of each piece keeps the words apart once the compiler joins them.
constexpr CodeRow<WORD> ClassDriverErrorTextsRows[] = {
    {0x0101, "Indicates the sense code Hardware Error was returned. "},
    {0x0102,
     "Indicates the sense code Recovered Error was returned and the last I/O request was successful. Note, if the "
     "number of Retries \r\n(refer to byte offset 1 in the error log packet) is greater then four, then you should "
     "reboot your system to get the device out of a degraded operating mode. "},
    {0x0103,
     "Indicates the sense code was not valid. This is a catch-all error condition. Refer to the dump data for "
     "additional information."},
};

// Each text is a short title, one tab and then the explanation, so code that prints or splits it
// can count on the tab, and a new row should keep that form. Zero is a status with its own row,
// not a sign that no status was given. There are no rows for 0x0016 to 0x001A or for 0x001E.
constexpr CodeRow<WORD> Ql10wntTransportTextsRows[] = {
    {0x0000, "Complete\tTransport errors with the command were encounter "},
    {0x0001, "Incomplete\tTransport of the command was stopped in an abnormal state. "},
    {0x0002, "DMA\tA DMA error occurred "},
    {0x0003, "Transport\tUnspecified transports errors were encountered "},
    {0x0004, "Reset\tIndicates the target is busy. Returned whenever a "},
    {0x0005, "Abort\tThe system abort the command "},
    {0x0006, "Timeout\tThe transport was unsucessful due to a timeout"},
    {0x0007, "Data Overrun\tThe target sent more data then expected; overun data was discarded "},
    {0x0008, "Data Overrun\tThe target sent more data then expected; overun data was discarded "},
    {0x0009,
     "Status Overrun\tThe target returned multiple status bytes; all status bytes sent after the first byte were "
     "discarded. "},
    {0x000A, "Bad Message\tThe message following the status phase was not a command complete message. "},
    {0x000B, "No message Out\tThe target did not enter the message out phase after the slection phase. "},
    {0x000C, "Extended ID failed.\tThe target rejected the Extended ID message "},
    {0x000D, "IDE Message Failed\tThe target rejected an initiator detected error message sent by the firmware. "},
    {0x000E, "Abort Message Failed\tThe target rejected an abort message by the firmare"},
    {0x000F, "Reject message failed\tThe Target rejected a (message reject) message sent by the firmware "},
    {0x0010, "NOP message failed\tThe target rejected a No Operation message sent by the firmware "},
    {0x0011, "Parity Error Message Failed\tThe target rejected the message parity error message sent by the firmware "},
    {0x0012, "Device Reset message failed\tThe target rejected the Bus Device Reset message sent by the firmware "},
    {0x0013, "ID Message Failed\tThe target rejected the Identify Message sent by the firmware "},
    {0x0014, "Unexpected bus free\tBus free condition was encountered during command transport "},
    {0x0015, "Data Underrun\tThe target sent less data than expected "},
    {0x001B, "Invalid entry type\tThe entry type field of the IOCB is not a valid type "},
    {0x001C,
     "Device Queue Full\tThe device queue for the target LUN is full. The number of commands for this device is equal "
     "to the current maximum queue depth. "},
    {0x001D,
     "SCSI Phase skipped\tThe target skipped a SCSI phase. For example, the target send a command complete message "
     "without status. "},
    {0x001F,
     "Wide Data Transfer requested failed\t The ISP1xxx failed to negtiate a wdie data transfer request during the "
     "message phase. "},
};

// The high half groups the codes and the low half tells them apart within a group: 0x000F0000
// reports too few terminators, 0x000F0003 too many. The row 0x000D00FF is special, because
// LookupAic78xxError uses it for every code whose high half is 0x000D. Its key must stay equal to
// TagRejectedRow, and its text must keep the "XX)" that is replaced by the target.
constexpr CodeRow<DWORD> Aic78xxErrorTextsRows[] = {
    {0x00020012, "A data overrun or underrun condition was detected "},
    {0x00020013, "Unexpected bus free was encountered. "},
    {0x00020014, "Illegal target bus phase sequence error was encounter "},
    {0x00020017, "Indicates the target is busy. Returned whenever a "},
    {0x00020020,
     "This status condition is returned for every successfully completed command in a series of linked commands. "},
    {0x00070000, "Uncached memory allocate failed "},
    {0x000B00FF,
     "Host Initialization Failed - The init process of the SCSI adapter failed. Check the health of the adapter. "},
    {0x000D00FF,
     "Tag Rejected by target A SCSI target (XX) returned the queue full message in response to a tag command. The SCSI "
     "specific data in the queue tag."},
    {0x000F0000, "Less then two terminators observed on the SCSI bus"},
    {0x000F0003, "More then two terminators observed on the SCSI bus"},
    {0x00110000,
     "Scatter gather element limited exceeded. This usually indicated a corrupt SRB was issued to the miniport."},
};

// Compared as full 32-bit values: 0x00000309 to 0x00000709 all end in 0x09 and differ only in the
// byte above it, so cutting the code to its low byte would merge five different faults. The 0xCCCC
// codes tell of a controller that could not be brought up, and their texts contain line breaks.
constexpr CodeRow<DWORD> PtlfcalmErrorTextsRows[] = {
    {0x00000001, "An unknown Tachyon Status value was received"},
    {0x00000004, "An Unexpected SCSI Frame was received"},
    {0x00000006, "A fatal Error was detected by Tachyon, or a Request for Memory failed [HBA set OFFLINE]"},
    {0x00000007, "A fatal Hardware Error occurred [HBA set OFFLINE]"},
    {0x0000000B, "An Unknown single Frame Sequence was received"},
    {0x0000000E, "An Unknown multiple Frame Sequence was received"},
    {0x00000025, "A Recoverable PCI-bus Error occurred"},
    {0x00000026, "An Unrecoverable PCI-bus Error occurred [HBA set OFFLINE]"},
    {0x00000309, "Port lost Synchronization with incoming Data or Port is not receiving a signal from Remote Node"},
    {0x00000409, "A Laser Fault was detected"},
    {0x00000509, "A Loop Timeout occurred because the Loop was in a particular state for too long"},
    {0x00000609, "A Laser Fault, loss of Synchronization, loss of Signal or an Elastic Store Error occurred"},
    {0x00000709, "The Tachyon is in an Offline state"},
    {0x00004000, "The Link went down during the transmission of a Frame"},
    {0xCCCC0002,
     "Driver failed to obtain Arbitrated Loop Physical Address [AL-PA] for Controller, \r\nThis is indicative of a "
     "Fibre Channel Loop problem! [HBA set OFFLINE]"},
    {0xCCCC0003,
     "Driver failed to Initialize the Controller due to a Hardware or Configuration Error,\r\n [HBA set OFFLINE]"},
};

// Shares many numbers with the ptlfcalm table but not their meaning: 0xCCCC0002 is a reported
// board failure here and a missing loop address there. The driver's name has to be known before
// either table is used. Small numbers without a row, such as 0x00000005, lie between the listed
// ones.
constexpr CodeRow<DWORD> Ptl32fs2ErrorTextsRows[] = {
    {0x00000002, "SMGR Error: Aborted"},
    {0x00000003, "SMGR Error: UA Abort"},
    {0x00000004, "SMGR Error: CMPL W Error"},
    {0x00000006, "Request Invalid"},
    {0x0000000A, "SMGR Error: Selection Timeout"},
    {0x0000000B, "Request Timeout"},
    {0x0000000D, "SMGR Error: Message Reject"},
    {0x0000000E, "SMGR Error: Bus Reset"},
    {0x0000000F, "Parity Error"},
    {0x00000010, "AutoSense Request Failed"},
    {0x00000012, "SMGR Error: Overrun"},
    {0x00000013, "Unexpected Bus Free"},
    {0x00000014, "SMGR Error Sequence"},
    {0x00000017, "SMGR Error: BDR [SCSI Bus Device Reset Msg] sent"},
    {0x00000022, "SMGR Error: CMPL W under"},
    {0x00000023, "SMGR Error: Blocked"},
    {0x00000024, "Error was a Sequence/Message Error"},
    {0x0000002E, "SMGR Error: UNSOL Reset"},
    {0x0000002F, "SMGR Error: SBMC"},
    {0x00000030, "SMGR Error: Hardware"},
    {0x00000031, "SMGR Error: SMGR"},
    {0xCCCC0001, "Controller reporting not a PENTRELL Controller"},
    {0xCCCC0002, "Controller has failed: SMGR Reported Board failure"},
    {0xCCCC0003, "Controller has a Connector Error"},
};

}  // namespace

// Ties each table class of the header to its rows. The lines must stay in this file, since the
// arrays cannot be seen outside it, and a new class needs a line of its own. The key type of the
// rows has to be that of the class, BYTE, WORD or DWORD, but it does not catch every mix-up:
// ScsiPortErrorNames and ScsiPortErrorTexts both use DWORD, so only the names show which array
// belongs to which.
CODE_TABLE_ROWS(IrpMajorFunctionNames, IrpMajorFunctionNamesRows)
CODE_TABLE_ROWS(IoErrorCodeNames, IoErrorCodeNamesRows)
CODE_TABLE_ROWS(ScsiPortErrorNames, ScsiPortErrorNamesRows)
CODE_TABLE_ROWS(ScsiPortErrorTexts, ScsiPortErrorTextsRows)
CODE_TABLE_ROWS(PortTimeoutTexts, PortTimeoutTextsRows)
CODE_TABLE_ROWS(PortDriverErrorTexts, PortDriverErrorTextsRows)
CODE_TABLE_ROWS(ClassDriverErrorTexts, ClassDriverErrorTextsRows)
CODE_TABLE_ROWS(Ql10wntTransportTexts, Ql10wntTransportTextsRows)
CODE_TABLE_ROWS(Aic78xxErrorTexts, Aic78xxErrorTextsRows)
CODE_TABLE_ROWS(PtlfcalmErrorTexts, PtlfcalmErrorTextsRows)
CODE_TABLE_ROWS(Ptl32fs2ErrorTexts, Ptl32fs2ErrorTextsRows)

// The texts that decoders show for telling codes, and the size of every table.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/layvex/CodeTableRegistry.h"

namespace {

struct CodeCase {
    const char* table;
    DWORD key;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const CodeCase& c)
{
    return out << c.table << "[0x" << std::hex << c.key << std::dec << "]";
}

const CodeCase CodeCases[] = {
    // Array-controller events and SCSI command blocks.
    {"CScsiCommandNames", 0x2B, "Seek"},
    {"CScsiCommandNames", 0x0B, "Seek"},
    {"CScsiCommandNames", 0x07, "Reassign Blocks"},
    {"CScsiCommandNames", 0x16, "Reserve  Unit"},
    {"CScsiCommandNames", 0x1C, "Recevie Diagnostic"},
    {"CScsiCommandNames", 0x1E, " Pervent or Allow Medium Removal"},
    {"CScsiCommandNames", 0x5A, "Mode Sense Ten"},
    {"CScsiCommandNames", 0x05, "Invalid"},
    {"CScsiCommandNames", 0x3C, "Invalid"},
    {"CScsiCommandNames", 0xFF, "Invalid"},
    {"CScsiStatusNames", 0x28, "Target Command queue full"},
    {"CScsiStatusNames", 0x30, "Auto contingent allegiance"},
    {"CScsiStatusNames", 0x0A, "Invalid"},
    {"CScsiStatusNames", 0x1E, "Invalid"},
    {"CScsiPhaseNames", 0x05, "Invalid"},
    {"CScsiPhaseNames", 0xFF, "End of Phase History"},
    {"CScsiPhaseNames", 0x0F, "15"},
    {"CVarrowEventTypeNames", 0, "Unknown "},
    {"CVarrowEventTypeNames", 10, "Invalid"},
    {"CVarrowEventTypeNames", 17, "Invalid"},
    {"CVarrowEventTypeNames", 37, "Invalid"},
    {"CVarrowEventTypeNames", 255, "Reserved"},
    {"CScsiEventStatusNames", 13, "SCSI Bus Time-out #2 - The Target has been connected to the SCSI Bus for 30 second"},
    {"CScsiEventStatusNames", 46, "Invalid"},
    {"CScsiEventStatusNames", 255, "No Port Status"},
    {"CScsiMessageNames", 7, "Busu"},
    {"CScsiMessageNames", 9, "Queue Full "},
    {"CScsiTagNames", 33, "Head Tag"},
    {"CScsiTagNames", 1, "Invalid"},
    {"CSensorNames", 1, "Varrow Board Temperature"},
    {"CSpareKindNames", 14, "Invalid"},
    {"CShutdownReasonNames", 0, "Invalid"},

    // Raid header and redundant-controller messages.
    {"CVarrowRaidLevelNames", 2, "Invalid"},
    {"CVarrowRaidLevelNames", 3, "Invalid"},
    {"CVarrowRaidLevelNames", 6, "0 + 1"},
    {"CVarrowRaidLevelNames", 7, "Just a bunch of drives"},
    {"CRctrOpcodeNames", 0, "Invalid"},
    {"CRctrOpcodeNames", 1, "Invalid"},
    {"CRctrOpcodeNames", 3, "Invalid"},
    {"CRctrOpcodeNames", 32, "Invalid"},
    {"CRctrOpcodeNames", 127, "Invalid"},
    {"CRctrOpcodeNames", 7, "Redundancy Group Information "},
    {"CRctrOpcodeNames", 128, "Ack"},
    {"CRctrOpcodeNames", 129, "Nak"},
    {"CSwitchOverReasonNames", 6, "Invalid"},
    {"CSwitchOverReasonNames", 255, "UnknownReason"},
    {"CControllerFailureNames", 1, " IO Hang"},
    {"CControllerModeNames", 0, "Invalid"},
    {"CControllerModeNames", 4, "Invalid"},
    {"CControllerModeNames", 16, "This controller came up first before the redundant controller set was formed."},
    {"CControllerModeNames", 32, "This controller is at SCSI ID 7."},
    {"CControllerModeNames", 255, "Host LUN is not mapped to any redundancy group"},
    {"CModuleSlotStateNames", 6, " 8 bit Narrow "},
    {"CModuleSlotStateNames", 16, "Invalid"},
    {"CControllerStateNames", 0, "Invalid"},
    {"CControllerStateNames", 128, "Normal"},
    {"CControllerStateNames", 133, "Activating"},
    {"CRaidsetStateNames", 1, "Invalid"},
    {"CRaidsetStateNames", 17, "Invalid"},
    {"CRaidsetStateNames", 15, "Unknown"},
    {"CDriveRequestNames", 0, "Invalid"},
    {"CTimerExpiryNames", 2, "Configuation Read Register Timer Expired"},
    {"CBindStateNames", 6, "Switchover In Progres"},
    {"CBindStateNames", 8, "Swithcver Completed Successfully"},
    {"CForcedErrorActionNames", 0, "= Offline all redundancy groups"},

    // SCSI status and sense codes of the I/O error log.
    {"SrbStatusTexts", 0x02, "Aborted \tRequest was aborted"},
    {"SrbStatusTexts", 0x07, "Invalid Path ID\tThe pathID specified in the SRB does not exist  "},
    {"SrbStatusTexts", 0x40, "Queue Frozen "},
    {"SrbStatusTexts", 0x80, "Autosense valid\tIndicates information returned in the SenseInfoBuffer is valid "},
    {"SrbStatusTexts", 0x0C, "Invalid"},
    {"SrbStatusTexts", 0x17, "Invalid"},
    {"SrbStatusTexts", 0x1F, "Invalid"},
    {"SrbStatusTexts", 0x44, "Invalid"},
    {"SrbStatusTexts", 0x84, "Invalid"},
    {"ScsiStatusTexts", 0x28, "Queue Full\tIndicates the target command queue is full. "},
    {"ScsiStatusTexts", 0x01, "Invalid"},
    {"SenseKeyTexts", 0x0F, "Reserved "},
    {"SenseKeyTexts", 0x09, "Unique\tVendor Specific. "},
    {"SenseKeyTexts", 0x10, "Invalid"},
    {"AscAscqTexts", 0x0000, "No additional sense information "},
    {"AscAscqTexts", 0x0404, "Logical Unit is not ready, format in progress "},
    {"AscAscqTexts", 0x2900, "Power on, Bus Reset, or Bus Device Reset occurred "},
    {"AscAscqTexts", 0x4080, "Diagnostic failure on component XXh "},
    {"AscAscqTexts", 0x4081, "Invalid"},
    {"AscAscqTexts", 0x5FE0, "Low power condition active "},
    {"AscAscqTexts", 0x5E00, "Invalid"},
    {"AscAscqTexts", 0x3F85, "Invalid"},
    {"AscAscqTexts", 0xFFFF, "Invalid"},
    {"ControllerSenseTexts", 0x3F85, "Test Unit Ready or Read Capacity Command Failed"},
    {"ControllerSenseTexts", 0xA10A, "EMU fault: Power supplies  not OK"},
    {"ControllerSenseTexts", 0x2900, "Invalid"},
    {"LookupAscAscq", 0x4000, "RAM failure "},
    {"LookupAscAscq", 0x4100, "Data Path failure "},
    {"LookupAscAscq", 0x2900, "Power on, Bus Reset, or Bus Device Reset occurred "},
    {"LookupAscAscq", 0x4080, "Diagnostic failure on component 80h "},
    {"LookupAscAscq", 0x40A0, "Diagnostic failure on component a0h "},
    {"LookupAscAscq", 0x40FF, "Diagnostic failure on component ffh "},
    {"LookupAscAscq", 0x407F, "Invalid"},
    {"LookupAscAscq", 0x7E01, "Invalid"},

    // NT driver error codes.
    {"IrpMajorFunctionNames", 0x00, "IRP_MJ_CREATE"},
    {"IrpMajorFunctionNames", 0x1B, "IRP_MJ_PNP_POWER"},
    {"IrpMajorFunctionNames", 0x1C, "Invalid"},
    {"IoErrorCodeNames", 0xC004000F, "IO_ERR_NOT_READY "},
    {"IoErrorCodeNames", 0xC0040022, "IO_WRITE_CACHE_DISABLED"},
    {"IoErrorCodeNames", 0xC0040001, "Invalid"},
    {"IoErrorCodeNames", 0x8004000F, "Invalid"},
    {"IoErrorCodeNames", 0x4004000F, "Invalid"},
    {"IoErrorCodeNames", 0x0000000F, "Invalid"},
    {"IoErrorCodeNames", 0xFFFFFFFF, "Invalid"},
    {"ScsiPortErrorNames", 0x02, "SP_UNEXPECTED_DISCONNECT "},
    {"ScsiPortErrorNames", 0x0B, "Invalid"},
    {"ScsiPortErrorTexts", 0x0A, "The driver detected a card with old or bad firmware"},
    {"PortTimeoutTexts", 0x103, "Invalid"},
    {"PortTimeoutTexts", 0x50000101, "An I/O request to a logical unit timed out. "},
    {"PortDriverErrorTexts", 0x10D, "AutoRequstSense Capture failed."},
    {"PortDriverErrorTexts", 0x10C, "Invalid"},
    {"ClassDriverErrorTexts",
     0x102,
     "Indicates the sense code Recovered Error was returned and the last I/O request was successful. "
     "Note, if the number of Retries \r\n(refer to byte offset 1 in the error log packet) is greater then "
     "four, then you should reboot your system to get the device out of a degraded operating mode. "},
    {"Ql10wntTransportTexts",
     0x08,
     "Data Overrun\tThe target sent more data then expected; overun data was discarded "},
    {"Ql10wntTransportTexts",
     0x1F,
     "Wide Data Transfer requested failed\t The ISP1xxx failed to negtiate a wdie data transfer request "
     "during the message phase. "},
    {"Ql10wntTransportTexts", 0x16, "Invalid"},
    {"PtlfcalmErrorTexts",
     0xCCCC0002,
     "Driver failed to obtain Arbitrated Loop Physical Address [AL-PA] for Controller, \r\n"
     "This is indicative of a Fibre Channel Loop problem! [HBA set OFFLINE]"},
    {"PtlfcalmErrorTexts",
     0x309,
     "Port lost Synchronization with incoming Data or Port is not receiving a signal from Remote Node"},
    {"PtlfcalmErrorTexts", 0x02, "Invalid"},
    {"Ptl32fs2ErrorTexts", 0xCCCC0001, "Controller reporting not a PENTRELL Controller"},
    {"Ptl32fs2ErrorTexts", 0xCCCC0004, "Invalid"},
    {"Aic78xxErrorTexts",
     0x000D00FF,
     "Tag Rejected by target A SCSI target (XX) returned the queue full message in response to a tag "
     "command. The SCSI specific data in the queue tag."},
    {"LookupAic78xxError",
     0x000D0005,
     "Tag Rejected by target A SCSI target (05) returned the queue full message in response to a tag "
     "command. The SCSI specific data in the queue tag."},
    {"LookupAic78xxError",
     0x000D1234,
     "Tag Rejected by target A SCSI target (34) returned the queue full message in response to a tag "
     "command. The SCSI specific data in the queue tag."},
    {"LookupAic78xxError", 0x00070000, "Uncached memory allocate failed "},
    {"LookupAic78xxError",
     0x000B00FF,
     "Host Initialization Failed - The init process of the SCSI adapter failed. Check the health of the "
     "adapter. "},
    {"LookupAic78xxError", 0x000F0000, "Less then two terminators observed on the SCSI bus"},
    {"LookupAic78xxError", 0x000F0003, "More then two terminators observed on the SCSI bus"},
    {"LookupAic78xxError",
     0x00110000,
     "Scatter gather element limited exceeded. This usually indicated a corrupt SRB was issued to the "
     "miniport."},
    {"LookupAic78xxError", 0x00020099, "Invalid"},
    {"LookupAic78xxError", 0x000C00FF, "Invalid"},
};

class CodeTableCase : public testing::TestWithParam<CodeCase> {};

TEST_P(CodeTableCase, ShowsTheTextOfItsCode)
{
    const CodeCase& c = GetParam();
    EXPECT_EQ(LookupByName(c.table, c.key), c.text);
}

INSTANTIATE_TEST_SUITE_P(Codes, CodeTableCase, testing::ValuesIn(CodeCases));

TEST(CodeTableRows, EveryTableHoldsEachOfItsRowsOnce)
{
    for (const CodeTableEntry& table : AllCodeTables()) {
        table.count();
        EXPECT_EQ(table.count(), table.rows) << table.name;
    }
    EXPECT_EQ(AllCodeTables().size(), 52u);
}

TEST(CodeTableRows, PlaceholderRowsKeepTheirPlaceholder)
{
    LookupByName("LookupAscAscq", 0x4081);
    EXPECT_EQ(LookupByName("LookupAscAscq", 0x4082), "Diagnostic failure on component 82h ");
    EXPECT_EQ(LookupByName("AscAscqTexts", 0x4080), "Diagnostic failure on component XXh ");

    LookupByName("LookupAic78xxError", 0x000D0005);
    EXPECT_NE(LookupByName("Aic78xxErrorTexts", 0x000D00FF).find("(XX)"), std::string::npos);
}

}  // namespace

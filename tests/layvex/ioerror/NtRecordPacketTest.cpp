// I/O error-log packets as the data of NT event records: the record map hangs the packet map below
// "Event Data", and the packet and its dump decode by the record's source, in both name forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/headers/NTHdr.h"
#include "layvex/ioerror/DriverErrorCodeTables.h"
#include "layvex/ioerror/IOErrorlogMap.h"
#include "tests/layvex/ioerror/IOErrorPackets.h"
#include "tests/layvex/support/LineText.h"
#include "tests/support/evt/EvtFixture.h"

namespace {

// One row of the table: a source, a packet and the single line to check. A packet checked both on
// its own line and on its dump's line takes two rows, as Ptl32fs2 does.
struct SourceCase {
    const char* source;
    PacketFields fields;
    WORD dumpMapId;
    WORD lineMapId;  // the map whose line is checked: the packet (193) or its dump
    WORD lineField;
    std::string expected;
};

// The parameter is the name form: true builds the record with UTF-16 names, false with 8-bit ones.
class PacketInRecord : public ::testing::TestWithParam<bool> {};

TEST_P(PacketInRecord, SourceChoosesTheDriversOwnTexts)
{
    // The third and fifth rows hold the same packet fields under different sources: Ptl32fs2 must
    // give a symbolic name where scsiport gives the table's text for code 1. So the source alone
    // decides the wording. Rows with a 24-byte dump expect map 191, those with 16 bytes map 190.
    const SourceCase cases[] = {
        {"Ql10wnt",
         {0xC0040006, 0x0003, 24},
         191,
         193,
         9,
         "\"Unique Error Value\" = \"Transport\\tUnspecified transports errors were encountered \" ;last\n"},
        {"Disk",
         {0xC0040006, 0x0102, 24},
         191,
         193,
         9,
         "\"Unique Error Value\" = \"Recovered Error occurred. See ASC/ASCQ\" ;last\n"},
        {"Ptl32fs2", {0xC004000B, 0x0B, 16}, 190, 190, 4, "\"Error code\" = \"SP_BUS_PARITY_ERROR\" ;last\n"},
        {"Ptl32fs2", {0xC004000B, 0x0B, 16}, 190, 193, 9, "\"Unique Error Value\" = \"Request Timeout\" ;last\n"},
        {"scsiport",
         {0xC004000B, 0x0B, 16},
         190,
         190,
         4,
         "\"Error code\" = " + QuoteText(ScsiPortErrorTexts::Lookup(1)) + " ;last\n"},
    };
    for (const SourceCase& c : cases) {
        evtfixture::RecordBlueprint blueprint;
        blueprint.source = c.source;
        blueprint.computer = "SERVER1";
        blueprint.eventId = c.fields.errorCode;
        blueprint.data = Packet(c.fields, Dump(c.fields.dumpSize));
        blueprint.utf16 = GetParam();
        std::vector<BYTE> record = evtfixture::BuildRecord(blueprint);
        // Kept to compare at the end of the pass: building the maps and translating a line must
        // leave every byte of the record as it was.
        const std::vector<BYTE> before = record;
        MAP_NTHdr map(record.data(), static_cast<DWORD>(record.size()));
        DataField* data = map.GetField(static_cast<WORD>(20));
        ASSERT_NE(data, nullptr);
        Layvex* packet = data->GetMap();
        ASSERT_NE(packet, nullptr) << c.source;
        EXPECT_EQ(packet->GetID(), CIOErrorlogMap::MapId);
        Layvex* dump = packet->GetField(static_cast<WORD>(14))->GetMap();
        ASSERT_NE(dump, nullptr) << c.source;
        EXPECT_EQ(dump->GetID(), c.dumpMapId);
        // Any lineMapId other than the packet's own selects the dump.
        Layvex* lines = c.lineMapId == CIOErrorlogMap::MapId ? packet : dump;
        OwnedLines line(lines->Translate(lines->GetField(c.lineField)));
        EXPECT_EQ(line.Text(), c.expected) << c.source << (GetParam() ? " (UTF-16)" : " (8-bit)");
        EXPECT_EQ(record, before);
    }
}

// The generator gives each form its own test name, ending in /Ansi or /Utf16, so a failure shows
// which name form broke.
INSTANTIATE_TEST_SUITE_P(NameForms,
                         PacketInRecord,
                         ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Utf16" : "Ansi"; });

}  // namespace

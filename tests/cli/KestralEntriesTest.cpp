// Kestral I/O error entries on their whole road: an NT record of the error service with the OS error-log
// header, through Corriden's dispatch into Brannock, translated by Marlet.
#include "tests/cli/CliFixtures.h"
#include "tests/cli/MarletRunner.h"

#include "tests/support/osheader/OsHeaderBuilder.h"

#include <string>

namespace clitest {
namespace {

// Each test lays out an entry by byte offset, wraps it with WriteEntry into a one-record log and
// looks for text in the translation. Major, minor and hwType vary between tests while the other
// header and record fields stay fixed, so a difference in output comes from those three or from
// the entry bytes.
class KestralEntriesTest : public CliTest {
protected:
    // A record of "ZvrErSvc" whose data is the OS error-log header of the class, then the entry.
    std::string WriteEntry(const std::string& name, WORD major, WORD minor, ULONGLONG hwType, const Bytes& entry)
    {
        oshdrtest::ExtendedBlueprint header;
        header.major = major;
        header.minor = minor;
        header.subtype = 2;
        header.hwType = hwType;
        header.frame = entry;
        evtfixture::RecordBlueprint blueprint;
        blueprint.number = 1;
        blueprint.timeGenerated = BaseTime;
        blueprint.source = "ZvrErSvc";
        blueprint.computer = "KESTRAL";
        blueprint.data = oshdrtest::BuildExtended(header);
        return WriteLog(name, {evtfixture::BuildRecord(blueprint)});
    }
};

// Writes the low width bytes of value, least significant first. It does not grow data, so the
// entry must be allocated at full size beforehand.
void Put(Bytes& data, std::size_t offset, ULONGLONG value, int width)
{
    for (int i = 0; i < width; ++i)
        data[offset + i] = static_cast<BYTE>(value >> (8 * i));
}

// Flags start at byte 20 of the entry, lowest bit first: bit 21 is 0x20 in byte 22, and bit 15 is
// 0x80 in byte 21.
void SetFlag(Bytes& entry, unsigned bit)
{
    entry[20 + bit / 8] |= static_cast<BYTE>(1u << (bit % 8));
}

// The PCI-adapter subpacket at offset (440-byte form, or 432 without its header): channel, subtype 3 and
// every HPC register selected.
void PutSubpacket(Bytes& data, std::size_t at, WORD channel, bool header = true)
{
    // The offsets below count from the 440-byte form. Without its 8-byte header the base moves
    // back by 8: at 184 gives base 176, and the channel lands on 184 itself. In that form at must
    // be 8 or more.
    const std::size_t base = header ? at : at - 8;
    Put(data, base + 8, channel, 2);
    Put(data, base + 10, 3, 2);
    for (std::size_t i = 0; i < 3; ++i)
        Put(data, base + 12 + 4 * i, 0xFFFFFFFF, 4);
}

TEST_F(KestralEntriesTest, PciAdapterEntryWithSnapshotAndEisaOnATamselHeader)
{
    // One node on the snapshot (configuration address PCI 1, bus 3, slot 7; an Intel bridge), then EISA.
    Bytes entry(464 + 8 + 76 + 44, 0);
    SetFlag(entry, 21);
    SetFlag(entry, 20);
    PutSubpacket(entry, 24, 2);
    // Counts the bytes after this length field: 4 left in the 8-byte header plus the 76-byte node,
    // so the EISA packet starts at 464 + 4 + 80 = 548.
    Put(entry, 464, 4 + 76, 4);
    Put(entry, 470, 1, 2);
    // The slot begins at bit 16 and the bus at bit 21. The constants are 64-bit because 5 shifted
    // by 33 does not fit an int.
    Put(entry, 472, 5ULL << 33 | 3ULL << 21 | 7ULL << 16, 8);
    Put(entry, 480, 64, 4);
    // Stored low byte first, so the vendor word 0x8086 precedes the device word 0x0482.
    Put(entry, 484, 0x04828086, 4);
    entry[548] = 'C';
    entry[549] = 'S';
    entry[550] = 'E';
    Put(entry, 552, 36, 4);
    WriteEntry("pcia.evt", 105, 10, 22, entry);
    const RunResult run = Run({"/x", "/t", "pcia.evt"});
    EXPECT_EQ(run.status, 0);
    for (const char* text : {"HOSE 2",
                             "CTL0",
                             "Window Mask Reg A0",
                             "*PCI BUS SUBPACKET*",
                             "*PCI Node*",
                             "PCI: 1",
                             "Bus: 3",
                             "Slot or Device Number: 7",
                             "Intel 82375EB  ** PCI-to-EISA BRIDGE **",
                             "Vendor ID:  x8086 (Intel)",
                             "*EISA Subpacket*",
                             "Routing of Interrupts Enabled"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    EXPECT_EQ(run.out.find("Dump of event data"), std::string::npos);
}

TEST_F(KestralEntriesTest, IoPortEntryWithAChannelSubpacket)
{
    // The 8-byte channel header at 176 is followed directly by the 432-byte subpacket at 184,
    // hence the call without a header.
    Bytes entry(176 + 8 + 432, 0);
    SetFlag(entry, 15);
    Put(entry, 24 + 16, 0x2000, 4);
    Put(entry, 176, 1, 4);
    Put(entry, 182, 1, 2);
    PutSubpacket(entry, 184, 1, false);
    WriteEntry("qkiop.evt", 105, 9, 12, entry);
    const RunResult run = Run({"/x", "/t", "qkiop.evt"});
    EXPECT_EQ(run.status, 0);
    for (const char* text : {"*Channel Header*", "Channel Count", "*PCIA Subpacket*", "HOSE 1", "CTL2"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    EXPECT_EQ(run.out.find("Dump of event data"), std::string::npos);
}

TEST_F(KestralEntriesTest, UncorrectableEntryWithSnapshotAndEisa)
{
    Bytes entry(608 + 8 + 44, 0);
    SetFlag(entry, 21);
    SetFlag(entry, 20);
    // A length of 4 covers just the rest of the 8-byte snapshot header: no node follows, and the
    // EISA packet starts at 616.
    Put(entry, 608, 4, 4);
    Put(entry, 612, 7, 2);
    entry[616] = 'C';
    entry[617] = 'S';
    entry[618] = 'E';
    Put(entry, 620, 36, 4);
    // The low seven bits of 0x8B are 0x0B, the 11 of the IRQ11 expected below; bit 7 is set too
    // and must stay out of that number.
    entry[616 + 28] = 0x8B;
    WriteEntry("uncorrectable.evt", 100, 1, 12, entry);
    const RunResult run = Run({"/x", "/t", "uncorrectable.evt"});
    EXPECT_EQ(run.status, 0);
    for (const char* text : {"PCI Bus Snapshot Present",
                             "EISA Chip Packet Present",
                             "*PCI BUS SUBPACKET*",
                             "Physical Bus ID",
                             "*EISA Subpacket*",
                             "IRQ Routing Bits <06:00>:  IRQ11"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    EXPECT_EQ(run.out.find("Dump of event data"), std::string::npos);
}

}  // namespace
}  // namespace clitest

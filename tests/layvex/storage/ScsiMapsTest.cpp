// SCSI command blocks and their packet, the mode pages, and the array controller's SCSI, port,
// parity, host and port-interrupt events.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "layvex/storage/ScsiCommandBlockMaps.h"
#include "layvex/storage/ScsiModePageMaps.h"
#include "layvex/storage/ScsiPacketMap.h"
#include "layvex/storage/VarrowEventHdrMap.h"
#include "layvex/storage/VarrowScsiEventMaps.h"
#include "tests/layvex/support/LineText.h"
#include "tests/support/storage/ScsiEventFixture.h"

namespace {

using storagefixture::Bytes;

// The bytes the map's own fields lay, without the padding a top-level map adds over the rest of its
// buffer.
DWORD LaidBytes(Layvex& map)
{
    // Adds up the sizes of the map's direct fields. A field with a map below it counts once, by
    // its own size, and pseudo fields are left out. A 12-byte block over a 16-byte buffer
    // therefore gives 12.
    DWORD size = 0;
    for (DataList* node = map.GetFieldList(); node; node = node->next)
        if (!(node->field->GetFlags() & DF_PSEUDO))
            size += node->field->GetSize();
    return size;
}

// Pairs the id a map should report with a function that builds it, so that unrelated map classes
// fit in one table.
struct BlockCase {
    WORD mapId;
    std::unique_ptr<Layvex> (*build)(BYTE* data, DWORD length);
};

// The lambda captures nothing, so it converts to the plain function pointer in BlockCase. The
// caller owns the map, but the data must outlive it.
template <class MapClass>
BlockCase Block()
{
    return {MapClass::MapId, [](BYTE* data, DWORD length) -> std::unique_ptr<Layvex> {
                return std::make_unique<MapClass>(data, length);
            }};
}

TEST(ScsiCommandBlocks, EveryBlockLaysTwelveBytesButChangeDefinition)
{
    const BlockCase cases[] = {
        Block<CSCSIDefCommandMap>(),
        Block<CSCSITestUnitReadyMap>(),
        Block<CSCSIRequestSenseMap>(),
        Block<CSCSIReadMap>(),
        Block<CSCSISeekMap>(),
        Block<CSCSIInquiryMap>(),
        Block<CSCSIModeSelectMap>(),
        Block<CSCSIReserveUnitMap>(),
        Block<CSCSIModeSenseMap>(),
        Block<CSCSIStartStopMap>(),
        Block<CSCSIReceiveDiagnosticMap>(),
        Block<CSCSISendDiagnosticMap>(),
        Block<CSCSIPreventAllowMediumRemovalMap>(),
        Block<CSCSIReadCapacityMap>(),
        Block<CSCSIReadExtendedMap>(),
        Block<CSCSISeekExMap>(),
        Block<CSCSIWriteVerifyMap>(),
        Block<CSCSISynchronizeCacheMap>(),
        Block<CSCSIReadDefectDataMap>(),
        Block<CSCSIWriteBufferMap>(),
        Block<CSCSIWriteLongMap>(),
        Block<CSCSIModeSelectTenMap>(),
        Block<CSCSIModeSenseTenMap>(),
        Block<CSCSIChangeDefinitionMap>(),
    };
    // Guards the table itself: a block added or dropped above has to be counted here as well.
    EXPECT_EQ(std::size(cases), 24u);
    for (const BlockCase& c : cases) {
        // Sixteen bytes are enough for the change definition block and leave four over behind the
        // others. The zero in byte 0 is the code of Test Unit Ready.
        Bytes data(16, 0);
        const std::unique_ptr<Layvex> map = c.build(data.data(), static_cast<DWORD>(data.size()));
        EXPECT_EQ(map->GetID(), c.mapId);
        EXPECT_STREQ(map->GetName(), GetMapName(c.mapId));
        EXPECT_EQ(LaidBytes(*map), c.mapId == CSCSIChangeDefinitionMap::MapId ? 16u : 12u) << c.mapId;
        OwnedLines lines(map->Translate(nullptr));
        // The command's name comes from the code in the data and not from the map, so every block
        // shows Test Unit Ready here.
        EXPECT_NE(lines.Text().find("\"SCSI Command\" = \"Test Unit Ready\"\n"), std::string::npos) << c.mapId;
    }
}

TEST(ScsiPacket, OperationCodeChoosesTheBlock)
{
    struct RouteCase {
        BYTE opcode;
        WORD mapId;
    };
    // The ids are written as numbers, so renumbering a map fails here even if its class still
    // fits. They cover 111 to 133 without a gap.
    const RouteCase cases[] = {
        {0x00, 112},
        {0x01, 112},
        {0x04, 112},
        {0x03, 113},
        {0x08, 114},
        {0x0A, 114},
        {0x0B, 115},
        {0x12, 116},
        {0x15, 117},
        {0x1A, 119},
        {0x1B, 120},
        {0x1C, 121},
        {0x1D, 122},
        {0x1E, 123},
        {0x25, 124},
        {0x28, 125},
        {0x2A, 125},
        {0x2B, 126},
        {0x3B, 130},
        {0x3C, 130},
        {0x3E, 131},
        {0x55, 132},
        {0x5A, 133},
        // The commands with blocks of their own.
        {0x16, 118},
        {0x17, 118},
        {0x2E, 127},
        {0x2F, 127},
        {0x35, 128},
        {0x37, 129},
        // Everything else gets the default block, the codes read as signed bytes included.
        {0x02, 111},
        {0x3F, 111},
        {0x40, 111},
        {0x5B, 111},
        {0x7F, 111},
        {0x80, 111},
        {0xFF, 111},
    };
    for (const RouteCase& c : cases) {
        // Two bytes more than a command block, filled with a value that is no part of the case.
        // The packet must still take 12 bytes and leave the other two.
        Bytes data(14, 0xEE);
        data[0] = c.opcode;
        CSCSICommandMap packet(data.data(), static_cast<DWORD>(data.size()));
        Layvex* block = packet.GetField(CSCSICommandMap::idPacket)->GetMap();
        ASSERT_NE(block, nullptr) << int(c.opcode);
        EXPECT_EQ(block->GetID(), c.mapId) << int(c.opcode);
        EXPECT_EQ(packet.GetField(CSCSICommandMap::idPacket)->GetSize(), 12u) << int(c.opcode);
    }
}

TEST(ScsiCommandBlocks, BigEndianNumbersShowEveryByteAndLeaveTheRecord)
{
    // Each case names a field of the chosen block by its id and gives the text it should show.
    struct NumberCase {
        Bytes command;
        WORD field;
        const char* value;
    };
    // The first byte picks the block, the marked bytes hold the number. Bytes 3 and 4 of the first
    // case, 01 02, show as x0102: the high byte comes first and leading zeros stay.
    const NumberCase cases[] = {
        {{0x1C, 0, 0, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0}, 4, "x0102"},            // receive diagnostic
        {{0x3B, 0, 0, 0x12, 0x34, 0x56, 0, 0, 0, 0, 0, 0}, 4, "x123456"},       // write buffer address
        {{0x3B, 0, 0, 0, 0, 0, 0xAB, 0xCD, 0xEF, 0, 0, 0}, 7, "xabcdef"},       // and length
        {{0x28, 0, 0xDE, 0xAD, 0xBE, 0xEF, 0, 0, 8, 0, 0, 0}, 3, "xdeadbeef"},  // read extended
        // Read capacity shows its address in the framework's own hex form.
        {{0x25, 0, 0x01, 0x02, 0x03, 0x04, 0, 0, 0, 0, 0, 0}, 3, "x04030201"},
    };
    for (const NumberCase& c : cases) {
        // The map works on a copy, so the comparison at the end of the loop can tell whether
        // turning the bytes round for display changed the record.
        Bytes data = c.command;
        CSCSICommandMap packet(data.data(), static_cast<DWORD>(data.size()));
        Layvex* block = packet.GetField(CSCSICommandMap::idPacket)->GetMap();
        ASSERT_NE(block, nullptr);
        // Passing a field instead of null translates that field alone, so the list starts with its
        // line.
        OwnedLines line(block->Translate(block->GetField(c.field)));
        ASSERT_EQ(line->valueCount, 1) << c.value;
        EXPECT_STREQ(line->values[0], c.value);
        EXPECT_EQ(data, c.command);
    }
    // A number that the data cut short shows nothing.
    Bytes cut = {0x3B, 0, 0, 0x12, 0x34};
    CSCSIWriteBufferMap block(cut.data(), static_cast<DWORD>(cut.size()));
    OwnedLines line(block.Translate(block.GetField(static_cast<WORD>(4))));
    EXPECT_EQ(line->valueCount, 0);
}

TEST(ScsiCommandBlocks, InquiryShowsItsLengthBeforeItsReservedByte)
{
    // 0x21 shows as the bits 00100001 and 0x24 as the decimal 36. The six bytes after the control
    // byte give no line.
    Bytes data = {0x12, 0x21, 0x80, 0x00, 0x24, 0x00, 0, 0, 0, 0, 0, 0};
    CSCSIInquiryMap map(data.data(), static_cast<DWORD>(data.size()));
    OwnedLines lines(map.Translate(nullptr));
    EXPECT_EQ(lines.Text(),
              "# \"SCSI Inquiry Command\"\n"
              "\"SCSI Command\" = \"Inquire\"\n"
              "\"Logical Unit Number(7-5) Reserved (4-1) EVPD(0)\" = \"b00100001\"\n"
              "\"Page Code\" = \"x80\"\n"
              "\"Allocation Length in bytes\" = \"36\"\n"
              "\"Reserved\" = \"x00\"\n"
              "\"Control\" = \"x00\" ;last\n");
    // The bit dump must name the parts of the combined label, here the first and the last of them.
    OwnedLines dump(map.TranslateBitToHex(map.GetField(static_cast<WORD>(2))));
    EXPECT_NE(LineText(dump.get()).find("Logical Unit Number"), std::string::npos);
    EXPECT_NE(LineText(dump.get()).find("EVPD"), std::string::npos);
}

TEST(ScsiModePages, TenPagesInAFixedSequence)
{
    // The ten pages take 148 bytes, so the buffer is longer than the pages need.
    Bytes data(160, 0);
    data[0] = 0x08;  // the caching page where the first belongs: shown under the first page's labels
    data[1] = 10;
    CVarrowSCSIModePagesMap map(data.data(), static_cast<DWORD>(data.size()));
    EXPECT_EQ(LaidBytes(map), 148u);

    // One size for each page, in sequence. They add up to the 148 laid bytes checked above.
    const DWORD pageSizes[] = {12, 16, 24, 24, 12, 12, 8, 8, 8, 24};
    // The fields' offsets are expected to run on from 9, through all the pages without a gap or
    // overlap, and so to end at 9 + 148 = 157.
    DWORD expected = 9;
    for (WORD page = 1; page <= 10; ++page) {
        Layvex* pageMap = map.GetField(page)->GetMap();
        ASSERT_NE(pageMap, nullptr) << page;
        // Page 1 has map id 155 and page 10 has 164.
        EXPECT_EQ(pageMap->GetID(), 154 + page);
        EXPECT_EQ(pageMap->GetComputedSize(), pageSizes[page - 1]) << page;
        for (DataList* node = pageMap->GetFieldList(); node; node = node->next) {
            EXPECT_EQ(node->field->GetFieldOffset(), expected) << page << " " << node->field->GetName();
            expected += node->field->GetSize();
        }
    }
    EXPECT_EQ(expected, 157u);

    Layvex* first = map.GetField(static_cast<WORD>(1))->GetMap();
    OwnedLines lines(first->Translate(nullptr));
    // Finding the text at position 0 means that the output starts with it; the value of the third
    // line is left open. The heading is the first page's although the code byte is 8, because the
    // position decides the page.
    EXPECT_EQ(lines.Text().rfind("# \"SCSI Write Error\"\n"
                                 "\"PS(7) R(6) Page Code(5-0)\" = \"b00001000\"\n"
                                 "\"Page Length\" = \"10\"\n"
                                 "\"AWRE(7) ARRE(6) TB(5) RC(4) ERR(3) PER(2) DTE(1) DCR(0)\" = ",
                                 0),
              0u);
}

TEST(VarrowScsiEvents, ScsiEventWithATwelveByteCommand)
{
    Bytes data = storagefixture::ScsiEventData();
    CVarrowScsiEventMap map(data.data(), static_cast<DWORD>(data.size()));
    EXPECT_TRUE(map.IsValid());
    EXPECT_EQ(map.GetComputedSize(), 96u);
    // The command takes 12 bytes, from 20 to 32, and the phase history 16, up to the sense data at
    // 48. If the command block changed its size, every later offset here would move.
    const std::pair<WORD, DWORD> offsets[] = {
        {CVarrowScsiEventMap::idCommand, 20},
        {CVarrowScsiEventMap::idPhaseHistory, 32},
        {CVarrowScsiEventMap::idSense, 48},
        {CVarrowScsiEventMap::idRetryCount, 66},
        {CVarrowScsiEventMap::idDiskId, 68},
    };
    for (const auto& [id, offset] : offsets)
        EXPECT_EQ(map.GetField(id)->GetFieldOffset(), offset) << id;

    OwnedLines lines(map.Translate(nullptr));
    const std::string text = lines.Text();
    // Pads take up bytes in this event but must not appear among the lines.
    EXPECT_EQ(text.find("\"Pad\""), std::string::npos);
    // The packet and the block below it put their lines where the command lies, between the
    // pointers and the phase history.
    EXPECT_NE(text.find("\"SCSI Id\" = \"5\"\n"
                        "\"SCDRP debug ptr\" = \"x80001000\"\n"
                        "\"CDRP debug ptr\" = \"x80002000\"\n"
                        "# \"SCSI Packet\"\n"
                        "# \"SCSI Read/Write Extended Command\"\n"
                        "\"SCSI Command\" = \"Read Extended\"\n"),
              std::string::npos);
    EXPECT_NE(text.find("\"Logical Block Address\" = \"x00012345\"\n"), std::string::npos);
    // The history has 16 bytes, yet its values stop at the end entry, and the sense data's first
    // line follows at once.
    EXPECT_NE(text.find("\"Phase History\" = \"Data In Phase\" \"Status Phase\" \"End of Phase History\"\n"
                        "\"Error Code\" = \"x70\"\n"),
              std::string::npos);
    EXPECT_NE(text.find("\"retry count\" = \"3\"\n# \"Varrow VSTC Disk Id\"\n"), std::string::npos);
}

TEST(VarrowScsiEvents, PortAndHostEventsKeepTheirFieldsBehindTheCommand)
{
    Bytes port = storagefixture::PortEventData(5);
    CVarrowPortEventMap portMap(port.data(), static_cast<DWORD>(port.size()));
    EXPECT_EQ(portMap.GetComputedSize(), 48u);
    // The same offset as in the SCSI event, again 12 bytes after offset 20.
    EXPECT_EQ(portMap.GetField(CVarrowPortEventMap::idPhaseHistory)->GetFieldOffset(), 32u);
    OwnedLines status(portMap.Translate(portMap.GetField(CVarrowPortEventMap::idPortStatus)));
    EXPECT_EQ(status.Text(), "\"Port Status \" = \"Selection Time-out\" ;last\n");

    Bytes host = storagefixture::HostEventData();
    CVarrowSCSIHostEventMap hostMap(host.data(), static_cast<DWORD>(host.size()));
    EXPECT_TRUE(hostMap.IsValid());
    EXPECT_EQ(hostMap.GetComputedSize(), 56u);
    // The extra field lies between the command and the sense data, from 34 to 38. The 18 bytes
    // from there to 56 match the sense data of the SCSI event, 48 to 66.
    EXPECT_EQ(hostMap.GetField(CVarrowSCSIHostEventMap::idExtra)->GetFieldOffset(), 34u);
    EXPECT_EQ(hostMap.GetField(CVarrowSCSIHostEventMap::idSense)->GetFieldOffset(), 38u);
    OwnedLines lines(hostMap.Translate(nullptr));
    EXPECT_NE(lines.Text().find("\"SCSI Status\" = \"Error Check Condition\"\n# \"SCSI Packet\"\n"), std::string::npos);
}

TEST(VarrowScsiEvents, UnexpectedPortInterruptFindsItsFirstPad)
{
    // Exactly the size of the event, so there are no spare bytes behind its last field.
    Bytes data(38, 0);
    data[12] = 0x05;
    data[13] = 0x01;
    CVarrowUnPortIntEventMap map(data.data(), static_cast<DWORD>(data.size()));
    EXPECT_EQ(map.GetComputedSize(), 38u);
    // The lookup by idPad must give the one-byte pad at offset 4, ahead of the port flags at 10
    // and the status at 12.
    DataField* pad = map.GetField(CVarrowUnPortIntEventMap::idPad);
    EXPECT_EQ(pad->GetFieldOffset(), 4u);
    EXPECT_EQ(pad->GetSize(), 1u);
    EXPECT_EQ(map.GetField(CVarrowUnPortIntEventMap::idPortFlags)->GetFieldOffset(), 10u);
    DataField* status = map.GetField(CVarrowUnPortIntEventMap::idPortStatus);
    EXPECT_EQ(status->GetFieldOffset(), 12u);
    OwnedLines line(map.Translate(status));
    EXPECT_EQ(line.Text(), "\"Port Status\" = \"Selection Time-out\" ;last\n");
}

TEST(VarrowScsiEvents, ParityErrorAndUnknownEvent)
{
    // Event type 3 makes the header choose the parity map. The address is stored low byte first,
    // so 78 56 34 12 shows as x12345678.
    Bytes body = storagefixture::ControllerBody(3, 1, 1, 2, 99, 3, 4, 5, {0x78, 0x56, 0x34, 0x12});
    CVarrowEventHdrMap header(body.data(), static_cast<DWORD>(body.size()));
    Layvex* parity = header.GetField(CVarrowEventHdrMap::idEventData)->GetMap();
    ASSERT_NE(parity, nullptr);
    OwnedLines lines(parity->Translate(nullptr));
    EXPECT_EQ(lines.Text(), "# \"Varrow Parity Error\"\n\"Memory Address\" = \"x12345678\" ;last\n");

    // The first byte shows as the event number, and the other three run together as hex. Unlike
    // the pads of the SCSI event, this one has a line.
    Bytes unknown = {7, 1, 2, 3};
    CVarrowUnknownEventMap map(unknown.data(), static_cast<DWORD>(unknown.size()));
    OwnedLines unknownLines(map.Translate(nullptr));
    EXPECT_EQ(unknownLines.Text(),
              "# \"Varrow Unknown Event\"\n\"Unknown Event\" = \"7\"\n\"pad\" = \"010203\" ;last\n");
}

}  // namespace

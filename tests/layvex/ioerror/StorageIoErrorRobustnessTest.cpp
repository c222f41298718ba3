// Every storage-console and I/O error-log map, over truncated and random buffers and in build
// mode, translated in all three modes: nothing is read outside the buffer and nothing is written.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "layvex/headers/StorageHdr.h"
#include "layvex/headers/StorageTemplates.h"
#include "layvex/headers/SwitchTrapMaps.h"
#include "layvex/ioerror/IOErrorlogMap.h"
#include "layvex/ioerror/ScsiDumpMaps.h"
#include "layvex/ioerror/TLVMap.h"
#include "tests/layvex/ioerror/IOErrorPackets.h"
#include "tests/layvex/support/MapRobustness.h"
#include "tests/layvex/support/RecordBytes.h"

namespace {

// An event record stand-in: a source name, then the packet as its event data.
const NamedMaker PacketBelowSource = {"packet below a source", [](BYTE* data, DWORD length) -> Layvex* {
                                          // Uses field numbers 16 and 20 for the source and the
                                          // event data, and hands the outer map to the packet map
                                          // as its parent, so that the source can be found from
                                          // below. The xlat and atag calls register field 20,
                                          // which brings the nested packet into the translations.
                                          return new LambdaMap(data, length, [](LambdaMap& m) {
                                              m.Add(16, "Source Name", DataFieldType::string);
                                              NewChildMap<CIOErrorlogMap>(m.Add(20, "Event Data", DataFieldType::map),
                                                                          &m);
                                              m.xlat(20, Layvex::dtDefault, nullptr, nullptr);
                                              m.atag(20, Layvex::dtDefault, nullptr, nullptr);
                                          });
                                      }};

// Each maker is run over each kind of buffer, including records of quite another format, so a map
// must cope with bytes that were never meant for it.
const NamedMaker Makers[] = {
    Maker<MAP_StorageHdr>("storage header"),
    Maker<MAP_TLV>("TLV"),
    Maker<CIOErrorlogMap>("I/O error packet"),
    Maker<CSCSIPortDrvMap>("port driver dump"),
    Maker<CSCSIPortDrvEvt15Map>("port driver time-out dump"),
    Maker<CSCSIClassDrvMap>("class driver dump"),
    Maker<MAP_Brocade>("switch trap"),
    Maker<MAP_swSensorScn>("sensor screen"),
    Maker<MAP_swEventTrap>("event trap"),
    Maker<MAP_QZHTemplate01>("T01"),
    Maker<MAP_QZHTemplate04>("T04"),
    Maker<MAP_QZHTemplate06>("T06"),
    Maker<MAP_QZHTemplate11>("T11"),
    Maker<MAP_QZHTemplate12>("T12"),
    Maker<MAP_QZHTemplate13>("T13"),
    Maker<MAP_QZHTemplate14>("T14"),
    Maker<MAP_QZHTemplate14TM0>("T14TM0"),
    Maker<MAP_QZHTemplate14TM1>("T14TM1"),
    Maker<MAP_QZHTemplate41>("T41"),
    Maker<MAP_QZHTemplate51>("T51"),
    Maker<MAP_QZHTemplate90>("T90"),
};

std::vector<BYTE> ConsoleRecord(std::mt19937& random)
{
    // Pairs of 16-bit values for the two words at bytes 20 and 22 of the header.
    static const WORD Classes[][2] = {{1, 0}, {2, 0}, {4, 0}, {4, 1}, {3, 0}};
    const auto& pick = Classes[random() % 5];
    RecordBytes r;
    const DWORD items = random() % 4;
    // The header takes 44 bytes, the number stored in its second word. The zero at byte 8 holds
    // the place of the record length, which is filled in at the end. About one record in eight
    // claims 0x7FFFFFFF items while at most three follow, so a loop that trusts the count would
    // run off the buffer.
    r.U32(MAP_StorageHdr::EventLeader)
        .U32(44)
        .U32(0)
        .U16(1)
        .U16(0)
        .U32(3)
        .U16(pick[0])
        .U16(pick[1])
        .U32(1)
        .U32(0)
        .U64(0)
        .U32(random() % 8 ? items : 0x7FFFFFFF);
    for (DWORD i = 0; i < items; ++i) {
        const WORD length = static_cast<WORD>(random() % 10);
        // The stored length counts the value's characters and not the padding: a length of 5 makes
        // 4 + 5 = 9 bytes, which the loop below pads to 12.
        r.U16(static_cast<WORD>((random() % 40) << 5)).U16(length).Text(std::string(length, 'v'), false);
        while (r.Size() % 4)
            r.U8(0);
    }
    // Two of these, 0x05 and 0x77, have no template map of their own in Makers.
    static const BYTE Templates[] = {0x01, 0x04, 0x05, 0x06, 0x11, 0x12, 0x13, 0x14, 0x41, 0x51, 0x90, 0x77};
    // Pads to the next multiple of 8, adding a full 8 when already aligned, then 36 zeros before
    // the template byte. Without items, 44 + 4 + 36 puts that byte at offset 84.
    r.Zeros(8 - r.Size() % 8 + 36).U8(Templates[random() % 12]).U8(static_cast<BYTE>(random())).Zeros(random() % 24);
    // Done last because the size is known only now. One record in four gets an arbitrary length
    // from 0 to 255 instead of the true one.
    r.PutU32(8, static_cast<DWORD>(random() % 4 ? r.Size() : random() % 256));
    return r.Take();
}

std::vector<BYTE> IoErrorPacket(std::mt19937& random)
{
    static const DWORD Codes[] = {
        0xC0040004, 0xC0040006, 0xC0040007, 0xC0040009, 0xC004000B, 0xC004000F, 0xC0040003, 0xC004009C, 0xC0040021};
    // The declared size is drawn apart from the real dump of 0 to 31 bytes, so it may fall short
    // of it, match it or, as with 0xFFF0, reach far beyond it.
    static const WORD Sizes[] = {16, 20, 24, 0, 8, 0xFFF0};
    PacketFields fields;
    fields.errorCode = Codes[random() % 9];
    // Half of the values are arbitrary; the rest stay between 0x000D0000 and 0x000D00FF.
    fields.uniqueValue = random() % 2 ? static_cast<DWORD>(random()) : 0x000D0000 | (random() % 256);
    fields.dumpSize = Sizes[random() % 6];
    std::vector<BYTE> dump(random() % 32);
    for (BYTE& b : dump)
        b = static_cast<BYTE>(random());
    return Packet(fields, dump);
}

TEST(StorageIoErrorRobustness, EveryTruncationOfWellFormedRecords)
{
    // The fixed seed makes each run produce the same records, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        const std::vector<BYTE> console = ConsoleRecord(random);
        const std::vector<BYTE> packet = IoErrorPacket(random);
        // Runs from the empty buffer up to and including the whole record, so each field is at
        // some point cut in the middle.
        for (size_t length = 0; length <= console.size(); ++length)
            for (const NamedMaker& maker : Makers)
                LayOver(maker, console, length);
        for (size_t length = 0; length <= packet.size(); ++length)
            for (const NamedMaker& maker : Makers)
                LayOver(maker, packet, length);
    }
}

TEST(StorageIoErrorRobustness, PacketsBelowEachDriverSource)
{
    std::mt19937 random(11);
    for (const char* source : {"Ql10wnt", "Aic78xx", "ptlfcalm", "Ptl32fs2", "Disk"}) {
        for (int round = 0; round < 6; ++round) {
            // The name comes first and is truncated too, so the short lengths leave a source name
            // without its end and no packet at all.
            std::vector<BYTE> bytes = RecordBytes().Text(source).Take();
            const std::vector<BYTE> packet = IoErrorPacket(random);
            bytes.insert(bytes.end(), packet.begin(), packet.end());
            for (size_t length = 0; length <= bytes.size(); ++length)
                LayOver(PacketBelowSource, bytes, length);
        }
    }
}

TEST(StorageIoErrorRobustness, RandomBuffers)
{
    std::mt19937 random(20261226);
    for (int round = 0; round < 1500; ++round) {
        const size_t length = random() % 120;
        std::vector<BYTE> bytes(length);
        // Two bytes in three stay below 32, which makes small counts, lengths and ids frequent
        // enough to lead the maps into their nested parts.
        for (BYTE& b : bytes)
            b = static_cast<BYTE>(random() % 3 ? random() % 32 : random());
        for (const NamedMaker& maker : Makers)
            LayOver(maker, bytes, length);
        // Below 16 bytes the answer must be false whatever the bytes are, hence the cap at 15. The
        // next call passes the full length and drops the result; it is made for the reads alone.
        EXPECT_FALSE(CIOErrorlogMap::isScsiIOError(bytes.data(), static_cast<DWORD>(std::min<size_t>(length, 15))));
        CIOErrorlogMap::isScsiIOError(bytes.data(), static_cast<DWORD>(length));
    }
}

TEST(StorageIoErrorRobustness, BuildModeMapsTranslateAndWriteOut)
{
    // Here the makers get no record to lay over; the helper starts from nothing.
    for (const NamedMaker& maker : Makers)
        BuildFromNothing(maker);
}

}  // namespace

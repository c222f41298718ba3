// The roads by which a configuration frame reaches the maps: straight in an NT event's data (by its
// checksum), or as the body of an OS error-log header of class 110/3; and the bit-to-hex dump of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "layvex/headers/EventRecogniser.h"
#include "layvex/headers/NTHdr.h"
#include "layvex/headers/OSHeaders.h"
#include "layvex/platform/ConfigFrame.h"
#include "tests/layvex/platform/FruFrames.h"
#include "tests/layvex/platform/MapProbe.h"
#include "tests/layvex/recordheaders/NtRecords.h"
#include "tests/layvex/recordheaders/OsHeaders.h"

namespace {

using namespace fruframe;

DWORD Size(const Bytes& bytes)
{
    return static_cast<DWORD>(bytes.size());
}

// The first map with the id in the tree under `map`, each map before its children.
Layvex* FindMap(Layvex* map, WORD id)
{
    if (map->GetID() == id)
        return map;
    for (Layvex* child = map->FirstChild(0); child; child = map->NextChild(0))
        if (Layvex* found = FindMap(child, id))
            return found;
    return nullptr;
}

Bytes RecordWithData(const Bytes& data)
{
    evtfixture::RecordBlueprint blueprint = DiskEvent();
    blueprint.source = "ZvrErSvc";
    blueprint.data = data;
    return Record(blueprint, false);
}

// Event data of 40 bytes: the frame header and one 8-byte subpacket without a body.
TEST(FrameRoads, EventDataPassTheFrameTestByLengthAndChecksum)
{
    const Bytes frame = FruFrame({{3, 1, 1, {}}});
    ASSERT_EQ(frame.size(), 40u);
    Bytes record = RecordWithData(frame);
    MAP_NTHdr map(record.data(), Size(record));
    Layvex* child = mapprobe::Child(map, 20);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetID(), MAP_FRU::MapId);

    Bytes wrongLength = frame;
    wrongLength[8] = 41;
    PutU64(wrongLength, 0, FrameChecksum(wrongLength, wrongLength.size()));
    Bytes other = RecordWithData(wrongLength);
    MAP_NTHdr notFrame(other.data(), Size(other));
    EXPECT_EQ(mapprobe::Child(notFrame, 20), nullptr);

    Bytes wrongSum = frame;
    wrongSum[0] ^= 1;
    Bytes third = RecordWithData(wrongSum);
    MAP_NTHdr noSum(third.data(), Size(third));
    EXPECT_EQ(mapprobe::Child(noSum, 20), nullptr);
}

struct HeaderForm {
    const char* name;
    std::function<Bytes(WORD minor, const Bytes& frame)> bytes;
    std::function<Layvex*(Bytes& bytes)> map;
};

Bytes Appended(Bytes header, const Bytes& frame)
{
    header.insert(header.end(), frame.begin(), frame.end());
    return header;
}

std::vector<HeaderForm> HeaderForms()
{
    return {
        {"common event header",
         [](WORD minor, const Bytes& frame) {
             oshdrtest::ExtendedBlueprint blueprint = CommonHeaderBlueprint();
             blueprint.hwType = 7;
             blueprint.major = 110;
             blueprint.minor = minor;
             blueprint.frame = frame;
             return oshdrtest::BuildExtended(blueprint);
         },
         [](Bytes& b) -> Layvex* {
             return new MAP_NTCEH(b.data(), Size(b));
         }},
        {"old extended header",
         [](WORD minor, const Bytes& frame) {
             oshdrtest::OlderBlueprint blueprint = ExtendedHeaderBlueprint();
             blueprint.hwType = 22;
             blueprint.major = 110;
             blueprint.minor = minor;
             blueprint.frame = frame;
             return oshdrtest::BuildOlder(blueprint);
         },
         [](Bytes& b) -> Layvex* {
             return new MAP_NTXHdr(b.data(), Size(b));
         }},
        {"NRV header",
         [](WORD minor, const Bytes& frame) {
             NrvHeaderBlueprint blueprint;
             blueprint.entryType = 110;
             blueprint.deviceClass = static_cast<BYTE>(minor);
             blueprint.length = 96;
             return Appended(NrvHeader(blueprint), frame);
         },
         [](Bytes& b) -> Layvex* {
             return new MAP_NRVHdr(b.data(), Size(b));
         }},
        {"UNIX header",
         [](WORD minor, const Bytes& frame) {
             UnixHeaderBlueprint blueprint;
             blueprint.subClass = 110;
             blueprint.subType = static_cast<BYTE>(minor);
             blueprint.length = 56;
             blueprint.eventLength = static_cast<WORD>(56 + frame.size());
             return Appended(UnixHeader(blueprint), frame);
         },
         [](Bytes& b) -> Layvex* {
             return new MAP_UNIXHdr(b.data(), Size(b));
         }},
    };
}

// Whatever the hardware, class 110/3 carries the frame as the header's frame child; 110/2 carries none.
TEST(FrameRoads, EveryHeaderFormCarriesTheFrameFor110Minor3Only)
{
    const Bytes frame = FruFrame(EveryKind());
    for (const HeaderForm& form : HeaderForms()) {
        for (WORD minor : {3, 2}) {
            Bytes bytes = form.bytes(minor, frame);
            std::unique_ptr<Layvex> header(form.map(bytes));
            Layvex* fru = header->FirstChild(MAP_FRU::MapId);
            if (minor == 3) {
                ASSERT_NE(fru, nullptr) << form.name;
                EXPECT_TRUE(fru->IsValid()) << form.name;
                EXPECT_EQ(fru->GetSize(), frame.size()) << form.name;
                EXPECT_NE(fru->FirstChild(MAP_FRUSubPkt::MapId), nullptr) << form.name;
            } else {
                EXPECT_EQ(fru, nullptr) << form.name;
            }
        }
    }
}

std::string BitToHex(Layvex& map, DWORD base)
{
    map.ComputeMapOffset(base);
    return OwnedLines(map.TranslateBitToHex(nullptr)).Text();
}

// The dump of a raw NT record holds the dump of the whole frame tree, at the frame's offsets in the
// record.
std::string DumpedFrame(const Bytes& data, std::string& recordDump)
{
    Bytes record = RecordWithData(data);
    MAP_Data map(record.data(), Size(record));
    recordDump = BitToHex(map, 0);
    Layvex* fru = FindMap(&map, MAP_FRU::MapId);
    if (!fru)
        return {};
    Bytes frame(fru->GetData(), fru->GetData() + fru->GetSize());
    MAP_FRU alone(frame.data(), Size(frame));
    return BitToHex(alone, fru->GetParentField()->GetEventOffset());
}

TEST(FrameDump, ARecordWithTheFrameAsItsDataDumpsEveryField)
{
    Bytes record = RecordWithData(FruFrame({{1, 13, 1, RegistersBody(1)}}));
    MAP_Data map(record.data(), Size(record));
    const std::string dump = BitToHex(map, 0);
    // The data start at 0x5c in the record; the frame's own offsets count from there.
    EXPECT_EQ(dump.substr(dump.find("# \"System FRU\"")),
              "# \"System FRU\"\n"
              "\"Revision\" = \"x00010002\" | \"00000068\" \" 0000000c\" \" 004\"\n"
              "\"System Serial Number\" = \"534e3132333435363738\" | \"0000006c\" \" 00000010\" \" 010\"\n"
              "\"reserved\" = \"000000000000\" | \"00000076\" \" 0000001a\" \" 006\"\n"
              "# \"FRU Subpacket\"\n"
              "\"Length\" = \"x0020\" | \"0000007c\" \" 00000000\" \" 002\"\n"
              "\"Class\" = \"x0001\" | \"0000007e\" \" 00000002\" \" 002\"\n"
              "\"Type\" = \"x000d\" | \"00000080\" \" 00000004\" \" 002\"\n"
              "\"Revision\" = \"x0001\" | \"00000082\" \" 00000006\" \" 002\"\n"
              "# \"Resource - VME Device\"\n"
              "\"FRU Count\" = \"x00000001\" | \"00000084\" \" 00000000\" \" 004\"\n"
              "\"FRU Offset\" = \"x00000020\" | \"00000088\" \" 00000004\" \" 004\"\n"
              "\"Physical Address\" = \"x00000000f0000000\" | \"0000008c\" \" 00000008\" \" 008\"\n"
              "\"Register Count\" = \"x00000001\" | \"00000094\" \" 00000010\" \" 004\"\n"
              "\"VME Registers.\" = \"x000000a0\" | \"00000098\" \" 00000014\" \" 004\" ;last\n");
}

struct DumpRoad {
    const char* name;
    std::function<Bytes(const Bytes& frame)> data;
};

class FrameDumpRoads : public ::testing::TestWithParam<DumpRoad> {};

TEST_P(FrameDumpRoads, HoldTheWholeFrameTree)
{
    std::string recordDump;
    const std::string frameDump = DumpedFrame(GetParam().data(FruFrame(EveryKind())), recordDump);
    ASSERT_FALSE(frameDump.empty()) << GetParam().name;
    EXPECT_NE(recordDump.find(frameDump), std::string::npos) << GetParam().name;
    for (const char* map :
         {"# \"Resource - System Platform\"", "# \"PCI Bridge Registers\"", "# \"Cooling Element\"", "# \"FRU - PCI\""})
        EXPECT_NE(frameDump.find(map), std::string::npos) << GetParam().name << " " << map;
}

INSTANTIATE_TEST_SUITE_P(Roads,
                         FrameDumpRoads,
                         ::testing::Values(DumpRoad{"event data",
                                                    [](const Bytes& frame) {
                                                        return frame;
                                                    }},
                                           DumpRoad{"old extended header",
                                                    [](const Bytes& frame) {
                                                        oshdrtest::OlderBlueprint blueprint = ExtendedHeaderBlueprint();
                                                        blueprint.major = 110;
                                                        blueprint.minor = 3;
                                                        blueprint.frame = frame;
                                                        return oshdrtest::BuildOlder(blueprint);
                                                    }},
                                           DumpRoad{"common event header", [](const Bytes& frame) {
                                                        oshdrtest::ExtendedBlueprint blueprint = CommonHeaderBlueprint();
                                                        blueprint.major = 110;
                                                        blueprint.minor = 3;
                                                        blueprint.frame = frame;
                                                        return oshdrtest::BuildExtended(blueprint);
                                                    }}));

}  // namespace

// The dump road of the processor frames: an NT record whose data is an OS header (old extended or
// common) over a frame of each family, through MAP_Data, ComputeMapOffset(0) and TranslateBitToHex,
// holds the dump of the frame tree at the frame's offsets, bit tables included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layvex/headers/EventRecogniser.h"
#include "layvex/headers/NTHdr.h"
#include "tests/layvex/platform/KestralErrorFrames.h"
#include "tests/layvex/platform/TamselFrames.h"
#include "tests/layvex/recordheaders/NtRecords.h"
#include "tests/layvex/recordheaders/OsHeaders.h"
#include "tests/layvex/support/LineText.h"

namespace {

using Bytes = std::vector<BYTE>;

DWORD Size(const Bytes& bytes)
{
    return static_cast<DWORD>(bytes.size());
}

Layvex* FindMap(Layvex* map, WORD id)
{
    if (map->GetID() == id)
        return map;
    for (Layvex* child = map->FirstChild(0); child; child = map->NextChild(0))
        if (Layvex* found = FindMap(child, id))
            return found;
    return nullptr;
}

struct Family {
    const char* name;
    DWORD hw;
    WORD major;
    WORD minor;
    WORD mapId;
    Bytes withCud;  // the frame under a common header (Tamsel frames carry their CUD header there)
    Bytes bare;     // the frame under the old extended header
    const char* bitTable;
};

std::vector<Family> Families()
{
    const ULONGLONG kestral = errorframe::EveryUncorrectable();
    const ULONGLONG tamsel = tamselframe::Bits({10, 32, 36});
    return {
        {"Kestral ZV5", 12, 100, 1, 36, errorframe::QkUnc(kestral), errorframe::QkUnc(kestral), "QKSB_PRESENT"},
        {"Tamsel", 22, 100, 1, 27, tamselframe::UncFrame(tamsel, true), tamselframe::UncFrame(tamsel, false), "bit/s"},
    };
}

TEST(ProcessorFrameDump, EveryFamilyBehindEitherHeaderDumpsItsWholeFrameTree)
{
    for (const Family& family : Families()) {
        for (bool common : {true, false}) {
            Bytes data;
            if (common) {
                oshdrtest::ExtendedBlueprint blueprint = CommonHeaderBlueprint();
                blueprint.hwType = family.hw;
                blueprint.major = family.major;
                blueprint.minor = family.minor;
                blueprint.frame = family.withCud;
                data = oshdrtest::BuildExtended(blueprint);
            } else {
                oshdrtest::OlderBlueprint blueprint = ExtendedHeaderBlueprint();
                blueprint.hwType = family.hw;
                blueprint.major = 256;
                blueprint.minor = family.minor;
                blueprint.frame = family.bare;
                data = oshdrtest::BuildOlder(blueprint);
            }
            evtfixture::RecordBlueprint blueprint = DiskEvent();
            blueprint.source = "ZvrErSvc";
            blueprint.data = data;
            Bytes bytes = Record(blueprint, false);
            MAP_Data map(bytes.data(), Size(bytes));
            map.ComputeMapOffset(0);
            const std::string dump = OwnedLines(map.TranslateBitToHex(nullptr)).Text();
            Layvex* frame = FindMap(&map, family.mapId);
            ASSERT_NE(frame, nullptr) << family.name << common;
            EXPECT_EQ(frame->GetSize(), (common ? family.withCud : family.bare).size()) << family.name << common;
            // The frame's own dump, from its place in the record, is part of the record's.
            std::string frameDump = OwnedLines(frame->TranslateBitToHex(nullptr)).Text();
            const std::string last = " ;last\n";
            if (frameDump.ends_with(last))
                frameDump.resize(frameDump.size() - last.size());
            EXPECT_NE(dump.find(frameDump), std::string::npos) << family.name << common;
            EXPECT_NE(frameDump.find(family.bitTable), std::string::npos) << family.name << common;
            EXPECT_EQ(frameDump.find("Event Body"), std::string::npos) << family.name << common;
        }
    }
}

}  // namespace

// The configuration frame: its header, the subpacket walk, and the body map each subpacket kind gets.
#include <gtest/gtest.h>

#include <vector>

#include "layvex/platform/ConfigFrame.h"
#include "tests/layvex/platform/FruFrames.h"
#include "tests/layvex/platform/MapProbe.h"

namespace {

using namespace fruframe;
using mapprobe::FieldIds;

DWORD Size(const Bytes& bytes)
{
    return static_cast<DWORD>(bytes.size());
}

TEST(ConfigFrame, TotalLength32IsTheHeaderAlone)
{
    Bytes bytes = FruFrame({});
    MAP_FRU frame(bytes.data(), Size(bytes));
    EXPECT_TRUE(frame.IsValid());
    EXPECT_EQ(FieldIds(frame), (std::vector<WORD>{1, 2, 3, 4, 5}));
    EXPECT_EQ(frame.GetSize(), 32u);
    EXPECT_EQ(mapprobe::Lines(frame),
              "# \"System FRU\"\n"
              "\"Revision\" = \"x00010002\"\n"
              "\"System Serial Number\" = \"534e3132333435363738\"\n"
              "\"reserved\" = \"000000000000\" ;last\n");
}

TEST(ConfigFrame, SubpacketsAreFieldsFromSixTranslatedInFrameOrder)
{
    Bytes bytes = FruFrame({{1, 7, 2, CacheBody()}, {1, 13, 1, RegistersBody(1)}});
    MAP_FRU frame(bytes.data(), Size(bytes));
    EXPECT_TRUE(frame.IsValid());
    EXPECT_EQ(FieldIds(frame), (std::vector<WORD>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(frame.GetField(7)->GetFieldOffset(), 32u + 8 + 24);
    EXPECT_EQ(mapprobe::Lines(frame),
              "# \"System FRU\"\n"
              "\"Revision\" = \"x00010002\"\n"
              "\"System Serial Number\" = \"534e3132333435363738\"\n"
              "\"reserved\" = \"000000000000\"\n"
              "# \"FRU Subpacket\"\n"
              "\"Length\" = \"x0020\"\n"
              "\"Class\" = \"x0001\"\n"
              "\"Type\" = \"x0007\"\n"
              "\"Revision\" = \"x0002\"\n"
              "# \"Resource - Cache\"\n"
              "\"FRU Count\" = \"x00000001\"\n"
              "\"FRU Offset\" = \"x00000020\"\n"
              "\"Level\" = \"x0002\"\n"
              "\"Speed\" = \"x0064\"\n"
              "\"Size\" = \"x1000\"\n"
              "\"Available\" = \"x0001\"\n"
              "\"WP\" = \"x0000\"\n"
              "\"EC\" = \"x0001\"\n"
              "\"Type\" = \"x0003\"\n"
              "\"State\" = \"x0001\" ;last\n"
              "# \"FRU Subpacket\"\n"
              "\"Length\" = \"x0020\"\n"
              "\"Class\" = \"x0001\"\n"
              "\"Type\" = \"x000d\"\n"
              "\"Revision\" = \"x0001\"\n"
              "# \"Resource - VME Device\"\n"
              "\"FRU Count\" = \"x00000001\"\n"
              "\"FRU Offset\" = \"x00000020\"\n"
              "\"Physical Address\" = \"x00000000f0000000\"\n"
              "\"Register Count\" = \"x00000001\"\n"
              "\"VME Registers.\" = \"x000000a0\" ;last\n");
}

struct BodyCase {
    WORD cls;
    WORD type;
    WORD revision;
    WORD body;  // the body map's id, 0 = none
};

class BodyChoice : public ::testing::TestWithParam<BodyCase> {};

// A subpacket of the case's kind (with the body of its type, where there is one) before a cache
// subpacket: a kind without a body map swallows the rest of the frame.
TEST_P(BodyChoice, ClassTypeAndRevisionChooseTheBody)
{
    const BodyCase& c = GetParam();
    Subpacket first{c.cls, c.type, c.revision, CacheBody()};
    for (const Subpacket& kind : EveryKind())
        if (kind.cls == c.cls && kind.type == c.type)
            first.body = kind.body;
    Bytes bytes = FruFrame({first, {1, 7, 2, CacheBody()}});
    MAP_FRU frame(bytes.data(), Size(bytes));

    auto* subpacket = static_cast<MAP_FRUSubPkt*>(mapprobe::Child(frame, 6));
    ASSERT_NE(subpacket, nullptr);
    Layvex* body = mapprobe::Child(*subpacket, MAP_FRUSubPkt::idBody);
    if (c.body) {
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetID(), c.body);
        EXPECT_EQ(subpacket->GetSize(), 8 + first.body.size());
        ASSERT_NE(mapprobe::Child(frame, 7), nullptr);
        EXPECT_TRUE(frame.IsValid());
    } else {
        EXPECT_EQ(body, nullptr);
        EXPECT_EQ(subpacket->GetSize(), bytes.size() - 32);
        EXPECT_EQ(frame.GetField(7), nullptr);
    }
    EXPECT_EQ(subpacket->BuildConfigPktMap(subpacket->GetField(MAP_FRUSubPkt::idBody), c.cls, c.type, c.revision),
              c.body != 0);
}

INSTANTIATE_TEST_SUITE_P(Table,
                         BodyChoice,
                         ::testing::Values(BodyCase{1, 1, 2, 9},
                                           BodyCase{1, 2, 3, 10},
                                           BodyCase{1, 3, 2, 11},
                                           BodyCase{1, 4, 2, 12},
                                           BodyCase{1, 5, 1, 13},
                                           BodyCase{1, 6, 2, 14},
                                           BodyCase{1, 7, 2, 15},
                                           BodyCase{1, 8, 2, 16},
                                           BodyCase{1, 9, 2, 18},
                                           BodyCase{1, 10, 1, 20},
                                           BodyCase{1, 11, 1, 21},
                                           BodyCase{1, 12, 1, 22},
                                           BodyCase{1, 13, 1, 23},
                                           BodyCase{2, 1, 2, 24},
                                           BodyCase{2, 2, 2, 25},
                                           BodyCase{2, 3, 1, 26},
                                           BodyCase{1, 2, 2, 0},
                                           BodyCase{2, 3, 2, 0},
                                           BodyCase{1, 14, 1, 0},
                                           BodyCase{3, 1, 2, 0},
                                           BodyCase{0, 0, 0, 0}));

TEST(ConfigFrame, LengthZeroTakesHeaderAndBodyAndALargerLengthIsPadded)
{
    Bytes zero = FruFrame({{1, 7, 2, CacheBody(), 0}, {1, 7, 2, CacheBody()}});
    MAP_FRU frame(zero.data(), Size(zero));
    EXPECT_EQ(frame.GetField(6)->GetSize(), 32u);
    EXPECT_EQ(frame.GetField(7)->GetFieldOffset(), 64u);
    EXPECT_TRUE(frame.IsValid());

    Subpacket padded{1, 7, 2, CacheBody(), 48};
    padded.body.resize(40, 0xEE);
    Bytes longer = FruFrame({padded, {1, 7, 2, CacheBody()}});
    MAP_FRU other(longer.data(), Size(longer));
    Layvex* first = mapprobe::Child(other, 6);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSize(), 48u);
    EXPECT_EQ(mapprobe::PadBytes(*first), 16u);
    EXPECT_EQ(other.GetField(7)->GetFieldOffset(), 32u + 48);
    EXPECT_NE(mapprobe::Child(other, 7), nullptr);
}

struct WalkCase {
    const char* what;
    long long totalLength;  // -1: the frame's size
    int lastLength;         // the last subpacket's "Length", -1: its true one
    std::vector<WORD> ids;  // the frame's fields
    bool lastValid;         // whether the last field ends inside the buffer
};

class SubpacketWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(SubpacketWalk, IsBoundedByTheLengthAndTheBuffer)
{
    const WalkCase& c = GetParam();
    Subpacket last{1, 7, 2, CacheBody(), c.lastLength};
    Bytes bytes = FruFrame({{1, 7, 2, CacheBody()}, last}, c.totalLength);
    MAP_FRU frame(bytes.data(), Size(bytes));
    EXPECT_EQ(FieldIds(frame), c.ids) << c.what;
    EXPECT_EQ(frame.GetField(c.ids.back())->IsValid(), c.lastValid) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    SubpacketWalk,
    ::testing::Values(WalkCase{"as long as the frame", -1, -1, {1, 2, 3, 4, 5, 6, 7}, true},
                      WalkCase{"one subpacket's worth", 64, -1, {1, 2, 3, 4, 5, 6}, true},
                      WalkCase{"longer than the buffer", 0x7FFFFFF0, -1, {1, 2, 3, 4, 5, 6, 7, 8}, false},
                      WalkCase{"last length past the buffer", -1, 0x1000, {1, 2, 3, 4, 5, 6, 7}, false},
                      WalkCase{"below 32", 31, -1, {1, 2, 3, 4, 5}, true},
                      WalkCase{"2^31: negative as a signed count", 0x80000000, -1, {1, 2, 3, 4, 5}, true},
                      WalkCase{"all ones", 0xFFFFFFFF, -1, {1, 2, 3, 4, 5}, true}));

// Cut before "Total Length" ends, the frame walks nothing; cut after it, its first subpacket has no
// data and ends the walk.
TEST(ConfigFrame, AFrameCutInsideItsHeaderEndsItsWalkAtOnce)
{
    Bytes bytes = FruFrame({{1, 7, 2, CacheBody()}, {1, 7, 2, CacheBody()}});
    const std::vector<WORD> header{1, 2, 3, 4, 5};
    const std::vector<WORD> first{1, 2, 3, 4, 5, 6};
    for (const auto& [cut, ids] : {std::pair{4u, header}, {10u, header}, {20u, first}, {32u, first}}) {
        MAP_FRU frame(bytes.data(), cut);
        EXPECT_EQ(FieldIds(frame), ids) << cut;
        EXPECT_FALSE(frame.IsValid()) << cut;
    }
}

}  // namespace

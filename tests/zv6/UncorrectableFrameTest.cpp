// The uncorrectable log frame: the fixed parts, the optional parts back to back from offset 384 as the
// software flags announce them, their bounds, and the self-test.
#include "tests/zv6/PellmontFixture.h"

#include "rules/toolkit/kit/RuleKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellmonttest {
namespace {

// Runs the uncorrectable-frame translator over frames built here and checks how it gets from the
// fixed 384 bytes to the optional parts. Frame writes the software flags at offset 16, and each
// announced part starts where the one before it ended, so a wrong size shifts the parts that
// follow. FakeBrannock records the calls made for the parts, and OptionalCalls leaves out those of
// the fixed part. Negative lengths ask for self-tests, in which no part is read from the frame.
constexpr DWORD kFrame = 384;

// Sets one bit for each number given. The 64-bit one is needed because the bits lie above 31:
// Flags({32, 52}) is 0x0010000100000000.
ULONGLONG Flags(std::initializer_list<unsigned> bits)
{
    ULONGLONG flags = 0;
    for (const unsigned bit : bits)
        flags |= ULONGLONG{1} << bit;
    return flags;
}

// A zeroed frame with its flags at bytes 16 to 23, so size must be at least 24.
Bytes Frame(DWORD size, ULONGLONG flags = 0)
{
    Bytes frame(size, 0);
    PutLe(frame, 16, flags, 8);
    return frame;
}

TEST(UncorrectableFrameTest, WithoutOptionalPartsTheBytesAfterAreIgnored)
{
    FakeBrannock fakes;
    for (const DWORD size : {kFrame, kFrame + 100}) {
        SCOPED_TRACE(size);
        // The fake keeps adding to its list, so the second size would otherwise see the calls of
        // the first.
        fakes.calls.clear();
        const Outcome run = Translate(&Translate_SYS12_UNCORRECTABLE_LOG_FRAME, Frame(size), std::nullopt, 1, &fakes);
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(run.orvelClass, "clsENT_Errlog");
        EXPECT_EQ(run.matchKeys, 1);
        EXPECT_EQ(fakes.calls,
                  (std::vector<Call>{{"SW_GEN_FLGS", 16, 8, 1},
                                     {"QKEP_HEADER", 24, 64, 1},
                                     {"LDEV", 256, 4, 1},
                                     {"QKCNR", 264, 4, 1},
                                     {"QKVID", 268, 4, 1}}));
        EXPECT_EQ(run.lines.back().label, "Palcode Revision");
        EXPECT_EQ(run.lines.back().id, MakeFieldId(240, 1) | 1);
    }
    // The block is full size and the length passed is one less. The frame is refused before a line
    // is printed or the event class is set.
    const Outcome shorter = Translate(&Translate_SYS12_UNCORRECTABLE_LOG_FRAME, Frame(kFrame), kFrame - 1);
    EXPECT_EQ(shorter.result, 0);
    EXPECT_TRUE(shorter.lines.empty());
    EXPECT_EQ(shorter.orvelClass, "");
}

// The optional parts' calls, in order.
std::vector<Call> OptionalCalls(const FakeBrannock& fakes)
{
    std::vector<Call> calls;
    // Keeps the order of the calls. QKMEM stands for a memory node inside the system-bus snapshot.
    for (const Call& call : fakes.calls) {
        if (call.name == "PCIA" || call.name == "PCI_BUS_SNAP" || call.name == "ESC" || call.name == "QKMEM")
            calls.push_back(call);
    }
    return calls;
}

TEST(UncorrectableFrameTest, OptionalPartsFollowOneAnother)
{
    constexpr DWORD kSnapshotSize = 0x20;
    // The adapter part covers 384 to 823, and the bus snapshot starts at 824. The snapshot takes
    // its size field's 0x20 plus 12 bytes, which puts the next part at 868, and 44 more bytes end
    // the frame at 912.
    Bytes pciaAndSnapshot = Frame(kFrame + 440 + kSnapshotSize + 12 + 44, Flags({51, 53}));
    PutLe(pciaAndSnapshot, kFrame + 440, kSnapshotSize, 4);
    // The same bytes with flag 52 added. The first frame already holds the last 44 bytes but does
    // not announce them, so they must be ignored there.
    Bytes all = pciaAndSnapshot;
    PutLe(all, 16, Flags({51, 52, 53}), 8);
    // The size field does not count its own 4 bytes: 4 + 0x98 is 156, so the EISA part starts at
    // 384 + 156 = 540. The snapshot's mask is zero, so no node is called.
    Bytes systemBus = Frame(kFrame + 4 + 0x98 + 44, Flags({32, 52}));
    PutLe(systemBus, kFrame, 0x98, 4);
    const struct {
        const char* name;
        Bytes frame;
        std::vector<Call> calls;
    } kCases[] = {
        {"51 and 53", pciaAndSnapshot, {{"PCIA", 384, 440, 4, 2, 1, 1}, {"PCI_BUS_SNAP", 824, kSnapshotSize + 4, 4}}},
        {"51, 52 and 53",
         all,
         {{"PCIA", 384, 440, 4, 2, 1, 1},
          {"PCI_BUS_SNAP", 824, kSnapshotSize + 4, 4},
          {"ESC", 824 + kSnapshotSize + 12, 44, 4}}},
        {"52 alone", Frame(kFrame + 44, Flags({52})), {{"ESC", 384, 44, 4}}},
        {"32 and 52", systemBus, {{"ESC", 540, 44, 4}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        FakeBrannock fakes;
        const Outcome run = Translate(&Translate_SYS12_UNCORRECTABLE_LOG_FRAME, c.frame, std::nullopt, 4, &fakes);
        EXPECT_EQ(run.result, 1);
        EXPECT_EQ(OptionalCalls(fakes), c.calls);
    }
}

// The system-bus header gets the whole snapshot, its size field and the bytes the field counts, so the
// last node of a snapshot is translated; a node reaching past them is not.
TEST(UncorrectableFrameTest, TheSnapshotsLastNodeLiesWithinIt)
{
    // A 16-byte header and one memory node of 88 bytes, 104 in all. A size field of 100 covers it
    // exactly with its own 4 bytes; 99 leaves the node one byte short.
    Bytes snapshot(16 + 88, 0);
    PutLe(snapshot, 4, 0x1, 4);
    PutLe(snapshot, 16 + 16, 0x5000, 4);
    const struct {
        DWORD size;
        int result;
        std::size_t memoryNodes;
    } kCases[] = {{16 + 88 - 4, 1, 1}, {16 + 88 - 5, 0, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.size);
        PutLe(snapshot, 0, c.size, 4);
        Bytes frame = Frame(kFrame, Flags({32}));
        // All 104 bytes are appended in both cases, so the size field alone decides whether the
        // node is in reach.
        frame.insert(frame.end(), snapshot.begin(), snapshot.end());
        FakeBrannock fakes;
        const Outcome run = Translate(&Translate_SYS12_UNCORRECTABLE_LOG_FRAME, frame, std::nullopt, 0, &fakes);
        EXPECT_EQ(run.result, c.result);
        EXPECT_EQ(fakes.CallsOf("QKMEM").size(), c.memoryNodes);
        const std::vector<std::string> texts = run.texts();
        // IndexOf gives the number of texts when the heading is absent, and the assertion below
        // then stops the case before the next text is read.
        const std::size_t group = IndexOf(texts, "QKSB_SUBPACKET");
        ASSERT_LT(group + 1, texts.size());
        // The header's line is printed even when its node does not fit.
        EXPECT_EQ(texts[group + 1], "QKSB Base Adr");
    }
}

TEST(UncorrectableFrameTest, APartThatDoesNotFitEndsTheFrame)
{
    // Both size fields are chosen to wrap in 32 bits. 0xFFFFFFF8 + 4 + 384 comes out as 380, and
    // 0xFFFFFFFC + 4 as 0, so a sum taken in 32 bits would seem to fit in the frame.
    Bytes hugeSnapshot = Frame(kFrame + 64, Flags({32}));
    PutLe(hugeSnapshot, kFrame, 0xFFFFFFF8, 4);
    Bytes hugeBusSnapshot = Frame(kFrame + 64, Flags({53}));
    PutLe(hugeBusSnapshot, kFrame, 0xFFFFFFFC, 4);
    // The other cases miss their bound by a single byte: 3 of the 4 bytes of a size field, 439 of
    // 440 and 43 of 44.
    const struct {
        const char* name;
        Bytes frame;
    } kCases[] = {
        {"snapshot size past the end", hugeSnapshot},
        {"snapshot size field missing", Frame(kFrame + 3, Flags({32}))},
        {"PCI-adapter subpacket one byte short", Frame(kFrame + 439, Flags({51}))},
        {"PCI bus snapshot past the end", hugeBusSnapshot},
        {"EISA component one byte short", Frame(kFrame + 43, Flags({52}))},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        FakeBrannock fakes;
        const Outcome run = Translate(&Translate_SYS12_UNCORRECTABLE_LOG_FRAME, c.frame, std::nullopt, 0, &fakes);
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.orvelClass, "clsENT_Errlog");
        // A part that does not fit gets neither a call nor a heading, but the lines of the fixed
        // part stay, down to the last one.
        EXPECT_TRUE(OptionalCalls(fakes).empty());
        EXPECT_EQ(IndexOf(run.texts(), "QKSB_SUBPACKET"), run.texts().size());
        EXPECT_EQ(Texts(run.lines).back(), "Palcode Revision");
    }
}

TEST(UncorrectableFrameTest, SelfTestWalksNoOptionalPart)
{
    FakeBrannock fakes;
    const Outcome run = Translate(&Translate_SYS12_UNCORRECTABLE_LOG_FRAME, {}, kSelfTestLength, 0, &fakes);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.lines.back().value, "Translate_SYS12_UNCORRECTABLE_LOG_FRAME returned TRUE");
    EXPECT_TRUE(OptionalCalls(fakes).empty());
    // Both runs marked the event; the pattern pass, over a work area of its own, handed its length on.
    EXPECT_EQ(run.matchKeys, 2);
    EXPECT_EQ(fakes.calls.front(), (Call{"SW_GEN_FLGS", -1, kPatternLength, 0}));
}

TEST(UncorrectableFrameTest, APatternPassRunsTheAnnouncedPartsSelfTests)
{
    FakeBrannock fakes;
    // The frame ends at 384 although three parts are announced. That is enough, because a negative
    // length makes the parts run on data of their own.
    Bytes frame = Frame(kFrame, Flags({51, 52, 53}));
    // As a DWORD, -5 is 0xFFFFFFFB. The parts are handed kSelfTestLength and not this value, while
    // the instance 2 is passed on unchanged.
    const Outcome run = Translate(&Translate_SYS12_UNCORRECTABLE_LOG_FRAME, frame, static_cast<DWORD>(-5), 2, &fakes);
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(OptionalCalls(fakes),
              (std::vector<Call>{{"PCIA", -1, kSelfTestLength, 2, 2, 1, 1},
                                 {"PCI_BUS_SNAP", -1, kSelfTestLength, 2},
                                 {"ESC", -1, kSelfTestLength, 2}}));
}

}  // namespace
}  // namespace pellmonttest

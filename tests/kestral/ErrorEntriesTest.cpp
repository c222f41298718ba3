// The correctable and uncorrectable processor error entries: length arithmetic, analysis marks, the
// unassociated frame, the size word of the system-bus snapshot and the self-tests.
#include "tests/kestral/EntryBlueprints.h"

#include "rules/kestral/Brannock.h"
#include "rules/toolkit/Toolkit.h"

#include <gmock/gmock.h>

namespace kestraltest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Runs the two processor error entry translators over images built from a zeroed fixed part,
// generic flags that announce optional parts, and those parts appended behind it. The helpers
// Correctable and Uncorrectable cut or pad a copy to the stated length and hand it on, so buffer
// and length always agree. The tests then compare the result, the lines and the analysis marks,
// since a FALSE result can still come with translated lines. Registration runs once, before the
// first test of the suite.
class ErrorEntryTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterBrannock(); }

    // The entry over a copy of exactly length bytes of data (zero-padded), so a read past it is caught.
    static int Correctable(const Bytes& data, std::size_t length, CEvtInfo& info)
    {
        Bytes copy(data);
        // Resizing also cuts: length 183 drops the last byte of a 184-byte entry, while 185 adds
        // one zero byte.
        copy.resize(length);
        return Translate_CORRECTABLE_ERROR_ENTRY(copy.data(), nullptr, static_cast<DWORD>(length), info, 0, 0);
    }
    static int Uncorrectable(const Bytes& data, std::size_t length, CEvtInfo& info)
    {
        Bytes copy(data);
        copy.resize(length);
        return Translate_UNCORRECTABLE_ERROR_ENTRY(copy.data(), nullptr, static_cast<DWORD>(length), info, 0, 0);
    }
};

TEST_F(ErrorEntryTest, CorrectableEntryOfItsSizeIsMarkedAndTranslatedWhole)
{
    const Bytes entry(kCorrectableSize, 0);
    CEvtInfo exact;
    EXPECT_TRUE(Correctable(entry, 184, exact));
    EXPECT_EQ(std::string(exact.GetOrvelClass()), "clsENT_Errlog");
    EXPECT_EQ(exact.GetMatchKeyCount(), 1);
    const std::vector<Line> lines = Lines(exact);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines.front().label, "Software Flags");
    EXPECT_EQ(lines[6].label, "Byte Count");
    EXPECT_EQ(lines.back().label, "Palcode Revision");
    EXPECT_EQ(lines.back().id, 0x03C00010u);
    EXPECT_EQ(lines.back().name, "SYS12_630_PALCODE");

    // One byte too many changes only the result: lines and match key are the same as for the exact
    // size. One byte too few stops everything, so neither a line nor a mark may appear.
    CEvtInfo longer;
    EXPECT_FALSE(Correctable(entry, 185, longer));
    EXPECT_EQ(Lines(longer), lines);
    EXPECT_EQ(longer.GetMatchKeyCount(), 1);

    CEvtInfo shorter;
    EXPECT_FALSE(Correctable(entry, 183, shorter));
    EXPECT_THAT(Lines(shorter), IsEmpty());
    EXPECT_EQ(shorter.GetMatchKeyCount(), 0);
    EXPECT_EQ(std::string(shorter.GetOrvelClass()), "");
}

TEST_F(ErrorEntryTest, UnassociatedFrameShowsOnlyItsMachineCheckCode)
{
    Bytes entry(kCorrectableSize, 0);
    PutLe(entry, 104, 0x0000FFFF, 4);
    CEvtInfo info;
    EXPECT_TRUE(Correctable(entry, 184, info));
    EXPECT_THAT(Labels(info),
                ElementsAre("Software Flags",
                            "Active CPUs",
                            "Hardware Rev",
                            "System Serial Number",
                            "Module Serial Number",
                            "System Revision",
                            "MCHK Mask Error Type Code",
                            "",
                            "Palcode Revision"));
    const std::vector<Line> lines = Lines(info);
    EXPECT_EQ(lines[6].id, 0x04100050u);
    EXPECT_EQ(lines[6].value, "  0xffff");
    EXPECT_EQ(lines[7].value, "UNASSOCIATED MCHK FRAME - DATA NOT USEFUL");

    // The low 16 bits are still 0xFFFF, but bit 16 is now set, and the frame is translated
    // normally. The low half of the word at offset 104 therefore does not decide the matter alone.
    PutLe(entry, 104, 0x0001FFFF, 4);
    CEvtInfo framed;
    EXPECT_TRUE(Correctable(entry, 184, framed));
    EXPECT_THAT(Labels(framed), Contains("Byte Count"));
    EXPECT_THAT(FreeTexts(framed), Not(Contains("UNASSOCIATED MCHK FRAME - DATA NOT USEFUL")));

    Bytes uncorrectable(kUncorrectableSize, 0);
    PutLe(uncorrectable, 104, 0x0000FFFF, 4);
    CEvtInfo halted;
    EXPECT_TRUE(Uncorrectable(uncorrectable, 608, halted));
    // Guards the indexed reads below. The nine lines are the six leading ones, the machine check
    // code, the notice and the Palcode revision, as in the correctable entry but with other ids.
    ASSERT_EQ(Lines(halted).size(), 9u);
    EXPECT_EQ(Lines(halted)[6].id, 0x04300050u);
    EXPECT_EQ(Lines(halted)[8].id, 0x04200010u);
}

TEST_F(ErrorEntryTest, CorrectableSnapshotTakesTheRestOfTheEntry)
{
    Bytes entry(kCorrectableSize, 0);
    // Flag 0 announces a snapshot. With nothing behind the fixed part the result is FALSE, though
    // the lines still run to the Palcode revision.
    SetGenericFlag(entry, 0);
    CEvtInfo bare;
    EXPECT_FALSE(Correctable(entry, 184, bare));
    EXPECT_EQ(Lines(bare).back().label, "Palcode Revision");

    // An empty snapshot is 16 bytes with size word 12, which makes the entry 184 + 16 = 200 bytes
    // long.
    const Bytes withSnapshot = Joined(entry, Snapshot(0, {}));
    CEvtInfo info;
    EXPECT_TRUE(Correctable(withSnapshot, withSnapshot.size(), info));
    EXPECT_EQ(Lines(info).back().label, "Phys Address");
    EXPECT_THAT(Labels(info), Contains("\r\n*QKSB SUBPACKET*"));
}

// An EISA system component subpacket of 44 bytes, and a PCI bus snapshot of its header alone.
Bytes Eisa()
{
    Bytes eisa(44, 0);
    eisa[0] = 0x43;
    eisa[1] = 0x53;
    eisa[2] = 0x45;
    eisa[4] = 36;
    return eisa;
}

// The size word 4 leaves itself out, so the whole snapshot counts as 4 + 4 = 8 bytes.
Bytes PciBusSnapshot()
{
    return Bytes{4, 0, 0, 0, 0, 0, 0, 0};
}

TEST_F(ErrorEntryTest, UncorrectableLengthsCountEachPart)
{
    const Bytes fixed(kUncorrectableSize, 0);
    // Flag 0 announces the system-bus snapshot, 19 the PCI-adapter subpacket of 440 bytes, 21 the
    // PCI bus snapshot and 20 the EISA component; the last three lie in that order. A size word of
    // 13 needs 17 bytes where 16 are left. Size word 0xFFFFFFFF plus 4 would wrap to 3 in 32 bits
    // and seem to fit, yet it must be refused. With all three parts the length is 608 + 440 + 8 +
    // 8 + 44 = 1108.
    const struct {
        const char* what;
        std::vector<unsigned> flags;
        Bytes tail;
        std::size_t extra;  // bytes beyond the tail
        bool result;
        bool snapshot;  // whether the snapshot is translated
    } kCases[] = {
        {"fixed part alone", {}, {}, 0, true, false},
        {"one byte more", {}, {}, 1, false, false},
        {"snapshot of its size word", {0}, Snapshot(0, {}), 0, true, true},
        {"snapshot and a byte more", {0}, Snapshot(0, {}), 1, false, true},
        {"snapshot flag, no size word", {0}, Bytes(3, 0), 0, false, false},
        {"size word past the entry",
         {0},
         Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         0,
         false,
         false},
        {"size word one past the entry", {0}, Bytes{13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, false, false},
        {"EISA component", {20}, Eisa(), 0, true, false},
        {"EISA component and a byte more", {20}, Eisa(), 1, false, false},
        {"EISA component cut short", {20}, Bytes(43, 0), 0, false, false},
        {"PCI-adapter subpacket", {19}, Bytes(440, 0), 0, true, false},
        {"PCI bus snapshot then EISA", {21, 20}, Joined(PciBusSnapshot(), Eisa()), 0, true, false},
        // With a PCI-adapter subpacket 8 bytes lie after the PCI bus snapshot; they are counted.
        {"all three", {19, 21, 20}, Joined(Joined(Bytes(440, 0), PciBusSnapshot()), Joined(Bytes(8, 0), Eisa())), 0,
         true, false},
        {"all three without the 8 bytes", {19, 21, 20}, Joined(Joined(Bytes(440, 0), PciBusSnapshot()), Eisa()), 0,
         false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Bytes entry = Joined(fixed, c.tail);
        for (unsigned flag : c.flags)
            SetGenericFlag(entry, flag);
        CEvtInfo info;
        EXPECT_EQ(Uncorrectable(entry, entry.size() + c.extra, info), c.result ? 1 : 0);
        // The fixed part is translated to its end in every row, even where the length check fails.
        EXPECT_THAT(Labels(info), Contains("Palcode Revision"));
        // Value only evaluates the matcher and records no failure, so that absence can be an
        // expected outcome too.
        const bool snapshot = testing::Value(Labels(info), Contains("\r\n*QKSB SUBPACKET*"));
        EXPECT_EQ(snapshot, c.snapshot);
    }
}

TEST_F(ErrorEntryTest, SelfTestsCloseWithTheirResultLines)
{
    const struct {
        StructureTranslator* translate;
        const char* closing;
    } kCases[] = {
        {&Translate_CORRECTABLE_ERROR_ENTRY, "Translate_CORRECTABLE_ERROR_ENTRY returned TRUE"},
        {&Translate_UNCORRECTABLE_ERROR_ENTRY, "Translate_UNCORRECTABLE_ERROR_ENTRY returned TRUE"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.closing);
        CEvtInfo info;
        // Null data with length 0xFFFFFFFF requests the self-test. Instance 2 returns in the low
        // digit of the closing line's id, and the nested snapshot self-test must have run as well.
        EXPECT_TRUE(c.translate(nullptr, nullptr, 0xFFFFFFFF, info, 2, 0));
        const std::vector<Line> lines = Lines(info);
        EXPECT_EQ(lines.back().value, c.closing);
        EXPECT_EQ(lines.back().id, 208u + 2);
        EXPECT_THAT(FreeTexts(info), Contains("Translate_QKSB_SUBPACKET returned TRUE"));
        // Both runs mark the event.
        EXPECT_EQ(info.GetMatchKeyCount(), 2);
    }
}

}  // namespace
}  // namespace kestraltest

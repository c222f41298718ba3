// The Tamsel error entries and the double-error-halt walk: what each part shows, where the walk finds it,
// and where a part that does not fit ends the entry.
#include "tests/tamsel/EntryBuilder.h"
#include "tests/tamsel/TamselFixture.h"

#include "rules/tamsel/Dunmarrow.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tamseltest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// As a signed 32-bit number this length is -1, and the next one is -2. The entry translators take
// such lengths as requests for trial output, not as byte counts.
constexpr DWORD kSelfTest = 0xFFFFFFFF;
constexpr DWORD kPattern = 0xFFFFFFFE;

// Looks only at the first match key, so extra keys do not matter. A caller that expects a certain
// number of keys checks GetMatchKeyCount itself.
bool MarkedErrlog(const CEvtInfo& info)
{
    POSITION position = nullptr;
    CString key;
    // The order of the && terms matters: GetFirstKeyPosition sets the position that GetKey then
    // reads.
    return std::string(info.GetOrvelClass()) == "clsENT_Errlog" && info.GetFirstKeyPosition(position) &&
           info.GetKey(key, position) && std::string(key) == "ZQP_SYS22_ZV5";
}

bool IsHeading(const Line& line)
{
    // Clears the low four bits, so ids 0 to 15 count as headings. The heading of IOD 3 has id 3
    // and passes, while an id of 16 or more does not.
    return (line.id & ~0xFu) == 0;
}

// The labels of the entries' own headings (id 0 with the instance in its low bits; the PCI nodes' own
// headings left out).
std::vector<std::string> Headings(const CEvtInfo& info)
{
    std::vector<std::string> headings;
    for (const Line& line : Lines(info)) {
        // The PCI node heading passes the id test as well, so only its label can tell it apart.
        if (IsHeading(line) && line.label != "\r\n*PCI Node*")
            headings.push_back(line.label);
    }
    return headings;
}

// The labels of the value and group lines.
std::vector<std::string> ValueLabels(const CEvtInfo& info)
{
    std::vector<std::string> labels;
    for (const Line& line : Lines(info)) {
        // Free text is left out here, so tests look for decoded messages with FreeTexts instead.
        if (!IsFreeText(line) && !IsHeading(line))
            labels.push_back(line.label);
    }
    return labels;
}

std::size_t Count(const std::vector<std::string>& texts, const std::string& text)
{
    // std::count gives a signed difference; the cast lets callers compare it with unsigned
    // literals such as 1u.
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
}

// The length is separate from the buffer, so a test can announce fewer bytes than the vector
// holds. The entry is passed by non-const reference because the translator is given a plain data()
// pointer.
int Correctable(Bytes& entry, CEvtInfo& info, std::size_t length)
{
    return Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY(entry.data(), nullptr, static_cast<DWORD>(length), info, 0, 0);
}
int Correctable(Bytes& entry, CEvtInfo& info)
{
    return Correctable(entry, info, entry.size());
}

// The CPU block of a correctable entry whose data came from memory (bit 30 of its first word).
Bytes FromMemory()
{
    Bytes block(40, 0);
    // Bit 30 lies in the last of the four little-endian bytes: byte 3 of the block becomes 0x40.
    // In an entry that is offset 43, so a length of 43 just cuts it off.
    PutLe(block, 0, 1u << 30, 4);
    return block;
}

// Runs whole entries through the translator and compares the full list of labels, so a part that
// appears without being selected fails the test as surely as a missing one. The first case fills
// its body with 0xEE to show that code 0x80 prints nothing from it, and the first 0x86 case sets
// an IOD flag that must produce no heading.
TEST(CorrectableEntryTest, TheCodeSelectsTheParts)
{
    const Bytes fromMemory = FromMemory();
    const struct {
        const char* what;
        Bytes entry;
        std::vector<std::string> labels;  // after the flags, the status and the code
        std::string codeText;
        std::vector<std::string> headings;
    } kCases[] = {
        {"0x80", CorrectableEntry(0, 0x80, Bytes(80, 0xEE)), {"MCHK Frame Rev"}, "Tag Parity Error", {}},
        {"0x86 from memory",
         CorrectableEntry(IodBit(0), 0x86, fromMemory),
         {"MCHK Frame Rev",
          "EI Stat",
          "External Interface Address Reg",
          "Fill Syndrome",
          "Interrupt Summary Reg",
          "WHOAMI"},
         "Vexa Chip Detected ECC Error, From Memory",
         {}},
        {"0x86 from the B-cache",
         CorrectableEntry(0, 0x86),
         {"MCHK Frame Rev",
          "EI Stat",
          "External Interface Address Reg",
          "Fill Syndrome",
          "Interrupt Summary Reg",
          "WHOAMI"},
         "Vexa Chip Detected ECC Err, From B-Cache",
         {}},
        {"0x204, IODs 1 and 3",
         CorrectableEntry(IodBit(1) | IodBit(3), 0x204, Joined({Bytes(40, 0), IodRegisters(1), IodRegisters(3)})),
         {"IOD_SUBPACKET",
          "This Bus Bridge Phy Addr",
          "Dev Type & Rev Register",
          "MC Error Info Register 0",
          "MC Error Info Register 1",
          "CAP Error Register",
          "IOD_SUBPACKET",
          "IOD_SUBPACKET",
          "This Bus Bridge Phy Addr",
          "Dev Type & Rev Register",
          "MC Error Info Register 0",
          "MC Error Info Register 1",
          "CAP Error Register",
          "IOD_SUBPACKET"},
         "IOD Detected Soft Error",
         {"\r\n** IOD 1 Subpacket **", "\r\n** IOD 3 Subpacket **"}},
        {"0x208, environmental registers",
         CorrectableEntry((1ULL << 10), 0x208, Bytes(40, 0)),
         {"MCHK Frame Rev", "Sys Environmental Regs"},
         "Non-Fatal Environmental Event Interrupt",
         {}},
        {"0x208 without flag 10",
         CorrectableEntry(0, 0x208),
         {"MCHK Frame Rev"},
         "Non-Fatal Environmental Event Interrupt",
         {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // The table is const and the translator takes a mutable pointer, so each case works on its
        // own copy.
        Bytes entry = c.entry;
        CEvtInfo info;
        EXPECT_EQ(Correctable(entry, info), 1);
        EXPECT_TRUE(MarkedErrlog(info));
        // These four labels open every complete entry, whatever the code. The empty one belongs to
        // the flags.
        std::vector<std::string> expected = {"Software Flags", "", "Logout Frame Status", "Machine Check Reason"};
        expected.insert(expected.end(), c.labels.begin(), c.labels.end());
        EXPECT_EQ(ValueLabels(info), expected);
        // The decoded reason is a free-text line, which ValueLabels drops, so it needs its own
        // check.
        EXPECT_THAT(FreeTexts(info), Contains(c.codeText));
        EXPECT_EQ(Headings(info), c.headings);
    }
}

// Flags 1 and 3 are set but 0 and 2 are not, and no room is kept for the absent ones: IOD 1
// occupies bytes 80 to 119 and IOD 3 bytes 120 to 159. Placing blocks by IOD number would look for
// IOD 3 at 200, past the 160-byte entry.
TEST(CorrectableEntryTest, IodBlocksArePackedFromOffsetEighty)
{
    Bytes entry =
        CorrectableEntry(IodBit(1) | IodBit(3), 0x204, Joined({Bytes(40, 0), IodRegisters(1), IodRegisters(3)}));
    CEvtInfo info;
    EXPECT_EQ(Correctable(entry, info), 1);
    const std::vector<std::string> texts = FreeTexts(info);
    // The number in this text comes from the bridge address inside the block, 0xBE << 28 for IOD 1
    // and 0xFE << 28 for IOD 3, so it proves that the right bytes were read.
    EXPECT_EQ(Count(texts, "IOD# 1"), 1u);
    EXPECT_EQ(Count(texts, "IOD# 3"), 1u);
    // The IOD blocks carry the caller's instance; the headings carry the IOD number.
    for (const Line& line : Lines(info)) {
        if (line.label == "\r\n** IOD 3 Subpacket **") {
            EXPECT_EQ(line.id, 3u);
        }
    }
}

// Each part is translated only where it lies inside the entry; the lines before it stay.
TEST(CorrectableEntryTest, APartThatDoesNotFitEndsTheEntry)
{
    const Bytes fromMemory = FromMemory();
    // Each length is one byte less than the part needs. The code ends at byte 35 and needs 36, the
    // frame revision needs 40, the CPU block and the environmental register both end at 79 and
    // need 80, and the two IOD blocks need 120 and 160.
    const struct {
        const char* what;
        Bytes entry;
        std::size_t length;
        std::string lastLabel;  // empty: no line at all
    } kCases[] = {
        {"below the code", CorrectableEntry(0, 0x80), 35, ""},
        {"no frame revision", CorrectableEntry(0, 0x80), 39, "Machine Check Reason"},
        {"no CPU block", CorrectableEntry(0, 0x86), 79, "MCHK Frame Rev"},
        {"no environmental register", CorrectableEntry(1ULL << 10, 0x208), 79, "MCHK Frame Rev"},
        {"no IOD block",
         CorrectableEntry(IodBit(0), 0x204, Joined({Bytes(40, 0), IodRegisters(0)})),
         119,
         "Machine Check Reason"},
        {"second IOD block short",
         CorrectableEntry(IodBit(0) | IodBit(2), 0x208, Joined({Bytes(40, 0), IodRegisters(0), IodRegisters(2)})),
         159,
         "IOD_SUBPACKET"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Bytes entry = c.entry;
        CEvtInfo info;
        // Only the announced length is short; the buffer stays whole. The result 0 therefore comes
        // from the length check and not from the contents.
        EXPECT_EQ(Correctable(entry, info, c.length), 0);
        // The class and the key are set even when no line is shown, so marking does not depend on
        // the length.
        EXPECT_TRUE(MarkedErrlog(info));
        if (c.lastLabel.empty()) {
            EXPECT_THAT(Lines(info), IsEmpty());
        } else {
            // Must be an ASSERT, since back() on an empty vector is undefined.
            ASSERT_FALSE(Labels(info).empty());
            EXPECT_EQ(Labels(info).back(), c.lastLabel);
        }
    }
    // The memory decoder needs the CPU block's first word whole.
    Bytes entry = CorrectableEntry(0, 0x86, fromMemory);
    CEvtInfo info;
    // 43 bytes leave only three of the word's four, so the memory bit set in the entry goes unread
    // and the text falls back to the B-cache wording.
    EXPECT_EQ(Correctable(entry, info, 43), 0);
    EXPECT_THAT(FreeTexts(info), Contains("Vexa Chip Detected ECC Err, From B-Cache"));
}

TEST(CorrectableEntryTest, SelfTestSetsNoClass)
{
    CEvtInfo info;
    // A class set beforehand shows whether the self-test touches it; an empty one would not tell a
    // skipped call from a cleared value.
    info.SetOrvelClass("clsENT_Other");
    // The data pointer is null, so a self-test must not read the entry.
    EXPECT_EQ(Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY(nullptr, nullptr, kSelfTest, info, 0, 0), 1);
    EXPECT_EQ(std::string(info.GetOrvelClass()), "clsENT_Other");
    EXPECT_EQ(info.GetMatchKeyCount(), 0);
    EXPECT_EQ(FreeTexts(info).back(), "Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY returned TRUE");
}

int Uncorrectable(Bytes& entry, CEvtInfo& info, std::size_t length)
{
    return Translate_UNCORRECTABLE_CPU_ERROR_ENTRY(entry.data(), nullptr, static_cast<DWORD>(length), info, 0, 0);
}
int Uncorrectable(Bytes& entry, CEvtInfo& info)
{
    return Uncorrectable(entry, info, entry.size());
}

// The configuration addresses of the PCI nodes translated, in order (Brannock's node table 89).
std::vector<ULONGLONG> NodeAddresses(const CEvtInfo& info)
{
    std::vector<ULONGLONG> addresses;
    for (const Line& line : Lines(info)) {
        // The low four bits carry the instance and are masked off, so nodes of any instance match
        // the one field id.
        if ((line.id & ~0xFu) == MakeFieldId(89, 1))
            addresses.push_back(line.number);
    }
    return addresses;
}

// The size word and the real number of register bytes are independent, so a node can claim more or
// less than it holds. The address replaces the fixed one from PciNode and tells the nodes apart in
// NodeAddresses.
Bytes NodeAt(ULONGLONG address, DWORD sizeWord, std::size_t registerBytes)
{
    Bytes node = PciNode(sizeWord, registerBytes);
    PutLe(node, 0, address, 8);
    return node;
}

TEST(UncorrectableCpuEntryTest, FlagsAnnounceTheSubpacketsBackToBack)
{
    // The subpackets start at 16 + 416 = 432. The IOD frame fills 432 to 527, the 84-byte snapshot
    // follows at 528 and ends at 612, and four zero bytes pad the entry to 616.
    Bytes entry = UncorrectableCpuEntry(IodBit(0) | PciBit(1), {IodFrame(0), Snapshot(7, {NodeAt(0x1000, 64, 64)})});
    CEvtInfo info;
    EXPECT_EQ(Uncorrectable(entry, info), 1);
    EXPECT_TRUE(MarkedErrlog(info));
    EXPECT_EQ(Headings(info), (std::vector<std::string>{"\r\n** IOD 0 Subpacket **", "\r\n** PCI 1 Subpacket **"}));
    EXPECT_THAT(FreeTexts(info), Contains("IOD# 0"));
    EXPECT_EQ(NodeAddresses(info), std::vector<ULONGLONG>{0x1000});
    for (const Line& line : Lines(info)) {
        if (line.label == "Snapshot Size") {
            // An 8-byte snapshot header plus one node of 12 + 64 bytes, as the builder filled it
            // in.
            EXPECT_EQ(line.number, 8u + 76);
        }
    }
}

TEST(UncorrectableCpuEntryTest, NodesFollowTheirSizeWordsAndTheSnapshotItsOwn)
{
    // Sizes 64, 0 and 64: the second node 76 bytes after the first, the third 12 after the second.
    const Bytes three = Snapshot(0, {NodeAt(0x1000, 64, 64), NodeAt(0x2000, 0, 0), NodeAt(0x3000, 64, 64)});
    // No node, but 20 bytes more: the next subpacket follows the size word, not the nodes.
    const Bytes empty = Snapshot(0, {}, 28, 0);
    // The first snapshot is 8 + 76 + 12 + 76 = 172 bytes, so the second starts at 604 and the IOD
    // frame at 604 + 28 = 632. IOD 2 follows both snapshots although its flag, bit 34, is lower
    // than theirs, bits 36 and 37: the subpackets do not lie in bit order.
    Bytes entry =
        UncorrectableCpuEntry(PciBit(0) | PciBit(1) | IodBit(2), {three, Joined({empty, Bytes(20, 0)}), IodFrame(2)});
    CEvtInfo info;
    EXPECT_EQ(Uncorrectable(entry, info), 1);
    EXPECT_EQ(NodeAddresses(info), (std::vector<ULONGLONG>{0x1000, 0x2000, 0x3000}));
    // Fails if the walk goes astray by even one byte, because the number is decoded from the
    // frame's bridge address.
    EXPECT_THAT(FreeTexts(info), Contains("IOD# 2"));
    EXPECT_EQ(Headings(info).size(), 3u);
}

TEST(UncorrectableCpuEntryTest, ASubpacketThatDoesNotFitEndsTheEntry)
{
    const Bytes node = NodeAt(0x1000, 64, 64);
    // An entry padded to 616 bytes leaves 184 for subpackets. One IOD frame takes 96 and leaves
    // 88, too few for a second. The snapshot with count 2 is 84 bytes long, and the padding behind
    // it could hold another node, so the snapshot's size must be the limit. With size word
    // 0xFFFFFFF0 the next node would start at 8 + 12 + 0xFFFFFFF0, which wraps to 4 in 32 bits and
    // would seem to lie inside. The count of 0xFFFF must not keep the walk going once the snapshot
    // is used up.
    const struct {
        const char* what;
        Bytes entry;
        std::size_t headings;
        std::size_t nodes;
    } kCases[] = {
        {"no room for the second IOD frame", UncorrectableCpuEntry(IodBit(0) | IodBit(1), {IodFrame(0)}), 1, 0},
        {"no room for the snapshot header",
         UncorrectableCpuEntry(IodBit(0) | IodBit(1) | PciBit(1), {IodFrame(0), IodFrame(1), Bytes(7, 0)}),
         2,
         0},
        {"snapshot size below its header", UncorrectableCpuEntry(PciBit(0), {Snapshot(0, {node}, 4)}), 1, 0},
        // 184 bytes follow the logout frame.
        {"snapshot size past the data", UncorrectableCpuEntry(PciBit(0), {Snapshot(0, {node}, 185)}), 1, 0},
        {"a second node outside the snapshot",
         UncorrectableCpuEntry(PciBit(0), {Snapshot(0, {node}, std::nullopt, 2)}),
         1,
         1},
        {"a next node that leaves the snapshot",
         UncorrectableCpuEntry(PciBit(0), {Snapshot(0, {NodeAt(0x1000, 0xFFFFFFF0, 64)})}),
         1,
         1},
        {"many empty nodes",
         UncorrectableCpuEntry(PciBit(0), {Snapshot(0, {NodeAt(0x1000, 0, 64)}, std::nullopt, 0xFFFF)}),
         1,
         1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Bytes entry = c.entry;
        CEvtInfo info;
        EXPECT_EQ(Uncorrectable(entry, info), 0);
        // A subpacket whose header fits gets its heading before its size is checked, so a bad
        // snapshot still counts here.
        EXPECT_EQ(Headings(info).size(), c.headings);
        EXPECT_EQ(NodeAddresses(info).size(), c.nodes);
        EXPECT_THAT(Labels(info), Contains("Software Flags"));
    }
}

TEST(UncorrectableCpuEntryTest, ShortEntryIsMarkedButShowsNothing)
{
    Bytes entry = UncorrectableCpuEntry(0);
    CEvtInfo info;
    // The flags lie well inside 615 bytes, yet nothing is shown: the minimum is tested before any
    // line is written, but after the marking.
    EXPECT_EQ(Uncorrectable(entry, info, 615), 0);
    EXPECT_THAT(Lines(info), IsEmpty());
    EXPECT_TRUE(MarkedErrlog(info));
    CEvtInfo exact;
    EXPECT_EQ(Uncorrectable(entry, exact, 616), 1);
}

TEST(UncorrectableCpuEntryTest, SelfTestAndPatternPasses)
{
    CEvtInfo info;
    EXPECT_EQ(Translate_UNCORRECTABLE_CPU_ERROR_ENTRY(nullptr, nullptr, kSelfTest, info, 0, 0), 1);
    // Unlike the correctable entry's self-test, this one does set the class and the key.
    EXPECT_TRUE(MarkedErrlog(info));
    EXPECT_EQ(FreeTexts(info).back(), "Translate_UNCORRECTABLE_CPU_ERROR_ENTRY returned TRUE");
    EXPECT_THAT(Headings(info), IsEmpty());

    // Below -2 each announced IOD frame runs its own self-test; at -2 the flags' last trial leaves none.
    Bytes entry = UncorrectableCpuEntry(IodBit(0) | IodBit(3));
    CEvtInfo below;
    // 0xFFFFFFFD is -3. The real buffer is passed here because its flags decide how many frames
    // run: IODs 0 and 3 give the two messages counted below.
    EXPECT_EQ(Translate_UNCORRECTABLE_CPU_ERROR_ENTRY(entry.data(), nullptr, 0xFFFFFFFD, below, 0, 0), 1);
    EXPECT_EQ(Count(FreeTexts(below), "Translate_SYS22_IOD_HE_FRAME returned TRUE"), 2u);
    CEvtInfo atMinusTwo;
    EXPECT_EQ(Translate_UNCORRECTABLE_CPU_ERROR_ENTRY(entry.data(), nullptr, kPattern, atMinusTwo, 0, 0), 1);
    EXPECT_THAT(Headings(atMinusTwo), IsEmpty());
}

TEST(UncorrectableIodEntryTest, SubpacketsLieBackToBackFromSixteen)
{
    // PCI 0 lies between the two IOD frames, although its flag is bit 36 and theirs are bits 32
    // and 33. The frames start at 16 and 196 and the snapshot at 112, for 292 bytes in all.
    Bytes entry = Joined({FlagsPacket(IodBit(0) | PciBit(0) | IodBit(1)),
                          IodFrame(0),
                          Snapshot(0, {NodeAt(0x1000, 64, 64)}),
                          IodFrame(1)});
    CEvtInfo info;
    EXPECT_EQ(
        Translate_UNCORRECTABLE_IOD_ERROR_ENTRY(entry.data(), nullptr, static_cast<DWORD>(entry.size()), info, 0, 0),
        1);
    EXPECT_EQ(Headings(info),
              (std::vector<std::string>{
                  "\r\n** IOD 0 Subpacket **", "\r\n** PCI 0 Subpacket **", "\r\n** IOD 1 Subpacket **"}));
    EXPECT_THAT(FreeTexts(info), Contains("IOD# 0"));
    EXPECT_THAT(FreeTexts(info), Contains("IOD# 1"));
    // This entry prints a snapshot's heading and header but not its nodes. The size word still has
    // to be honoured, or IOD 1 would not be found behind it.
    EXPECT_THAT(NodeAddresses(info), IsEmpty());
    // No match key is set here, unlike in the CPU entry, so MarkedErrlog does not apply.
    EXPECT_EQ(info.GetMatchKeyCount(), 0);

    CEvtInfo shorter;
    // One byte short of 112, the flags plus one IOD frame; below that not even the flags are
    // shown.
    EXPECT_EQ(Translate_UNCORRECTABLE_IOD_ERROR_ENTRY(entry.data(), nullptr, 111, shorter, 0, 0), 0);
    EXPECT_THAT(Lines(shorter), IsEmpty());
    // A snapshot size below its header ends the entry after the header's lines.
    Bytes bad = Joined({FlagsPacket(PciBit(2)), Snapshot(0, {}, 0), Bytes(100, 0)});
    CEvtInfo stopped;
    EXPECT_EQ(
        Translate_UNCORRECTABLE_IOD_ERROR_ENTRY(bad.data(), nullptr, static_cast<DWORD>(bad.size()), stopped, 0, 0), 0);
    EXPECT_EQ(Labels(stopped).back(), "Physical Bus ID");
    CEvtInfo self;
    EXPECT_EQ(Translate_UNCORRECTABLE_IOD_ERROR_ENTRY(nullptr, nullptr, kSelfTest, self, 0, 0), 1);
    EXPECT_EQ(FreeTexts(self).back(), "Translate_UNCORRECTABLE_IOD_ERROR_ENTRY returned TRUE");
}

int Halt(Bytes& data, CEvtInfo& info, std::size_t length)
{
    return TZTranslateDoubleErrorHalt(data.data(), nullptr, static_cast<DWORD>(length), info, 0, 0);
}
int Halt(Bytes& data, CEvtInfo& info)
{
    return Halt(data, info, data.size());
}

// The values of the halt lines: reason and time of each halt frame.
std::vector<std::string> HaltValues(const CEvtInfo& info)
{
    // Each halt frame adds two values, the reason and then the time, so the size of the result
    // also tells how many frames were shown.
    std::vector<std::string> values;
    for (const Line& line : Lines(info)) {
        if (line.label == "Reason Code" || line.label == "Local Time of Error")
            values.push_back(line.value);
    }
    return values;
}

TEST(DoubleErrorHaltTest, HaltFrameShowsReasonAndTimeThenItsBody)
{
    Bytes data = HaltFrame({});
    CEvtInfo info;
    EXPECT_EQ(Halt(data, info), 1);
    const std::vector<std::string> headings = Headings(info);
    // Guards the begin() + 5 below, which would run past the end of a shorter list.
    ASSERT_GE(headings.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(headings.begin(), headings.begin() + 5),
                ElementsAre("\r\n", "*** Halt Frame ***", "Reason Code", "Local Time of Error", "\r\n"));
    // The month counts from 1 and the year from 1980: month 3 and year 19 give Mar 1999.
    EXPECT_THAT(HaltValues(info), ElementsAre("7", "Mar 5, 1999  14:03:09"));
    EXPECT_THAT(Labels(info), Contains("Software Flags"));
    EXPECT_TRUE(MarkedErrlog(info));

    // The reason is stored as an unsigned word but must come out signed: 0xFFFFFFFF prints as -1.
    // Months outside 1 to 12 show as Dec, tried just below and just above the range.
    const struct {
        int reason;
        BYTE month;
        std::string time;
    } kCases[] = {{-1, 3, "Mar 5, 1999  14:03:09"},
                  {0, 0, "Dec 5, 1999  14:03:09"},
                  {0, 13, "Dec 5, 1999  14:03:09"},
                  {0, 1, "Jan 5, 1999  14:03:09"}};
    for (const auto& c : kCases) {
        HaltFrameBlueprint blueprint;
        blueprint.reason = c.reason;
        blueprint.time.month = c.month;
        Bytes frame = HaltFrame(blueprint);
        CEvtInfo one;
        EXPECT_EQ(Halt(frame, one), 1);
        EXPECT_THAT(HaltValues(one), ElementsAre(std::to_string(c.reason), c.time));
    }
}

TEST(DoubleErrorHaltTest, WalkPassesOverOtherFramesAndEndsAtClassZero)
{
    HaltFrameBlueprint revisionTwo;
    revisionTwo.revision = 2;
    HaltFrameBlueprint second;
    second.reason = 2;
    Bytes end(8, 0);
    // The revision 2 frame is skipped by its length word. The eight zero bytes have class 0 and
    // end the walk with success; read as a frame, the 0xEE bytes behind them would announce a
    // length of 0xEEEE and fail.
    Bytes data = Joined({HaltFrame(revisionTwo), HaltFrame({}), HaltFrame(second), end, Bytes(40, 0xEE)});
    CEvtInfo info;
    EXPECT_EQ(Halt(data, info), 1);
    EXPECT_THAT(HaltValues(info), ElementsAre("7", "Mar 5, 1999  14:03:09", "2", "Mar 5, 1999  14:03:09"));
    // One key for each halt frame body translated; the skipped frame adds none.
    EXPECT_EQ(info.GetMatchKeyCount(), 2);

    Bytes first(8, 0);
    // The length of 8 is valid and the type is that of a halt frame, so the class left at 0 is
    // what ends the walk.
    PutLe(first, 0, 8, 2);
    PutLe(first, 4, 18, 2);
    CEvtInfo none;
    EXPECT_EQ(Halt(first, none), 1);
    EXPECT_THAT(Lines(none), IsEmpty());
}

TEST(DoubleErrorHaltTest, FirstBodyIsHandedEveryByteThatRemains)
{
    // A body too short alone is long enough with the frame behind it.
    HaltFrameBlueprint shortBody;
    // 600 bytes are below the 616 a CPU entry needs. With the 640-byte frame behind it the first
    // body is handed 1240 bytes and passes, while the step to the next frame still uses the
    // frame's own length of 624.
    shortBody.body = Bytes(600, 0);
    Bytes data = Joined({HaltFrame(shortBody), HaltFrame({})});
    CEvtInfo info;
    EXPECT_EQ(Halt(data, info), 1);
    EXPECT_EQ(Count(Labels(info), "Software Flags"), 2u);

    Bytes alone = HaltFrame(shortBody);
    CEvtInfo stopped;
    EXPECT_EQ(Halt(alone, stopped), 0);
    // Reason and time are written before the body is tried, so they stay when the body fails.
    EXPECT_EQ(HaltValues(stopped).size(), 2u);
    EXPECT_THAT(Labels(stopped), Not(Contains("Software Flags")));
    EXPECT_TRUE(MarkedErrlog(stopped));
}

TEST(DoubleErrorHaltTest, MalformedSequencesEndTheWalk)
{
    Bytes frame = HaltFrame({});
    // A length of 0 would keep the walk on the same frame for ever, so it has to end it. Class 2
    // keeps the frame from being taken as a halt frame.
    HaltFrameBlueprint zeroLength;
    zeroLength.length = 0;
    zeroLength.frameClass = 2;
    HaltFrameBlueprint tooLong;
    tooLong.length = 700;
    // A valid 8-byte frame header with the class, type and revision of a halt frame, but only 16
    // bytes long: the time, from offset 16, would lie outside it.
    Bytes shortHalt(16, 0);
    PutLe(shortHalt, 0, 16, 2);
    PutLe(shortHalt, 2, 5, 2);
    PutLe(shortHalt, 4, 18, 2);
    PutLe(shortHalt, 6, 1, 2);
    // Running out of data exactly at a frame boundary is success, so no data gives 1, while a
    // remainder under 8 bytes gives 0. In the case with 7 bytes left over, the frame before them
    // keeps its two halt lines.
    const struct {
        const char* what;
        Bytes data;
        std::size_t length;
        int result;
        std::size_t haltLines;
    } kCases[] = {
        {"no data", {}, 0, 1, 0},
        {"5 bytes", Bytes(5, 1), 5, 0, 0},
        {"7 bytes after a frame", Joined({frame, Bytes(7, 1)}), frame.size() + 7, 0, 2},
        {"length word 0", HaltFrame(zeroLength), 640, 0, 0},
        {"frame longer than the data", HaltFrame(tooLong), 640, 0, 0},
        {"halt frame under 24 bytes", shortHalt, 16, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Bytes data = c.data;
        CEvtInfo info;
        EXPECT_EQ(Halt(data, info, c.length), c.result);
        EXPECT_EQ(HaltValues(info).size(), c.haltLines);
    }
    // The walk has no self-test: a negative length gives nothing.
    for (const DWORD length : {kSelfTest, kPattern}) {
        CEvtInfo info;
        // The buffer holds a good frame, so the empty result is due to the length alone.
        EXPECT_EQ(TZTranslateDoubleErrorHalt(frame.data(), nullptr, length, info, 0, 0), 0);
        EXPECT_THAT(Lines(info), IsEmpty());
    }
}

}  // namespace
}  // namespace tamseltest

// The PCI-adapter subpacket and error entry, the channel subpacket header and the I/O-port error entry.
#include "tests/kestral/KestralFixture.h"

#include "rules/kestral/Brannock.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace kestraltest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::size_t kPciaEntrySize = 464;

void SetFlag(Bytes& entry, unsigned bit)
{
    entry[20 + bit / 8] |= static_cast<BYTE>(1u << (bit % 8));
}

// A PCI-adapter subpacket of the 440-byte form at offset, every HPC register selected.
void PutSubpacket(Bytes& data, std::size_t at, WORD channel, DWORD selection = 0xFFFFFFFF)
{
    PutLe(data, at + 8, channel, 2);
    PutLe(data, at + 10, 3, 2);
    for (std::size_t i = 0; i < 3; ++i)
        PutLe(data, at + 12 + 4 * i, selection, 4);
}

// An EISA system component subpacket at offset.
void PutEisa(Bytes& data, std::size_t at)
{
    data[at] = 0x43;
    data[at + 1] = 0x53;
    data[at + 2] = 0x45;
    PutLe(data, at + 4, 36, 4);
}

std::size_t Count(const CEvtInfo& info, const std::string& label)
{
    const std::vector<std::string> labels = Labels(info);
    return static_cast<std::size_t>(std::count(labels.begin(), labels.end(), label));
}

TEST(PciaEntryTest, FixedPartAloneHasNoGroupAndNoHeading)
{
    RegisterBrannock();
    Bytes entry(kPciaEntrySize + 1, 0);
    PutSubpacket(entry, 24, 1);
    CEvtInfo info;
    EXPECT_TRUE(Translate_PCIA_ERROR_ENTRY(entry.data(), nullptr, 464, info, 0, 0));
    EXPECT_EQ(std::string(info.GetOrvelClass()), "clsENT_Errlog");
    EXPECT_THAT(GroupIds(info), IsEmpty());
    EXPECT_EQ(Count(info, "\r\n*PCIA Subpacket*"), 0u);
    EXPECT_EQ(Count(info, "Phys Address"), 1u);
    EXPECT_EQ(Count(info, "CTL2"), 1u);
    EXPECT_THAT(FreeTexts(info), testing::Contains("HOSE 1"));

    CEvtInfo longer;
    EXPECT_FALSE(Translate_PCIA_ERROR_ENTRY(entry.data(), nullptr, 465, longer, 0, 0));
    EXPECT_EQ(Lines(longer), Lines(info));
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_PCIA_ERROR_ENTRY(entry.data(), nullptr, 463, shorter, 0, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());
    EXPECT_EQ(std::string(shorter.GetOrvelClass()), "");
}

// An entry with a header-only PCI bus snapshot (8 bytes) and an EISA subpacket after it.
Bytes SnapshotAndEisa(std::size_t length)
{
    Bytes entry(std::max<std::size_t>(length, 516), 0);
    SetFlag(entry, 21);
    SetFlag(entry, 20);
    PutSubpacket(entry, 24, 0);
    PutLe(entry, 464, 4, 4);
    PutEisa(entry, 472);
    return entry;
}

TEST(PciaEntryTest, SnapshotThenEisaFillTheRecord)
{
    RegisterBrannock();
    Bytes entry = SnapshotAndEisa(516);
    CEvtInfo info;
    EXPECT_TRUE(Translate_PCIA_ERROR_ENTRY(entry.data(), nullptr, 516, info, 3, 0));
    EXPECT_EQ(Count(info, "\r\n*PCI BUS SUBPACKET*"), 1u);
    EXPECT_EQ(Count(info, "\r\n*EISA Subpacket*"), 1u);
    for (const Line& line : Lines(info)) {
        if (line.label == "PCI_BUS_SNAPSHOT" || line.label == "Physical Device ID") {
            EXPECT_EQ(line.id & 0xF, 0u) << line.label;
        }
    }
    // One byte more: every line and FALSE; one byte less: the EISA subpacket does not fit.
    Bytes more = SnapshotAndEisa(517);
    CEvtInfo longer;
    EXPECT_FALSE(Translate_PCIA_ERROR_ENTRY(more.data(), nullptr, 517, longer, 3, 0));
    EXPECT_EQ(Lines(longer), Lines(info));
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_PCIA_ERROR_ENTRY(entry.data(), nullptr, 515, shorter, 3, 0));
    EXPECT_EQ(Count(shorter, "\r\n*EISA Subpacket*"), 0u);

    // Flag 20 alone with 20 bytes past the fixed part.
    Bytes eisaOnly(484, 0);
    SetFlag(eisaOnly, 20);
    PutSubpacket(eisaOnly, 24, 0);
    CEvtInfo cut;
    EXPECT_FALSE(Translate_PCIA_ERROR_ENTRY(eisaOnly.data(), nullptr, 484, cut, 0, 0));
    EXPECT_EQ(Count(cut, "\r\n*EISA Subpacket*"), 0u);

    // A snapshot size near 2^32 is refused without being added to.
    Bytes huge = SnapshotAndEisa(516);
    PutLe(huge, 464, 0xFFFFFFFE, 4);
    CEvtInfo refused;
    EXPECT_FALSE(Translate_PCIA_ERROR_ENTRY(huge.data(), nullptr, 516, refused, 0, 0));
    EXPECT_EQ(Count(refused, "\r\n*PCI BUS SUBPACKET*"), 0u);
}

TEST(PciaSubpacketTest, KeyFormAndGroupKind)
{
    RegisterBrannock();
    Bytes subpacket(440, 0);
    PutSubpacket(subpacket, 0, 2);
    // The configuration rules' call: key 1, no header, length 0 for the 432 bytes from the channel number.
    CEvtInfo headerless;
    EXPECT_TRUE(Translate_PCIA_SUBPACKET(subpacket.data() + 8, nullptr, 0, headerless, 4, 1, 0, 7));
    std::vector<Line> lines = Lines(headerless);
    EXPECT_EQ(lines.front().id, 240u + 4);
    EXPECT_EQ(lines.front().label, "PCIA_SUBPACKET");
    EXPECT_EQ(lines[1].label, "\r\n*PCIA Subpacket*");
    EXPECT_EQ(lines[2].label, "Channel Number");
    EXPECT_EQ(lines[2].value, "2");
    EXPECT_EQ(lines.back().id, 256u + 4);
    EXPECT_EQ(Count(headerless, "Phys Address"), 0u);
    EXPECT_THAT(FreeTexts(headerless), testing::Contains("HOSE 2"));

    CEvtInfo channel;
    EXPECT_TRUE(Translate_PCIA_SUBPACKET(subpacket.data(), nullptr, 440, channel, 1, 2, 1, 2));
    EXPECT_EQ(Lines(channel).front().label, "CHANNEL_SUBPACKET");
    EXPECT_EQ(Lines(channel).back().label, "CHANNEL_SUBPACKET");

    CEvtInfo other;
    EXPECT_FALSE(Translate_PCIA_SUBPACKET(subpacket.data(), nullptr, 440, other, 0, 2, 1, 3));
    EXPECT_THAT(Lines(other), IsEmpty());
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_PCIA_SUBPACKET(subpacket.data(), nullptr, 439, shorter, 0, 0, 0, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());

    PutLe(subpacket, 8, 7, 2);
    PutLe(subpacket, 20, 0, 4);  // HPC 2 captured nothing
    CEvtInfo internal;
    EXPECT_TRUE(Translate_PCIA_SUBPACKET(subpacket.data(), nullptr, 440, internal, 0, 2, 1, 0));
    EXPECT_EQ(Count(internal, "Internal PCI on an IQKIOP"), 1u);
    EXPECT_EQ(Count(internal, "PCI Slots Present"), 0u);
    EXPECT_EQ(Count(internal, "CTL2"), 0u);
    EXPECT_EQ(Count(internal, "CTL1"), 1u);
    EXPECT_THAT(FreeTexts(internal), testing::Not(testing::Contains(testing::StartsWith("HOSE"))));
}

// A channel subpacket: its header and count elements of type 3 (432 bytes each), channel numbers 10, 11...
Bytes ChannelSubpacket(WORD count, std::size_t elements)
{
    Bytes data(8 + 432 * elements, 0);
    PutLe(data, 0, 1, 4);
    PutLe(data, 6, count, 2);
    for (std::size_t i = 0; i < elements; ++i) {
        Bytes element(440, 0);
        PutSubpacket(element, 0, static_cast<WORD>(10 + i));
        std::copy(element.begin() + 8, element.end(), data.begin() + static_cast<std::ptrdiff_t>(8 + 432 * i));
    }
    return data;
}

TEST(ChannelSubpacketTest, ElementsBecomeChannelGroups)
{
    RegisterBrannock();
    Bytes none = ChannelSubpacket(0, 0);
    CEvtInfo header;
    EXPECT_TRUE(Translate_CHANNEL_SUBPACKET_HEADER(none.data(), nullptr, 8, header, 0, 0));
    EXPECT_THAT(Labels(header),
                ElementsAre("\r\n*Channel Header*", "Channel Revision", "Channel Flags", "Channel Count"));

    Bytes two = ChannelSubpacket(2, 2);
    CEvtInfo info;
    EXPECT_TRUE(Translate_CHANNEL_SUBPACKET_HEADER(two.data(), nullptr, 872, info, 0, 0));
    EXPECT_THAT(GroupIds(info), ElementsAre(240u, 256u, 241u, 257u));
    std::vector<std::string> channels;
    for (const Line& line : Lines(info)) {
        if (line.label == "Channel Number")
            channels.push_back(line.value);
    }
    EXPECT_THAT(channels, ElementsAre("10", "11"));

    Bytes cut = ChannelSubpacket(1, 0);
    CEvtInfo refused;
    EXPECT_FALSE(Translate_CHANNEL_SUBPACKET_HEADER(cut.data(), nullptr, 8, refused, 0, 0));
    EXPECT_THAT(GroupIds(refused), IsEmpty());

    Bytes other = ChannelSubpacket(1, 1);
    PutLe(other, 8 + 2, 1, 2);
    CEvtInfo untranslated;
    EXPECT_FALSE(Translate_CHANNEL_SUBPACKET_HEADER(other.data(), nullptr, 440, untranslated, 0, 0));
    EXPECT_THAT(GroupIds(untranslated), IsEmpty());

    Bytes absent = ChannelSubpacket(0, 0);
    PutLe(absent, 0, 0xDEADBEEF, 4);
    CEvtInfo noRevision;
    EXPECT_TRUE(Translate_CHANNEL_SUBPACKET_HEADER(absent.data(), nullptr, 8, noRevision, 0, 0));
    EXPECT_THAT(Labels(noRevision), ElementsAre("\r\n*Channel Header*", "Channel Flags", "Channel Count"));

    CEvtInfo shortOne;
    EXPECT_FALSE(Translate_CHANNEL_SUBPACKET_HEADER(none.data(), nullptr, 7, shortOne, 0, 0));
    EXPECT_THAT(Labels(shortOne), ElementsAre("\r\n*Channel Header*"));
}

Bytes IoPortEntry(std::size_t length)
{
    Bytes entry(length, 0);
    PutLe(entry, 24 + 16, 0x2000, 4);
    return entry;
}

TEST(IoPortEntryTest, FixedPartAndChannelSubpacket)
{
    RegisterBrannock();
    Bytes entry = IoPortEntry(177);
    CEvtInfo exact;
    EXPECT_TRUE(Translate_QKIOP_ERROR_ENTRY(entry.data(), nullptr, 176, exact, 0, 0));
    EXPECT_EQ(std::string(exact.GetOrvelClass()), "clsENT_Errlog");
    CEvtInfo longer;
    EXPECT_FALSE(Translate_QKIOP_ERROR_ENTRY(entry.data(), nullptr, 177, longer, 0, 0));
    EXPECT_EQ(Lines(longer), Lines(exact));
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_QKIOP_ERROR_ENTRY(entry.data(), nullptr, 175, shorter, 0, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());

    // Flag 15 with no bytes left: the channel header shows its heading and fails.
    SetFlag(entry, 15);
    CEvtInfo empty;
    EXPECT_FALSE(Translate_QKIOP_ERROR_ENTRY(entry.data(), nullptr, 176, empty, 0, 0));
    EXPECT_EQ(Labels(empty).back(), "\r\n*Channel Header*");

    Bytes channels = ChannelSubpacket(2, 2);
    Bytes full = IoPortEntry(176);
    SetFlag(full, 15);
    full.insert(full.end(), channels.begin(), channels.end());
    CEvtInfo info;
    EXPECT_TRUE(Translate_QKIOP_ERROR_ENTRY(full.data(), nullptr, static_cast<DWORD>(full.size()), info, 0, 0));
    EXPECT_EQ(Count(info, "CHANNEL_SUBPACKET"), 4u);
}

TEST(IoEntriesTest, SelfTestsReportTrue)
{
    RegisterBrannock();
    const struct {
        StructureTranslator* translator;
        std::string line;
    } kCases[] = {
        {&Translate_PCIA_ERROR_ENTRY, "Translate_PCIA_ERROR_ENTRY returned TRUE"},
        {&Translate_CHANNEL_SUBPACKET_HEADER, "Translate_CHANNEL_SUBPACKET_HEADER returned TRUE"},
        {&Translate_QKIOP_ERROR_ENTRY, "Translate_QKIOP_ERROR_ENTRY returned TRUE"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        CEvtInfo info;
        EXPECT_TRUE(c.translator(nullptr, nullptr, 0xFFFFFFFF, info, 0, 0));
        EXPECT_EQ(Lines(info).back().value, c.line);
    }
    CEvtInfo subpacket;
    EXPECT_TRUE(Translate_PCIA_SUBPACKET(nullptr, nullptr, 0xFFFFFFFF, subpacket, 0, 0, 0, 0));
    EXPECT_EQ(Lines(subpacket).back().value, "Translate_PCIA_SUBPACKET returned TRUE");
}

}  // namespace
}  // namespace kestraltest

// The PCI adapter subpackets and their register banks, the EISA system component's stated size, and
// the channel subpacket's walk with its choice of channel map by subpacket type.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "layvex/platform/IoChannelMaps.h"
#include "tests/layvex/platform/KestralFrames.h"
#include "tests/layvex/platform/MapProbe.h"

namespace {

using namespace kestralframe;
using mapprobe::FieldIds;

// Builds channel, EISA and PCIA subpackets as bytes, lays the map chosen by id over them and
// compares sizes, field ids, offsets and translated lines with literal values. The builders give
// each register a value derived from its place, so a line in the output shows which bytes it was
// read from. The maps are built over the test's own vector, which is why each buffer is a named
// variable declared before its map. Child maps are reached through the field that holds them, and
// their headings in the text show the order of translation.
std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(ChannelSubpacket, NoChannelsIsItsHeader)
{
    Bytes bytes = Channels({});
    // The 56 zero bytes after the 8-byte header show that the size follows the channel count of 0
    // and not the length of the buffer.
    bytes.resize(64);
    auto channels = mapprobe::Build(MAP_QKChan::MapId, bytes);
    EXPECT_EQ(channels->GetSize(), 8u);
    EXPECT_EQ(FieldIds(*channels), (std::vector<WORD>{1, 2, 3}));
}

// Channels lie back to back whatever their kinds, all named as PCIA channels, and translate in order.
TEST(ChannelSubpacket, AVrbThenAPciaChannel)
{
    // The VRB channel takes 2 + 2 + 13 * 4 = 56 bytes and the PCIA channel 24 + 3 * 136 = 432, so
    // the second one starts at 8 + 56 = 64.
    Bytes bytes = Channels({BusChannel(1), PciaChannel(0, 1)});
    auto channels = mapprobe::Build(MAP_QKChan::MapId, bytes);
    EXPECT_TRUE(channels->IsValid());
    EXPECT_EQ(FieldIds(*channels), (std::vector<WORD>{1, 2, 3, 4, 5}));
    EXPECT_EQ(channels->GetSize(), 8u + 56 + 432);
    const struct {
        WORD id;
        DWORD offset;
        DWORD size;
        WORD mapId;
    } expected[] = {{4, 8, 56, MAP_QKVRBSub::MapId}, {5, 64, 432, MAP_QKPCIAChan::MapId}};
    for (const auto& e : expected) {
        // The field name is the same for both channels; only the child map, picked by the type
        // word, tells them apart.
        DataField* channel = channels->GetField(e.id);
        EXPECT_STREQ(channel->GetName(), "PCIA Channel Subpacket");
        EXPECT_EQ(channel->GetFieldOffset(), e.offset);
        EXPECT_EQ(channel->GetSize(), e.size);
        EXPECT_EQ(channel->GetMap()->GetID(), e.mapId);
    }
    const std::string text = mapprobe::Lines(*channels);
    EXPECT_LT(text.find("# \"VRB Channel Subpacket\""), text.find("# \"PCIA Channel Subpacket\""));
    // Everything before the first channel heading is compared exactly, so an extra or missing
    // header line fails here.
    EXPECT_EQ(text.substr(0, text.find("# \"VRB Channel Subpacket\"")),
              "# \"Kestral Channel Subpacket\"\n"
              "\"Revision\" = \"x00000001\"\n"
              "\"Flags\" = \"x0000\"\n"
              "\"Channel Count\" = \"x0002\"\n");
}

TEST(ChannelSubpacket, SubpacketTypeChoosesTheChannelMap)
{
    // Only types 1 and 2 have maps of their own. Type 3, the unset type 0 and the extreme 0xFFFF
    // all end at the PCIA channel map.
    const struct {
        WORD type;
        WORD mapId;
        DWORD size;
    } cases[] = {
        {1, MAP_QKVRBSub::MapId, 56},
        {2, MAP_QKFBPlus::MapId, 56},
        {3, MAP_QKPCIAChan::MapId, 432},
        {0, MAP_QKPCIAChan::MapId, 432},
        {0xFFFF, MAP_QKPCIAChan::MapId, 432},
    };
    for (const auto& c : cases) {
        // The builder writes all 432 bytes whatever the type, so a size of 56 can come only from
        // the chosen map and not from the data running out.
        Bytes bytes = Channels({PciaChannel(c.type)});
        auto channels = mapprobe::Build(MAP_QKChan::MapId, bytes);
        Layvex* channel = mapprobe::Child(*channels, 4);
        ASSERT_NE(channel, nullptr) << c.type;
        EXPECT_EQ(channel->GetID(), c.mapId) << c.type;
        EXPECT_EQ(channel->GetSize(), c.size) << c.type;
    }
}

// A count beyond the buffer ends at the first channel that has no data.
TEST(ChannelSubpacket, ACountBeyondTheBufferEndsAtOnce)
{
    // The buffer holds 8 + 56 = 64 bytes, enough for one channel out of the 65535 claimed.
    Bytes bytes = Channels({BusChannel(2)}, 65535);
    auto channels = mapprobe::Build(MAP_QKChan::MapId, bytes);
    // Three header fields and the real channel make four. The bound leaves room for a field or two
    // at the end of the data but fails if the walk follows the count.
    EXPECT_LE(FieldIds(*channels).size(), 6u);
    EXPECT_EQ(mapprobe::Child(*channels, 4)->GetID(), MAP_QKFBPlus::MapId);
    EXPECT_FALSE(channels->IsValid());

    // A type beyond the end reads 0: the PCIA channel map stays.
    Bytes cut(bytes.begin(), bytes.begin() + 8 + 3);
    // The 3 bytes kept of the channel are its number and the low byte of its type, which is 2.
    // Half a word must not count as a type, or the FB+ map would be chosen.
    auto short_ = mapprobe::Build(MAP_QKChan::MapId, cut);
    EXPECT_EQ(mapprobe::Child(*short_, 4)->GetID(), MAP_QKPCIAChan::MapId);
}

// "Byte Count" plus the 8 bytes of the first two fields is the component's size, never below its 44
// bytes of fields, and never wrapped.
TEST(EscSubpacket, ByteCountSetsTheSize)
{
    // The size is the larger of byteCount + 8 and 44, and what exceeds 44 becomes padding: 40
    // gives 48 with 4 pad bytes, while 20 gives 28 and is raised to 44.
    const struct {
        DWORD byteCount;
        DWORD size;
        DWORD pad;
    } cases[] = {{36, 44, 0}, {40, 48, 4}, {20, 44, 0}, {0, 44, 0}};
    for (const auto& c : cases) {
        // The 8 extra bytes make the buffer 52 long, so the 48-byte case fits and stays valid, and
        // no expected size equals the buffer's length.
        Bytes bytes = Esc(c.byteCount, 8);
        auto esc = mapprobe::Build(MAP_QKESC::MapId, bytes);
        EXPECT_TRUE(esc->IsValid()) << c.byteCount;
        EXPECT_EQ(esc->GetSize(), c.size) << c.byteCount;
        EXPECT_EQ(mapprobe::PadBytes(*esc), c.pad) << c.byteCount;
    }
    // In 32 bits 0xFFFFFFFF + 8 would wrap to 7 and then be raised to a harmless-looking 44. The
    // size must stay at the maximum instead, which makes the map invalid over its 44 bytes.
    Bytes huge = Esc(0xFFFFFFFF);
    auto esc = mapprobe::Build(MAP_QKESC::MapId, huge);
    EXPECT_EQ(esc->GetSize(), 0xFFFFFFFFu);
    EXPECT_FALSE(esc->IsValid());
}

TEST(EscSubpacket, ShowsItsRegistersButNotTheReservedBytes)
{
    Bytes bytes = Esc(36);
    auto esc = mapprobe::Build(MAP_QKESC::MapId, bytes);
    const std::string text = mapprobe::Lines(*esc);
    // The 1 is the heading line of the map; the other 18 are its visible fields.
    EXPECT_EQ(Count(text, "\n"), 1u + 18);
    EXPECT_EQ(text.find("Reserved"), std::string::npos);
    EXPECT_NE(text.find("\"Last EISA Bus Master Granted\""), std::string::npos);
}

// The three banks after the header, each 136 bytes, translated in bank order with every register.
TEST(PciaSubpacket, ThreeBanksAfterA32Or24ByteHeader)
{
    // The adapter form starts with an 8-byte base address that the channel form lacks, hence 32 +
    // 3 * 136 = 440 against 24 + 3 * 136 = 432.
    const struct {
        WORD mapId;
        Bytes bytes;
        DWORD size;
        WORD firstBank;
        DWORD header;
    } cases[] = {
        {MAP_QKPCIA::MapId, Pcia(), 440, MAP_QKPCIA::idBank0, 32},
        {MAP_QKPCIAChan::MapId, PciaChannel(), 432, MAP_QKPCIAChan::idBank0, 24},
    };
    // Each case is copied because Build takes a non-const vector and the table is const. The copy
    // lives until the end of the pass, longer than the map over it.
    for (auto c : cases) {
        auto pcia = mapprobe::Build(c.mapId, c.bytes);
        EXPECT_TRUE(pcia->IsValid()) << c.mapId;
        EXPECT_EQ(pcia->GetSize(), c.size) << c.mapId;
        for (WORD bank = 0; bank < 3; ++bank) {
            // Bank fields have consecutive ids from the first one, so bank 2 of the adapter form
            // lies at 32 + 272 = 304.
            DataField* field = pcia->GetField(static_cast<WORD>(c.firstBank + bank));
            ASSERT_NE(field, nullptr) << c.mapId;
            EXPECT_EQ(std::string(field->GetName()), "PCIA Register Bank " + std::to_string(bank));
            EXPECT_EQ(field->GetFieldOffset(), c.header + 136u * bank) << c.mapId;
            EXPECT_EQ(field->GetMap()->GetID(), MAP_QKPCIARegs::MapId);
        }
        const std::string text = mapprobe::Lines(*pcia);
        EXPECT_EQ(Count(text, "# \"PCIA Registers\""), 3u);
        EXPECT_EQ(Count(text, "\"WBASE B\""), 3u);
        EXPECT_EQ(Count(text, "\"Slot 3 Interrupt D\""), 3u);
        // Register 0 of bank b holds 0x1000 * (b + 1), so the value of CTL identifies its bank.
        const std::size_t bank0 = text.find("\"CTL\" = \"x00001000\"");
        const std::size_t bank1 = text.find("\"CTL\" = \"x00002000\"");
        const std::size_t bank2 = text.find("\"CTL\" = \"x00003000\"");
        // Checking the last position is enough: npos is the largest value, so a missing bank 0 or
        // bank 1 fails one of the comparisons below.
        ASSERT_NE(bank2, std::string::npos);
        EXPECT_LT(bank0, bank1);
        EXPECT_LT(bank1, bank2);
    }
}

TEST(PciaSubpacket, ABankShowsEveryRegisterInFieldOrder)
{
    // Register r holds 0x2000 + r, from 0x2000 to 0x2021, so the hex digits in the expected lines
    // give each register's place.
    Bytes bytes = Bank(1);
    auto bank = mapprobe::Build(MAP_QKPCIARegs::MapId, bytes);
    const std::string text = mapprobe::Lines(*bank);
    EXPECT_EQ(Count(text, "\n"), 1u + 34);
    EXPECT_NE(text.find("\"WMASK B\" = \"x0000200b\"\n\"WBASE B\" = \"x0000200c\"\n\"TBASE B\" = \"x0000200d\"\n"),
              std::string::npos);
    // The 16 slot interrupts start at register 18 (0x12) and end at register 33 (0x21), right
    // after ERR VEC.
    EXPECT_NE(text.find("\"ERR VEC\" = \"x00002011\"\n\"Slot 0 Interrupt A\" = \"x00002012\"\n"), std::string::npos);
    EXPECT_NE(text.find("\"Slot 3 Interrupt D\" = \"x00002021\" ;last\n"), std::string::npos);
}

// Only the channel form lays the slot-contents bits on "PCIA Slot Present".
TEST(PciaSubpacket, SlotContentsBitsOnTheChannelForm)
{
    Bytes channelBytes = PciaChannel();
    auto channel = mapprobe::Build(MAP_QKPCIAChan::MapId, channelBytes);
    std::vector<std::pair<std::string, DWORD>> set;
    // The builder puts 0x01E4 in this word. Taken two bits at a time from the low end it reads 0,
    // 1, 2, 3, 1, which are the values expected below.
    for (DataList* node = channel->GetField(static_cast<WORD>(6))->GetBitFields(); node; node = node->next) {
        DWORD value = 0;
        std::memcpy(&value, node->field->GetData(), sizeof value);
        // Zero values are dropped, so PCI 0 Slot 0 is absent from the expected list and every slot
        // that is listed must be nonzero.
        if (value)
            set.emplace_back(node->field->GetName(), value);
    }
    EXPECT_EQ(set,
              (std::vector<std::pair<std::string, DWORD>>{{"Contents of PCI 0 Slot 1", 1},
                                                          {"Contents of PCI 0 Slot 2", 2},
                                                          {"Contents of PCI 0 Slot 3", 3},
                                                          {"Contents of PCI 1 Slot 0", 1}}));

    Bytes adapterBytes = Pcia();
    auto adapter = mapprobe::Build(MAP_QKPCIA::MapId, adapterBytes);
    // The base address in front shifts the ids by one, so field 7 here is the word that is field 6
    // in the channel form. It holds the same 0x01E4 but has no bit fields.
    EXPECT_EQ(adapter->GetField(static_cast<WORD>(7))->GetBitFields(), nullptr);
}

}  // namespace

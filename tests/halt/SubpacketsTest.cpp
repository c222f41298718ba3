// The node subpackets and PCI entries through Tessaly's exports: their heading, the order of their
// registers, the instances and the length rules.
#include "tests/halt/HaltBlueprints.h"

#include <gtest/gtest.h>

namespace tessalytest {
namespace {

// Runs Tessaly's subpacket translators over hand-filled buffers and compares the register lines
// they print, in order. LabelsWithInstances turns a line into its label and the low four bits of
// its id, and drops free text so that decoded bit texts do not disturb the comparison. The tests
// then vary the length by a byte or more, because result and output react to it separately.
std::vector<std::string> LabelsWithInstances(const std::vector<Line>& lines)
{
    std::vector<std::string> labels;
    for (const Line& line : lines) {
        if ((line.id & ~0xFu) != FID_FREE_TEXT)
            labels.push_back(line.label + "/" + std::to_string(line.id & 0xF));
    }
    return labels;
}

TEST(SubpacketsTest, EachKindPrintsTheBusRegistersThenItsOwnInTableOrder)
{
    Rules();
    const std::vector<std::string> bus = {"QKDEV/4", "QKBER/4", "QKESR0/0", "QKESR1/1", "QKESR2/2", "QKESR3/3"};
    const struct {
        StructureTranslator* translate;
        std::vector<std::string> own;
    } kKinds[] = {
        {&Translate_DEH_MEMORY_SUBPKT, {"QKFADR0/4", "QKFADR1/4", "QKVID/4", "QKMIR/4", "QKMCR/4", "QKMER/4"}},
        {&Translate_DEH_QKIOP_SUBPKT, {"ICCNSE/4", "IDPNSE0/4", "IDPNSE1/4", "IDPNSE2/4", "IDPNSE3/4"}},
        {&Translate_DEH_QKEP_QK5_SUBPACKET,
         {"QKEPAERR/4", "QKEPDERR/4", "QKEPMERR/4", "QKEPWERR0/4", "QKEPWERR1/4", "QKEPWERR2/4", "QKEPWERR3/4"}},
        {&Translate_DEH_QKEP_SUBPKT,
         {"TCCERR/4", "TDIERR/4", "QKEPWERR0/4", "QKEPWERR1/4", "QKEPWERR2/4", "QKEPWERR3/4"}},
    };
    for (const auto& kind : kKinds) {
        // One byte more than a subpacket needs, so that the 57-byte call below still stays inside
        // the buffer.
        Bytes data(57, 0);
        PutLe(data, 0, 0x5000, 4);
        const Translated subpacket = Translate(kind.translate, data, 56, 4);
        EXPECT_EQ(subpacket.result, 1);
        std::vector<std::string> expected = {"\r\nQKSB Node: 4/4"};
        expected.insert(expected.end(), bus.begin(), bus.end());
        expected.insert(expected.end(), kind.own.begin(), kind.own.end());
        EXPECT_EQ(LabelsWithInstances(subpacket.lines), expected);
        // A surplus byte changes the result to 0 but not the output: the registers are printed
        // before the length decides.
        const Translated longer = Translate(kind.translate, data, 57, 4);
        EXPECT_EQ(longer.result, 0);
        EXPECT_EQ(longer.lines, subpacket.lines);
    }
}

TEST(SubpacketsTest, PciEntryHeadingIdsAndAbsentRegisters)
{
    Bytes data(20, 0);
    PutLe(data, 0, 0x11, 4);
    PutLe(data, 4, 0xDEADBEEF, 4);
    PutLe(data, 8, 0x33, 4);
    const Translated entry = Translate(&Translate_DEH_PCI_SUBPKT, data, 12, 17);
    EXPECT_EQ(entry.result, 1);
    // The value 0xDEADBEEF in the second register marks it absent, so PCIERR 1 is missing while
    // PCIERR 2 keeps its number.
    EXPECT_EQ(LabelsWithInstances(entry.lines),
              (std::vector<std::string>{"\r\nIOP/PCI: 17/1", "PCIERR 0/1", "PCIERR 2/1"}));
    // Entry 17 is 0x11, and four bits hold just the 1; the heading's text still says 17.
    EXPECT_EQ(entry.lines[1].id, MakeFieldId(273, 1) | 1);  // the same id as entry 1's
    EXPECT_EQ(Translate(&Translate_DEH_PCI_SUBPKT, data, 20, 17).result, 1);
    // One byte short of the three registers suppresses even the heading.
    EXPECT_EQ(Translate(&Translate_DEH_PCI_SUBPKT, data, 11, 17).lines.size(), 0u);
}

}  // namespace
}  // namespace tessalytest

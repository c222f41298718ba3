// The common node registers.
#include "tests/kestral/KestralFixture.h"

#include "port/afx/Modules.h"
#include "port/translation/TransHelpers.h"
#include "rules/kestral/Brannock.h"
#include "rules/kestral/shared/NodeRegisters.h"
#include "util/Bytes.h"

#include <gmock/gmock.h>

namespace kestraltest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

int CallQkesr(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Translate_SYS12_COMMON_QKESR(field, length, info, instance, fieldId, 0, 1);
}

int CallQkesrValueOnly(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Translate_SYS12_COMMON_QKESR(field, length, info, instance, fieldId, 0, 0);
}

struct NodeCase {
    const char* name;
    FieldTranslator* decoder;
    DWORD value;
    const char* label;
    std::vector<std::string> texts;
};

class NodeRegisterTest : public testing::TestWithParam<NodeCase> {};

// Exported decoders run in Brannock; the others are this program's own copy, texts at its base.
TEST_P(NodeRegisterTest, ValueLineThenDecodedLines)
{
    CIDSResource resources(AfxGetInstanceHandle());
    const NodeCase& c = GetParam();
    Bytes field(5, 0);
    PutLe(field, 0, c.value, 4);
    CEvtInfo info;
    EXPECT_TRUE(c.decoder(field.data(), 4, info, 2, 0x04100030));
    const std::vector<Line> lines = Lines(info);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].label, c.label);
    EXPECT_EQ(lines[0].id, 0x04100032u);
    EXPECT_THAT(FreeTexts(info), ElementsAreArray(c.texts));

    CEvtInfo longer;
    EXPECT_FALSE(c.decoder(field.data(), 5, longer, 2, 0x04100030));
    EXPECT_EQ(Lines(longer), lines);
    CEvtInfo shorter;
    EXPECT_FALSE(c.decoder(field.data(), 3, shorter, 2, 0x04100030));
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

using namespace kestral;

INSTANTIATE_TEST_SUITE_P(
    Cases,
    NodeRegisterTest,
    testing::Values(
        NodeCase{"CpuModule",
                 &::Translate_SYS12_COMMON_LDEV,
                 0x00008012,
                 "QKDEV",
                 {"  -- Device Type: Single ZV5 Proc, 16meg Bcache"}},
        NodeCase{"FourGigabyteMemory",
                 &::Translate_SYS12_COMMON_LDEV,
                 0x4A125000,
                 "QKDEV",
                 {"  -- Device Type: Memory Module (4GB)", "  -- Module Revision: 0xa12"}},
        NodeCase{"OtherMemory",
                 &::Translate_SYS12_COMMON_LDEV,
                 0x12345000,
                 "QKDEV",
                 {"  -- Device Type: Memory Module", "  -- Module Revision: 0x1234"}},
        NodeCase{"UnknownDevice",
                 &::Translate_SYS12_COMMON_LDEV,
                 0x00008016,
                 "QKDEV",
                 {"  -- Device Type:  Device Not Recognized"}},
        NodeCase{"SharedTextOfThreeKeys",
                 &::Translate_SYS12_COMMON_LDEV,
                 0xB1008025,
                 "QKDEV",
                 {"  -- Device Type: Dual ZV6/7 Proc, 700Mhz, 8meg Bcache"}},
        NodeCase{"BcacheCodeThree",
                 &Translate_SYS12_COMMON_MODCONFIG,
                 0x0000000C,
                 "MODCONFIG",
                 {"Bcache Size:  Bcache Size = 4MB",
                  "Bcache Idle Cycles Before Fill  0",
                  "Max Bus Queue Entries  0",
                  "Max Command Queue Entries  0"}},
        NodeCase{"ModConfigNumbersAndBits",
                 &Translate_SYS12_COMMON_MODCONFIG,
                 (9u << 6) | (5u << 10) | (7u << 13) | 0x1 | (1u << 18),
                 "MODCONFIG",
                 {"Bcache Size:  1 MB",
                  "Bcache Idle Cycles Before Fill  9",
                  "Max Bus Queue Entries  7",
                  "CPU 0 is Disabled",
                  "QKSB_FAULT Signal Disabled",
                  "Max Command Queue Entries  5"}},
        NodeCase{"SyndromeBitWithoutDataError", &Translate_SYS12_COMMON_QKBER, 0x00100000, "QKBER", {}},
        NodeCase{"SyndromeBitWithDataError",
                 &Translate_SYS12_COMMON_QKBER,
                 0x00110000,
                 "QKBER",
                 {"UNCORRECTABLE DATA ERROR", "DATA SYNDROME 0"}},
        NodeCase{"BusErrorEnds",
                 &Translate_SYS12_COMMON_QKBER,
                 0x80000401,
                 "QKBER",
                 {"ADDRESS TRANSMIT CHECK ERROR", "ADDRESS TRANSMITTER DURING ERROR", "DATA TIMEOUT"}},
        NodeCase{"NodeIdNotAllSet", &::Translate_SYS12_COMMON_QKCNR, 0x00000070, "QKCNR", {}},
        NodeCase{"NodeIdAllSet", &::Translate_SYS12_COMMON_QKCNR, 0x000000F0, "QKCNR", {"Physical Node ID"}},
        NodeCase{"BothVirtualIds",
                 &::Translate_SYS12_COMMON_QKVID,
                 0x000000FF,
                 "QKVID",
                 {"Virtual ID CPU 0", "Virtual ID CPU 1"}},
        NodeCase{"SyndromesDecoded",
                 &CallQkesr,
                 0x000080CE,
                 "QKESR2",
                 {"ECC Syndrome 0 0xce", "Data Bit = 000", "ECC Syndrome 1 0x80", "Data Bit = C07"}},
        NodeCase{"SyndromeOutsideTable", &CallQkesr, 0x00000003, "QKESR2", {"ECC Syndrome 0 0x3", "ECC Syndrome 1 0"}},
        NodeCase{"ValueOnlyWithoutDecode", &CallQkesrValueOnly, 0x000080CE, "QKESR2", {}}),
    [](const testing::TestParamInfo<NodeCase>& info) { return std::string(info.param.name); });

TEST(NodeRegisterTest, NotPresentMarkerGivesNoValueLineButTheDecodedLines)
{
    CIDSResource resources(AfxGetInstanceHandle());
    Bytes field(4, 0);
    PutLe(field, 0, FIELD_NOT_PRESENT, 4);
    CEvtInfo info;
    EXPECT_TRUE(kestral::Translate_SYS12_COMMON_QKBER(field.data(), 4, info, 0, 0x04100030));
    const std::vector<std::string> texts = FreeTexts(info);
    EXPECT_EQ(Lines(info).size(), texts.size());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "ADDRESS TRANSMIT CHECK ERROR");
    EXPECT_EQ(texts.back(), "DATA TIMEOUT");
}

// The free texts of each syndrome register, by instance.
std::vector<std::vector<std::string>> TextsByRegister(const CEvtInfo& info)
{
    std::vector<std::vector<std::string>> texts(4);
    for (const Line& line : Lines(info)) {
        if ((line.id & ~0xFu) == 208)
            texts[line.id & 0xF].push_back(line.value);
    }
    return texts;
}

TEST(NodeSyndromeRegistersTest, BusErrorChoosesWhichRegistersAreDecoded)
{
    CIDSResource resources(AfxGetInstanceHandle());
    Bytes field(16, 0);
    for (int n = 0; n < 4; ++n)
        PutLe(field, 4 * n, 0xCE, 4);
    CEvtInfo info;
    EXPECT_TRUE(Translate_SYS12_COMMON_QKESR_0_3(field.data(), 16, info, 7, 0x05500070, 1, 0x00210000));
    EXPECT_THAT(Labels(info), ElementsAre("QKESR0", "QKESR1", "", "", "", "QKESR2", "QKESR3"));
    EXPECT_THAT(
        TextsByRegister(info),
        ElementsAre(
            IsEmpty(), ElementsAre("ECC Syndrome 0 0xce", "Data Bit = 000", "ECC Syndrome 1 0"), IsEmpty(), IsEmpty()));

    CEvtInfo noDataError;
    EXPECT_TRUE(Translate_SYS12_COMMON_QKESR_0_3(field.data(), 16, noDataError, 7, 0x05500070, 1, 0x00F00000));
    EXPECT_THAT(FreeTexts(noDataError), IsEmpty());
    CEvtInfo unused;
    EXPECT_TRUE(Translate_SYS12_COMMON_QKESR_0_3(field.data(), 16, unused, 7, 0x05500070, 0, 0x00210000));
    EXPECT_THAT(FreeTexts(unused), IsEmpty());

    CEvtInfo shorter;
    EXPECT_FALSE(Translate_SYS12_COMMON_QKESR_0_3(field.data(), 15, shorter, 7, 0x05500070, 1, 0x00210000));
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

TEST(NodeRegisterPatternTest, DeviceTypePassLeavesTheLastMaskBit)
{
    Bytes field(4, 0);
    CEvtInfo info;
    EXPECT_TRUE(::Translate_SYS12_COMMON_LDEV(field.data(), 0xFFFFFFFE, info, 0, 0));
    EXPECT_EQ(bytes::Le32({field.data(), 4}, 0).value(), 0x80000000u);
    // All ones, zero, 33 keys and 24 mask bits, each a value line and its decoded lines.
    std::size_t values = 0;
    for (const Line& line : Lines(info))
        values += line.label == "QKDEV";
    EXPECT_EQ(values, 2u + 33 + 24);
    EXPECT_THAT(FreeTexts(info), testing::Contains("  -- Device Type: Dual ZV6 Proc, 525Mhz, 4meg Bcache"));
}

TEST(NodeRegisterPatternTest, SyndromePassKeepsItsDecodeArgument)
{
    CEvtInfo decoded;
    EXPECT_TRUE(Translate_SYS12_COMMON_QKESR(nullptr, 0xFFFFFFFF, decoded, 0, 0, 0, 1));
    EXPECT_THAT(FreeTexts(decoded), testing::Contains("Lock on First Syndrome"));
    CEvtInfo plain;
    EXPECT_TRUE(Translate_SYS12_COMMON_QKESR(nullptr, 0xFFFFFFFF, plain, 0, 0, 0, 0));
    EXPECT_THAT(FreeTexts(plain), IsEmpty());
    EXPECT_EQ(Lines(plain).size(), 2u + 7);
}

}  // namespace
}  // namespace kestraltest

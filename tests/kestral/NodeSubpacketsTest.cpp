// The system-bus node subpackets (memory module, CPU module, I/O port): valid bits, register decodes,
// instances, lengths and self-tests.
#include "tests/kestral/EntryBlueprints.h"

#include "rules/kestral/Brannock.h"
#include "rules/toolkit/Toolkit.h"

#include <gmock/gmock.h>

namespace kestraltest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

struct Kind {
    const char* name;
    StructureTranslator* translate;
    std::size_t size;
    const char* heading;
    std::size_t resultLines;  // of a self-test whose runs all succeed
};
const Kind kMemory{"memory", &Translate_QKMEM_SUBPACKET, 88, "\r\n*Kestral Memory Registers*", 21};
const Kind kCpu{"CPU", &Translate_QKEP_SUBPACKET, 96, "\r\n*Kestral CPU Registers*", 19};
const Kind kIoPort{"I/O port", &Translate_QKIOP_SUBPACKET, 152, "\r\n*Kestral I/O Registers*", 34};

class NodeSubpacketTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterBrannock(); }
};

// The subpacket over an exact-size copy of node, one register set with its valid bit.
std::vector<Line> Translated(
    const Kind& kind, std::size_t offset, ULONGLONG value, int width, int validBit, WORD instance = 0)
{
    Bytes node = Node(kind.size, 0, validBit >= 0 ? 1ULL << validBit : 0);
    PutLe(node, offset, value, width);
    CEvtInfo info;
    EXPECT_TRUE(kind.translate(node.data(), nullptr, static_cast<DWORD>(node.size()), info, instance, 0));
    return Lines(info);
}

TEST_F(NodeSubpacketTest, EachKindTranslatesOnlyItsSize)
{
    for (const Kind& kind : {kMemory, kCpu, kIoPort}) {
        SCOPED_TRACE(kind.name);
        Bytes node(kind.size + 1, 0);
        CEvtInfo exact;
        EXPECT_TRUE(kind.translate(node.data(), nullptr, static_cast<DWORD>(kind.size), exact, 2, 0));
        const std::vector<Line> lines = Lines(exact);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0].label, kind.heading);
        EXPECT_EQ(lines[0].id, 0u);
        EXPECT_EQ(lines[1].label, "Phys Address");
        EXPECT_EQ(lines[1].id & 0xF, 2u);
        EXPECT_EQ(lines[2].value, "QKSB NODE NUMBER 0");
        CEvtInfo longer;
        EXPECT_FALSE(kind.translate(node.data(), nullptr, static_cast<DWORD>(kind.size + 1), longer, 2, 0));
        EXPECT_EQ(Lines(longer), lines);
        CEvtInfo shorter;
        EXPECT_FALSE(kind.translate(node.data(), nullptr, static_cast<DWORD>(kind.size - 1), shorter, 2, 0));
        EXPECT_THAT(Lines(shorter), IsEmpty());
    }
}

TEST_F(NodeSubpacketTest, NodeNumberIsBits25To22OfTheBaseAddress)
{
    const ULONGLONG address = 0xFFFFFFFFFC3FFFFFULL | (8ULL << 22);
    EXPECT_EQ(Translated(kCpu, 0, address, 8, -1)[2].value, "QKSB NODE NUMBER 8");
    EXPECT_EQ(Translated(kCpu, 0, (3ULL << 22) | 1, 8, -1)[2].value, "QKSB NODE NUMBER 3");
}

TEST_F(NodeSubpacketTest, RegistersDecodeInTheirLayoutsOrder)
{
    const struct {
        const Kind& kind;
        std::size_t offset;
        ULONGLONG value;
        int validBit;
        const char* label;
        std::vector<std::string> texts;
    } kCases[] = {
        {kMemory, 36, 0x06370000, 5, "FADR 1", {"Failing Bank =  Bank 3", "Failing Command:   CSR Write"}},
        {kMemory, 36, 0x00370000, 5, "FADR 1", {}},
        {kMemory,
         60,
         0x0000000D,
         11,
         "QKMCR",
         {"DRAM timing:  Bus Spd = 10.0-11.2          Refresh Cnt = 1360",
          "2GB Module (K8742-AA)",
          "Strings Installed =  8",
          "16 MB DRAM",
          "70ns DRAM"}},
        {kMemory,
         60,
         0x00000008,
         11,
         "QKMCR",
         {"DRAM timing:  Bus Spd = 10.0-11.2          Refresh Cnt = 1360",
          "Strings Installed =  4",
          "4 MB DRAM",
          "70ns DRAM"}},
        {kMemory, 68, 0x10000000, 13, "QKMDRA", {"Refresh Rate  2X Default"}},
        {kMemory, 56, 0x00000000, 10, "QKMIR", {"Interleave 0", "Register Contents NOT Valid"}},
        {kMemory, 64, 0x00000005, 12, "QKMER", {"Failing String =  0x5"}},
        {kMemory, 84, 0x80000000, 17, "QKDDR3", {"3.35V margined at -5%"}},
        {kCpu, 76, 0x00800000, 15, "QKEPINTRSUM1", {}},
        {kCpu, 68, 0x00800000, 13, "QKEPINTRSUM0", {"IPL 17 Interrupt from QKSB Node 5"}},
        {kCpu, 48, 0x00200000, 8, "QKEPAERR", {}},
        {kCpu, 48, 0x00600000, 8, "QKEPAERR", {"Second ADG Design:  Rev A"}},
        {kCpu, 56, 0x00000001, 10, "QKEPMERR", {"ADG TO MMG ADDR PARITY ERR fROM CPU0"}},
        {kCpu, 80, 0x00000008, 16, "QKEP Voltage Margin", {"3V at Minus 5%"}},
        {kIoPort, 120, 0x0000FFFF, 25, "IDPVR", {"QKIOP Error Interrupt Vector"}},
        {kIoPort, 120, 0x0000FFFE, 25, "IDPVR", {}},
        {kIoPort, 88, 0x000001FF, 17, "CPU Interrupt Mask", {"Cpu Interrupt Mask =  0xff"}},
        {kIoPort, 96, 0x01800000, 19, "ICCNSE", {}},
        {kIoPort, 96, 0x00800000, 19, "ICCNSE", {"Down Quillon Error ERROR QUILLON A(HOSE 1:0)"}},
        {kIoPort,
         92,
         0x0000000A,
         18,
         "ICCMSR",
         {"Arbitration Control Fixed low mode", "Supress Control Suppress after 4 Transactions"}},
        {kIoPort,
         104,
         0x04000010,
         21,
         "IDPNSE-0",
         {"HOSE SOFT ERROR", "Correctable RM Mask Error ERROR QUILLON B (HOSE 3:2)"}},
        {kIoPort, 68, 0x06370000, 12, "FADR 1", {"Failing Bank =  Bank 3", "Failing Command:   CSR Write"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.kind.name) + " " + c.label);
        const std::vector<Line> lines = Translated(c.kind, c.offset, c.value, 4, c.validBit);
        EXPECT_THAT(TextsAfter(lines, c.label), ElementsAreArray(c.texts));
        EXPECT_FALSE(LinesOf(lines, c.label).empty());
    }
}

TEST_F(NodeSubpacketTest, SyndromesAreDecodedAsTheBusErrorRegisterSaysWhateverItsValidBit)
{
    for (const Kind& kind : {kMemory, kCpu, kIoPort}) {
        SCOPED_TRACE(kind.name);
        Bytes node = Node(kind.size, 0);
        PutLe(node, 20, 0x00210000, 4);  // uncorrectable data error, data syndrome 1
        CEvtInfo info;
        EXPECT_TRUE(kind.translate(node.data(), nullptr, static_cast<DWORD>(kind.size), info, 3, 0));
        const std::vector<Line> lines = Lines(info);
        EXPECT_THAT(Labels(lines), Not(Contains("QKBER")));
        EXPECT_THAT(TextsAfter(lines, "QKESR0"), IsEmpty());
        EXPECT_THAT(TextsAfter(lines, "QKESR1"), Not(IsEmpty()));
        EXPECT_THAT(TextsAfter(lines, "QKESR2"), IsEmpty());
        const auto qkesr3 = std::find_if(lines.begin(), lines.end(), [](const Line& l) { return l.label == "QKESR3"; });
        ASSERT_NE(qkesr3, lines.end());
        EXPECT_EQ(qkesr3->id & 0xF, 3u);
    }
}

TEST_F(NodeSubpacketTest, FailingAddressZeroNeedsBit24OfRegisterOne)
{
    Bytes node = Node(88, 0, 1u << 4);
    CEvtInfo hidden;
    EXPECT_TRUE(Translate_QKMEM_SUBPACKET(node.data(), nullptr, 88, hidden, 0, 0));
    EXPECT_THAT(Labels(hidden), Not(Contains("FADR0")));
    PutLe(node, 36, 0x01000000, 4);
    CEvtInfo shown;
    EXPECT_TRUE(Translate_QKMEM_SUBPACKET(node.data(), nullptr, 88, shown, 0, 0));
    EXPECT_THAT(Labels(shown), Contains("FADR0"));
    EXPECT_THAT(Labels(shown), Not(Contains("FADR 1")));
}

TEST_F(NodeSubpacketTest, InterruptSummaryListsItsTextsInTableOrder)
{
    const std::vector<std::string> texts = TextsAfter(Translated(kCpu, 68, 0xFFFFFFFF, 4, 13), "QKEPINTRSUM0");
    ASSERT_EQ(texts.size(), 29u);
    EXPECT_THAT(
        std::vector<std::string>(texts.begin(), texts.begin() + 3),
        ElementsAre(
            "UART 0 Interrupt Outstanding", "IPL 14 Interrupt from QKSB Node 7", "IPL 16 Interrupt from QKSB Node 7"));
    EXPECT_EQ(texts.back(), "IPL 17 Interrupt from QKSB Node 5");
    EXPECT_EQ(TextsAfter(Translated(kCpu, 76, 0xFFFFFFFF, 4, 15), "QKEPINTRSUM1").size(), 28u);
}

TEST_F(NodeSubpacketTest, NotPresentValueStillAddsItsDecodedLines)
{
    const std::vector<Line> mask = Translated(kCpu, 64, 0xDEADBEEF, 4, 12);
    EXPECT_THAT(Labels(mask), Not(Contains("QKEPINTMASK0")));
    const std::vector<std::string> texts = FreeTexts(mask);
    EXPECT_THAT(std::vector<std::string>(texts.begin() + 1, texts.end()),
                ElementsAre("UART 0 Interrupt Enable",
                            "CPU Halt Enable",
                            "IPL 14 Interrupt Enable",
                            "Interprocessor Interrupt Enable",
                            "IPL 15 Interrupt Enable",
                            "Interval Timer Interrupt Enable",
                            "IPL 16 Interrupt Enable"));
    const std::vector<Line> mapping = Translated(kIoPort, 32, 0xDEADBEEF, 4, 3);
    EXPECT_THAT(Labels(mapping), Not(Contains("QKMMR0")));
    EXPECT_EQ(FreeTexts(mapping).size(), 1u);  // the node number alone
}

TEST_F(NodeSubpacketTest, IdpErrorRegistersCarryTheirRegisterNumber)
{
    Bytes node = Node(152, 0x2000, (1u << 21) | (1u << 23));
    PutLe(node, 104, 16, 4);
    PutLe(node, 112, 0x80000010, 4);
    CEvtInfo info;
    EXPECT_TRUE(Translate_QKIOP_SUBPACKET(node.data(), nullptr, 152, info, 5, 0));
    std::vector<Line> idp;
    for (const Line& line : Lines(info)) {
        if (line.label.rfind("IDPNSE", 0) == 0)
            idp.push_back(line);
    }
    ASSERT_EQ(idp.size(), 2u);
    EXPECT_EQ(idp[0].label, "IDPNSE-0");
    EXPECT_EQ(idp[0].id, 0x04700160u);
    EXPECT_EQ(idp[0].value, "16");
    EXPECT_EQ(idp[0].name, "IDPNSE0");
    EXPECT_EQ(idp[1].label, "IDPNSE-2");
    EXPECT_EQ(idp[1].id, 0x04700162u);
    EXPECT_EQ(idp[1].value, "-2147483632");
}

TEST_F(NodeSubpacketTest, SelfTestsAddAResultLineForEveryRun)
{
    for (const Kind& kind : {kMemory, kCpu, kIoPort}) {
        SCOPED_TRACE(kind.name);
        CEvtInfo info;
        EXPECT_TRUE(kind.translate(nullptr, nullptr, 0xFFFFFFFF, info, 4, 0));
        std::size_t results = 0;
        for (const Line& line : Lines(info)) {
            if (line.value.find(" returned ") != std::string::npos) {
                ++results;
                EXPECT_EQ(line.id, 208u + 4);
                EXPECT_THAT(line.value, testing::EndsWith("returned TRUE"));
            }
        }
        EXPECT_EQ(results, kind.resultLines);
    }
}

}  // namespace
}  // namespace kestraltest

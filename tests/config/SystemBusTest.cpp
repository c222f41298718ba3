// The system bus resource: the path each family and bridge level takes, the length each path needs
// before anything is read, and the Tamsel IOD registers that Quenby decodes itself.
#include "tests/config/QuenbyFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quenbytest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

int Resource(Bytes& bytes, DWORD length, CEvtInfo& info, BYTE platform)
{
    return Translate_SYS_BUS_RESOURCE(bytes.data(), nullptr, length, info, 0, 0, platform);
}

std::size_t LinesFrom(const CEvtInfo& info, const std::string& label)
{
    const std::vector<std::string> labels = ValueLabels(info);
    return static_cast<std::size_t>(labels.end() - std::find(labels.begin(), labels.end(), label));
}

TEST(SystemBusTest, EachFamilyAndLevelTakesItsPathWhenItsBytesAreThere)
{
    Bytes kestral = configframe::Whole(1, 4, configframe::KestralBusBody(1));
    ASSERT_EQ(kestral.size(), 136u);
    CEvtInfo level1;
    EXPECT_TRUE(Resource(kestral, 136, level1, 0));
    // The common block's three fields, the physical address and the 22 level-1 fields.
    EXPECT_EQ(LinesFrom(level1, "          Bridge Level"), 3u + 1u + 22u);
    EXPECT_EQ(ValuesOf(level1, "This Bus Bridge Phy Addr").size(), 1u);

    // Level 2 takes the PCI adapter path, which needs 464 bytes.
    kestraltest::PutLe(kestral, 16, 2, 2);
    CEvtInfo level2;
    EXPECT_FALSE(Resource(kestral, 136, level2, 0));
    EXPECT_THAT(Lines(level2), IsEmpty());
    Bytes adapter = configframe::Whole(1, 4, configframe::KestralBusBody(2));
    ASSERT_EQ(adapter.size(), 464u);
    CEvtInfo pcia;
    Resource(adapter, 464, pcia, 0);
    EXPECT_THAT(Labels(pcia), Contains("PCIA_SUBPACKET"));

    Bytes tamsel = configframe::Whole(1, 4, configframe::TamselBusBody());
    ASSERT_EQ(tamsel.size(), 72u);
    CEvtInfo iod;
    EXPECT_TRUE(Resource(tamsel, 72, iod, 1));
    EXPECT_EQ(LinesFrom(iod, "          Bridge Level"), 3u + 11u);
    EXPECT_THAT(FreeTexts(iod), Contains("IOD# 1"));
    tamsel.resize(80, 0xEE);
    CEvtInfo longer;
    EXPECT_TRUE(Resource(tamsel, 80, longer, 1));
    EXPECT_EQ(Lines(longer), Lines(iod));
    CEvtInfo shortTamsel;
    EXPECT_FALSE(Resource(tamsel, 71, shortTamsel, 1));
    EXPECT_THAT(Lines(shortTamsel), IsEmpty());

    for (const BYTE platform : {0, 1}) {
        CEvtInfo tiny;
        EXPECT_FALSE(Resource(kestral, 20, tiny, platform));
        EXPECT_THAT(Lines(tiny), IsEmpty());
    }
}

struct IodCase {
    DWORD offset;
    DWORD value;
    const char* label;
    std::vector<std::string> texts;
};

TEST(SystemBusTest, IodRegistersDecodeInThisLibrarysOrder)
{
    const std::vector<std::string> kClear = {"Module Self-Test Passed LED OFF (FAILED)",
                                             "Delayed PCI Bus Reads Protocol: DISABLED",
                                             "Bridge to PCI Transactions:     DISABLED",
                                             "Bridge WILL NOT REQUEST 64 Bit Data Trans",
                                             "Bridge WILL NOT ACCEPT 64 Bit Data Trans",
                                             "PCI Address Parity Check:       DISABLED",
                                             "MC Bus CMD/Addr Parity Check:   DISABLED",
                                             "MC Bus NXM Check:               DISABLED",
                                             "DO NOT Check for Errors when Bystander",
                                             "Use RD/MOD/WRT for <64 Byte Block Mem Wrt"};
    const std::vector<std::string> kSet = {"Module Self-Test Passed LED On.",
                                           "Delayed PCI Bus Reads Protocol: Enabled",
                                           "Bridge to PCI Transactions:     Enabled",
                                           "Bridge REQUESTS 64 Bit Data Transactions",
                                           "Bridge ACCEPTS 64 Bit Data Transactions",
                                           "PCI Address Parity Check:       Enabled",
                                           "MC Bus CMD/Addr Parity Check:   Enabled",
                                           "MC Bus NXM Check:               Enabled",
                                           "Check ALL Transactions for Errors",
                                           "Use MC_BMSK for 16 Byte Align Blk Mem Wrt"};
    std::vector<std::string> zero = {"ARB_MODE Arbitration: MC-PCI Priority Model"};
    zero.insert(zero.end(), kClear.begin(), kClear.end());
    zero.insert(zero.end(),
                {"Wrt PEND_NUM Threshold: 0",
                 "RD_TYPE Memory Prefetch Algorithm: Short",
                 "RL_TYPE Mem Rd Line Prefetch Type: Short",
                 "RM_TYPE Mem Rd Multiple Cmd Type:  Short"});
    std::vector<std::string> ones = {"ARB_MODE PCI Arbitration: RESERVED value"};
    ones.insert(ones.end(), kSet.begin(), kSet.end());
    ones.insert(ones.end(),
                {"Wrt PEND_NUM Threshold: 15",
                 "RD_TYPE Mem Prefetch Algorithm: RESERVED",
                 "RL_TYPE Mem Rd Line Prefetch Type:RESERVED",
                 "RM_TYPE Mem Rd Multiple Cmd Type: RESERVED"});
    const IodCase kCases[] = {
        {12, 0, "MC-PCI Command Register", zero},
        {12, 0xFFFFFFFF, "MC-PCI Command Register", ones},
        {8,
         0x06040000,
         "Dev Type & Rev Register",
         {"CAP Chip Revision:        0",
          "Internal CAP Chip Arbiter: Enabled",
          "R6820 Module Revision:   0",
          "Device Class: PCI to PCI Bridge",
          "R6810 Module Revision:   0",
          "R6810 Module Type:       Left Hand"}},
        {8,
         0x0680F321,
         "Dev Type & Rev Register",
         {"CAP Chip Revision:        0x1",
          "PCI-EISA Bus Bridge Present on PCI Segment",
          "R6820 Module Revision:   0x2",
          "Device Class: Unrecognized Device Class",
          "R6810 Module Revision:   0x3",
          "R6810 Module Type: Reserved Module Type"}},
        {28,
         0x00000FFF,
         "Intr Target Dev Register",
         {"Intr Trgt-0 Dev ID(Octal) 077", "Intr Trgt-1 Dev ID(Octal) 077"}},
        {32,
         0xFFFFF03C,
         "Intr Target Addr Register",
         {"Int Info Mem Trgt Pg Addr 0xfffff", "Int Trgt Data Struct Ofst 0xf"}},
        {36, 0x7F, "Int Trgt Adr Ext Register", {"Int Info Mem Upr Adr Bits 0x7f"}},
    };
    for (const IodCase& c : kCases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.value));
        Bytes block(48, 0);
        kestraltest::PutLe(block, c.offset, c.value, 4);
        CEvtInfo info;
        EXPECT_TRUE(Translate_BUS_BRIDGE_SYS22_TYP2_LVL1_BLK(block.data(), nullptr, 48, info, 0, 0));
        EXPECT_EQ(TextsAfter(info, c.label), c.texts);
    }
}

TEST(SystemBusTest, SelfTestRunsTheKestralPath)
{
    CEvtInfo info;
    Translate_SYS_BUS_RESOURCE(nullptr, nullptr, kSelfTest, info, 0, 0, 1);
    EXPECT_THAT(Labels(info), Contains("PCIA_SUBPACKET"));
    EXPECT_EQ(Lines(info).back().value.rfind("Translate_SYS_BUS_RESOURCE returned ", 0), 0u);
    CEvtInfo block;
    EXPECT_TRUE(Translate_BUS_BRIDGE_SYS22_TYP2_LVL1_BLK(nullptr, nullptr, kSelfTest, block, 0, 0));
    EXPECT_EQ(Lines(block).back().value, "Translate_BUS_BRIDGE_SYS22_TYP2_LVL1_BLK returned TRUE");
}

}  // namespace
}  // namespace quenbytest

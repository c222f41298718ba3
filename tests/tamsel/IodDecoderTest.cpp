// The IOD register, error-register, environmental and PCI snapshot field decoders, and the bridge
// translators that the configuration rules carry too, called directly.
#include "tests/tamsel/TamselFixture.h"

#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/bridges/BridgeFields.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tamseltest {
namespace {

using namespace dunmarrow;
using namespace tamsel;
using testing::ElementsAre;
using testing::IsEmpty;

// Note that the not-valid register variants show beside the value. ErrorRegisters expects it even
// when the not-present marker leaves no value line, so the note does not depend on what the
// register holds.
const std::string kNotValid = "Register Contents Not Valid For This Error";

// Lines for the ten on/off controls of the command register when they are clear. Each entry pairs
// with the entry at the same position in kCapCtrlSet, so a line added, moved or removed here needs
// the same change there.
const std::vector<std::string> kCapCtrlClear = {
    "Module Self-Test Passed LED OFF (FAILED)",
    "Delayed PCI Bus Reads Protocol: DISABLED",
    "Bridge to PCI Transactions:     DISABLED",
    "Bridge WILL NOT REQUEST 64 Bit Data Trans",
    "Bridge WILL NOT ACCEPT 64 Bit Data Trans",
    "PCI Address Parity Check:       DISABLED",
    "MC Bus CMD/Addr Parity Check:   DISABLED",
    "MC Bus NXM Check:               DISABLED",
    "DO NOT Check for Errors when Bystander",
    "Use RD/MOD/WRT for <64 Byte Block Mem Wrt",
};
// The same ten controls when set. Several pairs differ in more than the word DISABLED or Enabled,
// and the runs of spaces are part of the compared text, so neither list can be derived from the
// other.
const std::vector<std::string> kCapCtrlSet = {
    "Module Self-Test Passed LED On.",
    "Delayed PCI Bus Reads Protocol: Enabled",
    "Bridge to PCI Transactions:     Enabled",
    "Bridge REQUESTS 64 Bit Data Transactions",
    "Bridge ACCEPTS 64 Bit Data Transactions",
    "PCI Address Parity Check:       Enabled",
    "MC Bus CMD/Addr Parity Check:   Enabled",
    "MC Bus NXM Check:               Enabled",
    "Check ALL Transactions for Errors",
    "Use MC_BMSK for 16 Byte Align Blk Mem Wrt",
};

// The first list is taken by value, so the append works on a copy and the shared lists stay
// unchanged for later rows. Calls nest to join three parts in display order: the lines before a
// shared block, the block, and the lines after it.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Value text is hex, padded on the left to a least width of sixteen places for 8-byte registers
// and eight for 4-byte ones. Longer numbers are not cut, so 0xf8000000 takes ten places, and zero
// shows as a bare 0 without 0x. The ULL suffix is needed because 0xBE << 28 is 0xbe0000000, which
// does not fit in 32 bits.
TEST(IodDecoderTest, BridgeRegisters)
{
    // Each row holds a name, the decoder, the register length in bytes, the raw value, the
    // expected value text and the expected free text lines. 0xF8000000 sets just bits 31:27 and
    // gives 0x1f; 0x01000000 sets bit 24, below that field, and gives 0. In 0x00C00001, bits 22
    // and 23 give the two error lines and stay out of the asserted interrupts, which show 0x1. The
    // device class comes from the upper half of its register, so 0x06040001 is class 0x0604 with
    // chip revision 1.
    const DecoderCase kCases[] = {
        {"IOD 1", &Translate_T_BRIDGE_PHY_ADDR, 8, 0xBEULL << 28, "     0xbe0000000", {"IOD# 1"}},
        {"no IOD", &Translate_T_BRIDGE_PHY_ADDR, 8, 0xA0ULL << 28, "     0xa00000000", {}},
        {"sparse memory", &Translate_T_HAE_MEM, 4, 0xF8000000, "0xf8000000", {"HAE Sparse Mem Adr<31:27>: 0x1f"}},
        {"bit 24 alone", &Translate_T_HAE_MEM, 4, 0x01000000, "0x1000000", {"HAE Sparse Mem Adr<31:27>: 0"}},
        {"upper address", &Translate_T_HAE_IO, 4, 0xFE000000, "0xfe000000", {"PCI Upper Adr Bits<31:25>: 0x7f"}},
        {"interrupts off",
         &Translate_T_INT_CTL,
         4,
         0,
         "       0",
         {"MC-PCI Interrupts: DISABLEDDevice Interrupt Info Will not Wrt to Mem"}},
        {"interrupts on", &Translate_T_INT_CTL, 4, 1, "     0x1", {"MC-PCI Intrrupts: Enabled"}},
        {"mask", &Translate_T_INT_MASK1, 4, 0x1234, "  0x1234", {}},
        {"bar 2", &Translate_PCI_BRIDGE_BAR2, 4, 0x1234, "  0x1234", {}},
        {"no request", &Translate_INT_REQ, 4, 0, "       0", {"Interrupts asserted    0"}},
        {"requests",
         &Translate_INT_REQ,
         4,
         0x00C00001,
         "0xc00001",
         {"Correctable Error", "Hard Error", "Interrupts asserted  0x1"}},
        {"command zero",
         &Translate_CAP_CTRL,
         4,
         0,
         "       0",
         Concat(kCapCtrlClear,
                {"Wrt PEND_NUM Threshold: 0",
                 "RD_TYPE Memory Prefetch Algorithm: Short",
                 "RL_TYPE Mem Rd Line Prefetch Type: Short",
                 "RM_TYPE Mem Rd Multiple Cmd Type:  Short",
                 "ARB_MODE Arbitration: MC-PCI Priority Mode"})},
        {"command all ones",
         &Translate_CAP_CTRL,
         4,
         0xFFFFFFFF,
         "0xffffffff",
         Concat(kCapCtrlSet,
                {"Wrt PEND_NUM Threshold: 15",
                 "RD_TYPE Mem Prefetch Algorithm: RESERVED",
                 "RL_TYPE Mem Rd Line Prefetch Type:RESERVED",
                 "RM_TYPE Mem Rd Multiple Cmd Type: RESERVED",
                 "ARB_MODE PCI Arbitration: RESERVED value"})},
        {"PCI to PCI bridge",
         &Translate_PCI_REV,
         4,
         0x06040001,
         "0x6040001",
         {"CAP Chip Revision:        0x1",
          "R6820 Module Revision:   0",
          "R6810 Module Revision:   0",
          "R6810 Module Type:       Left Hand",
          "Internal CAP Chip Arbiter: Enabled",
          "Device Class: PCI to PCI Bridge"}},
        {"class 0x0680",
         &Translate_PCI_REV,
         4,
         0x0680F000,
         "0x680f000",
         {"CAP Chip Revision:        0",
          "R6820 Module Revision:   0",
          "R6810 Module Revision:   0",
          "R6810 Module Type: Reserved Module Type",
          "PCI-EISA Bus Bridge Present on PCI Segment",
          "Device Class: Unrecognized Device Class"}},
    };
    for (const DecoderCase& c : kCases)
        ExpectDecoded(c);
}

// The Device ID in MC_ERR1 is six bits wide and starts at bit 14: 7u << 14 shows as 0x7, and
// 0xDEADBEEF >> 14 ends in the six bits 0x36. Bit 20 lies just above it and gives the read/dirty
// line, so 0x108000 still shows Device ID 0x2. Bit 31 alone chooses between the valid and
// not-valid lines.
TEST(IodDecoderTest, ErrorRegisters)
{
    // The MC command starts at bit 7, which is also the top bit of the low byte shown as address
    // <39:32>. An odd command therefore changes both lines: 0x25 << 7 is 0x1280, whose low byte
    // gives 0x80, while the even 0x7C << 7 is 0x3e00 and leaves the address at 0. In the marker
    // rows an empty value text stands for no value line, and the other lines are still decoded
    // from 0xDEADBEEF, whose low byte gives 0xef.
    const DecoderCase kCases[] = {
        {"address zero", &Translate_MC_ERR0, 4, 0, "       0", {"MC Bus Trans Addr =     0"}},
        {"info valid",
         &Translate_MC_ERR1,
         4,
         0x80000000,
         "0x80000000",
         {"MC bus trans addr <39:32> 0", "Illegal", "Device ID:  0", "MC error info valid", "MC Command is Illegal"}},
        {"master code 8 and up has no line",
         &Translate_MC_ERR1,
         4,
         (1u << 20) | (1u << 15),
         "0x108000",
         {"MC bus trans addr <39:32> 0",
          "Device ID:  0x2",
          "MC bus error assoc w read/dirty",
          "Register Contents NOT Valid",
          "MC Command is Illegal"}},
        {"command 0x7C",
         &Translate_MC_ERR1,
         4,
         0x7Cu << 7,
         "  0x3e00",
         {"MC bus trans addr <39:32> 0",
          "Illegal",
          "Device ID:  0",
          "Register Contents NOT Valid",
          "MC Command is Read0-Mem"}},
        {"command 0x25",
         &Translate_MC_ERR1,
         4,
         0x25u << 7,
         "  0x1280",
         {"MC bus trans addr <39:32> 0x80",
          "Illegal",
          "Device ID:  0",
          "Register Contents NOT Valid",
          "MC Command is WritePendAck (Shared)"}},
        {"master CPU3",
         &Translate_MC_ERR1,
         4,
         7u << 14,
         " 0x1c000",
         {"MC bus trans addr <39:32> 0",
          "CPU3 OR IOD3 Master at Time of Error",
          "Device ID:  0x7",
          "Register Contents NOT Valid",
          "MC Command is Illegal"}},
        {"no CAP error", &Translate_CAP_ERR, 4, 0, "       0", {}},
        {"every CAP error",
         &Translate_CAP_ERR,
         4,
         0xFFFFFFFF,
         "0xffffffff",
         {"Data Parity error",
          "Serious error",
          "PCI Target Abort",
          "Page table entry invalid",
          "PCI error address reg locked",
          "PCI bus bridge trans overflow",
          "Error Detected but Not Logged",
          "MC bus cmd/addr parity error",
          "Non-existant memory",
          "Correctable ECC err det by MDPA",
          "Correctable ECC err det by MDPB",
          "Uncorrectable ECC err det by MDPA",
          "Uncorrectable ECC err det by MDPB",
          "MC error info latched"}},
        {"not valid, not present", &Translate_INV_MC_ERR_0, 4, 0xDEADBEEF, "", {kNotValid}},
        {"base not valid", &Translate_INV_BASE_ADDR_REG, 8, 0x12, "            0x12", {kNotValid}},
        // A 32-bit register that holds the not-present marker loses only its value line.
        {"MC_ERR1 not present",
         &Translate_MC_ERR1,
         4,
         0xDEADBEEF,
         "",
         {"MC bus trans addr <39:32> 0xef",
          "CPU2 OR IOD2 Master at Time of Error",
          "Device ID:  0x36",
          "MC error info valid",
          "MC Command is Illegal"}},
    };
    for (const DecoderCase& c : kCases)
        ExpectDecoded(c);
}

// The zero and all-ones rows do not mirror each other. Zero status bits mean a supply is present
// and OK, while both bits set give no supply line at all. For the fans and temperature it is the
// zero word that reports problems. The rows 0x327 and 0x2b10 have just bits 8 and 9 in common, and
// both report system fans and temperature as OK.
TEST(IodDecoderTest, EnvironmentAndWhoami)
{
    // Shared by the rows whose supply status bits are all zero, the zero word and 0x327.
    const std::vector<std::string> kSuppliesOk = {
        "Power Supply 0 Present and Ok", "Power Supply 1 Present and Ok", "Power Supply 2 Present and Ok"};
    // The failure byte is bits 7:0 and the function byte bits 15:8, so 0x2b10 splits into 0x10 and
    // 0x2b. In WHOAMI the low three bits are a code and not the CPU number: 6 is CPU 2, 3 is CPU
    // 1, and 0 is unrecognized. The B-cache code starts at bit 6: 0 is uncached, 5 gives no size
    // line, and 0x3ec3 >> 6 ends in binary 011, code 3, which is 4 MB.
    const DecoderCase kCases[] = {
        {"value only", &Translate_IIC_ENVIRONMENT_2, 4, 0xFFFF, "  0xffff", {}},
        {"zero",
         &Translate_IIC_ENVIRONMENTAL_2,
         4,
         0,
         "       0",
         Concat(Concat({"Failure Reg <7:0> : 0", "Function Reg<15:8>: 0", "PROBLEM with CPU Fan 0, 1, 2 and 3"},
                       kSuppliesOk),
                {"PROBLEM with System Fans 0, 1 and 2", "Temperature Problem Detected"})},
        {"bits 0-15",
         &Translate_IIC_ENVIRONMENTAL_2,
         4,
         0xFFFF,
         "  0xffff",
         {"Failure Reg <7:0> : 0xff",
          "Function Reg<15:8>: 0xff",
          "CPU Fans Are OK",
          "System Fans are OK",
          "Temperature is OK"}},
        {"fan bits, bit 11 clear",
         &Translate_IIC_ENVIRONMENTAL_2,
         4,
         0x327,
         "   0x327",
         Concat(Concat({"Failure Reg <7:0> : 0x27", "Function Reg<15:8>: 0x3", "PROBLEM with CPU Fan(s)"}, kSuppliesOk),
                {"System Fans are OK", "Temperature is OK"})},
        {"supply codes",
         &Translate_IIC_ENVIRONMENTAL_2,
         4,
         (1u << 13) | (1u << 4) | (1u << 11) | (1u << 9) | (1u << 8),
         "  0x2b10",
         {"Failure Reg <7:0> : 0x10",
          "Function Reg<15:8>: 0x2b",
          "CPU Fans Are OK",
          "Power Supply 0 PROBLEM DETECTED",
          "Invalid Pwr Supply 1 Status Bits Sequence",
          "Power Supply 2 Present and Ok",
          "System Fans are OK",
          "Temperature is OK"}},
        {"WHOAMI zero",
         &Translate_WHOAMI_CACHED,
         4,
         0,
         "       0",
         {"Module Revision 0",
          "ZELK ASIC Rev = 0",
          "BCache Size: Uncached CPU",
          "Unrecognized CPU# in Bits <2:0> Field"}},
        {"B-cache code 5",
         &Translate_WHOAMI_CACHED,
         4,
         5u << 6,
         "   0x140",
         {"Module Revision 0", "ZELK ASIC Rev = 0", "Unrecognized CPU# in Bits <2:0> Field"}},
        {"CPU 2",
         &Translate_WHOAMI_CACHED,
         4,
         6,
         "     0x6",
         {"Module Revision 0", "ZELK ASIC Rev = 0", "BCache Size: Uncached CPU", "CPU = 2"}},
        {"fill and parity errors, revision 3, 4 MB",
         &Translate_WHOAMI_CACHED,
         4,
         0x3EC3,
         "  0x3ec3",
         {"Fill Error", "DTAG parity error", "Module Revision 3", "ZELK ASIC Rev = 1", "BCache Size: 4 MB", "CPU = 1"}},
    };
    for (const DecoderCase& c : kCases)
        ExpectDecoded(c);
}

// The slot is read from bit 11 up of the configuration address: 0x2800 >> 11 is 5, the highest
// number accepted here, and 0x3000 >> 11 is 6, which is not recognized. Slot 0 is a real slot, so
// a zero address still gets its line.
TEST(IodDecoderTest, PciSnapshotFields)
{
    // The vendor ID is the one row shown in decimal, 0x1011 as 4113, and without padding; the
    // others are padded hex. For the snapshot size the not-present marker leaves neither a value
    // nor a free text line.
    const DecoderCase kCases[] = {
        {"slot 5", &Translate_SYS22_PCI_PDI, 8, 0x2800, "          0x2800", {"Slot or Device Number: 5"}},
        {"slot 6", &Translate_SYS22_PCI_PDI, 8, 0x3000, "          0x3000", {"Slot or Device Number: Not Recognized"}},
        {"slot 0", &Translate_SYS22_PCI_PDI, 8, 0, "               0", {"Slot or Device Number: 0"}},
        {"snapshot size", &Translate_SYS12_PCI_SNAP_SIZE, 4, 0x54, "    0x54", {}},
        {"snapshot size not present", &Translate_SYS12_PCI_SNAP_SIZE, 4, 0xDEADBEEF, "", {}},
        {"vendor in decimal", &Translate_PCI_BRIDGE_VEND_ID, 2, 0x1011, "4113", {}},
        {"minimum grant", &Translate_SYS22_PCI_MIN_GNT, 1, 0xFF, "    0xff", {}},
        {"error address", &Translate_PCI_ERR1, 4, 0x1234, "  0x1234", {}},
    };
    for (const DecoderCase& c : kCases)
        ExpectDecoded(c);

    // Three bytes in decimal, right-aligned in twelve places; the label is the only other thing shown.
    Bytes classCode{0x00, 0x06, 0x01, 0x77};
    CEvtInfo info;
    // The three bytes are little-endian: 00 06 01 is 0x010600, or 67072. The fourth byte, 0x77,
    // lies past the field and would change the number if it were read. Instance 1 goes into the
    // low digit of the field id, turning 0x1D100080 into 0x1D100081.
    EXPECT_EQ(Translate_PCI_BRIDGE_CLASS_CODE(classCode.data(), 3, info, 1, 0x1D100080), 1);
    EXPECT_THAT(Lines(info), ElementsAre(Line{0x1D100081, "Class Code", "       67072", 0x010600}));
    CEvtInfo longer;
    // A length above three returns 0 but still shows the same line, so a return of 0 does not mean
    // that nothing was added.
    EXPECT_EQ(Translate_PCI_BRIDGE_CLASS_CODE(classCode.data(), 4, longer, 1, 0x1D100080), 0);
    EXPECT_EQ(Lines(longer), Lines(info));
    CEvtInfo shorter;
    // With two bytes the field is incomplete, so the decoder returns 0 and adds nothing.
    EXPECT_EQ(Translate_PCI_BRIDGE_CLASS_CODE(classCode.data(), 2, shorter, 1, 0x1D100080), 0);
    EXPECT_THAT(Lines(shorter), IsEmpty());
    // The size word has an empty label and shows in decimal.
    Bytes size = Le(64, 4);
    CEvtInfo sized;
    // Instance 0 leaves the field id as it was passed in.
    EXPECT_EQ(Translate_PCI_BRIDGE_SIZE(size.data(), 4, sized, 0, 0x1D100020), 1);
    EXPECT_THAT(Lines(sized), ElementsAre(Line{0x1D100020, "", "64", 64}));
}

}  // namespace
}  // namespace tamseltest

// The EISA resource: its three sections in order, its length rules, the device entries' instances, and
// the decoded registers of the EISA system component and the PCI-EISA bridge.
#include "tests/config/QuenbyFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quenbytest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

std::vector<std::string> From(const std::vector<std::string>& labels, const std::string& first)
{
    return {std::find(labels.begin(), labels.end(), first), labels.end()};
}

TEST(EisaTest, SubpacketShowsItsSectionsInOrderWithThreeDevices)
{
    const Bytes whole = configframe::Whole(1, 6, configframe::EisaBody());
    ASSERT_EQ(whole.size(), 160u);
    CEvtInfo info;
    EXPECT_TRUE(Translate_EISA_RESOURCE(const_cast<BYTE*>(whole.data()), nullptr, 160, info, 4, 0));
    std::vector<std::string> expected = {"   - ESC Registers -",
                                         "Revision ID",
                                         "Mode Select Register",
                                         "BIOS Chip Select A",
                                         "BIOS Chip Select B",
                                         "EISA Clock Divisor",
                                         "Peripheral Chip Sel A",
                                         "Peripheral Chip Sel B",
                                         "EISA ID Byte 1",
                                         "EISA ID Byte 2",
                                         "EISA ID Byte 3",
                                         "EISA ID Byte 4",
                                         "Scatter/Gather Base Addr",
                                         "PIRQ Route CSR-0",
                                         "PIRQ Route CSR-1",
                                         "PIRQ Route CSR-2",
                                         "PIRQ Route CSR-3"};
    for (const char* chipSelect : {"0", "1", "2"}) {
        for (const char* part : {"Gen Purp Chip Sel L Adr ", "Gen Purp Chip Sel H Adr ", "Gen Purp Chip Sel Mask "})
            expected.push_back(part + std::string(chipSelect));
    }
    for (const char* label : {"Gen Purp Chip X-Bus Ctrl",
                              "\r\n   -- PCEB Registers -- ",
                              "Vendor ID Low <7:0>",
                              "Vendor ID High <15:8>",
                              "Device ID Low <7:0>",
                              "Device ID High <15:8>",
                              "PCI Command Low <7:0>",
                              "PCI Command High <15:8>",
                              "Revision ID",
                              "Master Latency Timer",
                              "PCI Control",
                              "PCI Arbiter Control",
                              "PCI Arbiter Priority Ctrl",
                              "PCI Decode Control",
                              "EISA-to-PCI Mem Attribute",
                              "Mem Region 1 Addr <7:0>",
                              "Mem Region 1 Addr <15:8>",
                              "Mem Region 1 Addr <23:16>",
                              "Mem Region 1 Addr <31:24>",
                              "\r\nNumber of EISA Devices -"})
        expected.push_back(label);
    for (int device = 0; device < 3; ++device) {
        for (const char* label : {"              Slot", "              ID", "              IRQ"})
            expected.push_back(label);
    }
    EXPECT_THAT(From(ValueLabels(info), "   - ESC Registers -"), ElementsAreArray(expected));
    EXPECT_THAT(ValuesOf(info, "   - ESC Registers -"), ElementsAre("26"));
    EXPECT_THAT(ValuesOf(info, "              Slot"), ElementsAre("1", "2", "3"));
    // The devices carry instances 0 to 2; every other field the caller's.
    std::vector<DWORD> deviceInstances;
    for (const Line& line : Lines(info)) {
        if (line.id >> 20 == 129) {
            deviceInstances.push_back(line.id & 0xF);
        } else if (line.id >> 20 == 133) {
            EXPECT_EQ(line.id & 0xF, 4u);
        }
    }
    EXPECT_THAT(deviceInstances, ElementsAre(0, 0, 0, 1, 1, 1, 2, 2, 2));

    Bytes longer = whole;
    longer.resize(200, 0xAB);
    CEvtInfo same;
    EXPECT_TRUE(Translate_EISA_RESOURCE(longer.data(), nullptr, 200, same, 4, 0));
    EXPECT_EQ(Lines(same), Lines(info));
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_EISA_RESOURCE(longer.data(), nullptr, 159, shorter, 4, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

TEST(EisaTest, DeviceCountLimitsNothingAndAnAbsentSlotHasNoLine)
{
    for (const DWORD count : {0u, 5u}) {
        configframe::Eisa eisa;
        eisa.deviceCount = count;
        Bytes whole = configframe::Whole(1, 6, configframe::EisaBody(eisa));
        CEvtInfo info;
        EXPECT_TRUE(Translate_EISA_RESOURCE(whole.data(), nullptr, 160, info, 0, 0));
        EXPECT_THAT(ValuesOf(info, "\r\nNumber of EISA Devices -"), ElementsAre(std::to_string(count)));
        EXPECT_EQ(ValuesOf(info, "              IRQ").size(), 3u);
    }
    Bytes device(12, 0);
    kestraltest::PutLe(device, 0, 0xDEADBEEF, 4);
    kestraltest::PutLe(device, 4, 0x0140110E, 4);
    CEvtInfo info;
    EXPECT_TRUE(Translate_CDD_EISA_DEVICE_ID_FRU40(device.data(), nullptr, 12, info, 2, 0));
    EXPECT_THAT(Labels(info), ElementsAre("              ID", "              IRQ"));
    EXPECT_EQ(Lines(info)[0].value, "0x140110e");
    device.push_back(0);
    CEvtInfo longer;
    EXPECT_FALSE(Translate_CDD_EISA_DEVICE_ID_FRU40(device.data(), nullptr, 13, longer, 2, 0));
    EXPECT_EQ(Lines(longer).size(), 2u);
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_CDD_EISA_DEVICE_ID_FRU40(device.data(), nullptr, 11, shorter, 2, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

struct RegisterCase {
    DWORD offset;
    DWORD value;
    const char* label;
    std::vector<std::string> texts;
};

TEST(EisaTest, SystemComponentRegistersDecodeTheirBits)
{
    const RegisterCase kCases[] = {
        {5,
         0,
         "Mode Select Register",
         {"PIRQx# Mux/Map Ctrl<2:0>: 0",
          "NMI on SERR(SysErr) Sig Disabled",
          "GPCS[2:0]# Functions Selected",
          "Config RAM Page Adr Gen Disabled",
          "MREQ[7:4]#/PIRQ[3:0]# Disabled"}},
        {5,
         0xFF,
         "Mode Select Register",
         {"PIRQx# Mux/Map Ctrl<2:0>: 0x7",
          "NMI on SERR(SysErr) Sig Enabled",
          "ESC[2:0] Functionality Selected",
          "Config RAM Page Adr Gen Enabled",
          "MREQ[7:4]#/PIRQ[3:0]# Enabled"}},
        {9,
         0x01,
         "Peripheral Chip Sel A",
         {"Keyboard Controller Decode Disabled",
          "Real Time Clock Decode Enabled",
          "Floppy/IDE Decode: 0b00",
          "Primary Flpy Addr Rang Enabled",
          "Keyboard Ctlr Mapped to X-Bus"}},
        {9,
         0x50,
         "Peripheral Chip Sel A",
         {"Real Time Clock Decode Disabled",
          "Keyboard Controller Decode Disabled",
          "Floppy/IDE Decode: 0b00",
          "Primary Flpy Addr Rang Enabled",
          "IDE Decode Enabled",
          "Keyboard Ctlr not Mapped to X-bus"}},
        {10,
         0x40,
         "Peripheral Chip Sel B",
         {"Serial Port A Adr Decode: 0b00",
          "LPT1 Port Decode Enabled",
          "CRAM Decode Disabled",
          "PORT 92 Decode Enabled"}},
        {10,
         0xBB,
         "Peripheral Chip Sel B",
         {"Serial Port A Adr Decode: 0b11",
          "Parallel Port Decode Enabled",
          "PORT 92 Decode Disabled",
          "CRAM Decode Enabled"}},
        {8, 0x02, "EISA Clock Divisor", {}},
        {8,
         0x39,
         "EISA Clock Divisor",
         {"Clock Divisor = 3 (25 MHz)",
          "KBFULL Enabled (82374SB Only)",
          "ABFULL Enabled (82374SB Only)",
          "Coprocessor error Enabled"}},
        {4, 1, "Revision ID", {"Unrecognized"}},
        {4, 4, "Revision ID", {"Unrecognized"}},
        {4, 3, "Revision ID", {"82374SB: B-0 Stepping"}},
        {6, 0x21, "BIOS Chip Select A", {"Low BIOS 1 Enabled", "Enlarged BIOS"}},
        {7, 0xF6, "BIOS Chip Select B", {"High VGA BIOS", "16 Meg BIOS"}},
        {29, 0xFC, "Gen Purp Chip X-Bus Ctrl", {"GPCS 2 XBUSOE# Generates Enabled"}},
    };
    for (const RegisterCase& c : kCases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.value));
        Bytes block(32, 0);
        block[c.offset] = static_cast<BYTE>(c.value);
        CEvtInfo info;
        EXPECT_TRUE(Translate_CDD_EISA_SUBPKT_ESC_B1(block.data(), nullptr, 32, info, 0, 0));
        EXPECT_EQ(TextsAfter(info, c.label), c.texts);
        EXPECT_EQ(ValuesOf(info, c.label).size(), 1u);
    }
    // Any length from 32 on; shorter gives no line.
    Bytes block(40, 0);
    CEvtInfo longer;
    EXPECT_TRUE(Translate_CDD_EISA_SUBPKT_ESC_B1(block.data(), nullptr, 40, longer, 0, 0));
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_CDD_EISA_SUBPKT_ESC_B1(block.data(), nullptr, 31, shorter, 0, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

TEST(EisaTest, BridgeRegistersDecodeTheirLowByte)
{
    const std::vector<std::string> kCommandClear = {"I/O Space Disabled",
                                                    "Memory Space Disabled",
                                                    "Bus Master Disabled",
                                                    "Special Cycle Not Supported",
                                                    "Mem Write Invalidate Not Supported",
                                                    "VGA Palette Snoop Not Supported",
                                                    "Parity Checking Disabled",
                                                    "Wait State Control Not Supported"};
    const std::vector<std::string> kArbiterClear = {"Guaranteed Access Time Mod Disab`d",
                                                    "Bus Lock Disbled",
                                                    "Bus Park Disabled",
                                                    "Timer Disabled",
                                                    "Auto-PEREQ# Control Disabled"};
    const RegisterCase kCases[] = {
        {0, 0, "PCI Command Low <7:0>", kCommandClear},
        {0, 0x100, "PCI Command Low <7:0>", kCommandClear},
        {0,
         0xFF,
         "PCI Command Low <7:0>",
         {"I/O Space Enabled",
          "Memory Space Enabled",
          "Bus Master Enabled",
          "Special Cycle Enabled",
          "Mem Write Invalidate Enabled",
          "VGA Palette Snoop Supported",
          "Parity Checking Enabled",
          "Wait State Control Supported"}},
        {4, 1, "PCI Command High <15:8>", {"SERR# Enabled"}},
        {8, 0x103, "Revision ID", {}},
        {8, 4, "Revision ID", {"82375SB: B-0 Stepping"}},
        {12, 0xF8, "Master Latency Timer", {"Count: 31"}},
        {12, 0x07, "Master Latency Timer", {"Count: 0"}},
        {16, 0x18, "PCI Control", {"Reserved", "Interrupt Acknowledge Disabled", "EISA-to-PCI Line Buf Disabled"}},
        {16,
         0x68,
         "PCI Control",
         {"Typical Sample Point", "Interrupt Acknowledge Enabled", "EISA-to-PCI Line Buf Enabled"}},
        {20, 0, "PCI Arbiter Control", kArbiterClear},
        {20, 0x60, "PCI Arbiter Control", kArbiterClear},
        {20,
         0x9D,
         "PCI Arbiter Control",
         {"Bus Lock Disbled",
          "Guaranteed Access Time Mod Enabled",
          "Bus Park Enabled",
          "Retries unmasked after 64 PCICLK`s",
          "Auto-PEREQ# Control Enabled"}},
        {24,
         0x0C,
         "PCI Arbiter Priority Ctrl",
         {"B0PRI = PCEBREQ# > REQ0#",
          "B1PRI = CPUREQ# > REQ3#",
          "B2PRI = Reserved",
          "Bank 0 Rotate Control Disabled",
          "Bank 1 Rotate Control Disabled",
          "Bank 2 Rotate Control Disabled",
          "Bank 3 Rotate Control Disabled"}},
        {28,
         0x31,
         "PCI Decode Control",
         {"Negative Decode (82375SB Only)", "IDEDC Positive Decode Enabled", "8259C Positive Decode Enabled"}},
        {32,
         0x05,
         "EISA-to-PCI Mem Attribute",
         {"Region 2 Non-Buffered Access",
          "Region 4 Non-Buffered Access",
          "Region 1 Buffered Access",
          "Region 3 Buffered Access"}},
    };
    for (const RegisterCase& c : kCases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.value));
        Bytes block(52, 0);
        kestraltest::PutLe(block, c.offset, c.value, 4);
        CEvtInfo info;
        EXPECT_TRUE(Translate_CDD_EISA_SUBPKT_PCEB_B3(block.data(), nullptr, 52, info, 0, 0));
        EXPECT_EQ(TextsAfter(info, c.label), c.texts);
    }
    Bytes block(53, 0);
    CEvtInfo longer;
    EXPECT_FALSE(Translate_CDD_EISA_SUBPKT_PCEB_B3(block.data(), nullptr, 53, longer, 0, 0));
    EXPECT_EQ(ValueLabels(longer).size(), 13u);
    CEvtInfo count;
    EXPECT_FALSE(Translate_CDD_EISA_SUBPKT_PCEB_B1(block.data(), nullptr, 5, count, 0, 0));
    EXPECT_THAT(Labels(count), ElementsAre("\r\n   -- PCEB Registers -- "));
}

TEST(EisaTest, SelfTestsCloseWithTheirResult)
{
    const struct {
        StructureTranslator* translate;
        const char* line;
    } kCases[] = {
        {&Translate_EISA_RESOURCE, "Translate_EISA_RESOURCE returned TRUE"},
        {&Translate_CDD_EISA_SUBPKT_ESC_B1, "Translate_CDD_EISA_SUBPKT_ESC_B1 returned TRUE"},
        {&Translate_CDD_EISA_SUBPKT_PCEB_B1, "Translate_CDD_EISA_SUBPKT_PCEB_B1 returned TRUE"},
        {&Translate_CDD_EISA_SUBPKT_PCEB_B2, "Translate_CDD_EISA_SUBPKT_PCEB_B2 returned TRUE"},
        {&Translate_CDD_EISA_SUBPKT_PCEB_B3, "Translate_CDD_EISA_SUBPKT_PCEB_B3 returned TRUE"},
        {&Translate_CDD_EISA_DEVICE_ID_FRU40, "Translate_CDD_EISA_DEVICE_ID_FRU40 returned TRUE"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        CEvtInfo info;
        EXPECT_TRUE(c.translate(nullptr, nullptr, kSelfTest, info, 0, 0));
        ASSERT_FALSE(Lines(info).empty());
        EXPECT_EQ(Lines(info).back().value, c.line);
    }
}

}  // namespace
}  // namespace quenbytest

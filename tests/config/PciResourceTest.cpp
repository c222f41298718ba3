// The PCI resource: its length rule and the node's bound, the two variants of its first fields, the
// decoded configuration address, vendor and device names, and the device node's registers.
#include "tests/config/QuenbyFixture.h"

#include <gmock/gmock.h>

#include <dlfcn.h>

#include <algorithm>

namespace quenbytest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The length is passed apart from the buffer, so a test can claim fewer bytes than the vector
// holds and show that nothing past the claimed length is read. The platform byte goes last and
// chooses how the first fields are decoded; the arguments the tests never vary are fixed here.
int Resource(Bytes& bytes, DWORD length, CEvtInfo& info, BYTE platform)
{
    return Translate_PCI_RESOURCE(bytes.data(), nullptr, length, info, 0, 0, platform);
}

// With no argument the body carries the fixture's default values. The tests depend on some of
// them: the default address decodes to PCI 2, bus 1, slot 31, and the default word to vendor
// 0x8086 with device 0x482. A change to those defaults changes the expected texts below.
Bytes Whole(const configframe::PciResource& pci = {})
{
    return configframe::Whole(1, 5, configframe::PciResourceBody(pci));
}

TEST(PciResourceTest, NodeReadsNoFieldPastTheSubpacket)
{
    Bytes whole = Whole();
    ASSERT_EQ(whole.size(), 88u);
    // Twelve filler bytes follow the 88 real ones. They keep the 100-byte call inside the buffer,
    // and if any of them were decoded the lines of the longer call would differ from those of the
    // exact one.
    whole.resize(100, 0xEE);
    for (const BYTE platform : {0, 1}) {
        SCOPED_TRACE(platform);
        CEvtInfo exact;
        EXPECT_TRUE(Resource(whole, 88, exact, platform));
        EXPECT_EQ(ValueLabels(exact).back(), "Max Bus Latency");
        CEvtInfo longer;
        // A length above 88 is still a success, and the surplus adds no line. This differs from
        // the node translator, which refuses 49 bytes where it expects 48.
        EXPECT_TRUE(Resource(whole, 100, longer, platform));
        EXPECT_EQ(Lines(longer), Lines(exact));
        // From 80 bytes the resource is taken, but the interrupt and latency bytes lie past 80 to 87.
        for (const DWORD length : {80u, 84u, 87u}) {
            CEvtInfo cut;
            EXPECT_FALSE(Resource(whole, length, cut, platform));
            EXPECT_THAT(ValueLabels(cut), Contains("Expansion Rom Base Addr"));
            EXPECT_THAT(ValueLabels(cut), Not(Contains("Max Bus Latency")));
        }
        CEvtInfo tooShort;
        // One byte below the 80-byte minimum the translator returns FALSE before it writes any
        // line. From 80 to 87 it also returns FALSE, but the lines already written stay. Callers
        // therefore cannot take FALSE to mean that the info is empty.
        EXPECT_FALSE(Resource(whole, 79, tooShort, platform));
        EXPECT_THAT(Lines(tooShort), IsEmpty());
    }
}

TEST(PciResourceTest, PlatformSelectorChoosesTheDecodingVariants)
{
    Bytes whole = Whole();
    CEvtInfo plain;
    // With selector 0 the address and the vendor and device word are bare values. With selector 1
    // the same bytes are followed by decoded texts, and the word's line has another label, "Device
    // and Vendor ID", so the two calls look for different labels.
    EXPECT_TRUE(Resource(whole, 88, plain, 0));
    EXPECT_THAT(TextsAfter(plain, "PCI Configuration Addr"), IsEmpty());
    EXPECT_THAT(TextsAfter(plain, "Vendor/Device ID Code"), IsEmpty());
    CEvtInfo decoded;
    EXPECT_TRUE(Resource(whole, 88, decoded, 1));
    EXPECT_THAT(TextsAfter(decoded, "PCI Configuration Addr"),
                ElementsAre("PCI: 2", "Bus: 1", "Slot or Device Number: 31"));
    EXPECT_THAT(
        TextsAfter(decoded, "Device and Vendor ID"),
        ElementsAre("Intel 82375EB  ** PCI-to-EISA BRIDGE **", "Vendor ID:  x8086 (Intel)", "Device ID: 0x482"));
}

TEST(PciResourceTest, AddressNamesPciBusAndSlot)
{
    // Bits 35:33 choose the PCI text, bits from 21 the bus and bits from 16 the slot. For (6 <<
    // 33) | (31 << 21) | (29 << 16) that gives PCI 2, bus 31, slot 29. Slot 0 and bus 40 give no
    // text at all, and a PCI field of 2 gives the undefined text while the bus is still shown.
    // Slot values up to 29 appear unchanged here, but 30 is shown as 31 and 31 as 32.
    const struct {
        ULONGLONG address;
        std::vector<std::string> texts;
    } kCases[] = {
        {4ull << 33, {"PCI: 0", "Bus: 0"}},
        {2ull << 33, {"Undefined PCI MID<35:33> Field", "Bus: 0"}},
        {(7ull << 33) | (40ull << 21) | (1ull << 16), {"PCI: 3", "Slot or Device Number: 1"}},
        {(6ull << 33) | (31ull << 21) | (29ull << 16), {"PCI: 2", "Bus: 31", "Slot or Device Number: 29"}},
        {(6ull << 33) | (30ull << 16), {"PCI: 2", "Bus: 0", "Slot or Device Number: 31"}},
        {(6ull << 33) | (31ull << 16), {"PCI: 2", "Bus: 0", "Slot or Device Number: 32"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.address);
        configframe::PciResource pci;
        // Just the address differs from the defaults, so a failing case points at the address
        // decoder. Selector 1 is needed below, because selector 0 writes no texts after this
        // label.
        pci.address = c.address;
        Bytes whole = Whole(pci);
        CEvtInfo info;
        EXPECT_TRUE(Resource(whole, 88, info, 1));
        EXPECT_EQ(TextsAfter(info, "PCI Configuration Addr"), c.texts);
    }
}

TEST(PciResourceTest, WordNamesDeviceAndVendor)
{
    // The low 16 bits are the vendor and the high 16 bits the device: 0x04828086 splits into
    // vendor 0x8086 and device 0x482. The pair is looked up as a whole for the first text, and the
    // vendor is then named by itself, so an unknown device still gets its vendor's name. A device
    // of zero is printed as a plain 0 without the 0x prefix.
    const struct {
        DWORD word;
        std::vector<std::string> texts;
    } kCases[] = {
        {0x04828086, {"Intel 82375EB  ** PCI-to-EISA BRIDGE **", "Vendor ID:  x8086 (Intel)", "Device ID: 0x482"}},
        {0x00011077, {"Undefined Device/Vendor ID", "Vendor ID:  x102B (QLogic)", "Device ID: 0x1"}},
        {0, {"Undefined Device/Vendor ID", "Vendor ID Bits<15:0> Undefined", "Device ID:  0"}},
        {0x0001108E, {"Undefined Device/Vendor ID", "vendor ID:  x108E (SUN MICROSYSTEMS)", "Device ID: 0x1"}},
        {0x0000100A, {"Undefined Device/Vendor ID", "Vendor ID:      x100A (PHOENIX TECHNOLOGIES)", "Device ID:  0"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.word);
        configframe::PciResource pci;
        pci.word = c.word;
        Bytes whole = Whole(pci);
        CEvtInfo info;
        EXPECT_TRUE(Resource(whole, 88, info, 1));
        EXPECT_EQ(TextsAfter(info, "Device and Vendor ID"), c.texts);
    }
}

TEST(PciResourceTest, NodeRegistersDecodeTheirBits)
{
    const std::vector<std::string> kCommandClear = {"I/O Space Accesses Response:      DISABLED",
                                                    "Memory Space Accesses Response:   DISABLED",
                                                    "PCI Bus Master Capability;        DISABLED",
                                                    "Monitor for Special Cycle Ops:    DISABLED",
                                                    "Generate Mem Wrt/Invalidate Cmds: DISABLED",
                                                    "Parity Error Detection Response:  *IGNORE*",
                                                    "Wait Cycle Address/Data Stepping: DISABLED",
                                                    "SERR# Sys Err Driver Capability:  DISABLED",
                                                    "Fast Back-to-Back to Many Target: DISABLED"};
    const std::vector<std::string> kStatusClear = {"Device is 33 Mhz Capable.",
                                                   "No Support for User Defineable Features.",
                                                   "Fast Back-to-Back to Different Targets"};
    // The list is taken by value, so the lambda extends its own copy and kStatusClear can be used
    // again for the next row.
    const auto with = [](std::vector<std::string> texts, const std::string& last) {
        texts.push_back(last);
        return texts;
    };
    // The first row has every bit clear. The second sets command bits 15:10, which add no text,
    // and status bits 10:9 to 3, which is the undefined timing. The third sets command bits 9:0
    // and each status bit from 5 up except 10:9, so the timing stays Fast. Command 0x03FF gives
    // ten texts against nine for zero, because palette snooping has a text just when its bit is
    // set.
    const struct {
        WORD command;
        WORD status;
        std::vector<std::string> commandTexts;
        std::vector<std::string> statusTexts;
    } kCases[] = {
        {0, 0, kCommandClear, with(kStatusClear, "Device Select Timing: Fast.")},
        {0xFC00, 0x0600, kCommandClear, with(kStatusClear, "Device Select Timing: Undefined Timing.")},
        {0x03FF,
         0xF9E0,
         {"I/O Space Accesses Response:      Enabled",
          "Memory Space Accesses Response:   Enabled",
          "PCI Bus Master Capability;        Enabled",
          "Monitor for Special Cycle Ops:    Enabled",
          "Generate Mem Wrt/Invalidate Cmds: Enabled",
          "VGA-Compatible Palette Snooping:  Enabled",
          "Parity Error Detection Response:  Normal",
          "Wait Cycle Address/Data Stepping: Enabled",
          "SERR# Sys Err Driver Capability:  Enabled",
          "Fast Back-to-Back to Many Target: Enabled"},
         {"Device is 66 Mhz Capable.",
          "Device Supports User Defineable Features.",
          "Fast Back-to-Back to Different Targets,",
          "DATA PARITY ERROR REPORTED By This Device    During READ -OR- This Device Detected    it Asserted by "
          "Target During a WRITE.",
          "Device Select Timing: Fast.",
          "SIGNALED TARGET-ABORT: This Device Has    Target-Aborted a Transaction.",
          "RECEIVED TARGET ABORT: Currently-Addressed    Target of this Device set TargetAbort.",
          "RECEIVED MASTER-ABORT:Master Sets When Its    Transaction Terminated by MasterAbort.",
          "SIGNALED SYSTEM ERROR: This Device has Set    A System Error on SERR# Line.",
          "DETECTED PARITY ERROR:This Device Detected"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.command);
        configframe::PciResource pci;
        pci.command = c.command;
        pci.status = c.status;
        Bytes whole = Whole(pci);
        CEvtInfo info;
        EXPECT_TRUE(Resource(whole, 88, info, 0));
        EXPECT_EQ(TextsAfter(info, "Command Register"), c.commandTexts);
        EXPECT_EQ(TextsAfter(info, "Status Register"), c.statusTexts);
    }

    // The value line shows the top byte of the 24-bit code: 0x010185 >> 16 is 0x1 and 0x060800 >>
    // 16 is 0x6. The text depends on the lower bytes too, since 0x010185 and 0x018000 show the
    // same value but only the first has a text. Zero is shown as a padded 0 and has a text of its
    // own.
    const struct {
        DWORD code;
        const char* shown;
        std::vector<std::string> texts;
    } kClasses[] = {
        {0x010185, "0x1", {"Mass Storage: Master IDE Device Controller"}},
        {0x018000, "0x1", {}},
        {0, " 0", {"Zero`s: Undefined or No Class Code Support"}},
        {0x060800, "0x6", {"Bridge Device"}},
    };
    for (const auto& c : kClasses) {
        SCOPED_TRACE(c.code);
        configframe::PciResource pci;
        pci.classCode = c.code;
        Bytes whole = Whole(pci);
        CEvtInfo info;
        EXPECT_TRUE(Resource(whole, 88, info, 0));
        EXPECT_THAT(ValuesOf(info, "Device Class Code"), ElementsAre(c.shown));
        EXPECT_EQ(TextsAfter(info, "Device Class Code"), c.texts);
    }
}

TEST(PciResourceTest, NodeTakesFortyEightBytesWithinItsBound)
{
    Bytes whole = Whole();
    // The node begins 28 bytes into the subpacket, so 88 - 28 = 60 bytes remain from there. That
    // is the bound passed last, while 48 is the node's own nominal length.
    BYTE* node = whole.data() + 28;
    CEvtInfo exact;
    EXPECT_TRUE(Translate_DEVICE_PCI_DEVICE_NODE(node, nullptr, 48, exact, 0, 0, 60));
    EXPECT_EQ(ValueLabels(exact).size(), 19u);
    CEvtInfo longer;
    // A length of 49 is reported as FALSE although the lines are the same as for 48. The result
    // and the lines have to be checked separately.
    EXPECT_FALSE(Translate_DEVICE_PCI_DEVICE_NODE(node, nullptr, 49, longer, 0, 0, 60));
    EXPECT_EQ(Lines(longer), Lines(exact));
    CEvtInfo bounded;
    // The length is right, but the bound ends one byte early. The last of the 19 values is dropped
    // and the call returns FALSE, so the bound and not the nominal length decides how far fields
    // are read.
    EXPECT_FALSE(Translate_DEVICE_PCI_DEVICE_NODE(node, nullptr, 48, bounded, 0, 0, 59));
    EXPECT_EQ(ValueLabels(bounded).size(), 18u);
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_DEVICE_PCI_DEVICE_NODE(node, nullptr, 47, shorter, 0, 0, 60));
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

TEST(PciResourceTest, PatternPassesWalkEveryTableRow)
{
    RegisterQuenby();
    std::vector<BYTE> scratch(88, 0);
    CEvtInfo info;
    // As a length, kPattern is a request for the table walk and not a byte count, so the buffer
    // must really hold the 88 bytes of a whole resource.
    EXPECT_TRUE(Translate_PCI_RESOURCE(scratch.data(), nullptr, kPattern, info, 0, 0, 1));
    // All ones, zero, 53 device keys, all ones, 104 vendor keys, the vendor half all ones.
    EXPECT_EQ(ValuesOf(info, "Device and Vendor ID").size(), 2u + 53u + 1u + 104u + 1u);
    std::size_t vendors = 0;
    // Matching "endor ID:" at position 1 accepts both "Vendor ID:" and "vendor ID:", since the
    // texts use either spelling. The colon leaves out "Vendor ID Bits<15:0> Undefined", and the
    // position leaves out "Undefined Device/Vendor ID".
    for (const std::string& text : FreeTexts(info))
        vendors += text.find("endor ID:") == 1;
    // Each device key names its vendor too, then each vendor key names itself.
    EXPECT_EQ(vendors, 53u + 104u);
    // All ones, zero, then the 57 class keys: every key but all ones has a text.
    EXPECT_EQ(ValuesOf(info, "Device Class Code").size(), 2u + 57u);

    CEvtInfo selfTest;
    // The self-test is called with no data at all, so the translator has to work without the
    // caller's buffer. It reports its own result as the last line.
    EXPECT_TRUE(Translate_PCI_RESOURCE(nullptr, nullptr, kSelfTest, selfTest, 0, 0, 1));
    EXPECT_EQ(Lines(selfTest).back().value, "Translate_PCI_RESOURCE returned TRUE");
    CEvtInfo node;
    EXPECT_TRUE(Translate_DEVICE_PCI_DEVICE_NODE(nullptr, nullptr, kSelfTest, node, 0, 0, 0));
    EXPECT_EQ(Lines(node).back().value, "Translate_DEVICE_PCI_DEVICE_NODE returned TRUE");
}

TEST(PciResourceTest, ConfigurationAddressIsQuenbysOwnUnderAMangledName)
{
    // Brannock, whose hidden namesake shows other slot texts, is loaded beside Quenby here.
    Dl_info where{};
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&Translate_PCI_RESOURCE), &where), 0);
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so the symbols
    // looked up are those of the copy under test. The handle still counts as a reference, which
    // the dlclose below gives back.
    void* quenby = dlopen(where.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(quenby, nullptr);
    EXPECT_EQ(dlsym(quenby, "Translate_DEVICE_CONFIG_ADDR"), nullptr);
    // The mangled name encodes the parameter types: void*, unsigned int, CEvtInfo&, unsigned short
    // and two unsigned ints. Changing the signature changes this string, and giving the function C
    // linkage would export the plain name that the line above requires to be absent.
    EXPECT_NE(dlsym(quenby, "_Z28Translate_DEVICE_CONFIG_ADDRPvjR8CEvtInfotjj"), nullptr);
    dlclose(quenby);
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&Translate_PCIA_SUBPACKET), &where), 0);

    configframe::PciResource pci;
    // A raw slot of 30 is a telling value because the number shown for it, 31, is not the field
    // itself. A decoder with other slot texts would fail here.
    pci.address = 30ull << 16;
    Bytes whole = Whole(pci);
    CEvtInfo info;
    EXPECT_TRUE(Resource(whole, 88, info, 1));
    EXPECT_THAT(FreeTexts(info), Contains("Slot or Device Number: 31"));
}

}  // namespace
}  // namespace quenbytest

// PCI configuration space: the name tables, the register decodes, the configuration header and the PCI bus
// snapshot with its node records.
#include "tests/kestral/KestralFixture.h"

#include "port/afx/Modules.h"
#include "rules/kestral/Brannock.h"
#include "rules/kestral/shared/PciNames.h"
#include "rules/kestral/shared/PciRegisters.h"
#include "rules/toolkit/Toolkit.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace kestraltest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The test program carries the shared decoders at its own text base; make its table current.
struct CarrierScope {
    CIDSResource resources{AfxGetInstanceHandle()};
};

TEST(PciNamesTest, TablesHaveTheirRowsInAscendingKeyOrder)
{
    auto ascending = [](std::span<const kestral::PciName> rows) {
        return std::adjacent_find(
                   rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.key >= b.key; }) == rows.end();
    };
    EXPECT_EQ(std::size(kestral::kPciDevices), 53u);
    EXPECT_EQ(std::size(kestral::kPciVendors), 104u);
    EXPECT_EQ(std::size(kestral::kPciClasses), 57u);
    EXPECT_TRUE(ascending(kestral::kPciDevices));
    EXPECT_TRUE(ascending(kestral::kPciVendors));
    EXPECT_TRUE(ascending(kestral::kPciClasses));
}

TEST(PciNamesTest, VendorRowsKeepTheirOwnForms)
{
    int tabRows = 0;
    for (const kestral::PciName& row : kestral::kPciVendors) {
        const std::string text = row.text;
        char key[8];
        std::snprintf(key, sizeof key, "x%04X", static_cast<unsigned>(row.key));
        SCOPED_TRACE(key);
        if (text.starts_with("Vendor ID:\t ")) {
            ++tabRows;
            EXPECT_EQ(text.substr(12, 5), key);
        } else if (row.key == 0x108E) {
            EXPECT_EQ(text, "vendor ID:  x108E (SUN MICROSYSTEMS)");
        } else if (row.key == 0x1015) {
            EXPECT_EQ(text, "Vendor ID:  x1015 (LSI LOGIC CORP CANADA");
        } else {
            EXPECT_EQ(text.substr(0, 19), std::string("Vendor ID:  ") + key + " (");
            EXPECT_EQ(text.back(), ')');
        }
    }
    EXPECT_EQ(tabRows, 15);
    EXPECT_STREQ(kestral::FindPciName(kestral::kPciVendors, 0x100A), "Vendor ID:\t x100A (PHOENIX TECHNOLOGIES)");
    EXPECT_STREQ(kestral::FindPciName(kestral::kPciDevices, 0x00061011), "Orsival PCI Device 0x0006");
    EXPECT_EQ(kestral::FindPciName(kestral::kPciDevices, 0x00018086), nullptr);
}

TEST(PciRegistersTest, DeviceAndVendorWordNamesBoth)
{
    CarrierScope scope;
    const struct {
        DWORD word;
        std::vector<std::string> values;
    } kCases[] = {
        {0x04848086, {"0x04848086", "Intel 82378IB", "Vendor ID:  x8086 (Intel)", "Device ID: 0x484"}},
        {0xFFFFFFFF,
         {"0xffffffff", "Undefined Device/Vendor ID", "Vendor ID Bits<15:0> Undefined", "Device ID: 0xffff"}},
        {0x00000000, {"       0", "Undefined Device/Vendor ID", "Vendor ID Bits<15:0> Undefined", "Device ID:  0"}},
        {0x00011077, {"0x00011077", "Undefined Device/Vendor ID", "Vendor ID:  x1077 (QLogic)", "Device ID: 0x1"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.word);
        Bytes field(5, 0);
        PutLe(field, 0, c.word, 4);
        CEvtInfo info;
        EXPECT_TRUE(kestral::Translate_PCI_DEVICE_AND_VENDOR_ID(field.data(), 4, info, 2, 0x05A00010));
        std::vector<std::string> values;
        for (const Line& line : Lines(info))
            values.push_back(line.value);
        EXPECT_EQ(values.size(), 4u);
        EXPECT_EQ(values[1], c.values[1]);
        EXPECT_EQ(values[2], c.values[2]);
        EXPECT_EQ(values[3], c.values[3]);
        const std::vector<Line> lines = Lines(info);
        EXPECT_EQ(lines[0].label, "Device and Vendor ID");
        EXPECT_EQ(lines[1].id, 0x05A00022u);
        EXPECT_EQ(lines[2].id, 0x05A00032u);
        EXPECT_EQ(lines[3].id, 208u + 2);
        CEvtInfo longer;
        EXPECT_FALSE(kestral::Translate_PCI_DEVICE_AND_VENDOR_ID(field.data(), 5, longer, 2, 0x05A00010));
        EXPECT_EQ(Lines(longer), lines);
    }
}

TEST(PciRegistersTest, CommandRegisterGivesClearStatesThenSetStates)
{
    CarrierScope scope;
    Bytes field(2, 0);
    CEvtInfo none;
    ASSERT_TRUE(kestral::Translate_PCI_COMMAND_REGISTER(field.data(), 2, none, 0, 0x05A00040));
    EXPECT_EQ(Lines(none)[0].label, "Command Register");
    EXPECT_THAT(FreeTexts(none),
                ElementsAre("I/O Space Accesses Response:      DISABLED",
                            "Memory Space Accesses Response:   DISABLED",
                            "PCI Bus Master Capability:\t       DISABLED",
                            "Monitor for Special Cycle Ops:    DISABLED",
                            "Generate Mem Wrt/Invalidate Cmds: DISABLED",
                            "Parity Error Detection Response:  *IGNORE*",
                            "Wait Cycle Address/Data Stepping: DISABLED",
                            "SERR# Sys Err Driver Capability:  DISABLED",
                            "Fast Back-to-Back to Many Target: DISABLED"));
    PutLe(field, 0, 0x03FF, 2);
    CEvtInfo all;
    ASSERT_TRUE(kestral::Translate_PCI_COMMAND_REGISTER(field.data(), 2, all, 0, 0x05A00040));
    const std::vector<std::string> set = FreeTexts(all);
    ASSERT_EQ(set.size(), 10u);
    EXPECT_EQ(set[5], "VGA-Compatible Palette Snooping:  Enabled");
    EXPECT_EQ(set[9], "Fast Back-to-Back to Many Target: Enabled");
}

TEST(PciRegistersTest, StatusBitsInTheirOrder)
{
    CarrierScope scope;
    Bytes field(2, 0);
    PutLe(field, 0, 0x0280, 2);
    CEvtInfo status;
    ASSERT_TRUE(kestral::Translate_PCI_STATUS_REGISTER(field.data(), 2, status, 0, 0x05A00050));
    EXPECT_THAT(FreeTexts(status),
                ElementsAre("Device is 33 Mhz Capable.",
                            "No Support for User Defineable Features.",
                            "Fast Back-to-Back to Different Targets,",
                            "Device Select Timing: Medium."));
    PutLe(field, 0, 0x8000, 2);
    CEvtInfo secondary;
    ASSERT_TRUE(kestral::Translate_PCI_SECONDARY_BUS_STATUS(field.data(), 2, secondary, 0, 0x05D00080));
    EXPECT_THAT(FreeTexts(secondary),
                ElementsAre("Device is 33 Mhz Capable",
                            "No User Defineable Features",
                            "Fast Back-to-Back Unsupported",
                            "DEVSEL# Timing <10:9>: Fast",
                            "DEVICE DETECTED A PARITY ERROR"));
    PutLe(field, 0, 0x0000, 2);
    CEvtInfo clear;
    ASSERT_TRUE(kestral::Translate_PCI_STATUS_REGISTER(field.data(), 2, clear, 0, 0x05A00050));
    EXPECT_EQ(FreeTexts(clear)[2], "Fast Back-to-Back to Different Targets Unsupported.");
}

TEST(PciRegistersTest, ClassCodeIsShownInEightCharactersAndNamed)
{
    CarrierScope scope;
    const struct {
        BYTE bytes[3];
        std::string text;
        std::vector<std::string> names;
    } kCases[] = {
        {{0x00, 0x00, 0x01}, " 0x10000", {"Mass Storage: SCSI Bus Controller"}},
        {{0x00, 0x80, 0x06}, " 0x68000", {"Bridge Device"}},
        {{0x00, 0x08, 0x06}, " 0x60800", {}},
        {{0x00, 0x00, 0x00}, "       0", {"Zero`s: Undefined or No Class Code Support"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        CEvtInfo info;
        ASSERT_TRUE(kestral::Translate_PCI_DEVICE_CLASS_CODE(const_cast<BYTE*>(c.bytes), 3, info, 0, 0x05A00070));
        EXPECT_EQ(Lines(info)[0].value, c.text);
        EXPECT_THAT(FreeTexts(info), ElementsAreArray(c.names));
    }
    Bytes four{0x00, 0x00, 0x01, 0x00};
    CEvtInfo longer;
    EXPECT_FALSE(kestral::Translate_PCI_DEVICE_CLASS_CODE(four.data(), 4, longer, 0, 0x05A00070));
    EXPECT_EQ(Lines(longer).size(), 2u);
}

TEST(PciRegistersTest, BridgeBusNumbersAndHeaderType)
{
    CarrierScope scope;
    BYTE value = 31;
    CEvtInfo primary;
    ASSERT_TRUE(kestral::Translate_PCI_PRIMARY_BUS_NUMBER(&value, 1, primary, 0, 0x05D00020));
    EXPECT_THAT(FreeTexts(primary), ElementsAre("Primary   Side Bus# is: 31"));
    value = 32;
    CEvtInfo high;
    ASSERT_TRUE(kestral::Translate_PCI_SECONDARY_BUS_NUMBER(&value, 1, high, 0, 0x05D00030));
    EXPECT_THAT(FreeTexts(high), IsEmpty());
    value = 0x81;
    CEvtInfo header;
    ASSERT_TRUE(kestral::Translate_PCI_HEADER_TYPE(&value, 1, header, 0, 0x05A000A0));
    EXPECT_THAT(FreeTexts(header), ElementsAre("Multifunction Device"));
    Bytes control(2, 0);
    CEvtInfo bridge;
    ASSERT_TRUE(kestral::Translate_PCI_BRIDGE_CONTROL(control.data(), 2, bridge, 0, 0x05D00150));
    EXPECT_THAT(FreeTexts(bridge), ElementsAre("Ignore Parity Errors", "Ignore SERR# Assert on Secondary Side"));
}

// A 64-byte configuration header of the header type, vendor 8086, device 0484 and sub-vendor 8086.
Bytes ConfigHeader(BYTE headerType)
{
    Bytes header(64, 0);
    PutLe(header, 0, 0x04848086, 4);
    header[14] = headerType;
    PutLe(header, 16 + 28, 0x8086, 2);
    return header;
}

std::vector<std::string> LabelsStartingWith(const CEvtInfo& info, const std::string& prefix)
{
    std::vector<std::string> labels;
    for (const std::string& label : Labels(info)) {
        if (label.starts_with(prefix))
            labels.push_back(label);
    }
    return labels;
}

TEST(PciHeaderTest, HeaderTypeChoosesThePart)
{
    RegisterBrannock();
    const struct {
        BYTE type;
        std::size_t registers;
        bool bridge;
    } kCases[] = {{0x00, 6, false}, {0x01, 2, true}, {0x80, 6, false}, {0x81, 2, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Bytes header = ConfigHeader(c.type);
        CEvtInfo info;
        EXPECT_TRUE(Translate_PCI_COMMON_HEADER(header.data(), nullptr, 64, info, 1, 0));
        const std::vector<std::string> registers = LabelsStartingWith(info, "Base Address Register");
        ASSERT_EQ(registers.size(), c.registers);
        EXPECT_EQ(registers.back(), "Base Address Register " + std::to_string(c.registers - 1));
        EXPECT_EQ(LabelsStartingWith(info, "Bridge Control").size(), c.bridge ? 1u : 0u);
        const std::vector<Line> lines = Lines(info);
        const auto subVendor =
            std::find_if(lines.begin(), lines.end(), [](const Line& l) { return l.label == "Sub Vendor Id"; });
        if (!c.bridge) {
            ASSERT_NE(subVendor, lines.end());
            EXPECT_EQ(subVendor->value, "32902");
            EXPECT_EQ(subVendor->name, "u_type0_SubVendorID");
        }
    }
    Bytes header = ConfigHeader(0);
    CEvtInfo exact;
    CEvtInfo longer;
    Bytes more = header;
    more.push_back(0);
    EXPECT_TRUE(Translate_PCI_COMMON_HEADER(header.data(), nullptr, 64, exact, 0, 0));
    EXPECT_FALSE(Translate_PCI_COMMON_HEADER(more.data(), nullptr, 65, longer, 0, 0));
    EXPECT_EQ(Lines(longer), Lines(exact));
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_PCI_COMMON_HEADER(header.data(), nullptr, 63, shorter, 0, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

Bytes Snapshot(DWORD size, WORD busId, WORD nodes, std::size_t length)
{
    Bytes data(length, 0);
    PutLe(data, 0, size, 4);
    PutLe(data, 4, busId, 2);
    PutLe(data, 6, nodes, 2);
    return data;
}

TEST(PciSnapshotTest, HeaderOnlySnapshotChecksItsSize)
{
    RegisterBrannock();
    Bytes data = Snapshot(4, 3, 0, 8);
    CEvtInfo info;
    EXPECT_TRUE(Translate_PCI_BUS_SNAP(data.data(), nullptr, 8, info, 2, 0));
    const std::vector<Line> lines = Lines(info);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].id, 240u + 2);
    EXPECT_EQ(lines[0].label, "PCI_BUS_SNAPSHOT");
    EXPECT_EQ(lines[1].label, "\r\n*PCI BUS SUBPACKET*");
    EXPECT_EQ(lines[2].label, "Physical Bus ID");
    EXPECT_EQ(lines[2].value, " 0x3");
    EXPECT_EQ(lines[3].label, "PCI Node Quantity");
    EXPECT_EQ(lines[3].value, "0");
    EXPECT_EQ(lines[4].id, 256u + 2);

    Bytes wrong = Snapshot(5, 3, 0, 8);
    CEvtInfo refused;
    EXPECT_FALSE(Translate_PCI_BUS_SNAP(wrong.data(), nullptr, 8, refused, 0, 0));
    EXPECT_EQ(Lines(refused).size(), 2u);
    CEvtInfo shorter;
    EXPECT_FALSE(Translate_PCI_BUS_SNAP(data.data(), nullptr, 7, shorter, 0, 0));
    EXPECT_THAT(Lines(shorter), IsEmpty());
}

// A snapshot with two node records of size 64 each, the second a bridge.
Bytes TwoNodes(DWORD size, std::size_t length)
{
    Bytes data = Snapshot(size, 0, 2, length);
    for (std::size_t node = 0; node < 2; ++node) {
        const std::size_t at = 8 + node * 76;
        PutLe(data, at + 8, 64, 4);
        Bytes header = ConfigHeader(static_cast<BYTE>(node));
        std::copy(header.begin(), header.end(), data.begin() + static_cast<std::ptrdiff_t>(at + 12));
    }
    return data;
}

TEST(PciSnapshotTest, NodesFollowTheSnapshotGroupEachInItsOwn)
{
    RegisterBrannock();
    Bytes data = TwoNodes(156, 160);
    CEvtInfo info;
    EXPECT_TRUE(Translate_PCI_BUS_SNAP(data.data(), nullptr, 160, info, 0, 0));
    EXPECT_THAT(GroupIds(info), ElementsAre(240u, 256u, 240u, 256u, 241u, 257u));
    EXPECT_EQ(LabelsStartingWith(info, "\r\n*PCI Node*").size(), 2u);
    EXPECT_EQ(LabelsStartingWith(info, "Bridge Control").size(), 1u);

    Bytes extra = TwoNodes(160, 164);
    CEvtInfo over;
    EXPECT_FALSE(Translate_PCI_BUS_SNAP(extra.data(), nullptr, 164, over, 0, 0));
    EXPECT_EQ(LabelsStartingWith(over, "\r\n*PCI Node*").size(), 2u);
}

TEST(PciSnapshotTest, NodeThatDoesNotFitEndsTheWalkUnread)
{
    RegisterBrannock();
    const struct {
        DWORD nodeSize;
        std::size_t nodes;
    } kCases[] = {{63, 0}, {0xFFFFFFFF, 0}, {65, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nodeSize);
        Bytes data = Snapshot(80, 0, 1, 84);
        PutLe(data, 16, c.nodeSize, 4);
        CEvtInfo info;
        EXPECT_FALSE(Translate_PCI_BUS_SNAP(data.data(), nullptr, 84, info, 0, 0));
        EXPECT_EQ(LabelsStartingWith(info, "\r\n*PCI Node*").size(), c.nodes);
    }
    // Two nodes announced, room for one.
    Bytes one = Snapshot(80, 0, 2, 84);
    PutLe(one, 16, 64, 4);
    CEvtInfo info;
    EXPECT_FALSE(Translate_PCI_BUS_SNAP(one.data(), nullptr, 84, info, 0, 0));
    EXPECT_EQ(LabelsStartingWith(info, "\r\n*PCI Node*").size(), 1u);
}

// SetHWType of the Corriden the rule loader opens: the one in Brannock's own directory.
void SetLoadedHardwareType(DWORD type)
{
    Dl_info where{};
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&Translate_PCI_BUS_SNAP), &where), 0);
    std::string path = where.dli_fname;
    path = path.substr(0, path.rfind('/') + 1) + "libCorriden.so";
    void* corriden = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(corriden, nullptr);
    auto* setType = reinterpret_cast<void (*)(DWORD)>(dlsym(corriden, "SetHWType"));
    ASSERT_NE(setType, nullptr);
    setType(type);
    dlclose(corriden);
}

TEST(PciSnapshotTest, ConfigurationAddressIsDecodedOnHardwareType22)
{
    RegisterBrannock();
    const ULONGLONG address = 5ULL << 33 | 3ULL << 21 | 7ULL << 16;
    Bytes node(76, 0);
    PutLe(node, 0, address, 8);
    PutLe(node, 8, 64, 4);

    SetLoadedHardwareType(22);
    CEvtInfo tamsel;
    EXPECT_TRUE(Translate_PCI_NODE_REGISTERS(node.data(), nullptr, 76, tamsel, 0, 0));
    std::vector<Line> lines = Lines(tamsel);
    EXPECT_EQ(lines[2].label, "PCI Configuration Addr");
    EXPECT_EQ(lines[2].id, 0x05900010u);
    EXPECT_EQ(lines[3].value, "PCI: 1");
    EXPECT_EQ(lines[4].value, "Bus: 3");
    EXPECT_EQ(lines[5].value, "Slot or Device Number: 7");

    PutLe(node, 0, 0, 8);
    CEvtInfo zero;
    EXPECT_TRUE(Translate_PCI_NODE_REGISTERS(node.data(), nullptr, 76, zero, 0, 0));
    lines = Lines(zero);
    EXPECT_EQ(lines[3].value, "Undefined PCI MID<35:33> Field");
    EXPECT_EQ(lines[4].value, "Bus: 0");
    EXPECT_EQ(lines[5].label, "Device and Vendor ID");

    PutLe(node, 0, address, 8);
    SetLoadedHardwareType(0);
    CEvtInfo other;
    EXPECT_TRUE(Translate_PCI_NODE_REGISTERS(node.data(), nullptr, 76, other, 0, 0));
    lines = Lines(other);
    EXPECT_EQ(lines[2].label, "CONFIG Address");
    EXPECT_EQ(lines[2].value, "     0xa00670000");
    EXPECT_EQ(lines[3].label, "Device and Vendor ID");
}

TEST(PciSelfTest, EachStructureEndsWithItsReturnedLine)
{
    RegisterBrannock();
    const struct {
        StructureTranslator* translator;
        std::string line;
    } kCases[] = {
        {&Translate_PCI_BUS_SNAP, "Translate_PCI_BUS_SNAP returned TRUE"},
        {&Translate_PCI_NODE_REGISTERS, "Translate_PCI_NODE_REGISTERS returned TRUE"},
        {&Translate_PCI_COMMON_HEADER, "Translate_PCI_COMMON_HEADER returned TRUE"},
        {&Translate_u_type0, "Translate_u_type0 returned TRUE"},
        {&Translate_u_type1, "Translate_u_type1 returned TRUE"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        CEvtInfo info;
        EXPECT_TRUE(c.translator(nullptr, nullptr, 0xFFFFFFFF, info, 3, 0));
        const std::vector<Line> lines = Lines(info);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().value, c.line);
        EXPECT_EQ(lines.back().id, 208u + 3);
    }
    CEvtInfo part;
    EXPECT_TRUE(Translate_PCI_COMMON_HEADER_u(nullptr, nullptr, 0xFFFFFFFF, part, 0, 0, 1));
    EXPECT_EQ(Lines(part).back().value, "Translate_PCI_COMMON_HEADER_u returned TRUE");
    EXPECT_THAT(LabelsStartingWith(part, "Base Address Register 5"), IsEmpty());
}

}  // namespace
}  // namespace kestraltest

namespace kestraltest {
namespace {

TEST(IoNameTablesTest, EveryTableHasTheRowsItsLayoutGives)
{
    RegisterBrannock();
    const struct {
        DWORD table;
        DWORD rows;
    } kTables[] = {{70, 2},
                   {72, 2},
                   {73, 8},
                   {74, 12},
                   {75, 3},
                   {79, 3},
                   {83, 3},
                   {87, 5},
                   {88, 5},
                   {89, 4},
                   {90, 13},
                   {91, 2},
                   {92, 12},
                   {93, 23},
                   {94, 28},
                   {95, 3},
                   {96, 4},
                   {97, 4}};
    for (const auto& t : kTables) {
        SCOPED_TRACE(t.table);
        DWORD outputs = 99;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, 0), outputs)), "Start of Table");
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows - 1), outputs)), "End of Table");
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows), outputs)), "");
    }
    DWORD outputs = 0;
    EXPECT_EQ(std::string(LookupName(MakeFieldId(79, 1), outputs)), "WIN_BASE_A0");
    EXPECT_EQ(outputs, 2u);
}

}  // namespace
}  // namespace kestraltest

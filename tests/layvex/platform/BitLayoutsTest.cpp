// The register bit layouts: each layout's rows as laid on a register, the values they read (within the
// register, across the fields after it, never beyond the map's buffer), and the bit table of the dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "layvex/platform/BitLayouts.h"
#include "layvex/platform/RegisterFields.h"
#include "tests/layvex/support/LambdaMap.h"
#include "tests/layvex/support/LineText.h"

namespace {

// A copy of what one bit field reports, with position and width counted in bits. The value has a
// default, so an expected row can be written with four members.
struct BitRowSeen {
    WORD id;
    std::string label;
    DWORD position;
    DWORD width;
    DWORD value = 0;

    // Leaves the value out: layout checks compare where a row lies and what it is called, while
    // the values are checked in tests of their own.
    bool operator==(const BitRowSeen& other) const
    {
        return id == other.id && label == other.label && position == other.position && width == other.width;
    }
};

// Lets the test framework print a row readably when a comparison fails. It shows the same four
// members that the comparison uses.
std::ostream& operator<<(std::ostream& out, const BitRowSeen& row)
{
    return out << "{" << row.id << ", \"" << row.label << "\", " << row.position << ", " << row.width << "}";
}

std::vector<BitRowSeen> BitRows(DataField* field)
{
    std::vector<BitRowSeen> rows;
    // Follows the linked list in the order in which the rows were laid; the tests rely on this
    // when they index rows by id - 1.
    for (DataList* node = field->GetBitFields(); node; node = node->next) {
        DataField* bit = node->field;
        DWORD value = 0;
        // Copies four bytes out of the bit field's own data, which avoids any demand on its
        // alignment. A row wider than 32 bits would not fit this value.
        std::memcpy(&value, bit->GetData(), sizeof value);
        rows.push_back({bit->GetID(), bit->GetName(), bit->GetOffsetStart(), bit->GetLength(), value});
    }
    return rows;
}

// The rows a layout lays on a register of `bytes` zero bytes.
std::vector<BitRowSeen> RowsOf(void (*lay)(DataField*), DWORD bytes = 16)
{
    std::vector<BYTE> buffer(bytes);
    std::vector<BitRowSeen> rows;
    // One field covers the whole buffer. The default of 16 bytes gives 128 bits, enough for the
    // highest row in the table, the error flags' bit 127.
    LambdaMap map(buffer.data(), bytes, [&](LambdaMap& m) { lay(m.Add(1, "Register", DataFieldType::bytes, bytes)); });
    return BitRows(map.GetField(static_cast<WORD>(1)));
}

// The error flags take a starting bit as a second argument, so this wrapper gives them the
// one-argument form the table needs. Starting at 0 leaves the positions as counted from the lower
// field.
void LayLowerFlags(DataField* field)
{
    BITS_QKErrorFlags flags(field, 0);
}

// A layout with a single row lists it once in `some`; it then serves as both first and last.
struct LayoutCase {
    const char* name;
    void (*lay)(DataField*);
    std::size_t rows;
    std::vector<BitRowSeen> some;  // rows by their place: the first, then the last
};

TEST(BitLayouts, EachLaysItsRowsInOrder)
{
    // Some layouts go past the first 32 bits: EI_STAT ends at bit 35 and TZErrorFlags at bit 50.
    // Others have gaps or overlaps, so the number of rows can't be worked out from the last
    // position. A change to a layout's rows has to be matched here in its count and, at either
    // end, in its label, position and width.
    const LayoutCase cases[] = {
        {"TZErrorFlags",
         Lay<BITS_TZErrorFlags>,
         14,
         {{1, "IIC Environment", 10, 1}, {14, "CRDLogging off until next reboot", 50, 1}}},
        {"QKErrorFlags", LayLowerFlags, 13, {{1, "QKSB_PRESENT", 96, 1}, {13, "Bugcheck", 127, 1}}},
        {"QK6QKBER", Lay<BITS_QK6QKBER>, 27, {{1, "ACTE", 0, 1}, {27, "DTO", 31, 1}}},
        {"QKBER", Lay<BITS_QKBER>, 22, {{1, "ACTE", 0, 1}, {22, "DTO", 31, 1}}},
        {"QKDEV", Lay<BITS_QKDEV>, 8, {{1, "Node Type", 0, 8}, {8, "HW Major Revision", 28, 3}}},
        {"QKVID", Lay<BITS_QKVID>, 2, {{1, "Vid A", 0, 3}, {2, "Vid B", 4, 4}}},
        {"QKCNR", Lay<BITS_QKCNR>, 14, {{1, "CWDD", 0, 1}, {14, "LOFE", 31, 1}}},
        {"QKESR", Lay<BITS_QKESR>, 11, {{1, "synd0", 0, 8}, {11, "LOFE", 31, 1}}},
        {"QK6ModConfig0", Lay<BITS_QK6ModConfig0>, 14, {{1, "FRIGN", 0, 1}, {14, "BQ MAX ENTRIES", 19, 3}}},
        {"QK6ModConfig1", Lay<BITS_QK6ModConfig1>, 16, {{1, "OVERTAPE ENABLE", 0, 1}, {16, "FORCE SHARE", 24, 1}}},
        {"TCCERR", Lay<BITS_TCCERR>, 15, {{1, "P0 QKMBPT TO", 0, 1}, {15, "TCC ID REV", 16, 4}}},
        {"TDIERR", Lay<BITS_TDIERR>, 3, {{1, "CPU0 IBOX TIMEOUT", 0, 1}, {3, "GBUS TIMEOUT", 2, 1}}},
        {"QKINTRMASK", Lay<BITS_QKINTRMASK>, 9, {{1, "DUARTO", 0, 1}, {9, "CTRL P ENABLE", 8, 1}}},
        {"QKINTRSUM", Lay<BITS_QKINTRSUM>, 29, {{1, "DUARTO", 0, 1}, {29, "HALT", 28, 1}}},
        {"QKEP_VMG", Lay<BITS_QKEP_VMG>, 4, {{1, "2V+5%", 0, 1}, {4, "3V-5%", 3, 1}}},
        {"QKEPWERR0",
         Lay<BITS_QKEPWERR0>,
         2,
         {{1, "CPU0 Window space read pending", 0, 1}, {2, "CPU0 Window space address", 3, 16}}},
        {"QKEPWERR1", Lay<BITS_QKEPWERR1>, 1, {{1, "CPU0 Window Space Addr", 0, 18}}},
        {"QKEPWERR2",
         Lay<BITS_QKEPWERR2>,
         2,
         {{1, "CPU1 Window space read pending", 0, 1}, {2, "CPU1 Window space address", 3, 16}}},
        {"QKEPWERR3", Lay<BITS_QKEPWERR3>, 1, {{1, "CPU1 Window Space Addr", 0, 18}}},
        {"QKFADR0", Lay<BITS_QKFADR0>, 1, {{1, "Failing Address", 3, 29}}},
        {"QKFADR1", Lay<BITS_QKFADR1>, 6, {{1, "Failing Address", 0, 8}, {6, "Bank Field Valid", 26, 1}}},
        {"QKEPMERR",
         Lay<BITS_QKEPMERR>,
         7,
         {{1, "ADG to MMG Address Parity Error From CPU 0", 0, 1}, {7, "Node Reset Status", 6, 1}}},
        {"QKEPDERR",
         Lay<BITS_QKEPDERR>,
         3,
         {{1, "ADG to DIGA CSR Parity Error", 0, 1}, {3, "GBus Timeout from DIGA 0", 2, 1}}},
        {"WHAMI", Lay<BITS_WHAMI>, 5, {{1, "CPU Number", 0, 1}, {5, "Manufacturing Mode", 6, 1}}},
        {"MISCR", Lay<BITS_MISCR>, 6, {{1, "Bcache size", 1, 2}, {6, "CPU 1 running in Console", 7, 1}}},
        {"QKMIR", Lay<BITS_QKMIR>, 2, {{1, "InterLeave", 0, 3}, {2, "Valid", 31, 1}}},
        {"QKMCR", Lay<BITS_QKMCR>, 6, {{1, "DRAM Type", 0, 1}, {6, "DRAM option Installed", 9, 1}}},
        {"QKMDRA", Lay<BITS_QKMDRA>, 12, {{1, "Address Match Enable", 0, 1}, {12, "Disabel Refresh", 31, 1}}},
        {"ICCMSR", Lay<BITS_ICCMSR>, 6, {{1, "Arbitration control", 0, 2}, {6, "Reflective Quillon", 7, 1}}},
        {"ICCNSE",
         Lay<BITS_ICCNSE>,
         25,
         {{1, "Unexpected Mailbox Status Packet Received, Hose 0", 4, 1}, {25, "Interrupt on NSES set", 31, 1}}},
        {"ICCMTR",
         Lay<BITS_ICCMTR>,
         4,
         {{1, "Mailbox Transaction in Progress, Hose 0", 0, 1}, {4, "Mailbox Transaction in Progress, Hose 3", 3, 1}}},
        {"IDPNSE", Lay<BITS_IDPNSE>, 11, {{1, "Hose Error Signal Asserted", 0, 1}, {11, "Hose Reset", 31, 1}}},
        {"IDPVR", Lay<BITS_IDPVR>, 1, {{1, "QKIOP Error Interrupt Vector", 16, 16}}},
        {"PCIASlotPresent",
         Lay<BITS_PCIASlotPresent>,
         14,
         {{1, "Contents of PCI 0 Slot 0", 0, 2}, {14, "Module Revsion", 25, 4}}},
        {"PCIACTL", Lay<BITS_PCIACTL>, 14, {{1, "Cycle type", 0, 2}, {14, "PCI Arbitration Control", 27, 2}}},
        {"PCIAFADR", Lay<BITS_PCIAFADR>, 2, {{1, "Direction", 0, 1}, {2, "Failing PCI Address", 2, 30}}},
        {"PCIAIMASK",
         Lay<BITS_PCIAIMASK>,
         19,
         {{1, "Slot 0 Interrupt A Enable", 0, 1}, {19, "Error Interrupt Priority Levle", 21, 4}}},
        {"PCIADIAG", Lay<BITS_PCIADIAG>, 7, {{1, "PCI Force Bad Parity", 0, 2}, {7, "Up Hose RM Mode Enable", 12, 1}}},
        {"PCIAIPEND",
         Lay<BITS_PCIAIPEND>,
         17,
         {{1, "Slot 0 Interrupt A Enable", 0, 1}, {17, "Error Interrupt Enable", 16, 1}}},
        {"PCIAWMASK", Lay<BITS_PCIAWMASK>, 1, {{1, "Window Size", 16, 16}}},
        {"PCIAWBASE",
         Lay<BITS_PCIAWBASE>,
         3,
         {{1, "Scatter/Gatther Enable", 0, 1}, {3, "Window Base Address", 16, 16}}},
        {"PCIATBASE", Lay<BITS_PCIATBASE>, 1, {{1, "Translated Base Address", 1, 24}}},
        {"EI_STAT", Lay<BITS_EI_STAT>, 9, {{1, "Chip Id", 24, 4}, {9, "Second External Interface Hard Error", 35, 1}}},
        {"DC_STAT", Lay<BITS_DC_STAT>, 5, {{1, "TPERR_0", 0, 1}, {5, "SEQ", 4, 1}}},
        {"C_STAT", Lay<BITS_C_STAT>, 1, {{1, "Stream Error", 0, 4}}},
    };
    // Catches a case dropped from the table, which would otherwise go unnoticed because the loop
    // would just run shorter. Adding a layout means raising this number.
    EXPECT_EQ(std::size(cases), 45u);
    for (const LayoutCase& c : cases) {
        const std::vector<BitRowSeen> rows = RowsOf(c.lay);
        // Must stop the test on a mismatch: the front and back calls below need at least one row.
        ASSERT_EQ(rows.size(), c.rows) << c.name;
        for (std::size_t k = 0; k < rows.size(); ++k)
            EXPECT_EQ(rows[k].id, k + 1) << c.name;
        EXPECT_EQ(rows.front(), c.some.front()) << c.name;
        EXPECT_EQ(rows.back(), c.some.back()) << c.name;
    }
}

// Labels whose odd spacing and spelling a reader might "fix".
TEST(BitLayouts, KeepTheRegistersOwnLabels)
{
    // The index is one less than the id, so [8] is row 9. The double blanks and the blanks at the
    // end of labels are part of the comparison.
    EXPECT_EQ(RowsOf(LayLowerFlags)[8], (BitRowSeen{9, "PCIA  SubPacket present", 115, 1}));
    EXPECT_EQ(RowsOf(LayLowerFlags)[10], (BitRowSeen{11, "PCI us snapshot", 117, 1}));
    EXPECT_EQ(RowsOf(Lay<BITS_QKINTRMASK>)[7], (BitRowSeen{8, "HALT   ENABLE", 7, 1}));
    EXPECT_EQ(RowsOf(Lay<BITS_QKINTRSUM>)[1], (BitRowSeen{2, "IPL 14 ", 1, 1}));
    EXPECT_EQ(RowsOf(Lay<BITS_IDPNSE>)[4], (BitRowSeen{5, "Hose  Soft Error", 4, 1}));
    EXPECT_EQ(RowsOf(Lay<BITS_PCIADIAG>)[3], (BitRowSeen{4, "Invert Down Hose Parity ", 7, 1}));
    const std::vector<BitRowSeen> slots = RowsOf(Lay<BITS_PCIASlotPresent>);
    // Twelve two-bit rows, four slots for each of three buses. For k = 5 that is row 6, "Contents
    // of PCI 1 Slot 1", at bit 10. The last of them ends at bit 23; the layout's other two rows
    // are outside this loop.
    for (DWORD k = 0; k < 12; ++k)
        EXPECT_EQ(slots[k],
                  (BitRowSeen{static_cast<WORD>(k + 1),
                              "Contents of PCI " + std::to_string(k / 4) + " Slot " + std::to_string(k % 4),
                              2 * k,
                              2}));
}

// The values of a layout laid on field 1 of a map over `buffer`, its fields of the given sizes.
std::vector<DWORD> Values(std::vector<BYTE> buffer, std::vector<DWORD> fields, void (*lay)(DataField*))
{
    std::vector<DWORD> values;
    LambdaMap map(buffer.data(), static_cast<DWORD>(buffer.size()), [&](LambdaMap& m) {
        // Gives the fields the ids 1, 2 and so on, one after another. Their sizes need not add up
        // to the buffer, which lets a test leave bytes behind the last field. The layout goes on
        // field 1 once all fields exist.
        for (std::size_t k = 0; k < fields.size(); ++k)
            m.Add(static_cast<WORD>(k + 1), "Register", DataFieldType::uint, fields[k]);
        lay(m.GetField(static_cast<WORD>(1)));
    });
    for (const BitRowSeen& row : BitRows(map.GetField(static_cast<WORD>(1))))
        values.push_back(row.value);
    return values;
}

TEST(BitLayouts, GroupsReadTheirBitsFromTheRegister)
{
    // VCNT (bits 4-11) covers NODE_ID (bits 4-7): both read from the one value.
    const std::vector<DWORD> cnr = Values({0xB1, 0x3A, 0x30, 0xC0}, {4}, Lay<BITS_QKCNR>);
    // Little-endian, the bytes make 0xC0303AB1. Bits 4-7 give 0xB and bits 4-11 give 0xAB, so the
    // overlapping groups don't take bits from each other.
    EXPECT_EQ(cnr, (std::vector<DWORD>{1, 0, 0, 0, 0xB, 0xAB, 1, 1, 0, 1, 1, 0, 1, 1}));
    // The slot-3 rows are single bits 12-15.
    for (auto lay : {Lay<BITS_PCIAIMASK>, Lay<BITS_PCIAIPEND>}) {
        // Byte 1 = 0x50 sets bits 12 and 14 of the register, which are rows 13 and 15, at indexes
        // 12 and 14.
        const std::vector<DWORD> values = Values({0x00, 0x50, 0x00, 0x00}, {4}, lay);
        EXPECT_EQ(std::vector<DWORD>(values.begin() + 12, values.begin() + 16), (std::vector<DWORD>{1, 0, 1, 0}));
        // All rows but those two must read 0, so no other row of either layout overlaps the set
        // bits.
        EXPECT_EQ(std::count(values.begin(), values.end(), 0u), static_cast<std::ptrdiff_t>(values.size()) - 2);
    }
}

TEST(BitLayouts, WhoAmIAndMiscrReadTheFirstByteOfOneOrTwo)
{
    // With all bits set, each row reads the largest value its width allows: 7 for three bits, 3
    // for two, 1 for a single bit.
    const std::vector<DWORD> whami = {1, 7, 1, 1, 1};
    const std::vector<DWORD> miscr = {3, 1, 1, 1, 1, 1};
    // The same values must come out whether the register is one two-byte field or a one-byte
    // field, with or without another after it. The last check clears the second byte, which shows
    // that no row depends on it.
    EXPECT_EQ(Values({0xFF, 0xFF}, {1, 1}, Lay<BITS_WHAMI>), whami);
    EXPECT_EQ(Values({0xFF, 0xFF}, {2}, Lay<BITS_WHAMI>), whami);
    EXPECT_EQ(Values({0xFF}, {1}, Lay<BITS_MISCR>), miscr);
    EXPECT_EQ(Values({0xFF, 0x00}, {2}, Lay<BITS_MISCR>), miscr);
}

// A group is read as far as the buffer of the owner's map reaches, across the fields after the owner,
// and reads 0 beyond it.
TEST(BitLayouts, GroupsReachIntoLaterFieldsButNotPastTheBuffer)
{
    // Index 5 is VCNT, bits 4-11, a group that starts in the first byte and ends in the second.
    auto vcnt = [](std::vector<BYTE> buffer, std::vector<DWORD> fields) {
        return Values(std::move(buffer), std::move(fields), Lay<BITS_QKCNR>)[5];
    };
    // The bytes F0 05 make 0x05F0, and bits 4-11 of that are 0x5F. The second line gives the same
    // with no field over byte 1, so the buffer's end is the limit and not the field's. With one
    // byte left, the upper four bits read 0 and 0x0F remains.
    EXPECT_EQ(vcnt({0xF0, 0x05}, {1, 1}), 0x5Fu);
    EXPECT_EQ(vcnt({0xF0, 0x05}, {1}), 0x5Fu);
    EXPECT_EQ(vcnt({0xF0}, {1}), 0x0Fu);
}

// The flags pair: bits 96-127 lie in bytes 12-15 counted from the lower field, bits 32-63 of the upper.
TEST(BitLayouts, ErrorFlagsShowTheSameFlagsOnBothFields)
{
    std::vector<BYTE> pair(16);
    // Byte 12 starts at bit 96. In byte 14 the value 0x08 is bit 3, so 14 * 8 + 3 = 115, and the
    // top bit of byte 15 is 127.
    pair[12] = 0x01;  // QKSB_PRESENT
    pair[14] = 0x08;  // PCIA  SubPacket present
    pair[15] = 0x80;  // Bugcheck
    // Keeps the rows that are set, as label and position, so that both fields can be compared by
    // what they show.
    auto set = [](DataField* field) {
        std::vector<std::pair<std::string, DWORD>> seen;
        for (const BitRowSeen& row : BitRows(field))
            if (row.value)
                seen.emplace_back(row.label, row.position);
        return seen;
    };
    LambdaMap map(pair.data(), 16, [](LambdaMap& m) {
        // The second argument is the number of bits that lie before the field: with 64, bit 96
        // becomes 32 and bit 127 becomes 63. The two objects end with the lambda, while the rows
        // they laid stay with the fields and are read afterwards.
        BITS_QKErrorFlags lower(m.Add(1, "Error Flags (lower)", DataFieldType::uint, 8), 0);
        BITS_QKErrorFlags upper(m.Add(2, "Error Flags", DataFieldType::uint, 8), 64);
    });
    using Seen = std::vector<std::pair<std::string, DWORD>>;
    EXPECT_EQ(set(map.GetField(static_cast<WORD>(1))),
              (Seen{{"QKSB_PRESENT", 96}, {"PCIA  SubPacket present", 115}, {"Bugcheck", 127}}));
    EXPECT_EQ(set(map.GetField(static_cast<WORD>(2))),
              (Seen{{"QKSB_PRESENT", 32}, {"PCIA  SubPacket present", 51}, {"Bugcheck", 63}}));

    // A frame cut after the lower field: its flags lie beyond the buffer and read 0.
    LambdaMap cut(pair.data(), 8, [](LambdaMap& m) {
        BITS_QKErrorFlags lower(m.Add(1, "Error Flags (lower)", DataFieldType::uint, 8), 0);
    });
    // The vector still holds all 16 bytes with the flags set, but the map was told of 8. A flag
    // showing up here would mean a read past the length the map was given.
    EXPECT_EQ(set(cut.GetField(static_cast<WORD>(1))), Seen{});
}

// A register field that was not added gets no layout, and the map goes on.
TEST(BitLayouts, AFieldNotAddedGetsNone)
{
    std::vector<BYTE> bytes(8, 0xFF);
    // The entry for the absent field 9 stands first on purpose: if a missing field ended the loop,
    // field 1 would be left without its two rows.
    constexpr RegisterLayout layouts[] = {{9, Lay<BITS_QKDEV>}, {1, Lay<BITS_QKVID>}};
    LambdaMap map(bytes.data(), 8, [&](LambdaMap& m) {
        m.Add(1, "QKVID", DataFieldType::uint, 4);
        LayRegisters(m, layouts);
    });
    EXPECT_EQ(BitRows(map.GetField(static_cast<WORD>(1))).size(), 2u);
}

// The dump's bit table: its heading, then each bit field that is not zero, in row order: "%03u" for a
// single bit, "%03u-%03u" for a group, the width, eight hex digits and the label; lines end in CR LF.
TEST(BitLayouts, BitTableListsTheSetGroupsOfARegister)
{
    // Little-endian, the first four bytes are 0x21118010: Node Type is 0x10, bit 15 is set, and
    // the top group, bits 28-30, reads 2. The other four bytes make the register that is all zero.
    std::vector<BYTE> bytes = {0x10, 0x80, 0x11, 0x21, 0, 0, 0, 0};
    LambdaMap map(bytes.data(), 8, [](LambdaMap& m) {
        // The expected text has no "# " title line before the first register.
        m.SuppressHdrXlat();
        Lay<BITS_QKDEV>(m.Add(1, "QKDEV", DataFieldType::uint, 4));
        Lay<BITS_QKDEV>(m.Add(2, "Zero", DataFieldType::uint, 4));
        m.xlat(1, Layvex::dtHex, nullptr, nullptr);
        m.xlat(2, Layvex::dtHex, nullptr, nullptr);
    });
    // The first column counts from here: 0x10 for the first register and 0x14 for the second,
    // while the second column stays relative to the map.
    map.ComputeMapOffset(0x10);
    OwnedLines lines(map.TranslateBitToHex(nullptr));
    // Of the eight rows, the six with a value are listed. A register with no bit set gets an empty
    // text, without even the heading. The line ends appear as written-out \r\n because the text is
    // shown in its quoted form.
    EXPECT_EQ(lines.Text(),
              "\"QKDEV\" = \"x21118010\" | \"00000010\" \" 00000000\" \" 004\" "
              "\"                bit/s    len  value     field"
              "\\r\\n                000-007  008  00000010  Node Type"
              "\\r\\n                015      001  00000001  CPU node"
              "\\r\\n                016-018  003  00000001  SW Minor Revision"
              "\\r\\n                020-022  003  00000001  SW Major Revision"
              "\\r\\n                024-026  003  00000001  HW Minor Revision"
              "\\r\\n                028-030  003  00000002  HW Major Revision\\r\\n\"\n"
              "\"Zero\" = \"x00000000\" | \"00000014\" \" 00000004\" \" 004\" \"\" ;last\n");
}

}  // namespace

/*
 * Builds the system-bus snapshot as a tree: a header with a mask of the nodes present, then one
 * child map for each set bit. The class of a child follows from the device type in that node's own
 * QKDEV register, with the CPU-module map as the starting point and fallback. The node maps differ
 * only in their tables, a list of fields and a list of bit layouts, and share AddNodeFields, which
 * puts the common head in front. Fields have to be added before layouts are laid, since a layout
 * finds its field by id.
 */
#include "layvex/platform/SystemBusMaps.h"

#include <span>

#include "layvex/framework/FieldTable.h"
#include "layvex/platform/ItemFields.h"
#include "layvex/platform/Kestral6Frames.h"
#include "layvex/platform/RegisterFields.h"

namespace {

using enum DataFieldType;
using enum Shown;

// These fill 16 bytes, so the first node subpacket starts at byte 16, under id 4.
constexpr FieldRow SnapshotRows[] = {
    {1, "Snapshot Size", uint, 4, hex},  // the bytes after this field
    {2, "Nodes Present", uint, 4, hex},  // one bit per node
    {3, "Base Phys I/O Addr of CPU", uint, 8, hex},
};

// Every node subpacket begins alike, so that QKDEV lies at byte 16 whatever the module.
constexpr FieldRow NodeHeadRows[] = {
    {1, "Base Phys I/O Addr of Module", uint, 8, hex},
    {2, "Valid Bits", uint, 8, hex},
    {3, "QKDEV", uint, 4, hex},
    {4, "QKBER", uint, 4, hex},
    {5, "QKCNR", uint, 4, hex},
};

// Ids refer to NodeHeadRows; renumbering a row there means changing its layout row here too.
constexpr RegisterLayout NodeHeadRegisters[] = {
    {3, Lay<BITS_QKDEV>},
    {4, Lay<BITS_QKBER>},
    {5, Lay<BITS_QKCNR>},
};

// Ids go on from the node head, which ends at byte 28. These 17 registers bring the subpacket to
// 96 bytes. The reserved rows are not shown but hold their place, so that the next node is found
// where it begins.
constexpr FieldRow CpuModuleRows[] = {
    {6, "QKVID", uint, 4, hex},
    {7, "QKESR0", uint, 4, hex},
    {8, "QKESR1", uint, 4, hex},
    {9, "QKESR2", uint, 4, hex},
    {10, "QKESR3", uint, 4, hex},
    {11, "AERR", uint, 4, hex},
    {12, "Module Config", uint, 4, hex},
    {13, "MERR", uint, 4, hex},
    {14, "DERR", uint, 4, hex},
    {15, "Interrupt Mask 0", uint, 4, hex},
    {16, "Interrupt Summary 0", uint, 4, hex},
    {17, "Interrupt Mask 1", uint, 4, hex},
    {18, "Interrtup Summary 1", uint, 4, hex},
    {19, "VMG", uint, 4, hex},
    {20, "Reserved", uint, 4, no},
    {21, "Reserved", uint, 4, no},
    {22, "Reserved", uint, 4, no},
};

// Registers of one kind share a layout: four for QKESR, and "Module Config" is read with the same
// bits as QKCNR in the head. AERR has no row and keeps its plain value.
constexpr RegisterLayout CpuModuleRegisters[] = {
    {6, Lay<BITS_QKVID>},
    {7, Lay<BITS_QKESR>},
    {8, Lay<BITS_QKESR>},
    {9, Lay<BITS_QKESR>},
    {10, Lay<BITS_QKESR>},
    {12, Lay<BITS_QKCNR>},
    {13, Lay<BITS_QKEPMERR>},
    {14, Lay<BITS_QKEPDERR>},
    {15, Lay<BITS_QKINTRMASK>},
    {16, Lay<BITS_QKINTRSUM>},
    {17, Lay<BITS_QKINTRMASK>},
    {18, Lay<BITS_QKINTRSUM>},
    {19, Lay<BITS_QKEP_VMG>},
};

// "MDRA" twice: the second is the one with the DRAM register's bits.
constexpr FieldRow MemoryModuleRows[] = {
    {6, "QKVID", uint, 4, hex},
    {7, "QKFADR0", uint, 4, hex},
    {8, "QKFADR1", uint, 4, hex},
    {9, "QKESR0", uint, 4, hex},
    {10, "QKESR1", uint, 4, hex},
    {11, "QKESR2", uint, 4, hex},
    {12, "QKESR3", uint, 4, hex},
    {13, "MIR", uint, 4, hex},
    {14, "MCR", uint, 4, hex},
    {15, "MDRA", uint, 4, hex},
    {16, "MDRA", uint, 4, hex},
    {17, "DDR0", uint, 4, hex},
    {18, "DDR1", uint, 4, hex},
    {19, "DDR2", uint, 4, hex},
    {20, "DDR3", uint, 4, hex},
};

// Ids here are those of the memory table: QKESR0 is field 9, not 7 as in the CPU module. Field 15,
// the first "MDRA", and the DDR registers get no layout.
constexpr RegisterLayout MemoryModuleRegisters[] = {
    {6, Lay<BITS_QKVID>},
    {7, Lay<BITS_QKFADR0>},
    {8, Lay<BITS_QKFADR1>},
    {9, Lay<BITS_QKESR>},
    {10, Lay<BITS_QKESR>},
    {11, Lay<BITS_QKESR>},
    {12, Lay<BITS_QKESR>},
    {13, Lay<BITS_QKMIR>},
    {14, Lay<BITS_QKMCR>},
    {16, Lay<BITS_QKMDRA>},
};

// All registers are 4 bytes wide but QKMBPR, which takes 8 at byte 128 of the subpacket. The whole
// subpacket is 152 bytes long.
constexpr FieldRow IoPortRows[] = {
    {6, "SPARE0", uint, 4, hex},    {7, "QKMMR0", uint, 4, hex},   {8, "QKMMR1", uint, 4, hex},
    {9, "QKMMR2", uint, 4, hex},    {10, "QKMMR3", uint, 4, hex},  {11, "QKMMR4", uint, 4, hex},
    {12, "QKMMR5", uint, 4, hex},   {13, "QKMMR6", uint, 4, hex},  {14, "QKMMR7", uint, 4, hex},
    {15, "QKFADR0", uint, 4, hex},  {16, "QKFADR1", uint, 4, hex}, {17, "QKESR0", uint, 4, hex},
    {18, "QKESR1", uint, 4, hex},   {19, "QKESR2", uint, 4, hex},  {20, "QKESR3", uint, 4, hex},
    {21, "CPU Mask", uint, 4, hex}, {22, "ICCMSR", uint, 4, hex},  {23, "ICCNSE", uint, 4, hex},
    {24, "ICCMTR", uint, 4, hex},   {25, "IDPNSE0", uint, 4, hex}, {26, "IDPNSE1", uint, 4, hex},
    {27, "IDPNSE2", uint, 4, hex},  {28, "IDPNSE3", uint, 4, hex}, {29, "IDPVR", uint, 4, hex},
    {30, "ICCWTR", uint, 4, hex},   {31, "QKMBPR", uint, 8, hex},  {32, "IDPDR0", uint, 4, hex},
    {33, "IDPDR1", uint, 4, hex},   {34, "IDPDR2", uint, 4, hex},  {35, "IDPDR3", uint, 4, hex},
};

constexpr RegisterLayout IoPortRegisters[] = {
    {17, Lay<BITS_QKESR>},
    {18, Lay<BITS_QKESR>},
    {19, Lay<BITS_QKESR>},
    {20, Lay<BITS_QKESR>},
    {22, Lay<BITS_ICCMSR>},
    {23, Lay<BITS_ICCNSE>},
    {24, Lay<BITS_ICCMTR>},
    {25, Lay<BITS_IDPNSE>},
    {26, Lay<BITS_IDPNSE>},
    {27, Lay<BITS_IDPNSE>},
    {28, Lay<BITS_IDPNSE>},
    {29, Lay<BITS_IDPVR>},
};

// "Snapshot Size" leaves out its own 4 bytes. A header with one CPU module is 16 + 96 = 112 bytes
// long and states 108.
constexpr DWORD SNAPSHOT_SIZE_FIELD = 4;
// The width of "Nodes Present", a 4-byte field.
constexpr DWORD NODE_MASK_BITS = 32;

// The node map of a device type (the low 16 bits of QKDEV); any other type keeps the CPU-module map.
constexpr ChildKind NodeKinds[] = {
    {0x2000, BuildChild<MAP_QKQKIOP>},
    {0x2020, BuildChild<MAP_QKQKIOP>},
    {0x5000, BuildChild<MAP_QKQKMEM>},
    {0x8024, BuildChild<MAP_QK6QKEP>},
    {0x8025, BuildChild<MAP_QK6QKEP>},
};

// Common to the three node maps: the head, then the module's own rows, then the layouts of both.
bool AddNodeFields(Layvex& node, std::span<const FieldRow> rows, std::span<const RegisterLayout> registers)
{
    bool ok = AddFields(node, NodeHeadRows);
    // `&=` rather than `&&`, so the module's rows are still tried after a head field failed.
    ok &= AddFields(node, rows);
    // Only now do the fields exist. LayRegisters passes over an id it does not find, so laying
    // earlier would leave the registers without bits and report nothing.
    LayRegisters(node, NodeHeadRegisters);
    LayRegisters(node, registers);
    return ok;
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_QKQKSB)

bool MAP_QKQKSB::DefineFields()
{
    bool ok = AddFields(*this, SnapshotRows);
    DataField* size = GetField(idSnapshotSize);
    if (size)
        SetAbsSize(StatedSize(size->GetInt(), SNAPSHOT_SIZE_FIELD));
    // A missing size makes the result false but does not stop the build; a missing mask does, as
    // there would be no telling which nodes follow.
    ok &= size != nullptr;
    DataField* present = GetField(idNodesPresent);
    if (!present)
        return false;
    const DWORD mask = static_cast<DWORD>(present->GetInt());
    // The first node gets id 4, later ones count up from 5.
    ItemWalk walk(*this, idFirstNode, idFirstNode + 1);
    // Ids count the nodes present, not the bit positions: a mask of 0x5 gives node 0 field 4 and
    // node 2 field 5.
    for (DWORD bit = 0; bit < NODE_MASK_BITS; ++bit) {
        if (!(mask & (1u << bit)))
            continue;
        DataField* node = walk.Add("QKSB Subpacket");
        // The child's class decides how long the node is (88 bytes for memory, 152 for an I/O
        // port), so after a failure the start of the next node is unknown and the walk stops.
        if (!node || !AddChildByKind<MAP_QKQKEP>(node, this, MAP_QKQKEP::idQkdev, NodeKinds)) {
            ok = false;
            break;
        }
    }
    return ok && !walk.Failed();
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QKQKEP)

bool MAP_QKQKEP::DefineFields()
{
    return AddNodeFields(*this, CpuModuleRows, CpuModuleRegisters);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QKQKMEM)

bool MAP_QKQKMEM::DefineFields()
{
    return AddNodeFields(*this, MemoryModuleRows, MemoryModuleRegisters);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QKQKIOP)

bool MAP_QKQKIOP::DefineFields()
{
    return AddNodeFields(*this, IoPortRows, IoPortRegisters);
}

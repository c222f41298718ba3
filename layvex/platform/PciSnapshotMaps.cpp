/*
 * Decodes a PCI bus snapshot through nested maps, each laid over one field of its parent. The
 * snapshot reads its size and node count and makes a child for each node. The node passes its
 * 64-byte header on to the header map, which picks the device or the bridge layout for the last 48
 * bytes. Sizes, the count and the header type come from the data, so the field that holds them has
 * to be added before the step that depends on it.
 */
#include "layvex/platform/PciSnapshotMaps.h"

#include "layvex/framework/FieldTable.h"
#include "layvex/platform/ItemFields.h"

namespace {

using enum DataFieldType;
using enum Shown;

// Neither stated size counts the bytes up to the end of the size field itself: 4 in a snapshot, 12
// in a node (8 of address and 4 of size). A node that states 64 thus takes 76 bytes in all.
constexpr DWORD SNAPSHOT_SIZE_FIELD = 4;
constexpr DWORD NODE_HEADER_BYTES = 12;
constexpr ULONGLONG HEADER_LAYOUT_BITS = 0x7F;  // bit 7 marks a multi-function device

// A table of its own, so that the size can be checked before anything else is laid out.
constexpr FieldRow SnapshotSizeRows[] = {
    {1, "Size of Frame (in bytes)", uint, 4, hex},  // the bytes after this field
};
// These 4 bytes follow the size field, so the first node starts at byte 8 of the snapshot.
constexpr FieldRow SnapshotRows[] = {
    {2, "Physical Bus ID", uint, 2, hex},
    {3, "Number of Nodes", uint, 2, hex},
};

constexpr FieldRow NodeRows[] = {
    {1, "Device ID or Config Address", uint, 8, hex},
    {2, "Frame Size", uint, 4, hex},  // the bytes after these 12
    {3, "PCI Header", map, 64, dflt},
};

// Configuration space offsets 0-15.
constexpr FieldRow HeaderRows[] = {
    {1, "Vendor ID", uint, 2, hex},
    {2, "Device ID", uint, 2, hex},
    {3, "Command", uint, 2, hex},
    {4, "Status", uint, 2, hex},
    {5, "Revision ID", uint, 1, hex},
    {6, "Class Code", bytes, 3, hex},
    {7, "Cache Line", uint, 1, hex},
    {8, "Latency", uint, 1, hex},
    {9, "Header Type", uint, 1, hex},
    {10, "BIST", uint, 1, hex},
    {11, "PCI Device or Bridge Regs", map, 48, dflt},
};

// "Interrupt P1" is the interrupt line, "Interrupt P2" the interrupt pin.
constexpr FieldRow DeviceRows[] = {
    {1, "Base Address Register 1", uint, 4, hex},
    {2, "Base Address Register 2", uint, 4, hex},
    {3, "Base Address Register 3", uint, 4, hex},
    {4, "Base Address Register 4", uint, 4, hex},
    {5, "Base Address Register 5", uint, 4, hex},
    {6, "Base Address Register 6", uint, 4, hex},
    {7, "Reserved", bytes, 8, no},
    {8, "Expansion ROM Base Address", uint, 4, hex},
    {9, "Reserved", bytes, 8, no},
    {10, "Interrupt P1", uint, 1, hex},
    {11, "Interrupt P2", uint, 1, hex},
    {12, "Minimum Gnt", uint, 1, hex},
    {13, "Maximum Latency", uint, 1, hex},
};

// Like DeviceRows, this must fill exactly the 48 bytes of field 11. The two differ in more than
// names: the expansion ROM address lies at byte 32 of a device's registers and at byte 40 of a
// bridge's.
constexpr FieldRow BridgeRows[] = {
    {1, "Base Address Register 1", uint, 4, hex},
    {2, "Base Address Register 2", uint, 4, hex},
    {3, "Primary Bus Number", uint, 1, hex},
    {4, "Secondary Bus Number", uint, 1, hex},
    {5, "Sub-Bus Number", uint, 1, hex},
    {6, "Secondary Latency Timer", uint, 1, hex},
    {7, "I/O Base", uint, 1, hex},
    {8, "I/O Limit", uint, 1, hex},
    {9, "Secondary Bus Status", uint, 2, hex},
    {10, "Memory Base", uint, 2, hex},
    {11, "Memory Limit", uint, 2, hex},
    {12, "Prefetch Memory Base", uint, 2, hex},
    {13, "Prefetch Memory Limit", uint, 2, hex},
    {14, "Prefetchable Base Upper 32", uint, 4, hex},
    {15, "Prefetchable Limit Upper 32", uint, 4, hex},
    {16, "I/O Base Upper 16", uint, 2, hex},
    {17, "I/O Limit Upper 16", uint, 2, hex},
    {18, "Reserved", uint, 4, no},
    {19, "Expansion ROM Base Address", uint, 4, hex},
    {20, "Interrupt Line", uint, 1, hex},
    {21, "Interrupt Pin", uint, 1, hex},
    {22, "Bridge Control", uint, 2, hex},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_PCISnapshot)

bool MAP_PCISnapshot::DefineFields()
{
    bool ok = AddFields(*this, SnapshotSizeRows);
    DataField* size = GetField(idFrameSize);
    if (!size)
        return false;
    // A stated size of 100 gives 104 bytes. It has to be set first, because the comparison with
    // the buffer reads it back.
    SetAbsSize(StatedSize(size->GetInt(), SNAPSHOT_SIZE_FIELD));
    // A snapshot that says it is larger than its buffer shows its size alone.
    if (GetAbsSize() > GetMapSize())
        return false;

    ok &= AddFields(*this, SnapshotRows);
    DataField* count = GetField(idNodeCount);
    if (!count)
        return false;
    // Nodes beyond the buffer are added all the same, without data: each shows its line, no value.
    const WORD nodes = static_cast<WORD>(count->GetInt());
    // The first node takes id 4 and the next ones count up from 5. A count of 0 adds no nodes and
    // is not a failure.
    ItemWalk walk(*this, idFirstNode, idFirstNode + 1);
    for (DWORD n = 0; n < nodes; ++n) {
        DataField* node = walk.Add("PCI Node");
        if (!node)
            break;
        NewChildMap<MAP_PCINode>(node, this);
    }
    // A failed walk makes the result false as well, though the nodes added before it remain.
    return ok && !walk.Failed();
}

LAYVEX_MAP_CONSTRUCTORS(MAP_PCINode)

bool MAP_PCINode::DefineFields()
{
    const bool ok = AddFields(*this, NodeRows);
    DataField* size = GetField(idFrameSize);
    DataField* header = GetField(idPciHeader);
    if (!size || !header)
        return false;
    // The node's size follows its own statement, while the header field stays at 64 bytes: a
    // stated 256 gives a node of 268 bytes of which only the first 76 are laid out.
    SetAbsSize(StatedSize(size->GetInt(), NODE_HEADER_BYTES));
    NewChildMap<MAP_PCIHdr>(header, this);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_PCIHdr)

bool MAP_PCIHdr::DefineFields()
{
    const bool ok = AddFields(*this, HeaderRows);
    DataField* type = GetField(idHeaderType);
    DataField* registers = GetField(idRegisters);
    if (!type || !registers)
        return false;
    // A multi-function device with 0x80 masks to 0 and gets the device layout; 0x81 masks to 1 and
    // gets the bridge layout. Any other nonzero value, such as 2, is shown as a bridge too.
    if ((type->GetInt() & HEADER_LAYOUT_BITS) == 0)
        NewChildMap<MAP_PCIDevice>(registers, this);
    else
        NewChildMap<MAP_PCIBridge>(registers, this);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_PCIDevice)

bool MAP_PCIDevice::DefineFields()
{
    return AddFields(*this, DeviceRows);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_PCIBridge)

bool MAP_PCIBridge::DefineFields()
{
    return AddFields(*this, BridgeRows);
}

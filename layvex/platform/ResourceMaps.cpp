// The resource bodies of fixed layout: integers, register arrays sized by a count, text items and a
// PCI configuration header.
#include "layvex/platform/ResourceMaps.h"

#include "layvex/platform/PciSnapshotMaps.h"
#include "layvex/platform/ResourceFields.h"

namespace {

using enum DataFieldType;
using enum Shown;

// Ids 3 to 9 carry on from the two leading fields of ResourceHeadRows. Those take 8 bytes and
// these rows 48, so the first text item starts at byte 56.
constexpr FieldRow ProcessorRows[] = {
    {3, "Processor ID", uint, 4, hex},
    {4, "Processor Family", uint, 4, hex},
    {5, "CPU State", uint, 8, hex},
    {6, "Open NRV Palcode Revision", uint, 8, hex},
    {7, "UNIX Palcode Revision", uint, 8, hex},
    {8, "Processor Type", uint, 8, hex},
    {9, "Processor Variation", uint, 8, hex},
};
// A table of its own because AddResourceFields gives these to AddTextItems, after all the integer
// rows have been added.
constexpr FieldRow ProcessorItems[] = {
    {10, "Manufacturer", map, 0, dflt},
    {11, "Serial Number", map, 0, dflt},
    {12, "Revision Level", map, 0, dflt},
};

// The two leading fields and these two fill bytes 0 to 15, so the text item below starts at byte
// 16.
constexpr FieldRow MemoryRows[] = {
    {3, "Memory Size (MB)", uint, 4, hex},
    {4, "Memory Available (MB)", uint, 4, hex},
};
constexpr FieldRow MemoryItems[] = {
    {5, "Interleave Mode", map, 0, dflt},
};

// The last row describes one 4-byte element, at byte 24. DefineFields ties its element count to
// field 4, so the array has to stay behind its count.
constexpr FieldRow BusBridgeRows[] = {
    {3, "Bridge Type", uint, 4, hex},
    {4, "Register Count", uint, 4, hex},
    {5, "Physical Address", uint, 8, hex},
    {6, "BB Registers", uint, 4, hex},  // "Register Count" elements
};

// The header field is only added here. DefineFields gives it the child map that splits it into
// registers.
constexpr FieldRow PciRows[] = {
    {3, "PCI Config Address", uint, 8, hex},
    {4, "PCI Header", map, 0, dflt},
};

// ESC: the EISA system component; PCEB: the PCI-to-EISA bridge.
constexpr FieldRow EisaRows[] = {
    {3, "Count of ESC Registers", uint, 4, hex},
    {4, "ESC Registers", uint, 4, hex},  // "Count of ESC Registers" elements
    {5, "Count of PCEB Registers", uint, 4, hex},
    {6, "PCEB Registers", uint, 4, hex},  // "Count of PCEB Registers" elements
    {7, "Slot 0", uint, 4, hex},
    {8, "ID 0", uint, 4, hex},
    {9, "IRQ 0", uint, 4, hex},
    {10, "Slot 1", uint, 4, hex},
    {11, "ID 1", uint, 4, hex},
    {12, "IRQ 1", uint, 4, hex},
    {13, "Slot 2", uint, 4, hex},
    {14, "ID 2", uint, 4, hex},
    {15, "IRQ 2", uint, 4, hex},
    {16, "Slot 3", uint, 4, hex},
    {17, "ID 3", uint, 4, hex},
    {18, "IRQ 3", uint, 4, hex},
};

// Eight 2-byte fields behind the two leading ones, 24 bytes in all.
constexpr FieldRow CacheRows[] = {
    {3, "Level", uint, 2, hex},
    {4, "Speed", uint, 2, hex},
    {5, "Size", uint, 2, hex},
    {6, "Available", uint, 2, hex},
    {7, "WP", uint, 2, hex},
    {8, "EC", uint, 2, hex},
    {9, "Type", uint, 2, hex},
    {10, "State", uint, 2, hex},
};

// The only part of this body besides the two leading fields, hence id 3.
constexpr FieldRow InitLogItems[] = {
    {3, "System Init Log", map, 0, dflt},
};

// "Register Count" sizes nothing in the VRB, FBUS and VME devices.
constexpr FieldRow VrbRows[] = {
    {3, "Physical Address", uint, 8, hex},
    {4, "Register Count", uint, 4, hex},
    {5, "Register VRBDEV", uint, 4, hex},
    {6, "Register VRBBER", uint, 4, hex},
    {7, "Register VRBBCR", uint, 4, hex},
};

constexpr FieldRow FbusRows[] = {
    {3, "Physical Address", uint, 8, hex},
    {4, "Register Count", uint, 4, hex},
    {5, "Module Vendor ID", uint, 4, hex},
    {6, "Module Hardware Version", uint, 4, hex},
    {7, "Bus ID", uint, 4, hex},
    {8, "Profile ID", uint, 4, hex},
    {9, "Module Logical Capability", uint, 4, hex},
    {10, "Node Capability Ext.", uint, 4, hex},
};

constexpr FieldRow VmeRows[] = {
    {3, "Physical Address", uint, 8, hex},
    {4, "Register Count", uint, 4, hex},
    {5, "VME Registers.", uint, 4, hex},  // one value
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResProcessor)

bool MAP_FRU_ResProcessor::DefineFields()
{
    return AddResourceFields(*this, ProcessorRows, ProcessorItems);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResMemory)

bool MAP_FRU_ResMemory::DefineFields()
{
    return AddResourceFields(*this, MemoryRows, MemoryItems);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResBusBrdg)

bool MAP_FRU_ResBusBrdg::DefineFields()
{
    // The rows go in first, because ElementControl names two of their fields by id.
    const bool ok = AddResourceFields(*this, BusBridgeRows);
    // ElementControl stands before `&& ok` so that it runs even when a row failed. With a
    // "Register Count" of 3 the registers take 12 bytes, 24 to 35.
    return ElementControl(idRegisters, idRegisterCount) && ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResPCI)

bool MAP_FRU_ResPCI::DefineFields()
{
    const bool ok = AddResourceFields(*this, PciRows);
    // Without the field there is nothing to hang the PCI configuration header on, so the build
    // ends as failed.
    DataField* header = GetField(idPciHeader);
    if (!header)
        return false;
    NewChildMap<MAP_PCIHdr>(header, this);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResEISA)

bool MAP_FRU_ResEISA::DefineFields()
{
    bool ok = AddResourceFields(*this, EisaRows);
    // The ESC array lies ahead of the PCEB count, so its length decides where all later fields
    // are. With 2 ESC registers they take bytes 12 to 19 and the PCEB count lies at byte 20.
    ok &= ElementControl(idEscRegisters, idEscCount);
    ok &= ElementControl(idPcebRegisters, idPcebCount);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResCache)

bool MAP_FRU_ResCache::DefineFields()
{
    return AddResourceFields(*this, CacheRows);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResInitLog)

bool MAP_FRU_ResInitLog::DefineFields()
{
    // The rows argument is empty because this body has no integers of its own, and the items can
    // only be passed as the third argument.
    return AddResourceFields(*this, {}, InitLogItems);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResVRB)

bool MAP_FRU_ResVRB::DefineFields()
{
    return AddResourceFields(*this, VrbRows);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResFBUS)

bool MAP_FRU_ResFBUS::DefineFields()
{
    return AddResourceFields(*this, FbusRows);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_FRU_ResVME)

bool MAP_FRU_ResVME::DefineFields()
{
    // No ElementControl here, unlike the bus bridge: the register field keeps its single element
    // whatever "Register Count" holds.
    return AddResourceFields(*this, VmeRows);
}

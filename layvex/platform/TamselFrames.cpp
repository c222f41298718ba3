/*
 * Builds the uncorrectable and the correctable error frame, and the IOD register blocks that
 * repeat at their ends. Both frames go through AddFrameHead, which needs platform information from
 * above the frame and decides whether a CUD header is present, then add their fixed rows. Last
 * they read "Error Flags", whose bits tell which subpackets follow, and walk these in a fixed
 * order. Fields lie one behind the other, so the arrays must have their element counts before the
 * walk begins.
 */
#include "layvex/framework/FieldTable.h"
#include "layvex/headers/FrameItemMaps.h"
#include "layvex/headers/PlatformInfo.h"
#include "layvex/platform/BitLayouts.h"
#include "layvex/platform/ItemFields.h"
#include "layvex/platform/PciSnapshotMaps.h"
#include "layvex/platform/TamselMaps.h"

namespace {

using enum DataFieldType;
using enum Shown;

constexpr WORD OS_KIND_EXTENDED = 3;  // the old extended header carries no CUD header
constexpr unsigned IIC_ENVIRONMENT_BIT = 10;
// Bits 32 to 35 stand for the IODs and 36 to 39 for their PCI subpackets. The ranges adjoin, so a
// larger IOD_COUNT would make them overlap.
constexpr unsigned FIRST_IOD_BIT = 32;
constexpr unsigned FIRST_PCI_BIT = 36;
constexpr unsigned IOD_COUNT = 4;

// A register array: the field of a row, given that many elements once the rows are added.
struct ElementRow {
    WORD id;
    DWORD elements;
};

// Call this after AddFields, since the fields are looked up by id, and before anything is placed
// behind them.
void SetElements(Layvex& map, std::span<const ElementRow> rows)
{
    for (const ElementRow& row : rows)
        map.SetFieldElements(row.id, row.elements);
}

// Sixteen bytes. The CUD header, when there is one, comes between this table and the next, and
// neither table uses id 4.
constexpr FieldRow UncHeadRows[] = {
    {1, "Frame Revision", uint, 4, hex},
    {2, "Reserved", uint, 4, no},
    {3, "Error Flags", uint, 8, hex},
};
// The filler is laid out but never translated.
constexpr FieldRow UncRows[] = {
    {5, "Frame Size", uint, 4, hex},
    {6, "RSDC", uint, 4, hex},
    {7, "CPU Area Offset", uint, 4, hex},
    {8, "IOD Area Offset", uint, 4, hex},
    {9, "PCI Mask", uint, 2, hex},
    {10, "Machine Check Reason", uint, 2, hex},
    {11, "MaChk Frame Revision", uint, 4, hex},
    {12, "PAL Shadow Registers", uint, 8, hex},
    {13, "PAL Temp Registers", uint, 8, no},
    {14, "Exception Address Register", uint, 8, hex},
    {15, "Exception Summary Register", uint, 8, hex},
    {16, "Exception Mask Register", uint, 8, hex},
    {17, "PAL Base Address Register", uint, 8, hex},
    {18, "Interrupt Summary Register", uint, 8, hex},
    {19, "IBOX Ctrl and Status Reg", uint, 8, hex},
    {20, "ICache Par Err Status Reg", uint, 8, hex},
    {21, "DCache Par Err Status Reg", uint, 8, hex},
    {22, "Virtual Address Register", uint, 8, hex},
    {23, "Memory Mgmt Fault Status Reg", uint, 8, hex},
    {24, "SCache Address Register", uint, 8, hex},
    {25, "SCache Status Register", uint, 8, no},
    {26, "BCache Tag Address Register", uint, 8, hex},
    {27, "Extended Interface Address", uint, 8, hex},
    {28, "Fill Syndrome", uint, 8, hex},
    {29, "Extended Interface Status", uint, 8, hex},
    {30, "LD Lock", uint, 8, hex},
    {31, "Filler", filler, 0, no},
};
// Counts are in elements of 8 bytes: 64 bytes of shadow and 192 of temporary registers. "Exception
// Address Register" thus lies 280 bytes after the start of "Frame Size"; with single elements it
// would be at 40.
constexpr ElementRow UncArrays[] = {{12, 8}, {13, 24}};

// The head is added unshown: its lines follow the CUD header's.
constexpr FieldRow CorHeadRows[] = {
    {1, "Frame Revision", uint, 4, no},
    {2, "Reserved", uint, 4, no},
    {3, "Error Flags", uint, 8, no},
};
// Fields 1 and 3 get their lines from here; the reserved field 2 stays unshown.
constexpr LineRow CorHeadLines[] = {{1, hex}, {3, hex}};
// Not the uncorrectable layout: "Machine Check Reason" is 4 bytes wide here and there is no "PCI
// Mask", so the two tables cannot be shared.
constexpr FieldRow CorRows[] = {
    {5, "Frame Size", uint, 4, hex},
    {6, "RSDC", uint, 4, hex},
    {7, "CPU Area Offset", uint, 4, hex},
    {8, "IOD Area Offset", uint, 4, hex},
    {9, "Machine Check Reason", uint, 4, hex},
    {10, "MaChk Frame Revision", uint, 4, hex},
    {11, "Extended Interface Status", uint, 8, hex},
    {12, "Extended Interface Address", uint, 8, hex},
    {13, "Fill Syndrome", uint, 8, hex},
    {14, "Interrupt Summary Register", uint, 8, hex},
    {15, "Who-Am-I? Register", uint, 4, hex},
    {16, "IIC Environment Register", uint, 4, hex},
};

constexpr FieldRow CorIodRows[] = {
    {1, "Base Address", uint, 8, hex},
    {2, "PCI Revision", uint, 4, hex},
    {3, "MC Error 0 Register", uint, 4, hex},
    {4, "MC Error 1 Register", uint, 4, hex},
    {5, "CAP Error Register", uint, 4, hex},
    {6, "Reserved", uint, 4, no},
};
// Four reserved elements bring a block to 40 bytes.
constexpr ElementRow CorIodArrays[] = {{6, 4}};

constexpr FieldRow UncIodRows[] = {
    {1, "Base Address of Bridge", uint, 8, hex},
    {2, "Who-Am-I? Register", uint, 4, hex},
    {3, "Reserved", uint, 4, no},
    {4, "PCI Revision", uint, 4, hex},
    {5, "CAP Control", uint, 4, hex},
    {6, "HAE Memory", uint, 4, hex},
    {7, "HAE I/O", uint, 4, hex},
    {8, "Interrupt Control", uint, 4, hex},
    {9, "Interrupt Request", uint, 4, hex},
    {10, "Interrupt Mask0", uint, 4, hex},
    {11, "Interrupt Mask1", uint, 4, hex},
    {12, "MC Error 0 Register", uint, 4, no},
    {13, "MC Error 1 Register", uint, 4, no},
    {14, "CAP Error Register", uint, 4, hex},
    {15, "IIC Environment Register", uint, 4, hex},
    {16, "PCI Error 1 Register", uint, 4, hex},
    {17, "Reserved", uint, 4, no},
};
// Seven reserved elements bring a block to 96 bytes.
constexpr ElementRow UncIodArrays[] = {{17, 7}};

// Lays out the head of a frame and, unless the header is the old extended one, the CUD header after
// it, registered as it is added. False when there is no OS header above the frame: it has no fields.
bool AddFrameHead(Layvex& map, std::span<const FieldRow> head, WORD cudId, bool& ok)
{
    // The return value says only whether the frame can be laid out at all. A field that could not
    // be added is reported through `ok`, and the caller goes on.
    _PlatInfo info;
    if (!GetPlatformInfo(&map, &info))
        return false;
    ok &= AddFields(map, head);
    // For the extended kind the body follows the head directly, at byte 16.
    if (info.osKind != OS_KIND_EXTENDED) {
        DataField* cud = nullptr;
        if (map.AddField(cudId, "Common CUD Header", DataFieldType::map, 0, 0, &cud) && cud) {
            map.xlat(cudId, Layvex::dtDefault, nullptr, nullptr);
            NewChildMap<MAP_CUDHdr>(cud, &map);
        } else {
            ok = false;
        }
    }
    return true;
}

// The shift works on the full 64 bits, as the IOD and PCI bits lie above bit 31. `bit` must stay
// below 64.
bool Bit(ULONGLONG flags, unsigned bit)
{
    return (flags >> bit) & 1;
}

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_TZUnc)

bool MAP_TZUnc::DefineFields()
{
    bool ok = true;
    if (!AddFrameHead(*this, UncHeadRows, idCudHeader, ok))
        return false;
    // The object is dropped at once; constructing it is what lays the bits. The braces matter:
    // with parentheses the statement would declare a new variable called `flags`.
    if (DataField* flags = GetField(idErrorFlags))
        BITS_TZErrorFlags{flags};
    ok &= AddFields(*this, UncRows);
    // Must come before the walk, or the subpackets would be placed too early by the bytes of the
    // missing elements.
    SetElements(*this, UncArrays);

    DataField* flagsField = GetField(idErrorFlags);
    if (!flagsField)
        return false;
    const ULONGLONG flags = flagsField->GetInt();
    ItemWalk walk(*this, idFirstSubpacket, idFirstSubpacket + 1);
    // Adds one subpacket and lets `child` attach its map. A failed add clears `ok` but does not
    // end the walk.
    auto add = [&](const char* name, auto child) {
        if (DataField* subpacket = walk.Add(name))
            child(subpacket);
        else
            ok = false;
    };
    // Serves the IIC environment subpacket as well, which has the same layout as an IOD one.
    auto iod = [this](DataField* field) {
        NewChildMap<MAP_TZUncIOD>(field, this);
    };
    auto pci = [this](DataField* field) {
        NewChildMap<MAP_PCISnapshot>(field, this);
    };
    // Comes ahead of all IOD and PCI subpackets.
    if (Bit(flags, IIC_ENVIRONMENT_BIT))
        add("Uncorrectable IIC_Env Subpacket", iod);
    // An IOD's PCI subpacket follows it directly, before the next IOD. Flags of 0x2300000000 (bits
    // 32, 33 and 37) give IOD 0, IOD 1, PCI 1.
    for (unsigned k = 0; k < IOD_COUNT; ++k) {
        if (Bit(flags, FIRST_IOD_BIT + k))
            add("Uncorrectable IOD Subpacket", iod);
        // Tested apart from the IOD bit, so a PCI subpacket may appear without its IOD.
        if (Bit(flags, FIRST_PCI_BIT + k))
            add("Uncorrectable PCI Subpacket", pci);
    }
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_TZCor)

bool MAP_TZCor::DefineFields()
{
    bool ok = true;
    if (!AddFrameHead(*this, CorHeadRows, idCudHeader, ok))
        return false;
    // Waits until AddFrameHead has registered the CUD header, so that the head's lines come after
    // it.
    AddLines(*this, CorHeadLines);
    ok &= AddFields(*this, CorRows);

    DataField* flagsField = GetField(idErrorFlags);
    if (!flagsField)
        return false;
    const ULONGLONG flags = flagsField->GetInt();
    ItemWalk walk(*this, idFirstIodBlock, idFirstIodBlock + 1);
    // Only the four IOD bits count here. Flags of 0xA00000000 (bits 33 and 35) give two blocks
    // with consecutive ids, for IODs 1 and 3.
    for (unsigned k = 0; k < IOD_COUNT; ++k) {
        if (!Bit(flags, FIRST_IOD_BIT + k))
            continue;
        if (DataField* block = walk.Add("Correctable IOD Registers"))
            NewChildMap<MAP_TZCorIOD>(block, this);
        else
            ok = false;
    }
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_TZCorIOD)

bool MAP_TZCorIOD::DefineFields()
{
    const bool ok = AddFields(*this, CorIodRows);
    // Without this a block would end after 28 bytes, and the next one would start inside its
    // reserved words.
    SetElements(*this, CorIodArrays);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_TZUncIOD)

bool MAP_TZUncIOD::DefineFields()
{
    const bool ok = AddFields(*this, UncIodRows);
    // Brings the block from 72 to its full 96 bytes, which places whatever subpacket comes next.
    SetElements(*this, UncIodArrays);
    return ok;
}

/*
 * Turns the processor, PCI adapter and I/O port error frames into numbered fields, driven by
 * constant tables. Each error frame starts with the shared ErrorFlagRows, ids 1 to 4, and goes on
 * with its own fields from id 5. Bit layouts and child maps are attached by field id, so they come
 * after the rows they refer to. Optional subpackets come last, because the flags read from the
 * frame decide which of them exist. A false result means that some step failed, but the fields
 * added until then are not taken back here.
 */
#include "layvex/platform/KestralFrames.h"

#include "layvex/platform/IoChannelMaps.h"
#include "layvex/platform/KestralFrameFields.h"
#include "layvex/platform/PciSnapshotMaps.h"
#include "layvex/platform/RegisterFields.h"
#include "layvex/platform/SystemBusMaps.h"

namespace {

using namespace kestral;
using enum DataFieldType;
using enum Shown;

// The rows give lengths but no offsets, so their order is the frame's layout, and the hidden
// reserved rows must stay to keep the later registers in place. The ids run on from the four flag
// rows and end at 58, just before idFirstSubpacket. With the two PAL rows counted as arrays, the
// rows cover 584 bytes, or 608 with the flags.
constexpr FieldRow UncRows[] = {
    {5, "QKEP Header", map, 64, dflt},
    {6, "Frame Size", uint, 4, hex},
    {7, "RSDC", uint, 4, hex},
    {8, "CPU Area Offset", uint, 4, hex},
    {9, "System Area Offset", uint, 4, hex},
    {10, "Machine Check Reason", uint, 4, hex},
    {11, "MaChk Frame Revision", uint, 4, hex},
    {12, "PAL Shadow Registers", uint, 8, hex},
    {13, "PAL Temp Registers", uint, 8, hex},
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
    {25, "SCache Status Register", uint, 8, hex},
    {26, "BCache Tag Address Register", uint, 8, hex},
    {27, "Extended Interface Address", uint, 8, hex},
    {28, "Fill Syndrome", uint, 8, hex},
    {29, "Extended Interface Status", uint, 8, hex},
    {30, "LD Lock", uint, 8, hex},
    {31, "Who-Am-I? Register", uint, 1, hex},
    {32, "Reserved", uint, 1, no},
    {33, "MISCR", uint, 1, hex},
    {34, "Reserved", uint, 1, no},
    {35, "Reserved", uint, 4, no},
    {36, "QKDEV", uint, 4, hex},
    {37, "QKBER", uint, 4, hex},
    {38, "QKCNR", uint, 4, hex},
    {39, "QKVID", uint, 4, hex},
    {40, "QKESR0", uint, 4, hex},
    {41, "QKESR1", uint, 4, hex},
    {42, "QKESR2", uint, 4, hex},
    {43, "QKESR3", uint, 4, hex},
    {44, "QKEPAERR", uint, 4, hex},
    {45, "QKMODCONFIG", uint, 4, hex},
    {46, "QKEPMERR", uint, 4, hex},
    {47, "QKEPDERR", uint, 4, hex},
    {48, "QKINTRMASK0", uint, 4, hex},
    {49, "QKINTRMASK1", uint, 4, hex},
    {50, "QKINTRSUM0", uint, 4, hex},
    {51, "QKINTRSUM1", uint, 4, hex},
    {52, "QKEP_VMG", uint, 4, hex},
    {53, "QKEPWERR0", uint, 4, hex},
    {54, "QKEPWERR1", uint, 4, hex},
    {55, "QKEPWERR2", uint, 4, hex},
    {56, "QKEPWERR3", uint, 4, hex},
    {57, "SPARE7", uint, 4, hex},
    {58, "PAL Code Revision", uint, 8, hex},
};
// Row 12 stands for 8 registers of 8 bytes, 64 bytes in all, and row 13 for 24 of them, 192 bytes.
constexpr WORD PAL_SHADOW_ID = 12;
constexpr WORD PAL_TEMP_ID = 13;
constexpr DWORD PAL_SHADOW_REGISTERS = 8;
constexpr DWORD PAL_TEMP_REGISTERS = 24;

// Pairs field ids of UncRows with bit layouts, so renumbering a row means changing its entry here
// as well. One layout can serve several registers, as BITS_QKESR does for ids 40 to 43.
constexpr RegisterLayout UncRegisters[] = {
    {29, Lay<BITS_EI_STAT>},    {31, Lay<BITS_WHAMI>},     {36, Lay<BITS_QKDEV>},     {37, Lay<BITS_QKBER>},
    {38, Lay<BITS_QKCNR>},      {39, Lay<BITS_QKVID>},     {40, Lay<BITS_QKESR>},     {41, Lay<BITS_QKESR>},
    {42, Lay<BITS_QKESR>},      {43, Lay<BITS_QKESR>},     {45, Lay<BITS_QKCNR>},     {48, Lay<BITS_QKINTRMASK>},
    {49, Lay<BITS_QKINTRMASK>}, {50, Lay<BITS_QKINTRSUM>}, {51, Lay<BITS_QKINTRSUM>}, {52, Lay<BITS_QKEP_VMG>},
    {53, Lay<BITS_QKEPWERR0>},  {54, Lay<BITS_QKEPWERR1>}, {55, Lay<BITS_QKEPWERR2>}, {56, Lay<BITS_QKEPWERR3>},
};

// The rows match the uncorrectable frame up to id 11, then a shorter register list follows. They
// cover 160 bytes, or 184 with the flags. The one-byte rows 16 to 19 together fill 4 bytes, which
// keeps DOF Count on a 4-byte boundary.
constexpr FieldRow CorRows[] = {
    {5, "QKEP Header", map, 64, dflt},
    {6, "Frame Size", uint, 4, hex},
    {7, "RSDC", uint, 4, hex},
    {8, "CPU Area Offset", uint, 4, hex},
    {9, "System Area Offset", uint, 4, hex},
    {10, "Machine Check Reason", uint, 4, hex},
    {11, "MaChk Frame Revision", uint, 4, hex},
    {12, "Extended Interface Status", uint, 8, hex},
    {13, "Extended Interface Address", uint, 8, hex},
    {14, "Fill Syndrome", uint, 8, hex},
    {15, "Interrupt Summary Register", uint, 8, hex},
    {16, "Who-Am-I? Register", uint, 1, hex},
    {17, "Reserved", uint, 1, no},
    {18, "MISCR", uint, 1, hex},
    {19, "Reserved", uint, 1, no},
    {20, "DOF Count", uint, 4, hex},
    {21, "QKDEV", uint, 4, hex},
    {22, "QKBER", uint, 4, hex},
    {23, "QKESR0", uint, 4, hex},
    {24, "QKESR1", uint, 4, hex},
    {25, "QKESR2", uint, 4, hex},
    {26, "QKESR3", uint, 4, hex},
    {27, "PAL Code Revision", uint, 8, hex},
};
// These ids belong to CorRows and cannot be shared with UncRegisters: the Who-Am-I? register is
// field 16 here and field 31 there.
constexpr RegisterLayout CorRegisters[] = {
    {12, Lay<BITS_EI_STAT>},
    {16, Lay<BITS_WHAMI>},
    {18, Lay<BITS_MISCR>},
    {21, Lay<BITS_QKDEV>},
    {22, Lay<BITS_QKBER>},
    {23, Lay<BITS_QKESR>},
    {24, Lay<BITS_QKESR>},
    {25, Lay<BITS_QKESR>},
    {26, Lay<BITS_QKESR>},
};

// The lengths add up to 64, the length of the QKEP Header row in both processor frames. A reserved
// row fills each 10-byte serial number up to 16 bytes.
constexpr FieldRow QkepHeaderRows[] = {
    {1, "Logging Off", bytes, 16, hex},
    {2, "Active CPU's", uint, 4, hex},
    {3, "Hardware Revision", uint, 4, hex},
    {4, "System Serial Number", bytes, 10, hex},
    {5, "Reserved", bytes, 6, no},
    {6, "Module Serial Number", bytes, 10, hex},
    {7, "Reserved", bytes, 6, no},
    {8, "Disable Resource", uint, 4, hex},
    {9, "System Revision", uint, 4, hex},
};
}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_QKUnc)

bool MAP_QKUnc::DefineFields()
{
    // The &= used below still runs its right-hand side after a failure, so one failed step does
    // not keep the rest of the frame from being added.
    bool ok = AddFields(*this, ErrorFlagRows);
    LayErrorFlagBits(*this);
    ok &= AddFields(*this, UncRows);
    ok &= AddQkepHeader(*this, idQkepHeader);
    // The two PAL rows must exist before they get their element counts, and the counts are set
    // before any subpacket is appended behind the fixed part.
    SetFieldElements(PAL_SHADOW_ID, PAL_SHADOW_REGISTERS);
    SetFieldElements(PAL_TEMP_ID, PAL_TEMP_REGISTERS);
    LayRegisters(*this, UncRegisters);
    ok &= AddUncorrectableSubpackets(*this, idFirstSubpacket, dtHex);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QKCor)

bool MAP_QKCor::DefineFields()
{
    bool ok = AddFields(*this, ErrorFlagRows);
    ok &= AddFields(*this, CorRows);
    ok &= AddQkepHeader(*this, idQkepHeader);
    LayRegisters(*this, CorRegisters);
    ULONGLONG flags = 0;
    // Without the flags nothing tells whether the subpacket is there, so the frame ends with its
    // fixed fields.
    if (!ReadErrorFlags(*this, flags))
        return false;
    // A clear bit is no failure: the frame is then complete with field 27.
    if (IsSet(flags, QKSB_PRESENT))
        ok &= SubpacketWalk(*this, idQksbSubpacket).Add<MAP_QKQKSB>("QKSB Subpacket", dtDefault);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QKEPHdr)

bool MAP_QKEPHdr::DefineFields()
{
    return AddFields(*this, QkepHeaderRows);
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QKPCIAErr)

bool MAP_QKPCIAErr::DefineFields()
{
    bool ok = AddFields(*this, ErrorFlagRows);
    // Added without a look at PCIA_PRESENT and before the flags are read, so it is there even when
    // the frame announces nothing else.
    ok &= SubpacketWalk(*this, idPciaSubpacket).Add<MAP_QKPCIA>("PCIA Subpacket", dtHex);
    ULONGLONG flags = 0;
    if (!ReadErrorFlags(*this, flags))
        return false;
    // Ids go to the subpackets that are present: with both flags set the snapshot takes 6 and ESC
    // takes 7, but with ESC_PRESENT alone ESC takes 6. The id therefore does not tell which of the
    // two a field holds. No padding follows the snapshot here, unlike in the uncorrectable frame.
    SubpacketWalk walk(*this, idFirstSubpacket);
    if (IsSet(flags, PCI_PRESENT))
        ok &= walk.Add<MAP_PCISnapshot>("PCI Snapshot", dtDefault);
    if (IsSet(flags, ESC_PRESENT))
        ok &= walk.Add<MAP_QKESC>("ESC Subpacket", dtDefault);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QKQKIOPErr)

bool MAP_QKQKIOPErr::DefineFields()
{
    bool ok = AddFields(*this, ErrorFlagRows);
    ok &= SubpacketWalk(*this, idQkiopSubpacket).Add<MAP_QKQKIOP>("QKIOP Subpacket", dtHex);
    ULONGLONG flags = 0;
    if (!ReadErrorFlags(*this, flags))
        return false;
    // The channel subpacket has a fixed id, so it gets a walk of its own. Only this one depends on
    // a flag; the QKIOP subpacket before it does not.
    if (IsSet(flags, CHANNEL_PRESENT))
        ok &= SubpacketWalk(*this, idChannelSubpacket).Add<MAP_QKChan>("Channel Subpacket", dtHex);
    return ok;
}

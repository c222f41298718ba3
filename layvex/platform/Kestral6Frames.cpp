#include "layvex/platform/Kestral6Frames.h"

#include "layvex/platform/KestralFrameFields.h"
#include "layvex/platform/KestralFrames.h"
#include "layvex/platform/RegisterFields.h"
#include "layvex/platform/SystemBusMaps.h"

namespace {

using namespace kestral;
using enum DataFieldType;
using enum Shown;

constexpr FieldRow CorRows[] = {
    {5, "QKEP Header", map, 64, dflt},
    {6, "Frame Size", uint, 4, hex},
    {7, "RSDC", uint, 4, hex},
    {8, "CPU Area Offset", uint, 4, hex},
    {9, "System Area Offset", uint, 4, hex},
    {10, "Machine Check Reason", uint, 4, hex},
    {11, "MaChk Frame Revision", uint, 4, hex},
    {12, "Interface Status", uint, 8, hex},
    {13, "DC Status", uint, 8, hex},
    {14, "C Address", uint, 8, hex},
    {15, "DC1 Syndrome", uint, 8, hex},
    {16, "DC0 Syndrome", uint, 8, hex},
    {17, "C Status", uint, 8, hex},
    {18, "C STS", uint, 8, hex},
    {19, "MM Status", uint, 8, hex},
    {20, "Who-Am-I? Register", uint, 2, hex},
    {21, "MISCR", uint, 2, hex},
    {22, "DOF Count", uint, 4, hex},
    {23, "QKDEV", uint, 4, hex},
    {24, "QKBER", uint, 4, hex},
    {25, "QKESR0", uint, 4, hex},
    {26, "QKESR1", uint, 4, hex},
    {27, "QKESR2", uint, 4, hex},
    {28, "QKESR3", uint, 4, hex},
    {29, "Reserved", uint, 8, no},
    {30, "Reserved", uint, 8, no},
    {31, "Reserved", uint, 8, no},
    {32, "PAL Code Revision", uint, 8, hex},
};
constexpr RegisterLayout CorRegisters[] = {
    {13, Lay<BITS_DC_STAT>},
    {17, Lay<BITS_C_STAT>},
    {20, Lay<BITS_WHAMI>},
    {21, Lay<BITS_MISCR>},
    {23, Lay<BITS_QKDEV>},
    {24, Lay<BITS_QK6QKBER>},
    {25, Lay<BITS_QKESR>},
    {26, Lay<BITS_QKESR>},
    {27, Lay<BITS_QKESR>},
    {28, Lay<BITS_QKESR>},
};

// The processor registers, translated before the subpackets.
constexpr FieldRow UncProcessorRows[] = {
    {5, "QKEP Header", map, 64, dflt},
    {6, "Frame Size", uint, 4, hex},
    {7, "RSDC", uint, 4, hex},
    {8, "CPU Area Offset", uint, 4, hex},
    {9, "System Area Offset", uint, 4, hex},
    {10, "Machine Check Reason", uint, 4, hex},
    {11, "MaChk Frame Revision", uint, 4, hex},
    {12, "I Status", uint, 8, hex},
    {13, "DC Status", uint, 8, hex},
    {14, "C Address", uint, 8, hex},
    {15, "DC1 Syndrome", uint, 8, hex},
    {16, "DC0 Syndrome", uint, 8, hex},
    {17, "C Status", uint, 8, hex},
    {18, "C STS", uint, 8, hex},
    {19, "Reserved", uint, 8, no},
    {20, "EXC Address", uint, 8, hex},
    {21, "IER CM", uint, 8, hex},
    {22, "I Sum", uint, 8, hex},
    {23, "Reserved", uint, 8, no},
    {24, "PAL Base", uint, 8, hex},
    {25, "I Control", uint, 8, hex},
    {26, "PCTX", uint, 8, hex},
    {27, "Reserved", uint, 8, no},
    {28, "Reserved", uint, 8, no},
};
// The system-area registers, added unshown: their lines follow the subpackets'.
constexpr FieldRow UncSystemRows[] = {
    {29, "Who-Am-I? Register", uint, 2, no},
    {30, "MISCR", uint, 2, no},
    {31, "Reserved", uint, 4, no},
    {32, "QKDEV", uint, 4, no},
    {33, "QKBER", uint, 4, no},
    {34, "QKCNR", uint, 4, no},
    {35, "QKVID", uint, 4, no},
    {36, "QKESR0", uint, 4, no},
    {37, "QKESR1", uint, 4, no},
    {38, "QKESR2", uint, 4, no},
    {39, "QKESR3", uint, 4, no},
    {40, "QKMODCONFIG 0", uint, 4, no},
    {41, "QKMODCONFIG 1", uint, 4, no},
    {42, "TCCERR", uint, 4, no},
    {43, "TDIERR", uint, 4, no},
    {44, "QKINTRMASK0", uint, 4, no},
    {45, "QKINTRMASK1", uint, 4, no},
    {46, "QKINTRSUM0", uint, 4, no},
    {47, "QKINTRSUM1", uint, 4, no},
    {48, "QKEP_VMG", uint, 4, no},
    {49, "QKEPWERR0", uint, 4, no},
    {50, "QKEPWERR1", uint, 4, no},
    {51, "QKEPWERR2", uint, 4, no},
    {52, "QKEPWERR3", uint, 4, no},
    {53, "Reserved", uint, 4, no},
    {54, "Reserved", uint, 4, no},
    {55, "Reserved", uint, 4, no},
    {56, "Reserved", uint, 4, no},
    {57, "Reserved", uint, 4, no},
    {58, "Reserved", uint, 4, no},
    {59, "Reserved", uint, 4, no},
    {60, "Reserved", uint, 4, no},
    {61, "Reserved", uint, 4, no},
    {62, "PAL Code Revision", uint, 8, no},
};
constexpr LineRow UncSystemLines[] = {
    {29, hex}, {30, hex}, {32, hex}, {33, hex}, {34, hex}, {35, hex}, {36, hex}, {37, hex},
    {38, hex}, {39, hex}, {40, hex}, {41, hex}, {42, hex}, {43, hex}, {44, hex}, {45, hex},
    {46, hex}, {47, hex}, {48, hex}, {49, hex}, {50, hex}, {51, hex}, {52, hex}, {62, hex},
};
constexpr RegisterLayout UncRegisters[] = {
    {13, Lay<BITS_DC_STAT>},       {17, Lay<BITS_C_STAT>},        {29, Lay<BITS_WHAMI>},     {30, Lay<BITS_MISCR>},
    {32, Lay<BITS_QKDEV>},         {33, Lay<BITS_QK6QKBER>},      {34, Lay<BITS_QKCNR>},     {35, Lay<BITS_QKVID>},
    {36, Lay<BITS_QKESR>},         {37, Lay<BITS_QKESR>},         {38, Lay<BITS_QKESR>},     {39, Lay<BITS_QKESR>},
    {40, Lay<BITS_QK6ModConfig0>}, {41, Lay<BITS_QK6ModConfig1>}, {42, Lay<BITS_TCCERR>},    {43, Lay<BITS_TDIERR>},
    {44, Lay<BITS_QKINTRMASK>},    {45, Lay<BITS_QKINTRMASK>},    {46, Lay<BITS_QKINTRSUM>}, {47, Lay<BITS_QKINTRSUM>},
    {48, Lay<BITS_QKEP_VMG>},      {49, Lay<BITS_QKEPWERR0>},     {50, Lay<BITS_QKEPWERR1>}, {51, Lay<BITS_QKEPWERR2>},
    {52, Lay<BITS_QKEPWERR3>},
};

constexpr FieldRow NodeRows[] = {
    {1, "Base Phys I/O Addr of Module", uint, 8, hex},
    {2, "Valid Bits", uint, 8, hex},
    {3, "QKDEV", uint, 4, hex},
    {4, "QKBER", uint, 4, hex},
    {5, "QKCNR", uint, 4, hex},
    {6, "QKVID", uint, 4, hex},
    {7, "QKESR0", uint, 4, hex},
    {8, "QKESR1", uint, 4, hex},
    {9, "QKESR2", uint, 4, hex},
    {10, "QKESR3", uint, 4, hex},
    {11, "Module Config 0", uint, 4, hex},
    {12, "Module Config 1", uint, 4, hex},
    {13, "TCCERR", uint, 4, hex},
    {14, "TDIERR", uint, 4, hex},
    {15, "Interrupt Mask 0", uint, 4, hex},
    {16, "Interrupt Mask 1", uint, 4, hex},
    {17, "Interrupt Summary 0", uint, 4, hex},
    {18, "Interrupt Summary 1", uint, 4, hex},
    {19, "VMG", uint, 4, hex},
    {20, "WERR 0", uint, 4, hex},
    {21, "WERR 1", uint, 4, hex},
    {22, "WERR 2", uint, 4, hex},
    {23, "WERR 3", uint, 4, hex},
    {24, "Reserved", uint, 4, no},
    {25, "Reserved", uint, 4, no},
    {26, "Reserved", uint, 4, no},
    {27, "Reserved", uint, 4, no},
    {28, "Reserved", uint, 4, no},
    {29, "Reserved", uint, 4, no},
    {30, "Reserved", uint, 4, no},
};
constexpr RegisterLayout NodeRegisters[] = {
    {3, Lay<BITS_QKDEV>},          {4, Lay<BITS_QK6QKBER>},       {5, Lay<BITS_QKCNR>},      {6, Lay<BITS_QKVID>},
    {7, Lay<BITS_QKESR>},          {8, Lay<BITS_QKESR>},          {9, Lay<BITS_QKESR>},      {10, Lay<BITS_QKESR>},
    {11, Lay<BITS_QK6ModConfig0>}, {12, Lay<BITS_QK6ModConfig1>}, {13, Lay<BITS_TCCERR>},    {14, Lay<BITS_TDIERR>},
    {15, Lay<BITS_QKINTRMASK>},    {16, Lay<BITS_QKINTRMASK>},    {17, Lay<BITS_QKINTRSUM>}, {18, Lay<BITS_QKINTRSUM>},
    {19, Lay<BITS_QKEP_VMG>},      {20, Lay<BITS_QKEPWERR0>},     {21, Lay<BITS_QKEPWERR1>}, {22, Lay<BITS_QKEPWERR2>},
    {23, Lay<BITS_QKEPWERR3>},
};
}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_QK6Cor)

bool MAP_QK6Cor::DefineFields()
{
    bool ok = AddFields(*this, ErrorFlagRows);
    LayErrorFlagBits(*this);
    ok &= AddFields(*this, CorRows);
    ok &= AddQkepHeader(*this, idQkepHeader);
    LayRegisters(*this, CorRegisters);
    ULONGLONG flags = 0;
    if (!ReadErrorFlags(*this, flags))
        return false;
    if (IsSet(flags, QKSB_PRESENT))
        ok &= SubpacketWalk(*this, idQksbSubpacket).Add<MAP_QKQKSB>("QKSB Subpacket", dtDefault);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QK6Unc)

bool MAP_QK6Unc::DefineFields()
{
    bool ok = AddFields(*this, ErrorFlagRows);
    LayErrorFlagBits(*this);
    ok &= AddFields(*this, UncProcessorRows);
    ok &= AddQkepHeader(*this, idQkepHeader);
    ok &= AddFields(*this, UncSystemRows);
    LayRegisters(*this, UncRegisters);
    ok &= AddUncorrectableSubpackets(*this, idFirstSubpacket, dtDefault);
    AddLines(*this, UncSystemLines);
    return ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QK6QKEP)

bool MAP_QK6QKEP::DefineFields()
{
    const bool ok = AddFields(*this, NodeRows);
    LayRegisters(*this, NodeRegisters);
    return ok;
}

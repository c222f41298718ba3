// The PCIA subpacket, the same adapter as a channel of a channel subpacket, and the register bank of one
// PCI bus that both carry three of.
#include "layvex/framework/FieldTable.h"
#include "layvex/platform/IoChannelMaps.h"
#include "layvex/platform/ItemFields.h"
#include "layvex/platform/RegisterFields.h"

namespace {

using enum DataFieldType;
using enum Shown;

// These rows take 32 bytes and the three banks behind them 3 * 136 = 408, which makes 440 bytes
// for the subpacket.
constexpr FieldRow AdapterRows[] = {
    {1, "Base Phys I/O Addr of QKIOP", uint, 8, hex},
    {2, "Channel Number", uint, 2, hex},
    {3, "Subpacket Type", uint, 2, hex},
    {4, "Valid Bits PCI 0", uint, 4, hex},
    {5, "Valid Bits PCI 1", uint, 4, hex},
    {6, "Valid Bits PCI 2", uint, 4, hex},
    {7, "PCIA Slot Present", uint, 4, hex},
    {8, "Spare", uint, 4, hex},
};

// Kept apart from the plain rows because each bank also gets a MAP_QKPCIARegs child. The length
// 136 must stay equal to the sum of BankRows, 34 registers of 4 bytes.
constexpr FieldRow AdapterBanks[] = {
    {MAP_QKPCIA::idBank0, "PCIA Register Bank 0", map, 136, dflt},
    {MAP_QKPCIA::idBank1, "PCIA Register Bank 1", map, 136, dflt},
    {MAP_QKPCIA::idBank2, "PCIA Register Bank 2", map, 136, dflt},
};

// The adapter without the leading 8-byte base address: 24 bytes before the banks, and each shared
// field has an id one lower than in AdapterRows. PCIA Slot Present, for example, is 6 here and 7
// there.
constexpr FieldRow ChannelRows[] = {
    {1, "Channel Number", uint, 2, hex},
    {2, "Subpacket Type", uint, 2, hex},  // 1 VRB, 2 FB+, else PCIA
    {3, "Valid Bits PCI 0", uint, 4, hex},
    {4, "Valid Bits PCI 1", uint, 4, hex},
    {5, "Valid Bits PCI 2", uint, 4, hex},
    {6, "PCIA Slot Present", uint, 4, hex},
    {7, "Spare", uint, 4, hex},
};

// The id refers to ChannelRows, not to AdapterRows, where 6 is a different field.
constexpr RegisterLayout ChannelRegisters[] = {
    {6, Lay<BITS_PCIASlotPresent>},
};

// Same banks as in AdapterBanks, but with the ids of this map, whose fixed part has one row less.
constexpr FieldRow ChannelBanks[] = {
    {MAP_QKPCIAChan::idBank0, "PCIA Register Bank 0", map, 136, dflt},
    {MAP_QKPCIAChan::idBank1, "PCIA Register Bank 1", map, 136, dflt},
    {MAP_QKPCIAChan::idBank2, "PCIA Register Bank 2", map, 136, dflt},
};

// Rows 9 to 17 repeat a group of three registers for A, B and C. Rows 19 to 34 hold four
// interrupts for each of four slots, so the id is 19 + 4 * slot + letter, with A as 0: Slot 2
// Interrupt B is 19 + 8 + 1 = 28.
constexpr FieldRow BankRows[] = {
    {1, "CTL", uint, 4, hex},
    {2, "MRETRY", uint, 4, hex},
    {3, "ERR", uint, 4, hex},
    {4, "FADR", uint, 4, hex},
    {5, "IMASK", uint, 4, hex},
    {6, "DIAG", uint, 4, hex},
    {7, "IPEND", uint, 4, hex},
    {8, "IPROG", uint, 4, hex},
    {9, "WMASK A", uint, 4, hex},
    {10, "WBASE A", uint, 4, hex},
    {11, "TBASE A", uint, 4, hex},
    {12, "WMASK B", uint, 4, hex},
    {13, "WBASE B", uint, 4, hex},
    {14, "TBASE B", uint, 4, hex},
    {15, "WMASK C", uint, 4, hex},
    {16, "WBASE C", uint, 4, hex},
    {17, "TBASE C", uint, 4, hex},
    {18, "ERR VEC", uint, 4, hex},
    {19, "Slot 0 Interrupt A", uint, 4, hex},
    {20, "Slot 0 Interrupt B", uint, 4, hex},
    {21, "Slot 0 Interrupt C", uint, 4, hex},
    {22, "Slot 0 Interrupt D", uint, 4, hex},
    {23, "Slot 1 Interrupt A", uint, 4, hex},
    {24, "Slot 1 Interrupt B", uint, 4, hex},
    {25, "Slot 1 Interrupt C", uint, 4, hex},
    {26, "Slot 1 Interrupt D", uint, 4, hex},
    {27, "Slot 2 Interrupt A", uint, 4, hex},
    {28, "Slot 2 Interrupt B", uint, 4, hex},
    {29, "Slot 2 Interrupt C", uint, 4, hex},
    {30, "Slot 2 Interrupt D", uint, 4, hex},
    {31, "Slot 3 Interrupt A", uint, 4, hex},
    {32, "Slot 3 Interrupt B", uint, 4, hex},
    {33, "Slot 3 Interrupt C", uint, 4, hex},
    {34, "Slot 3 Interrupt D", uint, 4, hex},
};

// The three window layouts recur every three ids, from 9, 12 and 15. Registers not listed here,
// such as MRETRY, get no bit layout and keep their plain hex value.
constexpr RegisterLayout BankRegisters[] = {
    {1, Lay<BITS_PCIACTL>},
    {4, Lay<BITS_PCIAFADR>},
    {5, Lay<BITS_PCIAIMASK>},
    {6, Lay<BITS_PCIADIAG>},
    {7, Lay<BITS_PCIAIPEND>},
    {9, Lay<BITS_PCIAWMASK>},
    {10, Lay<BITS_PCIAWBASE>},
    {11, Lay<BITS_PCIATBASE>},
    {12, Lay<BITS_PCIAWMASK>},
    {13, Lay<BITS_PCIAWBASE>},
    {14, Lay<BITS_PCIATBASE>},
    {15, Lay<BITS_PCIAWMASK>},
    {16, Lay<BITS_PCIAWBASE>},
    {17, Lay<BITS_PCIATBASE>},
};

}  // namespace

LAYVEX_MAP_CONSTRUCTORS(MAP_QKPCIA)

bool MAP_QKPCIA::DefineFields()
{
    const bool ok = AddFields(*this, AdapterRows);
    // The banks stand on the left of && so that they are built even when a plain row failed; with
    // the operands swapped they would be skipped.
    return AddChildFields<MAP_QKPCIARegs>(*this, AdapterBanks) && ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QKPCIAChan)

bool MAP_QKPCIAChan::DefineFields()
{
    const bool ok = AddFields(*this, ChannelRows);
    // Has to follow AddFields, which creates the field that the layout is put on.
    LayRegisters(*this, ChannelRegisters);
    return AddChildFields<MAP_QKPCIARegs>(*this, ChannelBanks) && ok;
}

LAYVEX_MAP_CONSTRUCTORS(MAP_QKPCIARegs)

bool MAP_QKPCIARegs::DefineFields()
{
    const bool ok = AddFields(*this, BankRows);
    // The result covers the rows alone, since laying the bits reports nothing back.
    LayRegisters(*this, BankRegisters);
    return ok;
}

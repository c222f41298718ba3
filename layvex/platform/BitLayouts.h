// Register bit layouts: the named bits and bit groups of the hardware registers that the Kestral,
// QK6 and Tamsel frames carry. A layout laid on a register field defines one bit field per row on it,
// in row order; the bit-to-hex dump lists those whose value is not zero under the register's line.
// The bit fields belong to the field and outlive the layout object, which is made, used and dropped
// at once:
//
//   DataField* qkdev = nullptr;
//   if (AddField(3, "QKDEV", DataFieldType::uint, 4, &qkdev) && qkdev)
//       BITS_QKDEV{qkdev};
#pragma once

#include "layvex/framework/DataField.h"
#include "port/win32/WinTypes.h"

class BitLayout {
public:
    virtual ~BitLayout() = default;

protected:
    BitLayout() = default;
};

#define LAYVEX_BITS(Class)                \
    class Class : public BitLayout {      \
    public:                               \
        explicit Class(DataField* owner); \
    };

LAYVEX_BITS(BITS_TZErrorFlags)
// The software error flags are bits 96-127 of a 128-bit pair stored as two 8-byte fields, "Error Flags
// (lower)" first. `firstBit` is the pair bit at which the owner starts (0 on the lower field, 64 on
// the upper), so each field lists the flags at their place within its own bytes.
class BITS_QKErrorFlags : public BitLayout {
public:
    BITS_QKErrorFlags(DataField* owner, DWORD firstBit);
};

LAYVEX_BITS(BITS_QK6QKBER)
LAYVEX_BITS(BITS_QKBER)
LAYVEX_BITS(BITS_QKDEV)
LAYVEX_BITS(BITS_QKVID)
LAYVEX_BITS(BITS_QKCNR)
LAYVEX_BITS(BITS_QKESR)
LAYVEX_BITS(BITS_QK6ModConfig0)
LAYVEX_BITS(BITS_QK6ModConfig1)
LAYVEX_BITS(BITS_TCCERR)
LAYVEX_BITS(BITS_TDIERR)
LAYVEX_BITS(BITS_QKINTRMASK)
LAYVEX_BITS(BITS_QKINTRSUM)
LAYVEX_BITS(BITS_QKEP_VMG)
LAYVEX_BITS(BITS_QKEPWERR0)
LAYVEX_BITS(BITS_QKEPWERR1)
LAYVEX_BITS(BITS_QKEPWERR2)
LAYVEX_BITS(BITS_QKEPWERR3)
LAYVEX_BITS(BITS_QKFADR0)
LAYVEX_BITS(BITS_QKFADR1)
LAYVEX_BITS(BITS_QKEPMERR)
LAYVEX_BITS(BITS_QKEPDERR)
LAYVEX_BITS(BITS_WHAMI)
LAYVEX_BITS(BITS_MISCR)
LAYVEX_BITS(BITS_QKMIR)
LAYVEX_BITS(BITS_QKMCR)
LAYVEX_BITS(BITS_QKMDRA)
LAYVEX_BITS(BITS_ICCMSR)
LAYVEX_BITS(BITS_ICCNSE)
LAYVEX_BITS(BITS_ICCMTR)
LAYVEX_BITS(BITS_IDPNSE)
LAYVEX_BITS(BITS_IDPVR)
LAYVEX_BITS(BITS_PCIASlotPresent)
LAYVEX_BITS(BITS_PCIACTL)
LAYVEX_BITS(BITS_PCIAFADR)
LAYVEX_BITS(BITS_PCIAIMASK)
LAYVEX_BITS(BITS_PCIADIAG)
LAYVEX_BITS(BITS_PCIAIPEND)
LAYVEX_BITS(BITS_PCIAWMASK)
LAYVEX_BITS(BITS_PCIAWBASE)
LAYVEX_BITS(BITS_PCIATBASE)
LAYVEX_BITS(BITS_EI_STAT)
LAYVEX_BITS(BITS_DC_STAT)
LAYVEX_BITS(BITS_C_STAT)

#undef LAYVEX_BITS

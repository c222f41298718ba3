// The plain fields of a PCI configuration header (one labelled value each), as rows for
// TranslatePlainField; the structure translators lay them out.
#pragma once

#include "rules/kestral/shared/PciTexts.h"
#include "rules/kestral/shared/PlainField.h"

namespace kestral::pci {

// The label carries the register number: the field's instance.
inline constexpr PlainField kBaseAddressRegisterN{IDS_PCI_BASE_ADDRESS_REGISTER, ValueKind::Dword, CField::HEX};
// This row and the two id rows after it print in decimal, unlike the rest: a sub-vendor id of
// 0x1011 reads 4113.
inline constexpr PlainField kCis{IDS_PCI_CIS, ValueKind::Dword, CField::DECIMAL};
inline constexpr PlainField kSubVendorId{IDS_PCI_SUB_VENDOR_ID, ValueKind::Word, CField::DECIMAL};
inline constexpr PlainField kSubSystemId{IDS_PCI_SUB_SYSTEM_ID, ValueKind::Word, CField::DECIMAL};
// Bit 0, the ROM's decode enable, stays in the value: 0xFFF80001 is an enabled ROM at 0xFFF80000.
inline constexpr PlainField kExpansionRomBaseAddress{IDS_PCI_EXPANSION_ROM_BASE_ADDRESS, ValueKind::Dword, CField::HEX};
inline constexpr PlainField kInterruptLineRouting{IDS_PCI_INTERRUPT_LINE_ROUTING, ValueKind::Byte, CField::HEX};
// PCI numbers the pins from 1 (INTA) to 4 (INTD), with 0 for a device that uses none.
inline constexpr PlainField kInterruptPinBeingUsed{IDS_PCI_INTERRUPT_PIN_BEING_USED, ValueKind::Byte, CField::HEX};
inline constexpr PlainField kMinBusGrantBurst{IDS_PCI_MIN_BUS_GRANT_BURST, ValueKind::Byte, CField::HEX};
inline constexpr PlainField kMaxBusLatency{IDS_PCI_MAX_BUS_LATENCY, ValueKind::Byte, CField::HEX};
inline constexpr PlainField kRevisionId{IDS_PCI_REVISION_ID, ValueKind::Byte, CField::HEX};
// PCI counts this in 32-bit words and the row does not scale it: 0x10 stands for 64 bytes.
inline constexpr PlainField kCacheLineSize{IDS_PCI_CACHE_LINE_SIZE, ValueKind::Byte, CField::HEX};
inline constexpr PlainField kLatencyTimer{IDS_PCI_LATENCY_TIMER, ValueKind::Byte, CField::HEX};
inline constexpr PlainField kBist{IDS_PCI_BIST, ValueKind::Byte, CField::HEX};
inline constexpr PlainField kSubBusNumber{IDS_PCI_SUB_BUS_NUMBER, ValueKind::Byte, CField::HEX};
inline constexpr PlainField kSecondaryLatTimer{IDS_PCI_SECONDARY_LAT_TIMER, ValueKind::Byte, CField::HEX};
// The upper four bits are address bits 15-12, so 0xD0 stands for a window starting at 0xD000.
inline constexpr PlainField kIoBase{IDS_PCI_IO_BASE, ValueKind::Byte, CField::HEX};
inline constexpr PlainField kIoLimit{IDS_PCI_IO_LIMIT, ValueKind::Byte, CField::HEX};
// Bits 15-4 carry address bits 31-20, so 0xFE00 stands for 0xFE000000.
inline constexpr PlainField kMemoryBase{IDS_PCI_MEMORY_BASE, ValueKind::Word, CField::HEX};
inline constexpr PlainField kMemoryLimit{IDS_PCI_MEMORY_LIMIT, ValueKind::Word, CField::HEX};
inline constexpr PlainField kPrefetchMemoryBase{IDS_PCI_PREFETCH_MEMORY_BASE, ValueKind::Word, CField::HEX};
inline constexpr PlainField kPrefetchMemoryLimit{IDS_PCI_PREFETCH_MEMORY_LIMIT, ValueKind::Word, CField::HEX};
// The upper 32 bits get a line of their own and are not joined with kPrefetchMemoryBase.
inline constexpr PlainField kPrefetchMemoryBaseUpper{IDS_PCI_PREFETCH_MEMORY_BASE_UPPER, ValueKind::Dword, CField::HEX};
inline constexpr PlainField kPrefetchMemoryLimitUpper{
    IDS_PCI_PREFETCH_MEMORY_LIMIT_UPPER, ValueKind::Dword, CField::HEX};
inline constexpr PlainField kIoBaseUpper{IDS_PCI_IO_BASE_UPPER, ValueKind::Word, CField::HEX};
inline constexpr PlainField kIoLimitUpper{IDS_PCI_IO_LIMIT_UPPER, ValueKind::Word, CField::HEX};
// Same width and radix as kInterruptLineRouting; only the text id differs.
inline constexpr PlainField kIntLine{IDS_PCI_INT_LINE, ValueKind::Byte, CField::HEX};
inline constexpr PlainField kIntPin{IDS_PCI_INT_PIN, ValueKind::Byte, CField::HEX};

}  // namespace kestral::pci

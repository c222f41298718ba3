// Ids of the shared PCI, EISA and HPC window decoders' texts, in Brannock's numbering (a carrier finds each at its
// text base plus the id, KestralTexts.h). The rows are in PciTexts.cpp.
#pragma once

#include "port/afx/Modules.h"
#include "port/win32/WinTypes.h"

#include <cstddef>

enum : UINT {
    // Plain fields of the PCI configuration header, in the order of PciConfigFields.h.
    IDS_PCI_BASE_ADDRESS_REGISTER = 9000,
    IDS_PCI_CIS,
    IDS_PCI_SUB_VENDOR_ID,
    IDS_PCI_SUB_SYSTEM_ID,
    IDS_PCI_EXPANSION_ROM_BASE_ADDRESS,
    IDS_PCI_INTERRUPT_LINE_ROUTING,
    IDS_PCI_INTERRUPT_PIN_BEING_USED,
    IDS_PCI_MIN_BUS_GRANT_BURST,
    IDS_PCI_MAX_BUS_LATENCY,
    IDS_PCI_REVISION_ID,
    IDS_PCI_CACHE_LINE_SIZE,
    IDS_PCI_LATENCY_TIMER,
    IDS_PCI_BIST,
    IDS_PCI_SUB_BUS_NUMBER,
    IDS_PCI_SECONDARY_LAT_TIMER,
    IDS_PCI_IO_BASE,
    IDS_PCI_IO_LIMIT,
    IDS_PCI_MEMORY_BASE,
    IDS_PCI_MEMORY_LIMIT,
    IDS_PCI_PREFETCH_MEMORY_BASE,
    IDS_PCI_PREFETCH_MEMORY_LIMIT,
    IDS_PCI_PREFETCH_MEMORY_BASE_UPPER,
    IDS_PCI_PREFETCH_MEMORY_LIMIT_UPPER,
    IDS_PCI_IO_BASE_UPPER,
    IDS_PCI_IO_LIMIT_UPPER,
    IDS_PCI_INT_LINE,
    IDS_PCI_INT_PIN,

    // Device and vendor identification.
    IDS_PCI_DEVICE_AND_VENDOR_ID = 9030,
    IDS_PCI_UNDEFINED_DEVICE,
    IDS_PCI_UNDEFINED_VENDOR,
    IDS_PCI_DEVICE_ID,

    // Value lines of the decoded registers.
    IDS_PCI_COMMAND_REGISTER = 9040,
    IDS_PCI_STATUS_REGISTER,
    IDS_PCI_SECONDARY_BUS_STATUS,
    IDS_PCI_BRIDGE_CONTROL,
    IDS_PCI_HEADER_TYPE,
    IDS_PCI_DEVICE_CLASS_CODE,
    IDS_PCI_PRIMARY_BUS_NUMBER,
    IDS_PCI_SECONDARY_BUS_NUMBER,

    // Command register: the clear-state texts of bits 0-9 (bit 5 has none), then the set-state texts.
    IDS_PCI_COMMAND_CLEAR_0 = 9050,
    IDS_PCI_COMMAND_SET_0 = 9060,

    // Status and secondary status: the same seventeen texts each, in StatusTexts order.
    IDS_PCI_STATUS_FIRST = 9070,
    IDS_PCI_SECONDARY_STATUS_FIRST = 9090,

    // Bridge control, in output order.
    IDS_PCI_BRIDGE_CONTROL_FIRST = 9110,

    IDS_PCI_SINGLE_FUNCTION = 9120,
    IDS_PCI_MULTIFUNCTION,
    IDS_PCI_PRIMARY_SIDE_BUS,
    IDS_PCI_SECONDARY_SIDE_BUS,

    // Configuration address on hardware type 22.
    IDS_PCI_CONFIGURATION_ADDR = 9130,
    IDS_PCI_MODULE_0,  // "PCI: 0" to "PCI: 3"
    IDS_PCI_MODULE_UNDEFINED = IDS_PCI_MODULE_0 + 4,
    IDS_PCI_BUS,
    IDS_PCI_SLOT,

    IDS_PCI_PHYSICAL_BUS_ID = 9140,

    // PCI interrupt routing registers of the EISA system component.
    IDS_ESC_PIRQ_ROUTE_CSR_0 = 9150,  // "PIRQ Route CSR-0" to "-3"
    IDS_ESC_IRQ_ROUTING = IDS_ESC_PIRQ_ROUTE_CSR_0 + 4,
    IDS_ESC_ROUTING_DISABLED,
    IDS_ESC_ROUTING_ENABLED,
    IDS_ESC_IRQ_FIRST = 9160,  // the eleven interrupt names in routing-code order
    IDS_ESC_IRQ_RESERVED = IDS_ESC_IRQ_FIRST + 11,

    // HPC address windows (the numbers of their registers): the window-mask label, "Window Size =" and the seventeen
    // sizes in mask order.
    IDS_WINDOW_MASK_REG = 7219,
    IDS_WINDOW_SIZE = 7220,
    IDS_WINDOW_SIZE_64KB = 7221,
    IDS_WINDOW_BASE_REG = 7238,
    IDS_SCATTER_GATHER_ENABLE = 7239,
    IDS_WINDOW_ENABLE = 7240,
    IDS_WINDOW_BASE_ADDRESS = 7241,
    IDS_TRANSLATION_BASE_REG = 7242,
    IDS_TRANSLATED_BASE_ADDRESS = 7243,

    IDS_DEVICE_VECTOR = 7344,
    IDS_DEVICE_VECTOR_CAPTION = 7345,
};

namespace kestral {

extern const ModuleString kPciTexts[];
extern const std::size_t kPciTextCount;

}  // namespace kestral

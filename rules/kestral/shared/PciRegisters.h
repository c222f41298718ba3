// The decoded registers of a PCI configuration header and the PCI field translators that the Tamsel and
// configuration-frame libraries carry too: each a field translator of the usual form (a negative length
// runs its pattern pass, a length below its width gives FALSE and no line, TRUE only for the exact width).
// They run with the carrier's string table current and find their texts at its text base.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"

namespace kestral {

// Field ids of the device and vendor names (table 90, entries 2 and 3).
inline constexpr DWORD kPciDeviceDescId = 0x05A00020;
inline constexpr DWORD kPciVendorDescId = 0x05A00030;

// Vendor id (bits 15-0) and device id (bits 31-16): the value, the device's and the vendor's names and the
// device id alone.
int Translate_PCI_DEVICE_AND_VENDOR_ID(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

int Translate_PCI_COMMAND_REGISTER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_PCI_STATUS_REGISTER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_PCI_SECONDARY_BUS_STATUS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_PCI_BRIDGE_CONTROL(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_PCI_HEADER_TYPE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
// Three bytes: programming interface, sub-class, base class.
int Translate_PCI_DEVICE_CLASS_CODE(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_PCI_PRIMARY_BUS_NUMBER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_PCI_SECONDARY_BUS_NUMBER(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

// A node's 64-bit configuration address as hardware type 22 lays it out: module, bus and slot.
int Translate_DEVICE_CONFIG_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

// The physical bus id of a PCI bus snapshot, 16 bits in hexadecimal.
int Translate_PCI_PHYSICAL_BUS_ID(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

// PCI interrupt route registers 0-3 of the EISA system component: the interrupt routed and whether
// routing is enabled.
int Translate_ESC_PIRQ_ROUTE_CSR_0(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_ESC_PIRQ_ROUTE_CSR_1(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_ESC_PIRQ_ROUTE_CSR_2(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
int Translate_ESC_PIRQ_ROUTE_CSR_3(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

}  // namespace kestral

// The bridge translators' texts, registered for whichever module holds these objects. The texts are kept
// letter for letter, "Intrrupts" and the missing blank of code 0 included: they are what the event lines
// have always shown, and what is matched against them.
#include "port/afx/Modules.h"
#include "rules/tamsel/bridges/BridgeFields.h"
#include "rules/tamsel/bridges/BridgeStrings.h"

namespace {

const ModuleString kStrings[] = {
    {IDS_BRIDGE_PHY_ADDR, "This Bus Bridge Phy Addr"},
    {IDS_BRIDGE_IOD_0 + 0, "IOD# 0"},
    {IDS_BRIDGE_IOD_0 + 1, "IOD# 1"},
    {IDS_BRIDGE_IOD_0 + 2, "IOD# 2"},
    {IDS_BRIDGE_IOD_0 + 3, "IOD# 3"},
    {IDS_HAE_MEM, "Mem Host Address Ext Reg"},
    {IDS_HAE_SPARSE_MEM_ADR, "HAE Sparse Mem Adr<31:27>:"},
    {IDS_HAE_IO, "IO Host Adr Ext Register"},
    {IDS_PCI_UPPER_ADR_BITS, "PCI Upper Adr Bits<31:25>:"},
    {IDS_INT_CTL, "Interrupt Ctrl Register"},
    {IDS_INT_CTL_CODE_0 + 0, "MC-PCI Interrupts: DISABLEDDevice Interrupt Info Will not Wrt to Mem"},
    {IDS_INT_CTL_CODE_0 + 1, "MC-PCI Intrrupts: Enabled"},
    {IDS_INT_CTL_CODE_0 + 2, "Undefined Int Control Bits Set"},
    {IDS_INT_CTL_CODE_0 + 3, "Write Device Interrupt Info Struct:Enabled"},
    {IDS_INT_MASK0, "Interrupt Mask0 Register"},
    {IDS_INT_MASK1, "Interrupt Mask1 Register"},
    {IDS_BRIDGE_BAR2, "Base Address Register 2"},
};

const ModuleStringTable g_bridgeTexts(kStrings);

}  // namespace

namespace tamsel {

std::span<const ModuleString> BridgeTexts()
{
    return kStrings;
}

}  // namespace tamsel

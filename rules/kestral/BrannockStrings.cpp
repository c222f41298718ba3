/*
 * Holds the text for Brannock's own string numbers, 8201 and up, and finds the module that
 * contains this library. The two table objects at namespace scope are constructed during static
 * initialization. Translators pass BrannockModule() to a CIDSResource object before they add any
 * line.
 */
#include "rules/kestral/BrannockStrings.h"
#include "port/afx/Modules.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/shared/KestralTexts.h"
#include "rules/kestral/shared/PciTexts.h"

namespace {

// Ids jump from 8218 to 8231 here, so a row's position does not give its id.
const ModuleString kStrings[] = {
    {IDS_SOFTWARE_FLAGS, "Software Flags"},
    {IDS_SW_FLAG_QKSB_SNAPSHOT, "QKSB Error Log Snapshot Packet Present"},
    {IDS_SW_FLAG_630_OFF, "O.S. Turned off 630 logging"},
    {IDS_SW_FLAG_620_OFF, "O.S. Turned off 620 logging"},
    {IDS_SW_FLAG_DLIST, "DLIST Error Log Subpacket Present"},
    {IDS_SW_FLAG_CHANNEL, "Channel Subpacket Present"},
    {IDS_SW_FLAG_VRB, "VRB Bus Snapshot Present"},
    {IDS_SW_FLAG_CRD_620, "CRD_620"},
    {IDS_SW_FLAG_TOVA, "TOVA Bus Snapshot Present"},
    {IDS_SW_FLAG_PCIA, "PCIA Subpacket Present"},
    {IDS_SW_FLAG_EISA, "EISA Chip Packet Present"},
    {IDS_SW_FLAG_PCI_BUS, "PCI Bus Snapshot Present"},
    {IDS_SW_FLAG_EISA_BRIDGE_NMI, "EISA_BRIDGE_NMI"},
    {IDS_SW_FLAG_BUGCHECK, "Cause a System-Wide Bugcheck"},
    {IDS_SW_FLAG_ICACHE_DATA, "RECOVERABLE I CACHE DATA PARITY ERROR"},
    {IDS_SW_FLAG_ICACHE_TAG, "RECOVERABLE I CACHE TAG PARITY ERROR"},
    {IDS_SW_FLAG_MEM_CRD, "MEM_CRD"},
    {IDS_SW_FLAG_620_CONTENTION, "620_CONTENTION"},
    {IDS_ACTIVE_CPUS, "Active CPUs"},
    {IDS_HARDWARE_REV, "Hardware Rev"},
    {IDS_SYSTEM_REVISION, "System Revision"},
    {IDS_SYSTEM_SERIAL_NUMBER, "System Serial Number"},
    {IDS_MODULE_SERIAL_NUMBER, "Module Serial Number"},
    {IDS_PRESENT_NODES, "Present Nodes"},
};
ModuleStringTable g_strings(kStrings);
// The shared decoders' texts, at Brannock's text base (0).
kestral::SharedTexts g_sharedStrings;

}  // namespace

namespace kestral {
// With base 0 a shared text keeps its number: temporary 0 stays 6850, below Brannock's own range.
const UINT kTextBase = 0;
}

HINSTANCE BrannockModule()
{
    // The function's own address identifies the module it was linked into. The static is set on
    // the first call and reused afterwards.
    static const HINSTANCE module = ModuleHandleOf(reinterpret_cast<const void*>(&BrannockModule));
    return module;
}

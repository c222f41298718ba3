// The PCI snapshot of a Tamsel uncorrectable entry: its 8-byte header and its device nodes (translated by
// Brannock's node translator), and the 80-byte PCI-to-PCI bridge node.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/shared/PciConfigFields.h"
#include "rules/kestral/shared/PciRegisters.h"
#include "rules/kestral/shared/PlainField.h"
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/Dunmarrow.h"
#include "rules/tamsel/DunmarrowModule.h"
#include "rules/tamsel/DunmarrowNames.h"
#include "rules/tamsel/bridges/BridgeFields.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "rules/toolkit/kit/Structure.h"

namespace {

using namespace dunmarrow;

// Translates the parts of a PCI snapshot: an 8-byte header, a 76-byte device node and an 80-byte
// bridge node. The header and bridge are tables of offset, width, name entry and decoder, which
// TranslateStructure walks in order. The device node has no table here and is passed on to
// Translate_PCI_NODE_REGISTERS, so its size serves the self-test alone. Each exported function
// also passes its own address, because the self-test calls the translator back.
constexpr DWORD kNodeSize = 76;

// The node quantity at offset 6 is read by the entry's walk and not shown.
constexpr StructurePart kHeaderParts[] = {
    {0, 4, 1, &Translate_SYS12_PCI_SNAP_SIZE},
    {4, 2, 2, &kestral::Translate_PCI_PHYSICAL_BUS_ID},
};

// A plain configuration-header field of the shared PCI decoders.
template <const kestral::PlainField& Row>
int Plain(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    // A parts table stores bare function pointers with no room for an extra argument, so the row
    // is a template parameter and each row gets a function of its own.
    return kestral::TranslatePlainField(Row, field, length, info, instance, fieldId);
}

// Bytes 12-75 are the bridge's type-1 configuration header; 64-67 and 76-79 are reserved and not read.
constexpr StructurePart kBridgeParts[] = {
    {0, 8, 1, &Translate_SYS22_PCI_PDI},
    {8, 4, 2, &Translate_PCI_BRIDGE_SIZE},
    {12, 2, 3, &Translate_PCI_BRIDGE_VEND_ID},
    {14, 2, 4, &Translate_PCI_BRIDGE_DEV_ID},
    {16, 2, 5, &Translate_PCI_BRIDGE_COMMAND},
    {18, 2, 6, &kestral::Translate_PCI_STATUS_REGISTER},
    {20, 1, 7, &Plain<kestral::pci::kRevisionId>},
    {21, 3, 8, &Translate_PCI_BRIDGE_CLASS_CODE},
    {24, 1, 9, &Plain<kestral::pci::kCacheLineSize>},
    {25, 1, 10, &Plain<kestral::pci::kLatencyTimer>},
    {26, 1, 11, &kestral::Translate_PCI_HEADER_TYPE},
    {27, 1, 12, &Plain<kestral::pci::kBist>},
    {28, 4, 13, &Plain<kestral::pci::kBaseAddressRegisterN>},
    {32, 4, 14, &tamsel::Translate_PCI_BRIDGE_BAR2},
    {36, 1, 15, &kestral::Translate_PCI_PRIMARY_BUS_NUMBER},
    {37, 1, 16, &kestral::Translate_PCI_SECONDARY_BUS_NUMBER},
    {38, 1, 17, &Plain<kestral::pci::kSubBusNumber>},
    {39, 1, 18, &Plain<kestral::pci::kSecondaryLatTimer>},
    {40, 1, 19, &Plain<kestral::pci::kIoBase>},
    {41, 1, 20, &Plain<kestral::pci::kIoLimit>},
    {42, 2, 21, &kestral::Translate_PCI_SECONDARY_BUS_STATUS},
    {44, 2, 22, &Plain<kestral::pci::kMemoryBase>},
    {46, 2, 23, &Plain<kestral::pci::kMemoryLimit>},
    {48, 2, 24, &Plain<kestral::pci::kPrefetchMemoryBase>},
    {50, 2, 25, &Plain<kestral::pci::kPrefetchMemoryLimit>},
    {52, 4, 26, &Plain<kestral::pci::kPrefetchMemoryBaseUpper>},
    {56, 4, 27, &Plain<kestral::pci::kPrefetchMemoryLimitUpper>},
    {60, 2, 28, &Plain<kestral::pci::kIoBaseUpper>},
    {62, 2, 29, &Plain<kestral::pci::kIoLimitUpper>},
    {68, 4, 31, &Plain<kestral::pci::kExpansionRomBaseAddress>},
    {72, 1, 32, &Plain<kestral::pci::kIntLine>},
    {73, 1, 33, &Plain<kestral::pci::kIntPin>},
    {74, 1, 34, &Translate_SYS22_PCI_MIN_GNT},
    {75, 1, 35, &Translate_SYS22_MAX_LAT},
};
// Entries run from 1 to 35, but entry 30 has no part because bytes 64-67 are skipped, which leaves
// 34. The check catches a lost or added row, not a wrong offset or entry number.
static_assert(std::size(kBridgeParts) == 34);

// The parts end at byte 6, so it is the size of 8 that demands the whole header. With exactLength
// false, a length above 8 is not a failure in itself.
constexpr StructureForm kHeader{"Translate_SYS12_PCI_HDR_BLOCK", 8, TABLE_PCI_HDR_BLOCK, kHeaderParts, false};
// With exactLength true, a node of 84 bytes does not return 1 even if all its fields decode. As an
// example of a part, the byte at offset 26 goes to the header type decoder under entry 11 of this
// table.
constexpr StructureForm kBridge{"Translate_SYS12_PCI_BRIDGE_NODE", 80, TABLE_PCI_BRIDGE_NODE, kBridgeParts, true};

}  // namespace

// The name must match the string in kHeader, which the self-test reports, and the key argument is
// ignored.
extern "C" int Translate_SYS12_PCI_HDR_BLOCK(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    return TranslateStructure(
        kHeader, DunmarrowModule(), &Translate_SYS12_PCI_HDR_BLOCK, data, translatorMap, length, info, instance);
}

// Brannock's node translator makes its own resources current, so this one switches none.
extern "C" int Translate_SYS22_PCI_BLOCK(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    // Tested before the call is passed on, so that the self-test runs with this translator's own
    // name, address and 76-byte size.
    if (length == kSelfTestLength)
        return RunSelfTest(
            &Translate_SYS22_PCI_BLOCK, "Translate_SYS22_PCI_BLOCK", kNodeSize, translatorMap, info, instance);
    // The caller's key is dropped and 0 is passed in its place; the length goes on unchecked, so
    // the node translator decides what to do with a short one.
    return Translate_PCI_NODE_REGISTERS(data, translatorMap, length, info, instance, 0);
}

extern "C" int Translate_SYS12_PCI_BRIDGE_NODE(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    // kBridge and the function address must belong to the same translator: the form gives the size
    // and the address is what the self-test calls.
    return TranslateStructure(
        kBridge, DunmarrowModule(), &Translate_SYS12_PCI_BRIDGE_NODE, data, translatorMap, length, info, instance);
}

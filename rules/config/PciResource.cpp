// The PCI resource subpacket: header, configuration address, vendor and device word, device node. The
// Tamsel walk decodes the address into PCI, bus and slot lines and names the device and its vendor; the
// plain walk shows both as values.
#include "rules/config/IoBusStrings.h"
#include "rules/config/LeafDecoder.h"
#include "rules/config/PciTables.h"
#include "rules/config/Quenby.h"
#include "rules/config/QuenbyModule.h"
#include "rules/config/QuenbyNames.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/RegisterDecoder.h"

#include <array>
#include <vector>

namespace {

using brannock::Member;
using brannock::MemberLength;
using kestral::Bits;
using quenby::FieldBits;

constexpr DWORD kHeaderSize = 16;
constexpr DWORD kAddressOffset = 16;
constexpr DWORD kWordOffset = 24;
constexpr DWORD kNodeOffset = 28;
constexpr DWORD kMinimumSize = 80;
constexpr DWORD kNodeLength = 48;
// The node's fields reach resource byte 87; the self-test's run covers them.
constexpr DWORD kSelfTestSize = 88;
constexpr DWORD kNodeScratchSize = 60;

constexpr ULONGLONG kPciNumber = Bits(35, 33);
constexpr ULONGLONG kBusNumber = Bits(28, 21);
constexpr ULONGLONG kSlotNumber = Bits(20, 16);
constexpr ULONGLONG kFirstPci = 4;
constexpr ULONGLONG kBuses = 32;

CString FormatText(UINT format, ULONGLONG number)
{
    CString text;
    text.Format(static_cast<const char*>(LoadText(format)), static_cast<unsigned>(number));
    return text;
}

int ConfigAddressLines(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    const ULONGLONG pci = FieldBits(value, kPciNumber);
    const CString module =
        pci >= kFirstPci ? FormatText(IDS_CONFIG_PCI, pci - kFirstPci) : LoadText(IDS_CONFIG_PCI_UNDEFINED);
    if (!AddFreeText(info, module, instance))
        return 0;
    const ULONGLONG bus = FieldBits(value, kBusNumber);
    if (bus < kBuses && !AddFreeText(info, FormatText(IDS_CONFIG_BUS, bus), instance))
        return 0;
    // The two highest slot values show 31 and 32: no slot line carries the number 30.
    const ULONGLONG slot = FieldBits(value, kSlotNumber);
    const ULONGLONG shown = slot < 30 ? slot : slot + 1;
    return slot == 0 || AddFreeText(info, FormatText(IDS_CONFIG_SLOT, shown), instance);
}

// All ones, zero, each bus number, each slot value, each PCI code, then the PCI field all ones.
constexpr auto kConfigAddressTrials = [] {
    std::array<ULONGLONG, 2 + 32 + 31 + 4 + 1> trials{~0ULL, 0};
    std::size_t at = 2;
    for (ULONGLONG bus = 0; bus < kBuses; ++bus)
        trials[at++] = bus << 21;
    for (ULONGLONG slot = 1; slot < 32; ++slot)
        trials[at++] = slot << 16;
    for (ULONGLONG pci = kFirstPci; pci < 8; ++pci)
        trials[at++] = pci << 33;
    trials[at++] = kPciNumber;
    return trials;
}();
constexpr quenby::Leaf kConfigAddressForm{IDS_PCI_CONFIG_ADDR, CField::HEX, {}, 0, &ConfigAddressLines};

int VendorDeviceLines(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    const DWORD word = static_cast<DWORD>(value);
    const char* device = kestral::FindPciName(kestral::kPciDevices, word);
    const char* vendor = kestral::FindPciName(quenby::PciVendors(), word & 0xFFFF);
    if (!AddFreeText(info, device != nullptr ? CString(device) : LoadText(IDS_DEVICE_UNDEFINED), instance) ||
        !AddFreeText(info, vendor != nullptr ? CString(vendor) : LoadText(IDS_VENDOR_UNDEFINED), instance))
        return 0;
    // "Device ID:", a blank and the device id right-aligned in two places; its result is not looked at.
    AddSubFieldLine(info, IDS_DEVICE_ID, word, Bits(31, 16), instance);
    return 1;
}

// All ones, zero, each device key, all ones, each vendor key alone, then the vendor half all ones.
const std::vector<DWORD>& VendorDeviceTrials()
{
    static const std::vector<DWORD> trials = [] {
        std::vector<DWORD> values{0xFFFFFFFFu, 0};
        for (const kestral::PciName& row : kestral::kPciDevices)
            values.push_back(row.key);
        values.push_back(0xFFFFFFFFu);
        for (const kestral::PciName& row : quenby::PciVendors())
            values.push_back(row.key);
        values.push_back(0x0000FFFF);
        return values;
    }();
    return trials;
}

int Translate_PCI_VENDOR_DEVICE_ID(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    static constexpr quenby::Leaf kForm{IDS_DEVICE_AND_VENDOR_ID, CField::HEX, {}, 0, &VendorDeviceLines};
    return quenby::DecodeLeaf<DWORD>(kForm, VendorDeviceTrials(), field, length, info, instance, fieldId);
}

int TranslateConfigAddress(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, BYTE decode)
{
    if (decode != 0)
        return Translate_DEVICE_CONFIG_ADDR(field, length, info, instance, fieldId, 0);
    return quenby::PlainValue<ULONGLONG, IDS_PCI_CONFIG_ADDR>(field, length, info, instance, fieldId);
}

int TranslateVendorDevice(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, BYTE decode)
{
    if (decode != 0)
        return Translate_PCI_VENDOR_DEVICE_ID(field, length, info, instance, fieldId);
    return quenby::PlainValue<DWORD, IDS_VENDOR_DEVICE_CODE>(field, length, info, instance, fieldId);
}

int PlainPciResource(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Translate_PCI_RESOURCE(data, translatorMap, length, info, instance, fieldId, 0);
}

}  // namespace

int Translate_DEVICE_CONFIG_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId, DWORD)
{
    return quenby::DecodeLeaf<ULONGLONG>(
        kConfigAddressForm, std::span<const ULONGLONG>(kConfigAddressTrials), field, length, info, instance, fieldId);
}

extern "C" int Translate_PCI_RESOURCE(void* data,
                                      void* translatorMap,
                                      DWORD length,
                                      CEvtInfo& info,
                                      WORD instance,
                                      DWORD /*fieldId*/,
                                      BYTE platformSelector)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength) {
        // Only the address and the word are cleared between the two runs.
        return RunSelfTest(&PlainPciResource,
                           "Translate_PCI_RESOURCE",
                           kSelfTestSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kAddressOffset}, {kNodeOffset, kSelfTestSize - kNodeOffset}});
    }
    if (quenby::TooShort(data, length, kMinimumSize) ||
        !Translate_SWI_CFG_FRU40_SUBPKT_HDR(
            data, translatorMap, MemberLength(length, kHeaderSize), info, instance, 0) ||
        !TranslateConfigAddress(Member(data, kAddressOffset),
                                MemberLength(length, 8),
                                info,
                                instance,
                                MakeFieldId(TABLE_PCI_RESOURCE, CDD_PCI_CONFIG_ADDR_ENTRY),
                                platformSelector) ||
        !TranslateVendorDevice(Member(data, kWordOffset),
                               MemberLength(length, 4),
                               info,
                               instance,
                               MakeFieldId(TABLE_PCI_RESOURCE, CDD_PCI_VENDOR_DEVICE_ID_ENTRY),
                               platformSelector))
        return 0;
    // Any length from 80 on is accepted; the node reads no byte past the subpacket.
    const DWORD available = IsPatternPass(length) ? kNodeScratchSize : length - kNodeOffset;
    return Translate_DEVICE_PCI_DEVICE_NODE(
        Member(data, kNodeOffset), translatorMap, MemberLength(length, kNodeLength), info, instance, 0, available);
}

// The PCI bus snapshot of the uncorrectable and PCI-adapter error entries: a small header, then one node
// record per captured PCI function with its configuration address and configuration header.
#include "rules/header/Corriden.h"
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/IoMembers.h"
#include "rules/kestral/IoNames.h"
#include "rules/kestral/IoStrings.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/DecodedLines.h"
#include "rules/kestral/shared/FieldPattern.h"
#include "rules/kestral/shared/PciRegisters.h"
#include "rules/kestral/shared/PlainField.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <algorithm>
#include <vector>

namespace {

constexpr DWORD kSnapshotHeaderSize = 8;
constexpr DWORD kNodeQuantityOffset = 6;
constexpr DWORD kNodeSizeOffset = 8;
constexpr DWORD kNodeFixedSize = 12;  // the configuration address and the size word
constexpr DWORD kNodeMinimum = 76;    // with the configuration header
constexpr DWORD kConfigHeaderSize = 64;
constexpr DWORD kNodeSelfTestSize = 80;
constexpr DWORD kHeaderTypeInNode = 26;
// The hardware type of the Tamsel systems, whose configuration addresses are decoded.
constexpr DWORD kTamselHardwareType = 22;

constexpr DWORD kPhysicalBusId = MakeFieldId(TABLE_PCI_BUS_SNAP, 2);
constexpr DWORD kNodeQuantityId = MakeFieldId(TABLE_PCI_BUS_SNAP, 3);
constexpr DWORD kConfigAddressId = MakeFieldId(TABLE_PCI_NODE_REGISTERS, 1);

constexpr kestral::PlainField kNodeQuantity{IDS_PCI_NODE_QUANTITY, kestral::ValueKind::Word, CField::DECIMAL};
constexpr kestral::PlainField kConfigAddress{IDS_CONFIG_ADDRESS, kestral::ValueKind::Qword, CField::HEX};

DWORD Word(const void* data, DWORD offset, DWORD width)
{
    return static_cast<DWORD>(kestral::FieldValue(static_cast<const BYTE*>(data) + offset, width));
}

int TranslateConfigAddress(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (IsPatternPass(length)) {
        return kestral::RunFieldPattern<ULONGLONG>(field, length, {~0ULL, 0ULL}, [&](void* value, DWORD width) {
            return TranslateConfigAddress(value, width, info, instance, fieldId);
        });
    }
    // The type the header rules recorded for this event, read from the one Corriden Brannock is linked to.
    if (GetHWType() == kTamselHardwareType)
        return kestral::Translate_DEVICE_CONFIG_ADDR(field, length, info, instance, fieldId);
    return kestral::TranslatePlainField(kConfigAddress, field, length, info, instance, fieldId);
}

int SelfTestSnapshot(void* translatorMap, CEvtInfo& info, WORD instance)
{
    std::vector<BYTE> area(kSnapshotHeaderSize, 0);
    if (!Translate_PCI_BUS_SNAP(area.data(), translatorMap, kPatternLength, info, 0, 0))
        return 0;
    // Size 4 (the bus id and the node quantity), bus id 0, no node.
    std::fill(area.begin(), area.end(), 0);
    area[0] = 4;
    const int result = Translate_PCI_BUS_SNAP(area.data(), translatorMap, kSnapshotHeaderSize, info, 0, 0);
    return brannock::ReportSelfTest(info, "Translate_PCI_BUS_SNAP", result, instance);
}

int SelfTestNode(void* translatorMap, CEvtInfo& info, WORD instance)
{
    std::vector<BYTE> area(kNodeSelfTestSize, 0);
    area[kNodeSizeOffset] = kNodeSelfTestSize;
    area[kHeaderTypeInNode] = 0;
    Translate_PCI_NODE_REGISTERS(area.data(), translatorMap, kPatternLength, info, 0, 0);
    area[kHeaderTypeInNode] = 1;
    if (!Translate_PCI_NODE_REGISTERS(area.data(), translatorMap, kPatternLength, info, 0, 0))
        return 0;
    std::fill(area.begin(), area.begin() + 8, 0);
    const int result = Translate_PCI_NODE_REGISTERS(area.data(), translatorMap, kNodeSelfTestSize, info, 0, 0);
    return brannock::ReportSelfTest(info, "Translate_PCI_NODE_REGISTERS", result, instance);
}

}  // namespace

extern "C" int Translate_PCI_NODE_REGISTERS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength)
        return SelfTestNode(translatorMap, info, instance);
    const bool pattern = IsPatternPass(length);
    if (!pattern && (length < kNodeMinimum || data == nullptr))
        return 0;
    brannock::AddGroupLine(info, IDS_GROUP_PCI_SUBPACKET, FID_GROUP_START, instance);
    if (!brannock::AddHeading(info, IDS_PCI_NODE_HEADING))
        return 0;
    if (!TranslateConfigAddress(data, brannock::MemberLength(length, 8), info, instance, kConfigAddressId))
        return 0;
    // In a pattern pass the header runs its own self-test.
    if (!Translate_PCI_COMMON_HEADER(brannock::Member(data, kNodeFixedSize),
                                     translatorMap,
                                     pattern ? kSelfTestLength : kConfigHeaderSize,
                                     info,
                                     instance,
                                     0))
        return 0;
    // A longer record is accepted: its size word and the bytes after the header are not read here.
    return brannock::AddGroupLine(info, IDS_GROUP_PCI_SUBPACKET, FID_GROUP_END, instance) != 0;
}

extern "C" int Translate_PCI_BUS_SNAP(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength)
        return SelfTestSnapshot(translatorMap, info, instance);
    const bool pattern = IsPatternPass(length);
    if (!pattern && (length < kSnapshotHeaderSize || data == nullptr))
        return 0;
    brannock::AddGroupLine(info, IDS_GROUP_PCI_BUS_SNAPSHOT, FID_GROUP_START, instance);
    if (!brannock::AddHeading(info, IDS_PCI_BUS_HEADING))
        return 0;
    DWORD remaining = length - 4;
    if (!pattern && Word(data, 0, 4) != remaining)
        return 0;
    if (!kestral::Translate_PCI_PHYSICAL_BUS_ID(
            brannock::Member(data, 4), brannock::MemberLength(length, 2), info, instance, kPhysicalBusId))
        return 0;
    if (!kestral::TranslatePlainField(kNodeQuantity,
                                      brannock::Member(data, kNodeQuantityOffset),
                                      brannock::MemberLength(length, 2),
                                      info,
                                      instance,
                                      kNodeQuantityId))
        return 0;
    remaining -= 4;
    if (!brannock::AddGroupLine(info, IDS_GROUP_PCI_BUS_SNAPSHOT, FID_GROUP_END, instance))
        return 0;
    if (data == nullptr)
        return 1;  // a pattern pass without a record walks no node
    DWORD offset = kSnapshotHeaderSize;
    for (DWORD n = 0; n < Word(data, kNodeQuantityOffset, 2); ++n) {
        if (pattern) {
            // Only a self-test's work area of the full size comes here.
            if (!Translate_PCI_NODE_REGISTERS(
                    brannock::Member(data, offset), translatorMap, kSelfTestLength, info, static_cast<WORD>(n), 0))
                return 0;
            offset += Word(data, offset + kNodeSizeOffset, 4) + kNodeFixedSize;
            continue;
        }
        // A record that does not fit ends the walk unread.
        if (remaining < kNodeFixedSize)
            return 0;
        const DWORD size = Word(data, offset + kNodeSizeOffset, 4);
        if (size < kConfigHeaderSize || size > remaining - kNodeFixedSize)
            return 0;
        if (!Translate_PCI_NODE_REGISTERS(
                brannock::Member(data, offset), translatorMap, size + kNodeFixedSize, info, static_cast<WORD>(n), 0))
            return 0;
        remaining -= size + kNodeFixedSize;
        offset += size + kNodeFixedSize;
    }
    return pattern || remaining == 0;
}

// The 64-byte PCI configuration header of one PCI function: the common part, then the type-0 (device) or
// type-1 (PCI-to-PCI bridge) part that its header type chooses.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/IoMembers.h"
#include "rules/kestral/IoNames.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/PciConfigFields.h"
#include "rules/kestral/shared/PciRegisters.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <vector>

namespace {

using brannock::Decoded;
using brannock::FieldMember;
using brannock::Plain;
namespace pci = kestral::pci;

constexpr DWORD kHeaderSize = 64;
constexpr DWORD kCommonSize = 16;
constexpr DWORD kPartSize = 48;
constexpr DWORD kHeaderTypeOffset = 14;

constexpr DWORD Id(DWORD table, DWORD entry)
{
    return MakeFieldId(table, entry);
}

const FieldMember kCommonMembers[] = {
    Decoded(0, Id(TABLE_PCI_COMMON_HEADER, 1), &kestral::Translate_PCI_DEVICE_AND_VENDOR_ID, 4),
    Decoded(4, Id(TABLE_PCI_COMMON_HEADER, 4), &kestral::Translate_PCI_COMMAND_REGISTER, 2),
    Decoded(6, Id(TABLE_PCI_COMMON_HEADER, 5), &kestral::Translate_PCI_STATUS_REGISTER, 2),
    Plain(8, Id(TABLE_PCI_COMMON_HEADER, 6), pci::kRevisionId),
    Decoded(9, Id(TABLE_PCI_COMMON_HEADER, 7), &kestral::Translate_PCI_DEVICE_CLASS_CODE, 3),
    Plain(12, Id(TABLE_PCI_COMMON_HEADER, 8), pci::kCacheLineSize),
    Plain(13, Id(TABLE_PCI_COMMON_HEADER, 9), pci::kLatencyTimer),
    Decoded(14, Id(TABLE_PCI_COMMON_HEADER, 10), &kestral::Translate_PCI_HEADER_TYPE, 1),
    Plain(15, Id(TABLE_PCI_COMMON_HEADER, 11), pci::kBist),
};

// The members after the base address registers; the reserved words are skipped.
const FieldMember kType0Members[] = {
    Plain(24, Id(TABLE_U_TYPE0, 2), pci::kCis),
    Plain(28, Id(TABLE_U_TYPE0, 3), pci::kSubVendorId),
    Plain(30, Id(TABLE_U_TYPE0, 4), pci::kSubSystemId),
    Plain(32, Id(TABLE_U_TYPE0, 5), pci::kExpansionRomBaseAddress),
    Plain(44, Id(TABLE_U_TYPE0, 7), pci::kInterruptLineRouting),
    Plain(45, Id(TABLE_U_TYPE0, 8), pci::kInterruptPinBeingUsed),
    Plain(46, Id(TABLE_U_TYPE0, 9), pci::kMinBusGrantBurst),
    Plain(47, Id(TABLE_U_TYPE0, 10), pci::kMaxBusLatency),
};

const FieldMember kType1Members[] = {
    Decoded(8, Id(TABLE_U_TYPE1, 2), &kestral::Translate_PCI_PRIMARY_BUS_NUMBER, 1),
    Decoded(9, Id(TABLE_U_TYPE1, 3), &kestral::Translate_PCI_SECONDARY_BUS_NUMBER, 1),
    Plain(10, Id(TABLE_U_TYPE1, 4), pci::kSubBusNumber),
    Plain(11, Id(TABLE_U_TYPE1, 5), pci::kSecondaryLatTimer),
    Plain(12, Id(TABLE_U_TYPE1, 6), pci::kIoBase),
    Plain(13, Id(TABLE_U_TYPE1, 7), pci::kIoLimit),
    Decoded(14, Id(TABLE_U_TYPE1, 8), &kestral::Translate_PCI_SECONDARY_BUS_STATUS, 2),
    Plain(16, Id(TABLE_U_TYPE1, 9), pci::kMemoryBase),
    Plain(18, Id(TABLE_U_TYPE1, 10), pci::kMemoryLimit),
    Plain(20, Id(TABLE_U_TYPE1, 11), pci::kPrefetchMemoryBase),
    Plain(22, Id(TABLE_U_TYPE1, 12), pci::kPrefetchMemoryLimit),
    Plain(24, Id(TABLE_U_TYPE1, 13), pci::kPrefetchMemoryBaseUpper),
    Plain(28, Id(TABLE_U_TYPE1, 14), pci::kPrefetchMemoryLimitUpper),
    Plain(32, Id(TABLE_U_TYPE1, 15), pci::kIoBaseUpper),
    Plain(34, Id(TABLE_U_TYPE1, 16), pci::kIoLimitUpper),
    Plain(40, Id(TABLE_U_TYPE1, 18), pci::kExpansionRomBaseAddress),
    Plain(44, Id(TABLE_U_TYPE1, 19), pci::kIntLine),
    Plain(45, Id(TABLE_U_TYPE1, 20), pci::kIntPin),
    Decoded(46, Id(TABLE_U_TYPE1, 21), &kestral::Translate_PCI_BRIDGE_CONTROL, 2),
};

// A header-type part: its base address registers (register k at offset 4k, instance k), then the rest.
int TranslatePart(DWORD table,
                  unsigned registers,
                  std::span<const FieldMember> members,
                  void* data,
                  DWORD length,
                  CEvtInfo& info,
                  WORD instance)
{
    if (!IsPatternPass(length) && (length < kPartSize || data == nullptr))
        return 0;
    for (unsigned k = 0; k < registers; ++k) {
        if (!brannock::TranslateMember(
                Plain(4 * k, Id(table, 1), pci::kBaseAddressRegisterN), data, length, info, static_cast<WORD>(k)))
            return 0;
    }
    if (!brannock::TranslateMembers(members, data, length, info, instance))
        return 0;
    return brannock::StructureResult(length, kPartSize);
}

}  // namespace

extern "C" int Translate_u_type0(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength)
        return RunSelfTest(&Translate_u_type0, "Translate_u_type0", kPartSize, translatorMap, info, instance);
    return TranslatePart(TABLE_U_TYPE0, 6, kType0Members, data, length, info, instance);
}

extern "C" int Translate_u_type1(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength)
        return RunSelfTest(&Translate_u_type1, "Translate_u_type1", kPartSize, translatorMap, info, instance);
    return TranslatePart(TABLE_U_TYPE1, 2, kType1Members, data, length, info, instance);
}

extern "C" int Translate_PCI_COMMON_HEADER_u(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/, DWORD headerType)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        // Both runs see the header type of the call; nothing is set between them.
        std::vector<BYTE> area(kPartSize, 0);
        if (!Translate_PCI_COMMON_HEADER_u(area.data(), translatorMap, kPatternLength, info, 0, 0, headerType))
            return 0;
        const int result = Translate_PCI_COMMON_HEADER_u(area.data(), translatorMap, kPartSize, info, 0, 0, headerType);
        return brannock::ReportSelfTest(info, "Translate_PCI_COMMON_HEADER_u", result, instance);
    }
    if (!IsPatternPass(length) && (length < kPartSize || data == nullptr))
        return 0;
    // Bit 7, the multi-function flag, takes no part in the choice.
    StructureTranslator* part = (headerType & 0x7F) == 0 ? &Translate_u_type0 : &Translate_u_type1;
    if (!part(data, translatorMap, brannock::MemberLength(length, kPartSize), info, instance, 0))
        return 0;
    return brannock::StructureResult(length, kPartSize);
}

extern "C" int Translate_PCI_COMMON_HEADER(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        // The header-type part keeps what the pattern pass left in it.
        return RunSelfTest(&Translate_PCI_COMMON_HEADER,
                           "Translate_PCI_COMMON_HEADER",
                           kHeaderSize,
                           translatorMap,
                           info,
                           instance,
                           {{kCommonSize, kPartSize}});
    }
    if (!IsPatternPass(length) && (length < kHeaderSize || data == nullptr))
        return 0;
    if (!brannock::TranslateMembers(kCommonMembers, data, length, info, instance))
        return 0;
    const BYTE* header = static_cast<const BYTE*>(data);
    const DWORD headerType = header != nullptr ? header[kHeaderTypeOffset] : 0;
    if (!Translate_PCI_COMMON_HEADER_u(brannock::Member(data, kCommonSize),
                                       translatorMap,
                                       brannock::MemberLength(length, kPartSize),
                                       info,
                                       instance,
                                       0,
                                       headerType))
        return 0;
    return brannock::StructureResult(length, kHeaderSize);
}

#include "rules/config/BusBridgeFields.h"

#include "rules/config/IoBusStrings.h"
#include "rules/config/LeafDecoder.h"
#include "rules/kestral/shared/RegisterDecoder.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <cstddef>

namespace quenby {
namespace {

using kestral::Bits;

template <UINT Label>
constexpr FieldTranslator* kHexDword = &PlainValue<DWORD, Label>;

// Level and bus type: every code has a text, the unlisted ones their "Unrecognized" text.
constexpr CodeText kLevels[] = {{1, IDS_LEVEL_PRIMARY}, {2, IDS_LEVEL_SECONDARY}, {3, IDS_LEVEL_TERTIARY}};
constexpr WORD kLevelTrials[] = {0xFFFF, 0, 1, 2, 3, 0xFFFF};
constexpr Leaf kLevelForm{IDS_BRIDGE_LEVEL, CField::HEX, kLevels, IDS_LEVEL_UNRECOGNIZED};

constexpr CodeText kBusTypes[] = {
    {1, IDS_BUS_HOSE}, {2, IDS_BUS_PCI}, {3, IDS_BUS_VRB}, {4, IDS_BUS_FBUS}, {5, IDS_BUS_VME}};
constexpr WORD kBusTypeTrials[] = {0xFFFF, 0, 1, 2, 3, 4, 5, 0xFFFF};
constexpr Leaf kBusTypeForm{IDS_BUS_TYPE, CField::HEX, kBusTypes, IDS_BUS_UNRECOGNIZED};

// Hose usage: bits 31:0 the IDPNSE number, bits 39:32 the hose type.
constexpr ULONGLONG kHoseType = Bits(39, 32);
constexpr CodeText kHoseTypes[] = {{1, IDS_HOSE_VRB}, {2, IDS_HOSE_FBUS}, {3, IDS_HOSE_PCI}, {4, IDS_HOSE_VME}};
constexpr ULONGLONG kHoseTrials[] = {~0ULL, 0, 1ULL << 32, 2ULL << 32, 3ULL << 32, 4ULL << 32, kHoseType};

int HoseUsageLines(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    // The number line may fail without failing the field.
    AddSubFieldLine(info, IDS_IDPNSE_NUMBER, value, Bits(31, 0), instance, SubFieldBase::Decimal);
    UINT text = IDS_HOSE_NOT_USED;
    for (const CodeText& row : kHoseTypes) {
        if (row.code == FieldBits(value, kHoseType))
            text = row.text;
    }
    return AddPairLine(info, IDS_HOSE_TYPE, text, instance);
}

template <std::size_t Index>
constexpr Leaf kHoseUsageForm{IDS_HOSE_USAGE_0 + Index, CField::HEX, {}, 0, &HoseUsageLines};

// QKDEV: the device type in bits 15:0; other types add no line.
int DeviceTypeLines(ULONGLONG value, CEvtInfo& info, WORD instance)
{
    switch (value & Bits(15, 0)) {
    case 0x2000:
        return AddPairLine(info, IDS_DEVICE_TYPE, IDS_DEVICE_IO_MODULE, instance);
    case 0x2020:
        return AddPairLine(info, IDS_DEVICE_TYPE, IDS_DEVICE_INTEGRATED_IO, instance);
    default:
        return 1;
    }
}
constexpr DWORD kDeviceTypeTrials[] = {0xFFFFFFFFu, 0, 0x2000, 0x2020};
constexpr Leaf kDeviceTypeForm{IDS_QKDEV, CField::HEX, {}, 0, &DeviceTypeLines};

}  // namespace

FieldTranslator* const Translate_BUS_BRIDGE_LEVEL = &LeafDecoder<WORD, kLevelForm, kLevelTrials>;

FieldTranslator* const Translate_BUS_BRIDGE_BUS_TYPE = &LeafDecoder<WORD, kBusTypeForm, kBusTypeTrials>;

FieldTranslator* const Translate_BUS_BRIDGE_REGISTER_CNT = &PlainValue<DWORD, IDS_NUM_REGISTERS>;

FieldTranslator* const Translate_T_BRIDGE_PHY_ADDR_SYS12 = &PlainValue<ULONGLONG, IDS_BRIDGE_PHY_ADDR_SYS12>;

FieldTranslator* const Translate_SYS12_BUS_BRDG_QKDEV = &LeafDecoder<DWORD, kDeviceTypeForm, kDeviceTypeTrials>;

FieldTranslator* const kQkmmrDecoders[8] = {
    kHexDword<IDS_QKMMR_0 + 0>,
    kHexDword<IDS_QKMMR_0 + 1>,
    kHexDword<IDS_QKMMR_0 + 2>,
    kHexDword<IDS_QKMMR_0 + 3>,
    kHexDword<IDS_QKMMR_0 + 4>,
    kHexDword<IDS_QKMMR_0 + 5>,
    kHexDword<IDS_QKMMR_0 + 6>,
    kHexDword<IDS_QKMMR_0 + 7>,
};

FieldTranslator* const Translate_BB_QKNCR = &PlainValue<DWORD, IDS_QKNCR>;

FieldTranslator* const Translate_BB_QKCPUMSK = &PlainValue<DWORD, IDS_QKCPUMSK>;

FieldTranslator* const Translate_BB_ICCMSR = &PlainValue<DWORD, IDS_ICCMSR>;

FieldTranslator* const Translate_BB_IPCPUMASK = &PlainValue<DWORD, IDS_IPCPUMASK>;

FieldTranslator* const Translate_BB_IDPVR = &PlainValue<DWORD, IDS_IDPVR>;

FieldTranslator* const kIdpdrDecoders[4] = {
    kHexDword<IDS_IDPDR_0 + 0>,
    kHexDword<IDS_IDPDR_0 + 1>,
    kHexDword<IDS_IDPDR_0 + 2>,
    kHexDword<IDS_IDPDR_0 + 3>,
};

FieldTranslator* const kHoseUsageDecoders[4] = {
    &LeafDecoder<ULONGLONG, kHoseUsageForm<0>, kHoseTrials>,
    &LeafDecoder<ULONGLONG, kHoseUsageForm<1>, kHoseTrials>,
    &LeafDecoder<ULONGLONG, kHoseUsageForm<2>, kHoseTrials>,
    &LeafDecoder<ULONGLONG, kHoseUsageForm<3>, kHoseTrials>,
};

FieldTranslator* const Translate_BB_HOSE_NUMBER = &PlainValue<DWORD, IDS_BRIDGE_DEVICE>;

FieldTranslator* const Translate_BB_IMASK_23 = &PlainValue<DWORD, IDS_IMASK_PCI_INTERRUPT_0>;

FieldTranslator* const Translate_BB_LEVR_23 = &PlainValue<DWORD, IDS_MEMORY_READ_MULTIPLE>;

}  // namespace quenby

// The EISA resource subpacket: its header, the EISA system component's register block, the three
// PCI-EISA bridge blocks, the number of EISA devices and always three device entries (the number is shown
// and limits nothing). The count labels open the sections: "   - ESC Registers -", "   -- PCEB
// Registers -- ", "Number of EISA Devices -".
#include "rules/config/EisaFields.h"
#include "rules/config/IoBusStrings.h"
#include "rules/config/LeafDecoder.h"
#include "rules/config/Quenby.h"
#include "rules/config/QuenbyModule.h"
#include "rules/config/QuenbyNames.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/PciRegisters.h"

namespace {

using brannock::Member;
using brannock::MemberLength;
using quenby::Block;
using quenby::PlainValue;
using quenby::ResourceField;

constexpr DWORD kResourceSize = 160;
constexpr DWORD kHeaderSize = 16;
constexpr DWORD kDeviceCountOffset = 120;
constexpr DWORD kFirstDeviceOffset = 124;
constexpr DWORD kDeviceSize = 12;
constexpr WORD kDevices = 3;

const ResourceField kEscFields[] = {
    {0, 4, quenby::Translate_EISAREG_CNT, 1},
    {4, 1, quenby::Translate_CDD_EISA_ESC_RID, 2},
    {5, 1, quenby::Translate_CDD_EISA_MS, 3},
    {6, 1, quenby::Translate_CDD_EISA_ESC_BIOSCSA, 4},
    {7, 1, quenby::Translate_CDD_EISA_ESC_BIOSCSB, 5},
    {8, 1, quenby::Translate_CDD_EISA_ESC_CLKDIV, 6},
    {9, 1, quenby::Translate_CDD_EISA_ESC_PCSA, 7},
    {10, 1, quenby::Translate_CDD_EISA_ESC_PCSB, 8},
    {11, 1, quenby::kEisaIdDecoders[0], 9},
    {12, 1, quenby::kEisaIdDecoders[1], 10},
    {13, 1, quenby::kEisaIdDecoders[2], 11},
    {14, 1, quenby::kEisaIdDecoders[3], 12},
    {15, 1, quenby::Translate_CDD_EISA_ESC_SGRBA, 13},
    {16, 1, &kestral::Translate_ESC_PIRQ_ROUTE_CSR_0, 14},
    {17, 1, &kestral::Translate_ESC_PIRQ_ROUTE_CSR_1, 15},
    {18, 1, &kestral::Translate_ESC_PIRQ_ROUTE_CSR_2, 16},
    {19, 1, &kestral::Translate_ESC_PIRQ_ROUTE_CSR_3, 17},
    {20, 1, quenby::kChipSelectDecoders[0], 18},
    {21, 1, quenby::kChipSelectDecoders[1], 19},
    {22, 1, quenby::kChipSelectDecoders[2], 20},
    {23, 1, quenby::kChipSelectDecoders[3], 21},
    {24, 1, quenby::kChipSelectDecoders[4], 22},
    {25, 1, quenby::kChipSelectDecoders[5], 23},
    {26, 1, quenby::kChipSelectDecoders[6], 24},
    {27, 1, quenby::kChipSelectDecoders[7], 25},
    {28, 1, quenby::kChipSelectDecoders[8], 26},
    {29, 1, quenby::Translate_CDD_EISA_ESC_GPXBC, 27},
};

const ResourceField kPcebCountFields[] = {
    {0, 4, &PlainValue<DWORD, IDS_PCEB_REGISTERS, CField::DECIMAL>, 1},
};

const ResourceField kPcebIdFields[] = {
    {0, 4, quenby::Translate_CDD_PCI_PCEB_VIDL, 1},
    {4, 4, quenby::Translate_CDD_PCI_PCEB_VIDH, 2},
    {8, 4, quenby::Translate_CDD_PCI_PCEB_DIDL, 3},
    {12, 4, quenby::Translate_CDD_PCI_PCEB_DIDH, 4},
};

const ResourceField kPcebRegisterFields[] = {
    {0, 4, quenby::Translate_CDD_PCI_PCEB_PCICMDL, 1},
    {4, 4, quenby::Translate_CDD_PCI_PCEB_PCICMDH, 2},
    {8, 4, quenby::Translate_CDD_PCI_PCEB_RID, 3},
    {12, 4, quenby::Translate_CDD_PCI_PCEB_MTL, 4},
    {16, 4, quenby::Translate_CDD_PCI_PCEB_PCICON, 5},
    {20, 4, quenby::Translate_CDD_PCI_PCEB_ARBCON, 6},
    {24, 4, quenby::Translate_CDD_PCI_PCEB_ARBPRI, 7},
    {28, 4, quenby::Translate_CDD_PCI_PCEB_PDCON, 8},
    {32, 4, quenby::Translate_CDD_PCI_PCEB_EPMRA, 9},
    {36, 4, quenby::kMemoryRegionDecoders[0], 10},
    {40, 4, quenby::kMemoryRegionDecoders[1], 11},
    {44, 4, quenby::kMemoryRegionDecoders[2], 12},
    {48, 4, quenby::kMemoryRegionDecoders[3], 13},
};

const ResourceField kDeviceFields[] = {
    {0, 4, &PlainValue<DWORD, IDS_EISA_SLOT, CField::DECIMAL>, 1},
    {4, 4, &PlainValue<DWORD, IDS_EISA_ID>, 2},
    {8, 4, &PlainValue<DWORD, IDS_EISA_IRQ>, 3},
};

// The ESC block accepts any length from its size on; bytes 30 and 31 are not read.
const Block kEscBlock{&Translate_CDD_EISA_SUBPKT_ESC_B1,
                      "Translate_CDD_EISA_SUBPKT_ESC_B1",
                      32,
                      kEscFields,
                      TABLE_CDD_EISA_SUBPKT_ESC_B1,
                      false};
const Block kPcebCountBlock{&Translate_CDD_EISA_SUBPKT_PCEB_B1,
                            "Translate_CDD_EISA_SUBPKT_PCEB_B1",
                            4,
                            kPcebCountFields,
                            TABLE_CDD_EISA_SUBPKT_PCEB_B1};
const Block kPcebIdBlock{&Translate_CDD_EISA_SUBPKT_PCEB_B2,
                         "Translate_CDD_EISA_SUBPKT_PCEB_B2",
                         16,
                         kPcebIdFields,
                         TABLE_CDD_EISA_SUBPKT_PCEB_B2};
const Block kPcebRegisterBlock{&Translate_CDD_EISA_SUBPKT_PCEB_B3,
                               "Translate_CDD_EISA_SUBPKT_PCEB_B3",
                               52,
                               kPcebRegisterFields,
                               TABLE_CDD_EISA_SUBPKT_PCEB_B3};
const Block kDeviceBlock{&Translate_CDD_EISA_DEVICE_ID_FRU40,
                         "Translate_CDD_EISA_DEVICE_ID_FRU40",
                         kDeviceSize,
                         kDeviceFields,
                         TABLE_CDD_EISA_DEVICE_ID_FRU40};

// The subpacket's parts before the device count, in order.
struct Part {
    StructureTranslator* translate;
    DWORD offset;
    DWORD width;
};
constexpr Part kParts[] = {
    {&Translate_SWI_CFG_FRU40_SUBPKT_HDR, 0, kHeaderSize},
    {&Translate_CDD_EISA_SUBPKT_ESC_B1, 16, 32},
    {&Translate_CDD_EISA_SUBPKT_PCEB_B1, 48, 4},
    {&Translate_CDD_EISA_SUBPKT_PCEB_B2, 52, 16},
    {&Translate_CDD_EISA_SUBPKT_PCEB_B3, 68, 52},
};

}  // namespace

extern "C" int Translate_EISA_RESOURCE(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength)
        return RunSelfTest(
            &Translate_EISA_RESOURCE, "Translate_EISA_RESOURCE", kResourceSize, translatorMap, info, instance);
    if (quenby::TooShort(data, length, kResourceSize))
        return 0;
    for (const Part& part : kParts) {
        if (!part.translate(
                Member(data, part.offset), translatorMap, MemberLength(length, part.width), info, instance, 0))
            return 0;
    }
    if (!PlainValue<DWORD, IDS_EISA_DEVICES, CField::DECIMAL>(
            Member(data, kDeviceCountOffset),
            MemberLength(length, 4),
            info,
            instance,
            MakeFieldId(TABLE_EISA_RESOURCE, CDD_EISA_DEV_COUNT_ENTRY)))
        return 0;
    for (WORD device = 0; device < kDevices; ++device) {
        if (!Translate_CDD_EISA_DEVICE_ID_FRU40(Member(data, kFirstDeviceOffset + device * kDeviceSize),
                                                translatorMap,
                                                MemberLength(length, kDeviceSize),
                                                info,
                                                device,
                                                0))
            return 0;
    }
    return 1;
}

extern "C" int Translate_CDD_EISA_SUBPKT_ESC_B1(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return quenby::TranslateBlock(kEscBlock, data, translatorMap, length, info, instance);
}

extern "C" int Translate_CDD_EISA_SUBPKT_PCEB_B1(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return quenby::TranslateBlock(kPcebCountBlock, data, translatorMap, length, info, instance);
}

extern "C" int Translate_CDD_EISA_SUBPKT_PCEB_B2(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return quenby::TranslateBlock(kPcebIdBlock, data, translatorMap, length, info, instance);
}

extern "C" int Translate_CDD_EISA_SUBPKT_PCEB_B3(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return quenby::TranslateBlock(kPcebRegisterBlock, data, translatorMap, length, info, instance);
}

extern "C" int Translate_CDD_EISA_DEVICE_ID_FRU40(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return quenby::TranslateBlock(kDeviceBlock, data, translatorMap, length, info, instance);
}

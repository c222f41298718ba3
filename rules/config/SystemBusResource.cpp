// The system bus resource subpacket: its header, the common block, then the bridge's own block by family:
// on a Kestral system the bridge's physical address and a level-1 block or Brannock's PCI adapter
// subpacket, on a Tamsel system the IOD bridge block.
#include "rules/config/BusBridgeFields.h"
#include "rules/config/IodBridgeFields.h"
#include "rules/config/LeafDecoder.h"
#include "rules/config/Quenby.h"
#include "rules/config/QuenbyModule.h"
#include "rules/config/QuenbyNames.h"
#include "rules/kestral/Brannock.h"
#include "rules/kestral/Members.h"
#include "rules/tamsel/bridges/BridgeFields.h"

namespace {

using brannock::MemberLength;
using quenby::Block;
using quenby::ResourceField;

constexpr DWORD kHeaderSize = 16;
constexpr DWORD kCommonOffset = 16;
constexpr DWORD kCommonSize = 8;
constexpr DWORD kBridgeOffset = 24;
constexpr DWORD kPhyAddrSize = 8;
constexpr DWORD kKestralBlockOffset = 32;
constexpr DWORD kLevel1Size = 104;
constexpr DWORD kIodBlockSize = 48;
constexpr DWORD kPciAdapterSize = 432;
// What each path reads, which the length must cover before anything is read.
constexpr DWORD kTamselPathSize = kBridgeOffset + kIodBlockSize;
constexpr DWORD kLevel1PathSize = kKestralBlockOffset + kLevel1Size;
constexpr DWORD kPciAdapterPathSize = kKestralBlockOffset + kPciAdapterSize;
constexpr DWORD kSelfTestSize = 520;
constexpr WORD kPrimaryLevel = 1;

const ResourceField kIodFields[] = {
    {0, 8, &tamsel::Translate_T_BRIDGE_PHY_ADDR, 1},
    {8, 4, quenby::Translate_T_PCI_REV, 2},
    {12, 4, quenby::Translate_T_CAP_CTRL, 3},
    {16, 4, &tamsel::Translate_T_HAE_MEM, 4},
    {20, 4, &tamsel::Translate_T_HAE_IO, 5},
    {24, 4, &tamsel::Translate_T_INT_CTL, 6},
    {28, 4, quenby::Translate_BUS_BRIDGE_INT_TARGET, 7},
    {32, 4, quenby::Translate_BUS_BRIDGE_INT_ADDRESS, 8},
    {36, 4, quenby::Translate_BUS_BRIDGE_INT_ADR_EXT, 9},
    {40, 4, &tamsel::Translate_T_INT_MASK0, 10},
    {44, 4, &tamsel::Translate_T_INT_MASK1, 11},
};

const Block kIodBlock{&Translate_BUS_BRIDGE_SYS22_TYP2_LVL1_BLK,
                      "Translate_BUS_BRIDGE_SYS22_TYP2_LVL1_BLK",
                      kIodBlockSize,
                      kIodFields,
                      TABLE_BUS_BRIDGE_SYS22_TYP2_LVL1_BLK};

WORD BridgeLevel(const BYTE* subpacket)
{
    return ReadFieldValue<WORD>(subpacket + kCommonOffset);
}

DWORD PathSize(const BYTE* subpacket, BYTE platformSelector)
{
    if (platformSelector != 0)
        return kTamselPathSize;
    return BridgeLevel(subpacket) == kPrimaryLevel ? kLevel1PathSize : kPciAdapterPathSize;
}

// The self-test takes the Kestral path.
int KestralBusResource(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Translate_SYS_BUS_RESOURCE(data, translatorMap, length, info, instance, fieldId, 0);
}

}  // namespace

extern "C" int Translate_SYS_BUS_RESOURCE(void* data,
                                          void* translatorMap,
                                          DWORD length,
                                          CEvtInfo& info,
                                          WORD instance,
                                          DWORD /*fieldId*/,
                                          BYTE platformSelector)
{
    CIDSResource resources(QuenbyModule());
    if (length == kSelfTestLength) {
        // The pattern pass leaves the level all ones, so the run takes the PCI adapter path; only the
        // physical address is cleared between the two.
        return RunSelfTest(&KestralBusResource,
                           "Translate_SYS_BUS_RESOURCE",
                           kSelfTestSize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kBridgeOffset}, {kKestralBlockOffset, kSelfTestSize - kKestralBlockOffset}});
    }
    BYTE* subpacket = static_cast<BYTE*>(data);
    // A pattern pass checks no size: it is for work areas of at least 464 bytes.
    if (subpacket == nullptr ||
        (!IsPatternPass(length) && (length < kBridgeOffset || length < PathSize(subpacket, platformSelector))))
        return 0;
    if (!Translate_SWI_CFG_FRU40_SUBPKT_HDR(
            subpacket, translatorMap, MemberLength(length, kHeaderSize), info, instance, 0) ||
        !Translate_BUS_BRIDGE_COMMON_DATA_BLOCK(
            subpacket + kCommonOffset, translatorMap, MemberLength(length, kCommonSize), info, instance, 0))
        return 0;
    if (platformSelector != 0) {
        return Translate_BUS_BRIDGE_SYS22_TYP2_LVL1_BLK(
            subpacket + kBridgeOffset, translatorMap, MemberLength(length, kIodBlockSize), info, instance, 0);
    }
    if (!quenby::Translate_T_BRIDGE_PHY_ADDR_SYS12(subpacket + kBridgeOffset,
                                                   MemberLength(length, kPhyAddrSize),
                                                   info,
                                                   instance,
                                                   MakeFieldId(TABLE_SYS_BUS_RESOURCE, T_BRIDGE_PHY_ADDR_ENTRY)))
        return 0;
    // The level is read again: a pattern pass has just written it.
    if (BridgeLevel(subpacket) == kPrimaryLevel) {
        return Translate_BUS_BRIDGE_SYS12_TYP1_LVL1_BLK(
            subpacket + kKestralBlockOffset, translatorMap, MemberLength(length, kLevel1Size), info, instance, 0);
    }
    // Length 0 is the adapter subpacket's nominal 432 bytes, which the check above found in the subpacket.
    return Translate_PCIA_SUBPACKET(subpacket + kKestralBlockOffset, translatorMap, 0, info, instance, 1, 0, 0);
}

extern "C" int Translate_BUS_BRIDGE_SYS22_TYP2_LVL1_BLK(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return quenby::TranslateBlock(kIodBlock, data, translatorMap, length, info, instance);
}

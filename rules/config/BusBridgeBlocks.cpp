// The blocks of a system bus resource that every bridge family shares or that a Kestral bridge has: the
// common block (bridge level, bus type, register count), the level-1 block of I/O-port registers and the
// level-2 block, which no translator calls.
#include "rules/config/BusBridgeFields.h"
#include "rules/config/LeafDecoder.h"
#include "rules/config/Quenby.h"
#include "rules/config/QuenbyNames.h"

namespace {

using quenby::Block;
using quenby::ResourceField;

const ResourceField kCommonFields[] = {
    {0, 2, quenby::Translate_BUS_BRIDGE_LEVEL, 1},
    {2, 2, quenby::Translate_BUS_BRIDGE_BUS_TYPE, 2},
    {4, 4, quenby::Translate_BUS_BRIDGE_REGISTER_CNT, 3},
};

const ResourceField kLevel1Fields[] = {
    {0, 4, quenby::Translate_SYS12_BUS_BRDG_QKDEV, 1},
    {4, 4, quenby::kQkmmrDecoders[0], 2},
    {8, 4, quenby::kQkmmrDecoders[1], 3},
    {12, 4, quenby::kQkmmrDecoders[2], 4},
    {16, 4, quenby::kQkmmrDecoders[3], 5},
    {20, 4, quenby::kQkmmrDecoders[4], 6},
    {24, 4, quenby::kQkmmrDecoders[5], 7},
    {28, 4, quenby::kQkmmrDecoders[6], 8},
    {32, 4, quenby::kQkmmrDecoders[7], 9},
    {36, 4, quenby::Translate_BB_QKNCR, 10},
    {40, 4, quenby::Translate_BB_QKCPUMSK, 11},
    {44, 4, quenby::Translate_BB_ICCMSR, 12},
    {48, 4, quenby::Translate_BB_IPCPUMASK, 13},
    {52, 4, quenby::Translate_BB_IDPVR, 14},
    {56, 4, quenby::kIdpdrDecoders[0], 15},
    {60, 4, quenby::kIdpdrDecoders[1], 16},
    {64, 4, quenby::kIdpdrDecoders[2], 17},
    {68, 4, quenby::kIdpdrDecoders[3], 18},
    {72, 8, quenby::kHoseUsageDecoders[0], 19},
    {80, 8, quenby::kHoseUsageDecoders[1], 20},
    {88, 8, quenby::kHoseUsageDecoders[2], 21},
    {96, 8, quenby::kHoseUsageDecoders[3], 22},
};

// Bytes 4-7 (the bridge's XDEV) are not shown.
const ResourceField kLevel2Fields[] = {
    {0, 4, quenby::Translate_BB_HOSE_NUMBER, 1},
    {8, 4, quenby::Translate_BB_IMASK_23, 3},
    {12, 4, quenby::Translate_BB_LEVR_23, 4},
};

const Block kCommonBlock{&Translate_BUS_BRIDGE_COMMON_DATA_BLOCK,
                         "Translate_BUS_BRIDGE_COMMON_DATA_BLOCK",
                         8,
                         kCommonFields,
                         TABLE_BUS_BRIDGE_COMMON_DATA_BLOCK};
const Block kLevel1Block{&Translate_BUS_BRIDGE_SYS12_TYP1_LVL1_BLK,
                         "Translate_BUS_BRIDGE_SYS12_TYP1_LVL1_BLK",
                         104,
                         kLevel1Fields,
                         TABLE_BUS_BRIDGE_SYS12_TYP1_LVL1_BLK};
const Block kLevel2Block{&Translate_BUS_BRIDGE_SYS12_TYP3_LVL2_BLK,
                         "Translate_BUS_BRIDGE_SYS12_TYP3_LVL2_BLK",
                         16,
                         kLevel2Fields,
                         TABLE_BUS_BRIDGE_SYS12_TYP3_LVL2_BLK};

}  // namespace

extern "C" int Translate_BUS_BRIDGE_COMMON_DATA_BLOCK(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return quenby::TranslateBlock(kCommonBlock, data, translatorMap, length, info, instance);
}

extern "C" int Translate_BUS_BRIDGE_SYS12_TYP1_LVL1_BLK(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return quenby::TranslateBlock(kLevel1Block, data, translatorMap, length, info, instance);
}

extern "C" int Translate_BUS_BRIDGE_SYS12_TYP3_LVL2_BLK(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return quenby::TranslateBlock(kLevel2Block, data, translatorMap, length, info, instance);
}

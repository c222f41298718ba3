// The IOD register sets: the 96-byte hard-error frame of the uncorrectable entries, and the 40-byte
// register block of a correctable error, decoded or marked not valid for the error.
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/Dunmarrow.h"
#include "rules/tamsel/DunmarrowModule.h"
#include "rules/tamsel/DunmarrowNames.h"
#include "rules/tamsel/DunmarrowStrings.h"
#include "rules/tamsel/bridges/BridgeFields.h"
#include "rules/toolkit/kit/Structure.h"

namespace {

using namespace dunmarrow;

// The word at offset 12 and bytes 68-95 are reserved and not read.
constexpr StructurePart kHardErrorParts[] = {
    {0, 8, 1, &tamsel::Translate_T_BRIDGE_PHY_ADDR},
    {8, 4, 2, &Translate_WHOAMI_CACHED},
    {16, 4, 4, &Translate_PCI_REV},
    {20, 4, 5, &Translate_CAP_CTRL},
    {24, 4, 6, &tamsel::Translate_T_HAE_MEM},
    {28, 4, 7, &tamsel::Translate_T_HAE_IO},
    {32, 4, 8, &tamsel::Translate_T_INT_CTL},
    {36, 4, 9, &Translate_INT_REQ},
    {40, 4, 10, &tamsel::Translate_T_INT_MASK0},
    {44, 4, 11, &tamsel::Translate_T_INT_MASK1},
    {48, 4, 12, &Translate_MC_ERR0},
    {52, 4, 13, &Translate_MC_ERR1},
    {56, 4, 14, &Translate_CAP_ERR},
    {60, 4, 15, &Translate_IIC_ENVIRONMENT_2},
    {64, 4, 16, &Translate_PCI_ERR1},
};

// Bytes 24-39 of both 40-byte blocks are not read.
constexpr StructurePart kRegisterParts[] = {
    {0, 8, 1, &tamsel::Translate_T_BRIDGE_PHY_ADDR},
    {8, 4, 2, &Translate_PCI_REV},
    {12, 4, 3, &Translate_MC_ERR0},
    {16, 4, 4, &Translate_MC_ERR1},
    {20, 4, 5, &Translate_CAP_ERR},
};
constexpr StructurePart kInvalidParts[] = {
    {0, 8, 1, &Translate_INV_BASE_ADDR_REG},
    {8, 4, 2, &Translate_INV_DEV_TYPE},
    {12, 4, 3, &Translate_INV_MC_ERR_0},
    {16, 4, 4, &Translate_INV_MC_ERR_1},
    {20, 4, 5, &Translate_INV_CAP_ERROR_REG},
};

constexpr StructureForm kHardError{
    "Translate_SYS22_IOD_HE_FRAME", 96, TABLE_IOD_HE_FRAME, kHardErrorParts, true, nullptr, IDS_GROUP_IOD_SUBPACKET};
constexpr StructureForm kRegisters{
    "Translate_SYS22_SE_IOD_REGS", 40, TABLE_SE_IOD_REGS, kRegisterParts, true, nullptr, IDS_GROUP_IOD_SUBPACKET};
constexpr StructureForm kInvalid{
    "Translate_SYS22_INVALID_SE_IOD_REGS", 40, TABLE_INVALID_SE_IOD_REGS, kInvalidParts, true};

}  // namespace

extern "C" int Translate_SYS22_IOD_HE_FRAME(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kHardError, DunmarrowModule(), &Translate_SYS22_IOD_HE_FRAME, data, translatorMap, length, info, instance);
}

extern "C" int Translate_SYS22_SE_IOD_REGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kRegisters, DunmarrowModule(), &Translate_SYS22_SE_IOD_REGS, data, translatorMap, length, info, instance);
}

extern "C" int Translate_SYS22_INVALID_SE_IOD_REGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kInvalid, DunmarrowModule(), &Translate_SYS22_INVALID_SE_IOD_REGS, data, translatorMap, length, info, instance);
}

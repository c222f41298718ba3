// Dunmarrow's exported structure translators and its field decoders called directly on any bytes
// (fuzz/support/RuleTranslators.h).
#include "fuzz/support/RuleTranslators.h"
#include "port/afx/Modules.h"
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/Dunmarrow.h"
#include "rules/tamsel/DunmarrowModule.h"
#include "rules/tamsel/bridges/BridgeFields.h"

#include <cstddef>
#include <cstdint>

namespace {

// The decoders load their texts from the program's table while it is current.
const ModuleStringTable g_texts(DunmarrowTexts().data(), DunmarrowTexts().size());

// Each entry must match the StructureTranslator signature, so a translator whose parameters change
// stops the build here. These names stand above the using directive, so they are looked up without
// the dunmarrow namespace. A structure translator left out compiles without complaint but is not
// handed to the fuzz call below.
StructureTranslator* const kStructures[] = {
    &Translate_SYS22_ERR_FLGS,
    &Translate_SYS22_ZV5_LOG_FRAME,
    &Translate_SYS22_PCI_BLOCK,
    &Translate_SYS12_PCI_HDR_BLOCK,
    &Translate_SYS22_IOD_HE_FRAME,
    &Translate_CPU_IOD_ERROR_FRAME_HDR,
    &Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY,
    &Translate_UNCORRECTABLE_CPU_ERROR_ENTRY,
    &Translate_UNCORRECTABLE_IOD_ERROR_ENTRY,
    &TZTranslateDoubleErrorHalt,
    &Translate_SYS22_SE_CPU_REGS,
    &Translate_SYS22_INVALID_SE_CPU_REGS,
    &Translate_SYS22_SE_IOD_REGS,
    &Translate_SYS22_INVALID_SE_IOD_REGS,
    &Translate_SYS12_PCI_BRIDGE_NODE,
};

using namespace dunmarrow;

// The using directive above lets the unqualified names resolve inside dunmarrow, while the
// decoders of the enclosing tamsel namespace are spelled out. No count is written beside either
// table, so adding or removing an entry needs no other edit in this file.
FieldTranslator* const kFields[] = {
    &Translate_SW_ERR_FLAGS,
    &Translate_LOGOUT_FRAME_STATUS,
    &Translate_S22_MCHK_CODE_MEM,
    &Translate_S22_MCHK_CODE,
    &Translate_S22_ZV5_MCHK_CODE,
    &Translate_S22_ZV5_PCI,
    &Translate_SE_CPU_WHOAMI_CACHED,
    &Translate_INV_WHOAMI,
    &Translate_EI_STAT,
    &Translate_EI_ADDR,
    &Translate_FIL_SYN,
    &Translate_ISR,
    &Translate_INV_EI_STAT,
    &Translate_INV_EI_ADDR,
    &Translate_INV_FIL_SYN,
    &Translate_INV_ISR,
    &Translate_ZV5_EXC_ADDR,
    &Translate_ZV5_EXC_SUM,
    &Translate_ZV5_EXC_MSK,
    &Translate_ZV5_PAL_BASE,
    &Translate_ZV5_ISR,
    &Translate_ZV5_ICSR,
    &Translate_ZV5_VA,
    &Translate_ZV5_SC_ADDR,
    &Translate_ZV5_SC_STAT,
    &Translate_ZV5_EI_ADDR,
    &Translate_ZV5_FIL_SYN,
    &Translate_ZV5_IC_PERR_STAT,
    &Translate_ZV5_DC_PERR_STAT,
    &Translate_ZV5_MM_STAT,
    &Translate_ZV5_BC_TAG,
    &Translate_ZV5_EI_STAT,
    &Translate_INT_REQ,
    &Translate_CAP_CTRL,
    &Translate_PCI_REV,
    &Translate_MC_ERR0,
    &Translate_MC_ERR1,
    &Translate_CAP_ERR,
    &Translate_INV_BASE_ADDR_REG,
    &Translate_INV_DEV_TYPE,
    &Translate_INV_MC_ERR_0,
    &Translate_INV_MC_ERR_1,
    &Translate_INV_CAP_ERROR_REG,
    &Translate_IIC_ENVIRONMENT_2,
    &Translate_IIC_ENVIRONMENTAL_2,
    &Translate_WHOAMI_CACHED,
    &Translate_SYS12_PCI_SNAP_SIZE,
    &Translate_SYS22_PCI_PDI,
    &Translate_PCI_BRIDGE_SIZE,
    &Translate_PCI_BRIDGE_VEND_ID,
    &Translate_PCI_BRIDGE_DEV_ID,
    &Translate_PCI_BRIDGE_COMMAND,
    &Translate_PCI_BRIDGE_CLASS_CODE,
    &Translate_SYS22_PCI_MIN_GNT,
    &Translate_SYS22_MAX_LAT,
    &Translate_PCI_ERR1,
    &tamsel::Translate_T_BRIDGE_PHY_ADDR,
    &tamsel::Translate_T_HAE_MEM,
    &tamsel::Translate_T_HAE_IO,
    &tamsel::Translate_T_INT_CTL,
    &tamsel::Translate_T_INT_MASK0,
    &tamsel::Translate_T_INT_MASK1,
    &tamsel::Translate_PCI_BRIDGE_BAR2,
};

}  // namespace

// libFuzzer finds this entry point by its unmangled name, hence the C linkage, and calls it many
// times in one process, so g_texts and both tables serve every input. The bytes belong to the
// fuzzer and must not be changed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Input of any size, zero included, goes on unchanged, so picking a translator and coping with
    // short input are left to the helper. Nothing is compared afterwards: an input fails only by a
    // crash, a sanitizer report or a check inside the called code.
    fuzzcheck::CallRuleTranslator(data, size, kStructures, kFields);
    // Zero lets libFuzzer keep the input in its corpus when it reaches new coverage; -1 would keep
    // it out.
    return 0;
}

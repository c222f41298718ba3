// Tessaly's field decoders called directly on any bytes (fuzz/support/RuleTranslators.h); its exported
// structure translators are fuzz_zv6_registers'. The fuzzer carries the decoders, and the ZV6 decoders at
// Tessaly's text base, with their texts registered for the program.
#include "fuzz/support/RuleTranslators.h"
#include "rules/halt/Decoders.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace halt;

FieldTranslator* const kFields[] = {
    &Translate_CA_SYS12_DEH_FRAME_BYTE_COUNT,
    &Translate_CA_SYS12_DEH_FRAME_CLASS,
    &Translate_CA_SYS12_DEH_FRAME_TYPE,
    &Translate_CA_SYS12_DEH_FRAME_REVISION,
    &Translate_SYS12_DEH_HALT_CODE,
    &Translate_SYS12_DEH_WATCH,
    &Translate_SYS12_DEH_PCIA_ERR0_UNS,
    &Translate_ZQP_SYS12_QK6_QKESR0,
    &Translate_ZQP_SYS12_QK6_QKESR1,
    &Translate_ZQP_SYS12_QK6_QKESR2,
    &Translate_ZQP_SYS12_QK6_QKESR3,
    &Translate_ZQP_SYS12_QK6_TCCERR,
    &Translate_ZQP_SYS12_QK6_QKMODCONFIG0,
    &Translate_ZQP_SYS12_QK6_QKMODCONFIG1,
    &Translate_MCK_QKESR0_UNDEC,
    &Translate_QKESR0_DEH_DAT_SRC,
    &Translate_SYS12_DEH_QKDEV,
    &Translate_SYS12_DEH_QKBER,
    &Translate_SYS12_DEH_QKCNR,
    &Translate_SYS12_DEH_QKVID,
    &Translate_SYS12_DEH_QKESR,
    &Translate_SYS12_DEH_QKEPAERR,
    &Translate_SYS12_DEH_MODCONFIG,
    &Translate_SYS12_DEH_EXC_ADDR,
    &Translate_SYS12_DEH_PAL_BASE,
    &Translate_SYS12_DEH_BC_TAG,
    &Translate_SYS12_DEH_EI_STAT,
    &Translate_SYS12_DEH_EI_STAT_INVLD,
    &Translate_SYS12_DEH_FIL_SYN_INVLD,
    &Translate_SYS12_DEH_QKMCR,
    &Translate_CA_SYS12_DEH_QKIOP_ICCNSE_UNS,
    &Translate_CA_SYS12_DEH_QKFADR0_UNS,
    &Translate_DEH_ZV6_CPU_C_STAT,
    &Translate_DEH_ZV6_CPU_PCTX,
    &Translate_DEH_ZV6_CPU_I_CTL,
    &Translate_SYS12_660_WHAMI,
    &Translate_SYS12_660_MISCR,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzcheck::CallRuleTranslator(data, size, {}, kFields);
    return 0;
}

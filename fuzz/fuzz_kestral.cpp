// Brannock's exported translators called directly on any bytes (fuzz/support/RuleTranslators.h).
#include "fuzz/support/RuleTranslators.h"
#include "rules/kestral/Brannock.h"

#include <cstddef>
#include <cstdint>

namespace {

StructureTranslator* const kStructures[] = {
    &Translate_SW_ERR_FLAGS,
    &Translate_COMMON_QKEP_HEADER,
    &Translate_SERIAL_NUM,
    &Translate_MOD_SERIAL_NUM,
    &Translate_CA_SYS12_PALTEMPS,
};

FieldTranslator* const kFields[] = {
    &Translate_CA_ZQP_SYS12_SW_GEN_FLGS,
    &Translate_SYS12_ACT_CPUS,
    &Translate_SYS12_HW_REV,
    &Translate_SYS12_QKEP_SYS_REV,
    &Translate_SYS12_SYS_SN,
    &Translate_SYS12_MOD_SN,
    &Translate_SYS12_QKSB_NODES,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzcheck::CallRuleTranslator(data, size, kStructures, kFields);
    return 0;
}

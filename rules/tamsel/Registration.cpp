// Dunmarrow's registration with the translation library.
#include "rules/tamsel/DunmarrowNames.h"
#include "rules/toolkit/Toolkit.h"

namespace {

// The translators found by name, in listing order.
constexpr const char* kListed[] = {
    "Translate_SYS22_ERR_FLGS",
    "Translate_SYS22_ZV5_LOG_FRAME",
    "Translate_SYS22_PCI_BLOCK",
    "Translate_SYS12_PCI_HDR_BLOCK",
    "Translate_SYS22_IOD_HE_FRAME",
    "Translate_CPU_IOD_ERROR_FRAME_HDR",
    "Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY",
    "Translate_UNCORRECTABLE_CPU_ERROR_ENTRY",
    "Translate_UNCORRECTABLE_IOD_ERROR_ENTRY",
    "TZTranslateDoubleErrorHalt",
};

}  // namespace

// Found by the translation library with dlsym in this library; -Bsymbolic keeps Ambrith's namesake apart.
extern "C" RULE_API int EnumerateFunctions(CStringList* names)
{
    if (names != nullptr) {
        for (const char* name : kListed)
            names->AddTail(name);
    }
    RegisterDunmarrowTables();
    return 1;
}

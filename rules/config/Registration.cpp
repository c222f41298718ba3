// Quenby's registration with the translation library.
#include "rules/config/QuenbyNames.h"
#include "rules/toolkit/Toolkit.h"

namespace {

// The entry translators in listing order.
constexpr const char* kListed[] = {
    "Translate_MEMORY_RESOURCE",
    "Translate_STANDARD_FRU",
    "Translate_MEMORY_FRU",
    "Translate_PCI_FRU",
    "Translate_EISA_RESOURCE",
    "Translate_PCI_RESOURCE",
    "Translate_SYS_BUS_RESOURCE",
    "Translate_CPU_RESOURCE",
    "Translate_CACHE_RESOURCE",
    "Translate_POWER_RESOURCE",
    "Translate_POWERUP_LOG_RESOURCE",
    "Translate_COOLING_RESOURCE",
    "Translate_PLATFORM_RESOURCE",
    "Translate_FRU_TABLE",
    "Translate_FRU_TABLE_22",
};

}  // namespace

// Found by the translation library with dlsym in this library; -Bsymbolic keeps Ambrith's namesake apart.
extern "C" RULE_API int EnumerateFunctions(CStringList* names)
{
    if (names != nullptr) {
        for (const char* name : kListed)
            names->AddTail(name);
    }
    RegisterQuenbyTables();
    return 1;
}

// Dunmarrow's registration with the translation library.
#include "rules/tamsel/DunmarrowNames.h"
#include "rules/toolkit/Toolkit.h"

namespace {

// The translators found by name, in listing order; only those this build defines.
constexpr const char* kListed[] = {
    "Translate_SYS22_ERR_FLGS",
    "Translate_SYS22_ZV5_LOG_FRAME",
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

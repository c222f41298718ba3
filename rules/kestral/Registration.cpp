// Brannock's registration with the translation library.
#include "rules/kestral/BrannockNames.h"
#include "rules/toolkit/Toolkit.h"

#include <array>

namespace {

// The translators found by name, in listing order; only those this build defines.
constexpr std::array<const char*, 0> kListed{};

}  // namespace

// Found by the translation library with dlsym in this library; -Bsymbolic keeps Ambrith's namesake apart.
extern "C" RULE_API int EnumerateFunctions(CStringList* names)
{
    if (names != nullptr) {
        for (const char* name : kListed)
            names->AddTail(name);
    }
    RegisterBrannockTables();
    return 1;
}

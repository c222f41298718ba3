// Tessaly's registration with the translation library.
#include "port/translation/TransHelpers.h"
#include "rules/halt/TessalyModule.h"
#include "rules/halt/TessalyNames.h"
#include "rules/toolkit/Toolkit.h"

#include <array>

namespace {

// The translators found by name, in listing order.
constexpr std::array kListed{
    "Translate_DEHALT_ENTRY",
    "Translate_DEHALT_QK6_ENTRY",
    "Translate_DEH_MEMORY_SUBPKT",
    "Translate_DEH_QKIOP_SUBPKT",
    "Translate_DEHalt_ZV6_Logout_Frame",
    "Translate_DEH_QKEP_QK5_SUBPACKET",
};

}  // namespace

// Found by the translation library with dlsym in this library; -Bsymbolic keeps the namesakes of the other
// rule libraries apart.
extern "C" RULE_API int EnumerateFunctions(CStringList* names)
{
    CIDSResource resources(TessalyModule());
    if (names != nullptr) {
        for (const char* name : kListed)
            names->AddTail(name);
    }
    RegisterTessalyTables();
    return 1;
}

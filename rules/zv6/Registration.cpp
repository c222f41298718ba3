// Pellmont's registration with the translation library.
#include "port/translation/TransHelpers.h"
#include "rules/toolkit/Toolkit.h"
#include "rules/zv6/PellmontModule.h"
#include "rules/zv6/PellmontNames.h"

#include <array>

namespace {

// The translators found by name, in listing order.
constexpr std::array kListed{
    "Translate_SYS12_CORRECTABLE_LOG_FRAME",
    "Translate_SYS12_UNCORRECTABLE_LOG_FRAME",
    "Translate_SYS12_QKSB_HDR",
    "Translate_SYS12_QKEP_SUBPACKET",
    "Translate_CA_ZVR_MORAV_DLIST_HDR",
    "Translate_PCIA_ERROR_ENTRY_QK6",
};

}  // namespace

// Found by the translation library with dlsym in this library; -Bsymbolic keeps the namesakes of the other
// rule libraries apart.
extern "C" RULE_API int EnumerateFunctions(CStringList* names)
{
    CIDSResource resources(PellmontModule());
    if (names != nullptr) {
        for (const char* name : kListed)
            names->AddTail(name);
    }
    RegisterPellmontTables();
    return 1;
}

// Brannock's registration with the translation library.
#include "rules/kestral/BrannockNames.h"
#include "rules/toolkit/Toolkit.h"

#include <array>

namespace {

// The translators found by name, in listing order.
constexpr std::array kListed{
    "Translate_CORRECTABLE_ERROR_ENTRY",
    "Translate_UNCORRECTABLE_ERROR_ENTRY",
    "Translate_QKIOP_ERROR_ENTRY",
    "Translate_PCIA_ERROR_ENTRY",
    "Translate_QKSB_SUBPACKET",
    "Translate_QKEP_SUBPACKET",
    "Translate_QKMEM_SUBPACKET",
    "Translate_CHANNEL_SUBPACKET_HEADER",
    "Translate_PCI_BUS_SNAP",
    "Translate_PCI_NODE_REGISTERS",
    "Translate_ESC_SUBPACKET",
    "Translate_IODB_QKIOP_INFO",
};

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

// Corriden's registration with the translation library.
#include "port/translation/TransHelpers.h"
#include "rules/header/Corriden.h"
#include "rules/header/CorridenStrings.h"
#include "rules/header/HeaderNames.h"
#include "rules/toolkit/Toolkit.h"

// Found by the translation library with dlsym in this library; -Bsymbolic keeps Ambrith's namesake apart.
extern "C" RULE_API int EnumerateFunctions(CStringList* names)
{
    CIDSResource resources(CorridenModule());
    if (names != nullptr)
        names->AddTail("Translate_OS_ERRORLOG_HEADER");
    RegisterCorridenTables();
    return 1;
}

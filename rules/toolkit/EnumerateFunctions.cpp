// Ambrith's registration with the translation library.
#include "rules/toolkit/AmbrithInternal.h"

// Registers Ambrith with its caller: appends five translator names when a list is given, then
// registers the tables even when names is null.
int EnumerateFunctions(CStringList* names)
{
    if (names != nullptr) {
        names->AddTail("TranslateCorrectableError");
        names->AddTail("TranslateUncorrectableError");
        names->AddTail("TranslateHeader");
        names->AddTail("TranslateHexDump");
        names->AddTail("TranslateStringDump");
    }
    RegisterAmbrithTables();
    return 1;
}

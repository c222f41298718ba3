// Corriden's registration with the translation library.
#include "port/translation/TransHelpers.h"
#include "rules/header/CorridenStrings.h"
#include "rules/header/HeaderNames.h"
#include "rules/toolkit/Toolkit.h"

extern "C" AMBRITH_API int EnumerateFunctions(CStringList* names) {
  CIDSResource resources(CorridenModule());
  if (names != nullptr) names->AddTail("Translate_OS_ERRORLOG_HEADER");
  RegisterCorridenTables();
  return 1;
}

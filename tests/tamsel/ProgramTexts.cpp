// Dunmarrow's own texts registered for the test program, so that decoders called without the library's
// resources current find them (the bridge translators' texts come with their objects).
#include "port/afx/Modules.h"
#include "rules/tamsel/DunmarrowModule.h"

namespace {

const ModuleStringTable g_texts(DunmarrowTexts().data(), DunmarrowTexts().size());

}  // namespace

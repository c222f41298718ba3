// The driver of the record sections that go through the rest of the system: the engine manager the
// run analyses with, the translation of records and their dump.
//
// The translation library and the engine's event intake are not part of this build yet: the
// translation and analysis sections say so once per source and leave the records untouched.
#pragma once

#include "orvel/Orvel.h"
#include "port/win32/WinTypes.h"

namespace marlet {

class AnalysisDriver : public Orvel {
public:
    // The notices of the translation and analysis sections while their parts of the system are missing.
    static void PrintTranslationUnavailable();
    static void PrintAnalysisUnavailable();

    void DumpEvent(BYTE* record);
};

}  // namespace marlet

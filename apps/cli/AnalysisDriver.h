// The driver of the record sections that go through the rest of the system: the translator of the run,
// the engine manager it analyses with, the translation of records and their dump.
//
// The engine's event intake is not part of this build yet: the analysis section says so once per
// source and analyses nothing.
#pragma once

#include "orvel/Orvel.h"
#include "port/translation/Trans.h"
#include "port/win32/WinTypes.h"

#include <memory>

namespace marlet {

class AnalysisDriver : public Orvel {
public:
    // The notice of the analysis section while the engine cannot take events.
    static void PrintAnalysisUnavailable();

    // Translates the record and prints its fields by field group; an event without fields prints nothing.
    void TranslateAndPrint(BYTE* record, DWORD entry);
    void DumpEvent(BYTE* record);

private:
    // Made at the first translation, so that a run without one never loads the rule libraries.
    std::unique_ptr<CTrans> m_translator;
};

}  // namespace marlet

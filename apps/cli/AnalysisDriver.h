// The driver of the record sections that go through the rest of the system: the translator of the run,
// the engine manager it analyses with, the translation of records, their analysis and their dump.
//
// The engine is set up at the first command that asks for analysis and stays on or off for the rest of
// the run (AnalysisFiles.h says where its files come from).
#pragma once

#include "common/AnalysisFiles.h"
#include "orvel/Orvel.h"
#include "orvel/Svp.h"
#include "port/translation/EvtInfo.h"
#include "port/translation/Trans.h"
#include "port/win32/WinTypes.h"

#include <memory>

namespace marlet {

class AnalysisDriver : public Orvel {
public:
    ~AnalysisDriver() override;

    // Sets the engine up on a working copy of the state database, once per run.
    void SetUpAnalysis();
    bool AnalysisOn() const { return m_analysisOn; }

    // Translates the record and prints its fields by field group; an event without fields prints nothing.
    // With analysis on, the event is also added to the engine.
    void TranslateAndPrint(BYTE* record, DWORD entry);
    void DumpEvent(BYTE* record);
    void AddForAnalysis(BYTE* record);
    // Runs the inference over the events added and prints every finding.
    void Analyse();
    // After each source: saves the engine's state and deletes the source's report and item instances.
    void CleanAfterSource();

    static DWORD ReadWatchFlags(const char* valueName);
    static void InstallConsoleRouter(void* user);
    static void PrintFinding(const char* className, const svp* const pairs, void* user);
    static const svp* FindPair(const svp* pairs, const char* name);

private:
    CTrans& Translator();
    void Translate(BYTE* record, CEvtInfo& info);

    // Made at the first translation, so that a run without one never loads the rule libraries.
    std::unique_ptr<CTrans> m_translator;
    std::unique_ptr<analysisfiles::WorkingLock> m_lock;
    bool m_setUp = false;
    bool m_analysisOn = false;
};

}  // namespace marlet

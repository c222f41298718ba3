// CAnaDoc: the analysis document. It runs the analysis of its events (AnaDocRun.cpp: a worker thread
// translates them and runs the shared engine's inference while a progress dialog offers Cancel), keeps
// the findings in the order they were found, counts them by category and is saved and opened as a
// ".qvn" archive; its views hear of each finding by the hint HINT_FINDING.
#pragma once

#include "apps/gui/Doc.h"
#include "port/afx/Lists.h"

#include "orvel/Svp.h"
#include "port/translation/Trans.h"

class CFinding;
class CStateDbPaths;
class CUIThread;
class Orvel;

class CAnaDoc : public CDoc {
    DECLARE_SERIAL(CAnaDoc)
public:
    // The hint that gives the views one finding (the object: the CFinding).
    static constexpr LPARAM HINT_FINDING = 10;
    // Finding counters by category: 0 all, 1 hardware (2-5), 6 software (7-8), 9 other.
    static constexpr int CATEGORY_COUNT = 10;

    CAnaDoc();
    // Takes the event sources of an event-log document to analyse.
    explicit CAnaDoc(const CDoc& source);
    // Joins a worker still running, then releases the engine's lock file and deletes the temporary state
    // database unless the analysis options keep it.
    ~CAnaDoc() override;

    // The bit of the analysis options' WatchFlags that keeps the temporary state database.
    static constexpr UINT WATCH_KEEP_LOCAL_INS = 1u << 17;
    // The analysis options' watch flags (profile section "Analysis", value WatchFlags).
    static UINT GetWatchFlags();

    // Runs one analysis of the document's events; userInit is handed to the engine's initiation. 1 when it
    // ran, 0 when the state database could not be copied or the engine could not be initiated (also when
    // another program holds the class library, which a box says).
    int InitiateAnalysis(void (*userInit)(void*));
    // The worker's body: every event translated and added to the engine while the run is not aborted,
    // then the inference.
    void AnalyzeEvents();
    // Turns the engine's reports into findings (no-fault reports left out).
    void ReportFindings();
    const CString& GetStatePath() const { return m_strStatePath; }

    // A finding of the report class named, its slots taken from the list.
    int AddFinding(const CString& className, const svp* list);
    // Appends the finding, which the document then owns, counts it and tells the views.
    int AddFinding(CFinding* finding);
    void CalculateFindingCounts();
    // The counter of a category; 0 for a number outside them.
    int GetFindingCount(int category) const;
    int GetFindingTotal() const { return m_Findings.GetCount(); }

    void FirstFindingPosition(POSITION& pos) const;
    // The finding at pos; pos then moves on, null after the last.
    void GetFinding(CFinding*& finding, POSITION& pos) const;

    BOOL OnNewDocument() override;
    // Opens the archive, then gives the views every finding in order.
    BOOL OnOpenDocument(LPCTSTR pathName) override;
    // The class record, the findings (count, then each with its class record) and an empty item list.
    // The events analysed are not saved.
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;

private:
    void RemoveAllFindings();
    // Waits, serving the windows, until a worker of an earlier run has ended.
    void JoinWorker();
    BOOL MakeTemporaryStateDb(const CStateDbPaths& paths);
    static void AnalyzeEvent(CEvtStruct* event, void* doc);
    static void OnReport(const char* className, const svp* const list, void* doc);

    Orvel& m_Orvel;
    CTrans m_Translator;
    int m_nFindingCount[CATEGORY_COUNT] = {};
    CObList m_Findings{10};
    CString m_strStatePath;
    CUIThread* m_pWorker = nullptr;
};

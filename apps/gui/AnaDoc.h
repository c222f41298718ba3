// CAnaDoc: the analysis document. It keeps the findings of an analysis in the order they were found,
// counts them by category and is saved and opened as a ".qvn" archive; its views hear of each finding
// by the hint HINT_FINDING.
#pragma once

#include "apps/gui/Doc.h"
#include "port/afx/Lists.h"

#include "orvel/Svp.h"

class CFinding;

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
    ~CAnaDoc() override;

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

    int m_nFindingCount[CATEGORY_COUNT] = {};
    CObList m_Findings{10};
};

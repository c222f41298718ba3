/*
 * Keeps the findings of an analysis in a list that owns them, with counters by category and three
 * totals derived from them. New findings come in through AddFinding, which counts them and tells
 * the views; those of an archive come in through Serialize, which tells no view, so OnOpenDocument
 * sends the hints afterwards. The engine is shared and reference-counted, and the destructor gives
 * this document's reference back.
 */
#include "apps/gui/AnaDoc.h"

#include "apps/gui/Finding.h"
#include "orvel/Orvel.h"
#include "port/afx/Archive.h"

#include <unistd.h>

#include <memory>
#include <unordered_set>
#include <vector>

IMPLEMENT_SERIAL(CAnaDoc, CDoc, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr UINT kArchiveSchema = 1;

}  // namespace

CAnaDoc::CAnaDoc() : m_Orvel(Orvel::GetStaticOrvel()) {}

CAnaDoc::CAnaDoc(const CDoc& source) : CDoc(source), m_Orvel(Orvel::GetStaticOrvel()) {}

CAnaDoc::~CAnaDoc()
{
    // The worker runs AnalyzeEvents on this document, so it must have ended before the findings,
    // the engine and the members go.
    JoinWorker();
    RemoveAllFindings();
    m_Orvel.CleanAndSave(nullptr, Orvel::ReleaseLockFile);
    if (m_Orvel.RemoveRef() == 0)
        delete &m_Orvel;
    // The path is empty when no run got as far as copying the state database.
    if (!m_strStatePath.IsEmpty() && (GetWatchFlags() & WATCH_KEEP_LOCAL_INS) == 0)
        ::unlink(m_strStatePath);
}

int CAnaDoc::AddFinding(const CString& className, const svp* list)
{
    // The slots are filled before the handover because the other overload reads the category at
    // once. Null names and values become empty texts.
    auto finding = std::make_unique<CFinding>();
    finding->SetField(CFinding::Derivation, className);
    for (const svp* pair = list; pair != nullptr; pair = pair->next)
        finding->SetSlot(pair->name != nullptr ? pair->name : "", pair->value != nullptr ? pair->value : "");
    return AddFinding(finding.release());
}

int CAnaDoc::AddFinding(CFinding* finding)
{
    if (finding == nullptr)
        return 0;
    m_Findings.AddTail(finding);
    const int category = finding->GetValue(CFinding::Category);
    // A category outside 0-9 leaves the finding in the list but in no counter.
    if (category >= 0 && category < CATEGORY_COUNT)
        ++m_nFindingCount[category];
    CalculateFindingCounts();
    UpdateAllViews(nullptr, HINT_FINDING, finding);
    return 1;
}

void CAnaDoc::CalculateFindingCounts()
{
    // The two subtotals come before the grand total that adds them. Findings of categories 2, 2, 7
    // and 9 give counter 1 = 2, counter 6 = 1 and counter 0 = 2 + 1 + 1 = 4.
    m_nFindingCount[1] = m_nFindingCount[2] + m_nFindingCount[3] + m_nFindingCount[4] + m_nFindingCount[5];
    m_nFindingCount[6] = m_nFindingCount[7] + m_nFindingCount[8];
    m_nFindingCount[0] = m_nFindingCount[1] + m_nFindingCount[6] + m_nFindingCount[9];
}

int CAnaDoc::GetFindingCount(int category) const
{
    return category >= 0 && category < CATEGORY_COUNT ? m_nFindingCount[category] : 0;
}

void CAnaDoc::FirstFindingPosition(POSITION& pos) const
{
    pos = m_Findings.GetHeadPosition();
}

void CAnaDoc::GetFinding(CFinding*& finding, POSITION& pos) const
{
    finding = pos != nullptr ? static_cast<CFinding*>(m_Findings.GetNext(pos)) : nullptr;
}

BOOL CAnaDoc::OnNewDocument()
{
    return CDoc::OnNewDocument();
}

BOOL CAnaDoc::OnOpenDocument(LPCTSTR pathName)
{
    if (!CDoc::OnOpenDocument(pathName))
        return FALSE;
    for (POSITION pos = m_Findings.GetHeadPosition(); pos != nullptr;)
        UpdateAllViews(nullptr, HINT_FINDING, m_Findings.GetNext(pos));
    return TRUE;
}

void CAnaDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteClass(RUNTIME_CLASS(CAnaDoc));
        ar.WriteCount(static_cast<DWORD>(m_Findings.GetCount()));
        for (POSITION pos = m_Findings.GetHeadPosition(); pos != nullptr;)
            ar << m_Findings.GetNext(pos);
        // The item list of embedded objects: this program embeds none.
        ar.WriteCount(0);
        return;
    }
    ar.ReadClass(RUNTIME_CLASS(CAnaDoc));
    if (ar.GetObjectSchema() != kArchiveSchema)
        AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    // Read whole before anything is kept: a damaged archive leaves no finding half-read. Each finding
    // takes bytes of its own, so the count cannot outrun the file; one read twice (a back reference)
    // would be owned twice and is refused.
    std::vector<std::unique_ptr<CFinding>> findings;
    std::unordered_set<const CObject*> seen;
    for (DWORD count = ar.ReadCount(); count > 0; --count) {
        CObject* object = ar.ReadObject(RUNTIME_CLASS(CFinding));
        if (object == nullptr || !seen.insert(object).second)
            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        findings.emplace_back(static_cast<CFinding*>(object));
    }
    // Embedded objects of another program's archive cannot be shown here: left unread.
    ar.ReadCount();
    // Only now are the old findings dropped: an exception above does not touch them, and the
    // unique pointers free those already read. This also zeroes the counters for the recount
    // below.
    RemoveAllFindings();
    for (auto& finding : findings) {
        const int category = finding->GetValue(CFinding::Category);
        if (category >= 0 && category < CATEGORY_COUNT)
            ++m_nFindingCount[category];
        m_Findings.AddTail(finding.release());
    }
    CalculateFindingCounts();
}

void CAnaDoc::DeleteContents()
{
    RemoveAllFindings();
    CDoc::DeleteContents();
}

void CAnaDoc::RemoveAllFindings()
{
    // GetNext moves pos on before the finding is deleted; RemoveAll then drops the stale pointers
    // left in the list.
    for (POSITION pos = m_Findings.GetHeadPosition(); pos != nullptr;)
        delete m_Findings.GetNext(pos);
    m_Findings.RemoveAll();
    for (int& count : m_nFindingCount)
        count = 0;
}

// Enrollment, withdrawal, the call roll and the list of enrolled rule-set files.
#include <algorithm>
#include <atomic>

#include "orvel/Orvel.h"
#include "orvel/OrvelStrings.h"
#include "orvel/engine/EngineEnroll.h"
#include "orvel/engine/EngineReport.h"
#include "port/afx/MessageBox.h"

namespace {

// A null position means both "not started" and "past the last entry"; this flag tells
// WalkEnrollees which.
std::atomic<bool> g_endOfWalk{false};  // one for the process: walks must not interleave

// The file-name part: after the last separator, or all of it.
CString fileNamePart(const CString& path)
{
    int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return slash < 0 ? path : path.Mid(slash + 1);
}

void appendName(const char* fileName, void* user)
{
    static_cast<CStringList*>(user)->AddTail(CString(fileName));
}

}  // namespace

// Directories and case are ignored: "a/Disk.x" and "b/DISK.x" count as the same name.
int Orvel::RuleSetNameIsUnique(CString& file)
{
    CString name = fileNamePart(file);
    name.MakeUpper();
    for (POSITION pos = m_enrollees.GetHeadPosition(); pos;) {
        CString other = fileNamePart(m_enrollees.GetNext(pos));
        other.MakeUpper();
        if (other == name)
            return FALSE;
    }
    return TRUE;
}

int Orvel::EnrollRuleSet(CString file)
{
    if (!RuleSetNameIsUnique(file)) {
        OrvelMessageBox(IDS_UNIQUE_RULESET_NAMES, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The list is changed only after the engine has accepted the file, so a refusal leaves it as
    // it was.
    if (!Enroll(file))
        return FALSE;
    CSingleLock lock(&m_enrolleeLock, TRUE);
    AddEnrollee(file);
    return TRUE;
}

int Orvel::Enroll(CString file)
{
    int result = engine::EnrollEngine(static_cast<LPCTSTR>(file));
    CString op("Enroll");
    ErrorCheck(op, result, engine::LastErrorCode());
    return result;
}

int Orvel::WithdrawRuleSet(CString file)
{
    // The engine is given the stored entry, not the argument, so a bare file name is enough to
    // withdraw a file enrolled with its path.
    CString entry = RemoveEnrollee(file);
    if (entry.IsEmpty() || Withdraw(entry) != 1) {
        OrvelMessageBox(IDS_WITHDRAW_FAILED, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}

int Orvel::Withdraw(CString file)
{
    return engine::WithdrawEngine(static_cast<LPCTSTR>(file));
}

int Orvel::WithdrawAllRuleSets()
{
    GetEnrollees();
    CStringList names;
    {
        CSingleLock lock(&m_enrolleeLock, TRUE);
        // Works on a copy because WithdrawRuleSet removes entries from m_enrollees and takes the
        // lock itself.
        names.AddTail(&m_enrollees);
    }
    for (POSITION pos = names.GetHeadPosition(); pos;)
        WithdrawRuleSet(names.GetNext(pos));
    return 1;
}

int Orvel::CallRoll(void (*cb)(const char* fileName, void* user), void* user)
{
    return engine::CallRollEngine(cb, user) ? 1 : 0;
}

int Orvel::GetEnrollees()
{
    // Rebuilds the list from the engine's roll. The lock covers the whole roll, since appendName
    // adds to the list without locking.
    CSingleLock lock(&m_enrolleeLock, TRUE);
    m_enrollees.RemoveAll();
    CallRoll(appendName, &m_enrollees);
    return !m_enrollees.IsEmpty();
}

// Start with a null position and call until FALSE. With entries A and B, the second call returns
// B, nulls the position and sets the flag; the third returns FALSE with an empty name and clears
// the flag. Stopping after B would leave it set, and the next walk would end at once.
int Orvel::WalkEnrollees(CString& name, POSITION& pos)
{
    CSingleLock lock(&m_enrolleeLock, TRUE);
    if (!pos && !g_endOfWalk)
        pos = m_enrollees.GetHeadPosition();
    if (!pos) {
        name.Empty();
        g_endOfWalk = false;
        return FALSE;
    }
    name = m_enrollees.GetNext(pos);
    if (!pos)
        g_endOfWalk = true;
    return TRUE;
}

// Takes no lock: the caller holds m_enrolleeLock, as EnrollRuleSet does.
void Orvel::AddEnrollee(CString file)
{
    m_enrollees.AddTail(file);
}

// Removes the first entry whose file name matches, case included, and returns it as stored; an
// empty string means no match.
CString Orvel::RemoveEnrollee(CString file)
{
    CSingleLock lock(&m_enrolleeLock, TRUE);
    CString name = fileNamePart(file);
    for (POSITION pos = m_enrollees.GetHeadPosition(); pos;) {
        // GetNext moves the position on, so the entry's own position is kept for the removal.
        POSITION at = pos;
        CString entry = m_enrollees.GetNext(pos);
        if (fileNamePart(entry) == name) {
            m_enrollees.RemoveAt(at);
            return entry;
        }
    }
    return CString();
}

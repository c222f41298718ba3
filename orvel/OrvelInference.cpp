// Instances, inference, reports, clean-up and replication.
#include <unistd.h>
#include <algorithm>
#include <string>
#include <thread>

#include "orvel/Orvel.h"
#include "orvel/engine/EngineInference.h"
#include "orvel/engine/EngineInstances.h"
#include "orvel/engine/EngineReport.h"
#include "orvel/engine/EngineSession.h"
#include "port/afx/MessageBox.h"
#include "port/win32/System.h"

namespace {

// The classes whose instances live for one batch of events.
const char* const kTransientClasses[] = {
    "clsRPT_Errlog",
    "clsMEDIUMEVENT",
    "clRPT_NoFault",
    "clsITM_Date",
    "clsITM_Generic",
    "clsITM_String",
    "clsITM_Number",
    "clsITM_Numeric",
    "clsITM_Register",
    "clsITM_Group",
    "clsENT_Errlog",
    "clsENT_Config",
};

// Reports that asked to wait are asked again later, on a thread that owns copies of what
// it needs: the call that started it has long returned.
void reportLater(int waitMs, CommunicateCallback cb, std::string className, void* user)
{
    // Only the class name is copied in full. user is copied as a bare pointer, so what it points
    // to must still exist when the later walks run.
    std::thread([waitMs, cb, className = std::move(className), user]() mutable {
        for (int wait = waitMs; wait > 0;) {
            Sleep(static_cast<DWORD>(wait));
            // The block is built anew for each round because modeOrWait carries the mode in and
            // the wait out. If a walk leaves 500 there, the thread sleeps 500 ms and walks again;
            // 0 or less ends the loop.
            engine::ReportBlock block{1, cb, user};
            if (!engine::ReportingWalk(&block, className.empty() ? nullptr : className.c_str()))
                return;
            wait = block.modeOrWait;
        }
    }).detach();
}

}  // namespace

// A null name, an empty name or a null value rejects the whole list before the engine is called,
// so no instance is made from half a list. An empty value text is accepted.
int Orvel::CreateEntry(svp* list, CString& name, const char* className)
{
    engine::SlotValues slots;
    for (const svp* p = list; p; p = p->next) {
        if (!p->name || !*p->name || !p->value) {
            engine::Report("CreateEntry", "Bad SVP list");
            name.Empty();
            return FALSE;
        }
        engine::Value text = engine::Value::String(p->value);
        auto same = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s.first == p->name; });
        if (same == slots.end()) {
            slots.emplace_back(p->name, text);
        } else {  // several values of one slot go into one override
            // The first repeat turns the single value into a list, and later ones are appended in
            // list order. The pairs A=x, A=y, A=z end as one slot A holding x, y, z.
            if (same->second.kind != engine::ValueKind::Multifield)
                same->second = engine::Value::List({same->second});
            same->second.items.push_back(text);
        }
    }
    std::string made;
    bool ok = engine::CreateEntry(slots, className ? className : "", made);
    name = made.c_str();
    return ok && !made.empty();
}

// The lock is held for the whole run, so runs on one object follow one another. A caller that
// finds it taken gets the message first and then waits without a limit.
int Orvel::Inference(int& count, const char* className)
{
    if (!m_CritSect.Lock(0)) {
        AfxMessageBox("Waiting for previous analysis to finish", MB_OK | MB_ICONINFORMATION);
        m_CritSect.Lock();
    }
    // The state is tested only with the lock held, since an earlier run may have changed it during
    // the wait. Inferring is accepted because a finished run leaves that state behind. A refusal
    // returns 0 and leaves count as it was.
    if (m_eState != Initiated && m_eState != Inferring) {
        m_CritSect.Unlock();
        return 0;
    }
    m_eState = Inferring;
    std::int32_t fired = 0;
    int result = engine::InferenceEngine(fired, className);
    CString op("Inference");
    // The error code is read before the lock is released, so another run on this object cannot
    // replace it first. The text is filed under the calling thread.
    ErrorCheck(op, result, engine::LastErrorCode());
    // Clearing the request after the run keeps a stop meant for this run from ending the next one.
    ResetAbortInference();
    count = fired;
    m_CritSect.Unlock();
    return result;
}

int Orvel::Communicate(CommunicateCallback cb, const char* className, void* user)
{
    engine::ReportBlock block{m_bManualMode ? 0 : 1, cb, user};
    bool ok = engine::ReportingWalk(&block, className);
    if (ok && !m_bManualMode && block.modeOrWait > 0)
        reportLater(block.modeOrWait, cb, className ? className : "", user);
    return ok ? 1 : 0;
}

// Here the caller chooses the mode through block and gets the wait back in it. No thread is
// started, so asking again is up to the caller.
int Orvel::Communicate(CommunicateCallback cb, const char* className, void* user, int& block)
{
    engine::ReportBlock b{block, cb, user};
    bool ok = engine::ReportingWalk(&b, className);
    block = b.modeOrWait;
    return ok ? 1 : 0;
}

int Orvel::CleanAndSave(const int*, int bits)
{
    m_strEventSource.Empty();  // the next batch reads the version again
    int result = 1;
    // With no environment loaded there is nothing to save and the result stays 1. The steps chosen
    // by bits run even when the save failed, and the result reports the save alone.
    if (m_bEnvLoaded)
        result = engine::CleanAndSaveInstances() ? 1 : 0;
    if (bits & ReleaseLockFile)
        CloseLockFile();
    if ((bits & BlankStateHead) && !m_statePath.IsEmpty()) {
        // Mode "rb+" neither creates nor truncates: a missing file stays missing, and bytes after
        // the first 512 are kept.
        if (std::FILE* f = std::fopen(m_statePath, "rb+")) {
            static const char zeros[512] = {};
            std::fwrite(zeros, 1, sizeof zeros, f);
            std::fclose(f);
        }
    }
    if (bits & DeleteTransients)
        for (const char* cls : kTransientClasses)
            engine::Eradicate(cls);
    return result;
}

void Orvel::StopInference()
{
    // This takes the abort lock and not m_CritSect, which Inference holds while it runs; otherwise
    // a stop could not get through until the run was over. Both flags change under the one lock.
    CSingleLock lock(&m_abortLock, TRUE);
    m_bAbort = 1;
    engine::Session().abort = true;
}

int Orvel::IsAbortedInference()
{
    CSingleLock lock(&m_abortLock, TRUE);
    return m_bAbort;
}

void Orvel::ResetAbortInference()
{
    CSingleLock lock(&m_abortLock, TRUE);
    m_bAbort = 0;
    engine::Session().abort = false;
}

bool Orvel::WaitForInference(DWORD seconds)
{
    for (;;) {
        if (m_CritSect.Lock(0)) {  // free (or held by this very thread)
            m_CritSect.Unlock();
            // With seconds 3 the lock is tried up to four times, a second apart, and finding it
            // free counts on the first three. With 0 the answer is false either way.
            return seconds > 0;
        }
        if (seconds == 0)
            return false;
        Sleep(1000);
        --seconds;
    }
}

int Orvel::Replicate(CString& path)
{
    if (path.IsEmpty()) {
        char exe[MAX_PATH + 1] = {};
        // readlink does not end its text with a null, so the string is built from the returned
        // length.
        ssize_t n = readlink("/proc/self/exe", exe, MAX_PATH);
        std::string dir = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string(".");
        // The slash is kept: "/opt/a/tool" gives "/opt/a/". For "." no slash is found, npos + 1
        // wraps to 0, dir becomes empty and the next line uses "./".
        dir = dir.substr(0, dir.find_last_of('/') + 1);
        std::string name = (dir.empty() ? std::string("./") : dir) + "orvelXXXXXX";
        // mkstemp fills in the X characters in place and creates the file, which reserves the
        // name. Closing the descriptor leaves the file there for the engine to write to.
        int fd = mkstemp(name.data());
        if (fd < 0)
            return 0;
        close(fd);
        path = name.c_str();
    }
    return engine::ReplicateEngine(path) ? 1 : 0;
}

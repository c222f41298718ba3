/*
 * Takes the process's one engine environment through its states: created and cleared, loaded from
 * a class stream and a state file, then cleared again with changed instances saved. The public
 * functions hold the engine mutex and work on the shared session, whose state decides which call
 * is accepted: Facilitate first, then LoadEnvironment, then HibernateEngine, after which either of
 * the first two may follow. The session keeps the stream and path so that ReloadEnvironment can
 * repeat a load. clearAll is the common way back to an empty environment.
 */
#include "orvel/engine/EngineLifecycle.h"

#include "orvel/engine/ConstructFiles.h"
#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineInstances.h"
#include "orvel/engine/EngineReport.h"
#include "orvel/engine/EngineRouters.h"
#include "orvel/engine/EngineSession.h"
#include "orvel/engine/UserFunctions.h"
#include "orvel/engine/WatchSettings.h"

namespace engine {
namespace {

// Has the last word on a reset. While WRGetFocus names a module it reports and returns false
// before anything is deleted; otherwise the instances go first and the reset may proceed.
bool resetGuard()
{
    std::string module = WRGetFocus();
    if (!module.empty()) {
        Report("BeforeReset", "Illegal Reset, in module", module);
        return false;
    }
    DeleteAllInstances();
    return true;
}

// Starts the gensym* numbering at 1 again and drops the changed flag, so that what the reset did
// to the instances does not count as something to save.
void afterReset()
{
    Eval("(setgen 1)");
    SetInstancesChanged(false);
}

void clearAll()
{
    // The focus stack is emptied first because resetGuard turns a reset down while a module has
    // the focus.
    ClearFocusStack();
    Reset();
    Clear();
}

}  // namespace

int Facilitate(void (*userInit)(void*),
               void* userData,
               bool manualMode,
               std::uint32_t watchFlags,
               std::FILE* classStream,
               const std::string& statePath)
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    EngineSession& s = Session();
    if (s.state != kNoEnvironment && s.state != kCleared) {
        ReportInterface("Facilitate", "Interface violation.", "OrVEL has state other than Hibernated");
        return kInterfaceViolation;
    }
    if (!classStream) {
        Report("Facilitate", "Null File Pointer 1");
        return kFailure;
    }
    if (statePath.empty()) {
        Report("Facilitate", "Null File Pointer 2");
        return kFailure;
    }
    // Creation, hooks and userInit belong to the first successful call; after a hibernation the
    // state is kCleared and this block is skipped. When creation fails the state stays
    // kNoEnvironment, so a later call tries again.
    if (s.state == kNoEnvironment) {
        SetUserFuncs(DefineUserFunctions);  // run by the creation itself
        if (!EngineCreate()) {
            Report("Facilitate", "Failed to create environment");
            return kFailure;
        }
        InstallOutputRouters();
        SetResetGuard(resetGuard);
        SetAfterReset(afterReset);
        SetConserveMemory(true);
        if (userInit)
            userInit(userData);
    }
    clearAll();
    s.state = kCleared;
    s.onlineFact = manualMode ? "(ORVEL ONLINE)" : "(ORVEL OFFLINE)";
    // Zero leaves the watch items as they are instead of turning them off.
    if (watchFlags)
        SetWatches(watchFlags);
    return 1;
}

bool LoadEnvironment(std::FILE* classStream, const std::string& statePath)
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    EngineSession& s = Session();
    if (s.state != kCleared) {
        ReportInterface("Initiate", "Interface violation.", "OrVEL not in Hibernated state");
        return false;
    }
    s.classStream = classStream;
    s.statePath = statePath;
    InstallOutputRouters();  // again after a hibernation removed them
    s.instanceName.clear();
    clearAll();
    s.loadedRuleSets.clear();  // the clear removed their constructs
    s.state = kCleared;
    bool ok = true;
    if (!DLoadConstructs(s.classStream)) {
        Report("Initiate", "Failed to load OrVEL Class File");
        ok = false;
    }
    if (ok) {
        SetCurrentModule(kLibraryModule);
        Value rev;
        // A missing or non-integer revision is reported and stored as 0, but does not fail the
        // load.
        if (GetGlobal("OrVELRev", &rev) && rev.kind == ValueKind::Integer) {
            s.revision = rev.integer;
        } else {
            s.revision = 0;
            Report("Initiate", "OrVEL Class Library Revision not available");
        }
        if (!Build("(defmodule MAIN (import mdOrVEL ?ALL))")) {
            Report("Initiate", "Failed to build defmodule", "MAIN");
            ok = false;
        }
    }
    if (ok) {
        s.state = kReloading;
        if (!DLoadInstances()) {
            Report("Initiate", "Failed to load Orvel State Data");
            ok = false;
        }
    }
    // A partial load is wiped, so that kCleared describes the environment again. The stream and
    // path stay in the session.
    if (!ok) {
        clearAll();
        s.state = kCleared;
    }
    SetInstancesChanged(false);
    return ok;
}

bool ReloadEnvironment()
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    EngineSession& s = Session();
    // LoadEnvironment accepts only kCleared, so the state is set back first; the clearing itself
    // happens there, and instance changes not saved before are lost.
    s.state = kCleared;
    return LoadEnvironment(s.classStream, s.statePath);
}

bool HibernateEngine()
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    EngineSession& s = Session();
    if (s.state == kNoEnvironment) {
        ReportInterface("Hibernate", "Interface violation.", "OrVEL has not been Facilitated");
        return false;
    }
    bool ok = true;
    if (s.state == kInitiated) {
        Eliminate(1);
        // Expired instances were removed just before, so they do not reach the file. A failed save
        // does not stop the hibernation: the environment is cleared all the same, and the false
        // result and the report are what remains of it.
        if (InstancesChanged() && !DSaveInstances(s.statePath.c_str())) {
            Report("Hibernate", "Failed to Save OrVEL State File");
            ok = false;
        }
    }
    clearAll();
    s.state = kCleared;
    ReleaseMem();
    SetInstancesChanged(false);
    s.classStream = nullptr;
    s.statePath.clear();
    s.loadedRuleSets.clear();
    s.instanceName.clear();
    RemoveOutputRouters();
    return ok;
}

}  // namespace engine

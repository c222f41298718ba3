/*
 * Enrolls rule set files in the saved state, withdraws them and lists them. Enrollment loads the
 * file beside the library alone, runs the "ENROLL" phase for its modules, saves changed instances
 * and reloads the environment to drop the constructs. Withdrawal deletes the matching instances,
 * saves, reloads and then loads the remaining rule sets again. The lasting record is an instance
 * with a FileName slot, which withdrawal and listing both search for. Each operation holds the
 * engine lock from start to end, so no other thread sees the environment half rebuilt.
 */
#include "orvel/engine/EngineEnroll.h"

#include <strings.h>
#include <cstdio>
#include <vector>

#include "orvel/engine/ConstructFiles.h"
#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineInference.h"
#include "orvel/engine/EngineInstances.h"
#include "orvel/engine/EngineLifecycle.h"
#include "orvel/engine/EngineReport.h"
#include "orvel/engine/EngineSession.h"

namespace engine {
namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

bool checkName(const char* op, const std::string& file)
{
    if (!file.empty())
        return true;
    Report(op, "Arg RuleSetFileName is NULL or empty string");
    return false;
}

// Every instance of a clKRS subclass that carries a FileName, in the engine's order.
std::vector<InstanceRef> ruleSetInstances()
{
    // Searches the current module only, so callers make the library module current first.
    // Instances lists direct instances, so one is not found again through its parent class.
    std::vector<InstanceRef> out;
    for (const std::string& cls : ClassesOfCurrentModule()) {
        if (!IsSubclass(cls, "clKRS") || !SlotExists(cls, "FileName", true))
            continue;
        for (InstanceRef& ins : Instances(cls))
            out.push_back(std::move(ins));
    }
    return out;
}

bool saveIfChanged(const char* op, const char* failure)
{
    // Nothing to save counts as success, and the file is then not written.
    if (!InstancesChanged() || DSaveInstances(Session().statePath.c_str()))
        return true;
    Report(op, failure);
    return false;
}

}  // namespace

int EnrollEngine(const std::string& file)
{
    Lock lk(EngineMutex());
    const char* op = "Enroll";
    SetLastErrorCode(kNoError);
    if (!RequireInitiated(op) || !checkName(op, file))
        return 0;
    // Quoted escapes the name, so a path with spaces, quotes or backslashes stays one string in
    // the fact.
    std::string filenameFact = "(ORVEL ENROLLMENT FILENAME " + Quoted(file) + ")";
    const std::string pathnameFact = "(ORVEL ENROLLMENT PATHNAME )";
    // Opened before the engine is touched, so a missing file leaves the state as it was. The
    // handle stays open across the reload, and each early return has to close it.
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
        Report(op, "Failed to Open rule set", file);
        return 0;
    }
    Eliminate(1);
    // Saved before the reload, so that changes still pending in memory are on disk first.
    if (!saveIfChanged(op, "Failed to save environment")) {
        std::fclose(f);
        return 0;
    }
    // Only the library may be present: the enrollment rules of rule sets loaded by an
    // earlier inference would fire on this file's facts too.
    if (!ReloadEnvironment()) {
        Report(op, "Failed to load environment");
        std::fclose(f);
        return 0;
    }
    // Constructs without a module prefix go into the current module, so it is set before loading.
    SetCurrentModule("MAIN");
    bool loaded = DLoadConstructs(f);
    int closed = std::fclose(f);
    int result = 0;
    std::int32_t fired = 0;
    if (!loaded) {
        Report(op, "Failed to Load rule set", file);
    } else {
        Value modules = ModuleList();
        for (const Value& m : modules.items) {
            if (!m.IsLexeme()) {
                Report(op, "Defmodule List item is not lexeme");
                result = 0;
                continue;
            }
            // The library is loaded beside the rule set but is not being enrolled.
            if (m.text == kLibraryModule)
                continue;
            if (!ModuleExists(m.text)) {
                Report(op, "Failed to find defmodule", m.text);
                continue;
            }
            // Each module starts with just the two enrollment facts and its own focus, so facts
            // left by the module before it cannot fire its rules.
            RetractAllFacts();
            ClearFocusStack();
            Focus(m.text);
            AssertString(filenameFact);
            AssertString(pathnameFact);
            result = PhaseRun("ENROLL", fired);
        }
        Eliminate(1);
        if (result && !saveIfChanged(op, "Failed to save environment"))
            result = 0;
    }
    // The rule set's constructs leave with a reload, whatever the outcome: a module that
    // stayed defined could never be loaded again.
    if (!ReloadEnvironment()) {
        Report(op, "Failed to load environment");
        result = 0;
    }
    if (closed != 0) {
        Report(op, "Failed to Close rule set", file);
        result = 0;
    }
    // Asked only when the file loaded, since a failed load already has its own report. No rules
    // fired is reported with kNoError, yet the call returns 0.
    if (loaded && fired == 0) {
        Report(op, "No enrollment rules fired", file, kNoError);
        return 0;
    }
    return result;
}

int WithdrawEngine(const std::string& file)
{
    Lock lk(EngineMutex());
    const char* op = "Withdraw";
    if (!RequireInitiated(op) || !checkName(op, file))
        return 0;
    if (!SetCurrentModule(kLibraryModule)) {
        Report(op, "Failed to find defmodule", kLibraryModule);
        return 0;
    }
    // 2 means no enrolled rule set matched, 1 that at least one was sent the delete message, and 0
    // a failure. The environment is rebuilt for 2 as well.
    int result = 2;
    // The list is a copy made beforehand, so deleting instances inside the loop does not disturb
    // it.
    for (const InstanceRef& ins : ruleSetInstances()) {
        Value name;
        GetSlot(ins, "FileName", &name);
        if (!name.IsLexeme()) {
            Report("WithDraw", "FileName is not a string or symbol, in Instance", ins.name, kBadData);
            return 0;
        }
        // File names match without regard to case, so Rules.clp and RULES.CLP are the same rule
        // set. Different lengths are ruled out first.
        if (name.text.size() == file.size() && strcasecmp(name.text.c_str(), file.c_str()) == 0) {
            Send(ins, "delete", {});
            result = 1;
        }
    }
    if (result == 1)
        Eliminate(1);
    if (!saveIfChanged(op, "Failed to Save OrVEL State File"))
        return 0;
    // Modules cannot be removed one by one: clear, reload, and load the other rule sets again.
    std::vector<std::string> others;
    // Picked out before the reload, because the loop after it fills the session's list again. The
    // match is the same as for the instances above.
    for (const std::string& loaded : Session().loadedRuleSets)
        if (!(loaded.size() == file.size() && strcasecmp(loaded.c_str(), file.c_str()) == 0))
            others.push_back(loaded);
    if (!ReloadEnvironment()) {
        Report(op, "Failed to load environment");
        return 0;
    }
    for (const std::string& other : others) {
        std::FILE* f = std::fopen(other.c_str(), "rb");
        // Only files that open and load go back on the list; one that does not is left out, and
        // the withdrawal still succeeds.
        if (f && DLoadConstructs(f))
            Session().loadedRuleSets.push_back(other);
        if (f)
            std::fclose(f);
    }
    return result;
}

// An instance with a bad FileName is reported and skipped, and the others are still passed on; the
// result is then false. Withdrawal stops at such an instance instead.
bool CallRollEngine(void (*cb)(const char* fileName, void* user), void* user)
{
    Lock lk(EngineMutex());
    const char* op = "CallRoll";
    if (!RequireInitiated(op))
        return false;
    if (!SetCurrentModule(kLibraryModule)) {
        Report(op, "Failed to find defmodule", kLibraryModule);
        return false;
    }
    bool ok = true;
    for (const InstanceRef& ins : ruleSetInstances()) {
        Value name;
        GetSlot(ins, "FileName", &name);
        if (!name.IsLexeme()) {
            Report(op, "FileName is not a string or symbol, in Instance", ins.name, kBadData);
            ok = false;
            continue;
        }
        if (cb)
            cb(name.text.c_str(), user);
    }
    return ok;
}

}  // namespace engine

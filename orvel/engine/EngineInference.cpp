#include "orvel/engine/EngineInference.h"

#include <algorithm>
#include <vector>

#include "orvel/engine/ConstructFiles.h"
#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineInstances.h"
#include "orvel/engine/EngineReport.h"
#include "orvel/engine/EngineSession.h"

namespace engine {
namespace {

struct Interested {
    InstanceRef ins;
    std::int64_t priority = kDefaultPriority;
};

std::string baseName(const std::string& cls)
{
    auto sep = cls.rfind("::");
    return sep == std::string::npos ? cls : cls.substr(sep + 2);
}

std::string phaseText(const char* phase, const char* what, int count)
{
    return std::string("RunCLIPS ") + phase + " Phase -- " + what + " " + std::to_string(count) + " Encountered.";
}

bool makeServiceInstances(const char* op)
{
    SetCurrentModule(kLibraryModule);
    if (MakeInstanceFromText("(Service of clService)") && MakeInstanceFromText("(Relate of clsRelate)"))
        return true;
    Report(op, "Make Instance failure", "Service");
    return false;
}

bool isRuleSetClass(const std::string& cls)
{
    return HasHandler(cls, "msInterestQuery") && SlotExists(cls, "FileName", true) &&
           SlotExists(cls, "ModuleName", true) && SlotExists(cls, "Priority", true);
}

// Asks each instance of cls whether its rule set wants to run; 0 on failure, 3 on abort.
int queryInterest(const std::string& cls, std::vector<Interested>& list)
{
    const char* op = "Inference";
    for (const InstanceRef& ins : Instances(cls)) {
        if (Session().abort)
            return 3;
        if (!makeServiceInstances(op))
            return 0;
        Value answer;
        if (!Send(ins, "msInterestQuery", {}, &answer) || answer.kind != ValueKind::Integer) {
            Report(op, "Lookup returns are not of type integer, in Instance", ins.name, kBadData);
            return 0;
        }
        if (answer.integer == 0)
            continue;
        if (list.size() >= kMaxInterested) {
            Report(op, "Too many interested rulesets", ins.name, kBadData);
            return 0;
        }
        list.push_back({ins, kDefaultPriority});
    }
    return 1;
}

bool lexemeSlot(const InstanceRef& ins, const char* slot, std::string& out)
{
    Value v;
    if (!GetSlot(ins, slot, &v) || !v.IsLexeme())
        return false;
    out = v.text;
    return true;
}

bool isLoaded(const std::string& file)
{
    const auto& table = Session().loadedRuleSets;
    return std::find(table.rbegin(), table.rend(), file) != table.rend();
}

void recordLoaded(const std::string& file)
{
    auto& table = Session().loadedRuleSets;
    if (table.size() >= kMaxLoadedRuleSets) {
        table.clear();
        Report("Enroll", "RuleSetFileName table overflow....", "Continuing.");
        return;
    }
    table.push_back(file);
}

void deleteInstancesOfCurrentModule(bool keepPersistent)
{
    for (const std::string& cls : ClassesOfCurrentModule()) {
        if (keepPersistent && IsSubclass(cls, "clORVEL"))
            continue;
        for (const InstanceRef& ins : Instances(cls))
            if (InstanceExists(ins))
                DeleteInstance(ins);
    }
}

// After a rule set: facts and instances of the rule-set modules go, and of the library
// only what is not persistent.
void cleanUpAfterRuleSet()
{
    Value modules = ModuleList();
    for (const Value& m : modules.items) {
        if (!m.IsLexeme() || m.text == kLibraryModule)
            continue;
        SetCurrentModule(m.text);
        RetractAllFacts();
        deleteInstancesOfCurrentModule(false);
    }
    SetCurrentModule(kLibraryModule);
    deleteInstancesOfCurrentModule(true);
}

int runPhase(const std::string& module, const char* fact, const char* phase, std::int32_t& fired)
{
    EngineSession& s = Session();
    RetractAllFacts();
    ClearFocusStack();  // a run never works modules left over from an earlier one
    Focus(module);
    AssertString(s.debugFact);
    AssertString(s.onlineFact);
    AssertString(fact);
    return PhaseRun(phase, fired);
}

int runRuleSet(const Interested& entry, std::int32_t& fired)
{
    const char* op = "Inference1";
    if (!makeServiceInstances(op))
        return 0;
    std::string file, module;
    if (!lexemeSlot(entry.ins, "FileName", file)) {
        Report(op, "FileName is not a string or symbol, in Instance", entry.ins.name, kBadData);
        return 0;
    }
    if (!isLoaded(file)) {
        std::FILE* f = std::fopen(file.c_str(), "rb");
        if (!f) {
            Report(op, "Failed to open Rule Set File", file, kBadData);
            return 0;
        }
        bool loaded = DLoadConstructs(f);
        if (std::fclose(f) != 0) {
            Report(op, "Failed to close Rule Set File", file);
            return 0;
        }
        if (!loaded) {
            Report(op, "Failed to load Rule Set File", file);
            return 0;
        }
        recordLoaded(file);
    }
    if (!lexemeSlot(entry.ins, "ModuleName", module)) {
        Report(op, "ModuleName not string or symbol, in Instance.", entry.ins.name, kBadData);
        return 0;
    }
    if (!ModuleExists(module)) {
        Report(op, "Module not found, Module", module, kBadData);
        return 0;
    }
    runPhase(module, "(ORVEL INCLUDE)", "INCLUDE", fired);
    int result = runPhase(module, "(ORVEL INFERENCE)", "INFERENCE", fired);
    cleanUpAfterRuleSet();
    return result;
}

bool makeNoFaultReport()
{
    const char* op = "Inference";
    SetCurrentModule(kLibraryModule);
    if (!ClassExists("clRPT_NoFault") || !SlotExists("clRPT_NoFault", "SourceRule", true)) {
        Report(op, "clRPT_NoFault not found or incorrectly defined");
        return false;
    }
    Value gensym;
    if (!Eval("(gensym*)", &gensym) || gensym.kind != ValueKind::Symbol) {
        Report(op, "Eval failure");
        return false;
    }
    if (!MakeInstanceFromText("(" + gensym.text + " of clRPT_NoFault (SourceRule Kernal))")) {
        Report(op, "MakeInstance failure", "clRPT_NoFault");
        return false;
    }
    return true;
}

}  // namespace

int PhaseRun(const char* phase, std::int32_t& fired)
{
    int warnings = 0, errors = 0;
    fired += dRun(-1, &warnings, &errors);
    int result = 1;
    if (warnings) {
        Report("RunCLIPS", phaseText(phase, "Warning", warnings), "  Continuing...", kEngineWarnings);
        result = 4;
    }
    if (errors) {
        Report("RunCLIPS", phaseText(phase, "Error", errors), "  Continuing...", kEngineErrors);
        result = 0;
    }
    return result;
}

int InferenceEngine(std::int32_t& fired, const char* className)
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    const char* op = "Inference";
    EngineSession& s = Session();
    fired = 0;
    SetLastErrorCode(kNoError);  // the code reported with this run's result, not an older one
    if (!RequireInitiated(op))
        return 0;
    if (!SetCurrentModule(kLibraryModule) || !ClassExists("clORVEL") || !ClassExists("clService") ||
        !ClassExists("clsRelate")) {
        Report(op, "Failed to find defmodule", kLibraryModule);
        return 0;
    }
    if (!SetGlobal("NewRpt", Value::Integer(0)))
        Report(op, "OrVEL defglobal NewRpt T was not found");
    Eliminate(5);

    std::vector<Interested> interested;
    int result = 1;
    SetCurrentModule(kLibraryModule);
    if (className) {
        std::string cls = className;
        if (cls.empty() || cls.size() > kMaxClassName) {
            Report(op, "ClassName <= 0 or > cMaxStrSize");
            return 0;
        }
        if (ClassExists(cls) && HasInstances(cls)) {
            if (!isRuleSetClass(cls)) {
                Report(op, "Class incorrectly defined", cls);
                return 0;
            }
            result = queryInterest(cls, interested);
        }
    } else {
        for (const std::string& cls : ClassesOfCurrentModule()) {
            if (!HasInstances(cls) || !isRuleSetClass(cls))
                continue;
            result = queryInterest(cls, interested);
            if (result != 1)
                break;
        }
    }
    if (result != 1)
        return s.abort ? 3 : result;

    for (Interested& e : interested) {
        if (s.abort)
            return 3;
        Value p;
        if (GetSlot(e.ins, "Priority", &p) && p.kind == ValueKind::Integer)
            e.priority = p.integer;
    }
    std::stable_sort(interested.begin(), interested.end(), [](const Interested& a, const Interested& b) {
        return a.priority > b.priority;
    });
    if (s.abort)
        return 3;

    for (const Interested& e : interested) {
        int r = runRuleSet(e, fired);
        if (r == 0) {
            result = 0;
            break;
        }
        if (r != 1)
            result = r;
    }

    if (s.abort)
        return 3;
    SetCurrentModule(kLibraryModule);
    Value newRpt;
    if (!GetGlobal("NewRpt", &newRpt) || newRpt.kind != ValueKind::Integer) {
        Report(op, "OrVEL defglobal NewRpt B was not found");
        result = 0;
    } else if (newRpt.integer == 0 && !makeNoFaultReport()) {
        result = 0;
    }
    Eliminate(1);
    return result;
}

namespace {

// Hands one instance to the callback as its class name and the pairs of its own slots.
bool reportInstance(const HeldInstance& ins,
                    const std::string& cls,
                    const std::vector<std::string>& slots,
                    const ReportBlock& block,
                    const char* op)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& slot : slots) {
        Value v;
        if (!Send(ins, "msSlotValueToStr", {Value::Symbol(slot)}, &v) || !v.IsLexeme()) {
            Report(op, "Type for Slot Value", "is not string or symbol", kBadData);
            return false;
        }
        pairs.emplace_back(slot, v.text);
    }
    if (!block.callback || pairs.empty())
        return true;
    std::vector<svp> list(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i)
        list[i] = {pairs[i].first.c_str(), pairs[i].second.c_str(), i + 1 < pairs.size() ? &list[i + 1] : nullptr};
    std::string name = baseName(cls);
    block.callback(name.c_str(), list.data(), block.user);
    return true;
}

bool walkClass(const std::string& cls, int mode, ReportBlock& block)
{
    static const char* const kOps[] = {"Communicate0", "Communicate1", "Communicate2"};
    const char* op = kOps[mode];
    const std::vector<std::string> slots = ClassSlots(cls, false);
    bool ok = true;
    WalkInstances(cls, [&](const HeldInstance& ins) {
        if (mode == 0) {
            ok = reportInstance(ins, cls, slots, block, op) && ok;
            return;
        }
        Value answer;
        if (!Send(ins, "msReportQuery", {}, &answer) || answer.kind != ValueKind::Integer) {
            Report(op, "Lookup returns are not of type integer, in Instance", ins.name, kBadData);
            ok = false;
            return;
        }
        std::int64_t a = answer.integer;
        auto keepWait = [&] {
            if (block.modeOrWait == 0 || a < block.modeOrWait)
                block.modeOrWait = static_cast<int>(std::min<std::int64_t>(a, INT32_MAX));
        };
        if (mode == 1) {
            if (a < 0) {
                ok = reportInstance(ins, cls, slots, block, op) && ok;
                if (InstanceExists(ins))
                    Send(ins, "msReportDone", {});
            } else if (a > 0) {
                keepWait();
            }
        } else if (a > 0) {
            keepWait();
        } else {
            ok = reportInstance(ins, cls, slots, block, op) && ok;
        }
    });
    return ok;
}

bool isReportClass(const std::string& cls)
{
    return HasHandler(cls, "msReportQuery") && HasHandler(cls, "msReportDone") && HasHandler(cls, "msSlotValueToStr");
}

}  // namespace

bool ReportingWalk(ReportBlock* block, const char* className)
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    const char* op = "Communicate";
    if (!RequireInitiated(op))
        return false;
    if (!block) {
        Report(op, "Null RSVP value");
        return false;
    }
    int mode = block->modeOrWait;
    block->modeOrWait = 0;
    if (mode < 0 || mode > 2) {
        Report(op, "Invalid RSVP value", std::to_string(mode));
        return false;
    }
    if (!SetCurrentModule(kLibraryModule)) {
        Report(op, "Failed to find defmodule", kLibraryModule);
        return false;
    }
    if (className) {
        std::string cls = className;
        if (cls.empty() || cls.size() > kMaxClassName) {
            Report(op, "ClassName <= 0 or > cMaxStrSize");
            return false;
        }
        if (!ClassExists(cls) || !HasInstances(cls))
            return true;
        if (!isReportClass(cls)) {
            Report(op, "Class incorrectly defined", cls);
            return false;
        }
        return walkClass(cls, mode, *block);
    }
    bool ok = true;
    for (const std::string& cls : ClassesOfCurrentModule())
        if (HasInstances(cls) && isReportClass(cls))
            ok = walkClass(cls, mode, *block) && ok;
    return ok;
}

bool ReplicateEngine(const char* path)
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    const char* op = "Replicate";
    EngineSession& s = Session();
    if (!RequireInitiated(op))
        return false;
    if (!path || !*path) {
        Report(op, "Null File Pointer");
        return false;
    }
    Eliminate(1);
    if (InstancesChanged() && !DSaveInstances(s.statePath.c_str())) {
        Report(op, "Failed to Save OrVEL State File");
        return false;
    }
    Eliminate(0);
    bool ok = DSaveInstances(path) == 1;
    if (!ok)
        Report(op, "Copy failed", "OrVEL Environment is unstable");
    ClearFocusStack();
    Reset();
    ClearFocusStack();
    if (!DLoadInstances()) {
        Report(op, "OrVEL instances reload failed", "OrVEL State is now Reset");
        ok = false;
    }
    SetInstancesChanged(false);
    return ok;
}

}  // namespace engine

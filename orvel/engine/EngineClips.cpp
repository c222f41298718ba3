// The only source that includes the CLIPS headers: their macros (TRUE, STRING, GetType…)
// would break any other code, so every engine call of the system passes through here.
#include "orvel/engine/Engine.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

extern "C" {
#include <clips/clips.h>
#include <clips/miscfun.h>  // GensymStar
}

namespace engine {
namespace {

// Null until EngineCreate succeeds and again after EngineDestroy. Public functions take
// EngineMutex before they read it and give a neutral answer while it is null.
void* E = nullptr;  // the one environment of the process
// Run at the end of EngineCreate for each new environment, because function definitions die with
// the old one. Setting it while an environment exists does not run it for that environment.
void (*g_userFuncs)() = nullptr;
bool (*g_resetGuard)() = nullptr;
void (*g_afterReset)() = nullptr;
// A depth and not a flag: when an inner dRun ends, the outer one must still count as running.
int g_runDepth = 0;
bool g_counting = false;
// Running totals that are never set back to zero; dRun reports the difference between two
// readings.
int g_warnings = 0;
int g_errors = 0;
const char* const kCounter = "orvelCount";

struct UserFn {
    UserFunction fn;
    // Lowest and highest argument count, one character each, then the terminator: counts 1 and 3
    // give "13", counts 0 and -1 give "0*".
    char restrictions[3];  // CLIPS keeps the pointer, not a copy, and reads it at every parse of a call
};
// CLIPS holds raw pointers to these entries, both as call context and as restriction text. The
// unique_ptr keeps each entry at its address when the vector grows.
std::vector<std::unique_ptr<UserFn>>& userFns()
{
    static std::vector<std::unique_ptr<UserFn>> fns;  // live as long as the definitions
    return fns;
}

// CLIPS prints a message header in pieces; the last piece of a warning or error header is
// exactly one of these two texts.
int countQuery(void*, const char* name)
{
    // Outside dRun the router declines, so messages go straight to the other routers and are not
    // counted.
    return g_counting && (!std::strcmp(name, "werror") || !std::strcmp(name, "wwarning"));
}
int countPrint(void* env, const char* name, const char* text)
{
    // A header may arrive as "[", a module name, a number and "] WARNING: "; only that last piece
    // matches, so a message counts once however many pieces its text has.
    if (!std::strcmp(name, "wwarning") && !std::strcmp(text, "] WARNING: "))
        ++g_warnings;
    else if (!std::strcmp(name, "werror") && !std::strcmp(text, "] "))
        ++g_errors;
    // While active, this router would be chosen again by the print below and recurse without end.
    // It must be active again afterwards, or later messages would go uncounted.
    EnvDeactivateRouter(env, kCounter);  // pass the text on to the routers below
    EnvPrintRouter(env, name, text);
    EnvActivateRouter(env, kCounter);
    return 1;
}

// CLIPS asks this before a reset, and 0 cancels the reset. An installed guard decides alone; the
// focus test applies only without one.
int beforeReset(void*)
{
    try {
        if (g_resetGuard)
            return g_resetGuard() ? 1 : 0;
    } catch (...) {
        // A guard that throws counts as a refusal, since the exception must not pass through the C
        // code that called.
        return 0;
    }
    // WRGetFocus is empty outside a run, so only a reset asked for by running rules is refused
    // here.
    return WRGetFocus().empty() ? 1 : 0;
}

// Exceptions from the hook are dropped, as the caller is C code that cannot unwind; the reset
// itself is already under way and goes on.
void afterReset(void*)
{
    try {
        if (g_afterReset)
            g_afterReset();
    } catch (...) {
    }
}

// Copies one engine atom into a Value, so the result stays usable after the engine collects the
// atom. The type decides how the raw pointer is read, so the two must come from the same data
// object.
Value atom(int type, void* v)
{
    Value out;
    switch (type) {
    case SYMBOL:
        out.kind = ValueKind::Symbol;
        out.text = ValueToString(v);
        break;
    case STRING:
        out.kind = ValueKind::String;
        out.text = ValueToString(v);
        break;
    case INSTANCE_NAME:
        out.kind = ValueKind::InstanceName;
        out.text = ValueToString(v);
        break;
    case INTEGER:
        out.kind = ValueKind::Integer;
        out.integer = ValueToLong(v);
        break;
    case FLOAT:
        out.kind = ValueKind::Float;
        out.real = ValueToDouble(v);
        break;
    case RVOID:
        out.kind = ValueKind::Nothing;
        break;
    // Types without a literal form, such as fact and instance addresses, keep only their kind; the
    // value itself is not carried over.
    default:
        out.kind = ValueKind::Other;
        break;
    }
    return out;
}

Value toValue(DATA_OBJECT& d)
{
    if (GetType(d) != MULTIFIELD)
        return atom(GetType(d), GetValue(d));
    Value out;
    out.kind = ValueKind::Multifield;
    // Begin and end are 1-based and both included: 2 to 3 gives two items. In an empty multifield
    // the end lies before the begin, so the list stays empty.
    for (long i = GetDOBegin(d); i <= GetDOEnd(d); ++i)
        out.items.push_back(atom(GetMFType(GetValue(d), i), GetMFValue(GetValue(d), i)));
    return out;
}

// Null for an unknown class and also when there is no environment, so a caller that got a class
// need not test E again.
void* findClass(const std::string& cls)
{
    return E ? EnvFindDefclass(E, cls.c_str()) : nullptr;
}

void* findInstance(const InstanceRef& ins)
{
    if (!E)
        return nullptr;
    void* module = EnvFindDefmodule(E, ins.module.c_str());
    // An unknown module must stop here: a null module would make EnvFindInstance search from the
    // current module instead. TRUE lets it look in imported modules too.
    return module ? EnvFindInstance(E, module, ins.name.c_str(), TRUE) : nullptr;
}

std::vector<Value> collectArgs(void* env)
{
    std::vector<Value> args;
    int n = EnvRtnArgCount(env);
    // CLIPS numbers arguments from 1.
    for (int i = 1; i <= n; ++i) {
        DATA_OBJECT d;
        EnvRtnUnknown(env, i, &d);
        args.push_back(toValue(d));
    }
    return args;
}

// The context is the UserFn registered by DefineFunction, which lets three C wrappers serve any
// number of user functions. After an exception the caller sees FALSE, which userBool turns into
// false and userInteger into 0.
Value callUser(void* env)
{
    auto* u = static_cast<UserFn*>(GetEnvironmentFunctionContext(env));
    try {
        return u->fn(collectArgs(env));
    } catch (...) {  // never unwind through CLIPS frames
        return Value::Symbol("FALSE");
    }
}
void userVoid(void* env)
{
    callUser(env);
}
// False comes only from the symbol FALSE, the integer 0 and Nothing. A float 0.0, an empty string
// or an empty multifield is true.
int userBool(void* env)
{
    Value v = callUser(env);
    if (v.kind == ValueKind::Symbol)
        return v.text != "FALSE";
    if (v.kind == ValueKind::Integer)
        return v.integer != 0;
    return v.kind != ValueKind::Nothing;
}
long long userInteger(void* env)
{
    Value v = callUser(env);
    // Other kinds are not converted: a float 2.7 gives 0, just as a failed call does.
    return v.kind == ValueKind::Integer ? v.integer : 0;
}

// Writes a value as CLIPS source text. A multifield is flattened without parentheses, so the
// integer 1, the string a and the instance name b come out as 1 "a" [b].
void appendAtom(std::string& out, const Value& v)
{
    switch (v.kind) {
    case ValueKind::String:
        AppendQuoted(out, v.text);
        break;
    case ValueKind::InstanceName:
        out += '[';
        out += v.text;
        out += ']';
        break;
    case ValueKind::Integer:
        out += std::to_string(v.integer);
        break;
    case ValueKind::Float: {
        char b[32];
        // Without a precision, to_chars gives the shortest text that reads back as the same
        // double, at most 24 characters, so the buffer holds it. 1.0 comes out as "1" and gets
        // ".0" added, while 1e+30 stays as it is.
        std::string f(b, std::to_chars(b, b + sizeof b, v.real).ptr);
        out += f.find_first_of(".e") == std::string::npos ? f + ".0" : f;  // keep 1.0 a float
        break;
    }
    case ValueKind::Multifield:
        for (size_t i = 0; i < v.items.size(); ++i) {
            if (i)
                out += ' ';
            appendAtom(out, v.items[i]);
        }
        break;
    // Symbols are written bare. Nothing and Other, as atom makes them, have no text and add
    // nothing.
    default:
        out += v.text;
        break;
    }
}

}  // namespace

// Recursive because locked functions call each other, as Reset calls ClearFlags, and because
// callbacks run inside an engine call may come back in on the same thread. A plain mutex would
// deadlock there. Callers may also hold it across several calls to make them one step.
std::recursive_mutex& EngineMutex()
{
    static std::recursive_mutex m;
    return m;
}
using Lock = std::lock_guard<std::recursive_mutex>;

void SetUserFuncs(void (*callback)())
{
    Lock lk(EngineMutex());
    g_userFuncs = callback;
}

bool EngineExists()
{
    Lock lk(EngineMutex());
    return E != nullptr;
}

// An environment that already exists counts as success and is left as it is, so its user functions
// are not defined twice.
bool EngineCreate()
{
    Lock lk(EngineMutex());
    if (E)
        return true;
    E = CreateEnvironment();
    if (!E)
        return false;
    // Routers are asked from the highest priority down. One above 45 that claims the warning or
    // error channel would keep its text from being counted.
    EnvAddRouter(E, kCounter, 45, countQuery, countPrint, nullptr, nullptr, nullptr);
    SetBeforeResetFunction(E, beforeReset);
    // Reset functions run in falling order of priority, so this low value puts the hook after
    // those with a higher one.
    EnvAddResetFunction(E, "AfterReset", afterReset, -2001);
    // Comes last, when E is set and the hooks are in place: the callback can call DefineFunction,
    // which needs E and takes the same mutex again.
    if (g_userFuncs)
        g_userFuncs();
    return true;
}

void EngineDestroy()
{
    Lock lk(EngineMutex());
    if (!E)
        return;
    // The environment goes before the user functions, since its definitions point into them until
    // it is gone. The callbacks set by the caller stay and serve the next EngineCreate.
    DestroyEnvironment(E);
    E = nullptr;
    userFns().clear();
}

// Null brings back the built-in rule of beforeReset, which refuses a reset while a run has a
// focus.
void SetResetGuard(bool (*guard)())
{
    Lock lk(EngineMutex());
    g_resetGuard = guard;
}
void SetAfterReset(void (*fn)())
{
    Lock lk(EngineMutex());
    g_afterReset = fn;
}

void ClearFocusStack()
{
    Lock lk(EngineMutex());
    if (E)
        EnvClearFocusStack(E);
}
// Returns nothing, so a reset cancelled by beforeReset is not reported to the caller.
void Reset()
{
    Lock lk(EngineMutex());
    if (!E)
        return;
    // The engine stops calling its reset functions once the halt flag is set, so a flag left by an
    // earlier command would cut the reset short.
    ClearFlags();
    EnvReset(E);
}
bool Clear()
{
    Lock lk(EngineMutex());
    if (!E)
        return false;
    ClearFlags();  // a set halt flag makes the engine refuse to clear
    EnvClear(E);
    void* first = EnvGetNextDefmodule(E, nullptr);  // a clear leaves MAIN alone
    // EnvClear reports no result, so success is read from the modules: exactly one may be left.
    return first && EnvGetNextDefmodule(E, first) == nullptr;
}
bool Build(std::string_view construct)
{
    Lock lk(EngineMutex());
    if (!E)
        return false;
    // The copy supplies the terminating null that a string_view need not have.
    return EnvBuild(E, std::string(construct).c_str()) == TRUE;
}
// On failure the result is left untouched and the error flags are lowered, so they do not affect
// the next call. A null result evaluates for the side effects only.
bool Eval(std::string_view expression, Value* result)
{
    Lock lk(EngineMutex());
    if (!E)
        return false;
    DATA_OBJECT d;
    bool ok = EnvEval(E, std::string(expression).c_str(), &d) == TRUE;
    if (ok && result)
        *result = toValue(d);
    if (!ok)
        ClearFlags();
    return ok;
}
int Load(const char* path)
{
    Lock lk(EngineMutex());
    // Passes on the engine's own code; 0 stands for no environment as well as for a file that
    // could not be opened.
    return E ? EnvLoad(E, path) : 0;
}
bool Bload(const char* path)
{
    Lock lk(EngineMutex());
    return E && EnvBload(E, path);
}
// Both flags outlive the call that raised them. Code here lowers them before a call whose outcome
// it reads from them, and after a failure.
void ClearFlags()
{
    Lock lk(EngineMutex());
    if (!E)
        return;
    SetHaltExecution(E, FALSE);
    SetEvaluationError(E, FALSE);
}
void SetConserveMemory(bool on)
{
    Lock lk(EngineMutex());
    if (E)
        EnvSetConserveMemory(E, on);
}
// The result is the setting that held before, as CLIPS returns it, not whether the change worked.
// The two constraint setters below do the same.
bool SetAutoFloatDividend(bool on)
{
    Lock lk(EngineMutex());
    return E && EnvSetAutoFloatDividend(E, on);
}
bool SetDynamicConstraintChecking(bool on)
{
    Lock lk(EngineMutex());
    return E && EnvSetDynamicConstraintChecking(E, on);
}
bool SetStaticConstraintChecking(bool on)
{
    Lock lk(EngineMutex());
    return E && EnvSetStaticConstraintChecking(E, on);
}
void ReleaseMem()
{
    Lock lk(EngineMutex());
    // -1 sets no limit: all free memory that the engine keeps for reuse is given back.
    if (E)
        EnvReleaseMem(E, -1);
}
void ExitRouter(int code)
{
    Lock lk(EngineMutex());
    if (E)
        EnvExitRouter(E, code);
}

// A negative limit runs until the agenda is empty or the run is halted. The result is the number
// of rules fired, and 0 when there is no environment.
std::int32_t dRun(std::int32_t limit, int* warnings, int* errors)
{
    Lock lk(EngineMutex());
    if (!E)
        return 0;
    // Readings taken before the run: totals of 5 before and 7 after mean 2 warnings. A nested run
    // adds to the outer run's count as well.
    int w0 = g_warnings, e0 = g_errors;
    // Put back afterwards instead of set to false, so the end of a nested run does not stop the
    // outer one's counting.
    bool c0 = g_counting;
    g_counting = true;
    ++g_runDepth;
    ClearFlags();
    long long fired = EnvRun(E, limit);
    --g_runDepth;
    g_counting = c0;
    if (warnings)
        *warnings = g_warnings - w0;
    if (errors)
        *errors = g_errors - e0;
    return static_cast<std::int32_t>(fired);
}

namespace {
bool isRunning()
{  // within dRun, or a (run) typed at the console
    return E && (g_runDepth > 0 || EngineData(E)->ExecutingRule != nullptr);
}
}  // namespace

// Empty both outside a run and when a run has no focus; callers cannot tell the two apart.
std::string WRGetFocus()
{
    Lock lk(EngineMutex());
    if (!isRunning())
        return {};
    void* m = EnvGetFocus(E);
    return m ? EnvGetDefmoduleName(E, m) : "";
}

bool ModuleExists(const std::string& module)
{
    Lock lk(EngineMutex());
    return E && EnvFindDefmodule(E, module.c_str()) != nullptr;
}
// Pushes the module on the focus stack. An unknown name returns false and leaves the stack alone.
bool Focus(const std::string& module)
{
    Lock lk(EngineMutex());
    void* m = E ? EnvFindDefmodule(E, module.c_str()) : nullptr;
    if (m)
        EnvFocus(E, m);
    return m != nullptr;
}
// The current module is where unqualified names are looked up, so it decides what
// ClassesOfCurrentModule lists and which class MakeInstance finds.
bool SetCurrentModule(const std::string& module)
{
    Lock lk(EngineMutex());
    void* m = E ? EnvFindDefmodule(E, module.c_str()) : nullptr;
    if (m)
        EnvSetCurrentModule(E, m);
    return m != nullptr;
}
Value ModuleList()
{
    Lock lk(EngineMutex());
    if (!E)
        return Value::List({});
    DATA_OBJECT d;
    EnvGetDefmoduleList(E, &d);
    return toValue(d);
}

bool AssertString(const std::string& fact)
{
    Lock lk(EngineMutex());
    return E && EnvAssertString(E, fact.c_str()) != nullptr;
}
void RetractAllFacts()
{
    Lock lk(EngineMutex());
    if (!E)
        return;
    // Starts from the first fact each time, since a retracted fact cannot lead to its successor.
    // The break matters: a fact that refuses to go would come back as the first one for ever.
    while (void* f = EnvGetNextFact(E, nullptr))
        if (!EnvRetract(E, f))
            break;
}

bool GetGlobal(const std::string& name, Value* value)
{
    Lock lk(EngineMutex());
    if (!E)
        return false;
    DATA_OBJECT d;
    // An unknown global returns false and leaves the caller's value untouched.
    if (!EnvGetDefglobalValue(E, name.c_str(), &d))
        return false;
    if (value)
        *value = toValue(d);
    return true;
}
bool SetGlobal(const std::string& name, const Value& value)
{
    Lock lk(EngineMutex());
    if (!E)
        return false;
    DATA_OBJECT d;
    // The data object starts uninitialised, so type and value must both be set, and they must
    // agree.
    switch (value.kind) {
    case ValueKind::Integer:
        SetType(d, INTEGER);
        SetValue(d, EnvAddLong(E, value.integer));
        break;
    case ValueKind::Symbol:
        SetType(d, SYMBOL);
        SetValue(d, EnvAddSymbol(E, value.text.c_str()));
        break;
    case ValueKind::String:
        SetType(d, STRING);
        SetValue(d, EnvAddSymbol(E, value.text.c_str()));
        break;
    // Floats, instance names and multifields are refused, and the global keeps its value.
    default:
        return false;
    }
    return EnvSetDefglobalValue(E, name.c_str(), &d);
}

bool ClassExists(const std::string& cls)
{
    Lock lk(EngineMutex());
    return findClass(cls) != nullptr;
}
std::vector<std::string> ClassesOfCurrentModule()
{
    Lock lk(EngineMutex());
    std::vector<std::string> out;
    if (!E)
        return out;
    for (void* c = EnvGetNextDefclass(E, nullptr); c; c = EnvGetNextDefclass(E, c))
        out.push_back(std::string(EnvDefclassModule(E, c)) + "::" + EnvGetDefclassName(E, c));
    return out;
}
std::string ClassModule(const std::string& cls)
{
    Lock lk(EngineMutex());
    void* c = findClass(cls);
    return c ? EnvDefclassModule(E, c) : "";
}
bool IsSubclass(const std::string& cls, const std::string& super)
{
    Lock lk(EngineMutex());
    void* c = findClass(cls);
    void* s = findClass(super);
    // An unknown class on either side gives false.
    return c && s && EnvSubclassP(E, c, s);
}
bool SlotExists(const std::string& cls, const std::string& slot, bool inherited)
{
    Lock lk(EngineMutex());
    void* c = findClass(cls);
    return c && EnvSlotExistP(E, c, slot.c_str(), inherited);
}
std::vector<std::string> ClassSlots(const std::string& cls, bool inherited)
{
    Lock lk(EngineMutex());
    std::vector<std::string> out;
    void* c = findClass(cls);
    if (!c)
        return out;
    DATA_OBJECT d;
    EnvClassSlots(E, c, &d, inherited);
    // Binding the loop to the items member keeps the whole temporary Value alive until the loop
    // ends.
    for (const Value& v : toValue(d).items)
        out.push_back(v.text);
    return out;
}
bool HasHandler(const std::string& cls, const std::string& handler)
{
    Lock lk(EngineMutex());
    void* c = findClass(cls);
    if (!c)
        return false;
    DATA_OBJECT d;
    EnvGetDefmessageHandlerList(E, c, &d, TRUE);  // class, name, type triples
    Value list = toValue(d);
    // Names sit at positions 1, 4, 7 and so on. TRUE above brings in inherited handlers, and the
    // type is not looked at, so a before or after handler of that name counts too.
    for (size_t i = 1; i < list.items.size(); i += 3)
        if (list.items[i].text == handler)
            return true;
    return false;
}
bool HasInstances(const std::string& cls)
{
    Lock lk(EngineMutex());
    void* c = findClass(cls);
    return c && EnvGetNextInstanceInClass(E, c, nullptr) != nullptr;
}
// Lists direct instances only, not those of subclasses. The result holds names, not addresses, so
// the caller may delete instances while going through it; each later call looks its instance up
// again.
std::vector<InstanceRef> Instances(const std::string& cls)
{
    Lock lk(EngineMutex());
    std::vector<InstanceRef> out;
    void* c = findClass(cls);
    if (!c)
        return out;
    std::string module = EnvDefclassModule(E, c);
    for (void* i = EnvGetNextInstanceInClass(E, c, nullptr); i; i = EnvGetNextInstanceInClass(E, c, i))
        out.push_back({module, EnvGetInstanceName(E, i)});
    return out;
}

bool InstanceExists(const InstanceRef& ins)
{
    Lock lk(EngineMutex());
    return findInstance(ins) != nullptr;
}
// The validity test reads the instance itself, so the address must still be held, as it is during
// a WalkInstances visit. Once released it may already be freed.
bool InstanceExists(const HeldInstance& ins)
{
    Lock lk(EngineMutex());
    return E && EnvValidInstanceAddress(E, ins.address);
}

void WalkInstances(const std::string& cls, const std::function<void(const HeldInstance& ins)>& visit)
{
    Lock lk(EngineMutex());
    void* c = findClass(cls);
    if (!c)
        return;
    // Held instances stay readable when a visit deletes them; the engine frees them once released.
    struct Held {
        std::vector<void*> all;
        // Runs on every way out, also when a visit throws; a count left raised would keep the
        // instance's memory from being freed.
        ~Held()
        {
            for (void* i : all)
                EnvDecrementInstanceCount(E, i);
        }
    } held;
    // Everything is collected and held before the first visit, so visits may create or delete
    // instances without upsetting the walk. Instances made meanwhile are not visited.
    for (void* i = EnvGetNextInstanceInClass(E, c, nullptr); i; i = EnvGetNextInstanceInClass(E, c, i)) {
        held.all.push_back(i);
        EnvIncrementInstanceCount(E, i);
    }
    for (void* i : held.all)
        if (EnvValidInstanceAddress(E, i))
            visit({i, EnvGetInstanceName(E, i)});
}
bool GetSlot(const InstanceRef& ins, const std::string& slot, Value* value)
{
    Lock lk(EngineMutex());
    void* i = findInstance(ins);
    if (!i)
        return false;
    void* c = EnvGetInstanceClass(E, i);
    // Tested first so that a missing slot returns false instead of passing for a value. Inherited
    // slots count.
    if (!EnvSlotExistP(E, c, slot.c_str(), TRUE))
        return false;
    DATA_OBJECT d;
    // Reads the slot directly, so no message is sent and no handler runs.
    EnvDirectGetSlot(E, i, slot.c_str(), &d);
    if (value)
        *value = toValue(d);
    return true;
}
namespace {

// Sends a message to the instance at ins; false when the message failed.
bool sendTo(void* ins, const char* message, const char* args, DATA_OBJECT* result)
{
    DATA_OBJECT obj;
    SetType(obj, INSTANCE_ADDRESS);
    SetValue(obj, ins);
    // Lowered before the send so that they afterwards speak of this message alone, and again below
    // so that a failure does not leak into the next call. EnvSend returns nothing, so the flags
    // are the only sign of success.
    ClearFlags();
    EnvSend(E, &obj, message, args, result);
    bool ok = !GetEvaluationError(E) && !GetHaltExecution(E);
    ClearFlags();
    return ok;
}

}  // namespace

namespace {

// EnvSend takes its arguments as source text, so each value is written as a literal: the string a
// b and the integer 3 become "a b" 3. Without the quotes, the string would arrive as two symbols.
bool sendValues(void* ins, const std::string& message, const std::vector<Value>& args, Value* result)
{
    std::string argText;
    for (const Value& a : args) {
        if (!argText.empty())
            argText += ' ';
        argText += ValueText(a);
    }
    DATA_OBJECT res;
    bool ok = sendTo(ins, message.c_str(), argText.empty() ? nullptr : argText.c_str(), &res);
    if (ok && result)
        *result = toValue(res);
    return ok;
}

}  // namespace

bool Send(const InstanceRef& ins, const std::string& message, const std::vector<Value>& args, Value* result)
{
    Lock lk(EngineMutex());
    void* i = findInstance(ins);
    return i && sendValues(i, message, args, result);
}
// Works by address where the overload above looks up by name. An instance already deleted returns
// false and gets no message.
bool Send(const HeldInstance& ins, const std::string& message, const std::vector<Value>& args, Value* result)
{
    Lock lk(EngineMutex());
    return E && EnvValidInstanceAddress(E, ins.address) && sendValues(ins.address, message, args, result);
}

// Sends the message instead of deleting directly, so delete handlers run and may refuse. The list
// is read afresh after each message, because handlers can delete other instances too.
void SendDeleteToInstances(const std::string& cls)
{
    Lock lk(EngineMutex());
    void* c = findClass(cls);
    if (!c)
        return;
    void* i = EnvGetNextInstanceInClass(E, c, nullptr);
    while (i) {
        EnvIncrementInstanceCount(E, i);  // the address stays readable through the message
        DATA_OBJECT res;
        sendTo(i, "delete", nullptr, &res);
        bool kept = EnvValidInstanceAddress(E, i);
        // A deleted instance has left the list, so the walk starts again from the first; a kept
        // one leads on to its successor. With A, B and C where B refuses, A goes, B stays, C goes,
        // B is asked once more and the walk ends.
        void* next = EnvGetNextInstanceInClass(E, c, kept ? i : nullptr);
        // Released only now, because the two calls above still read the instance.
        EnvDecrementInstanceCount(E, i);
        i = next;
    }
}

bool DeleteInstance(const InstanceRef& ins)
{
    Lock lk(EngineMutex());
    void* i = findInstance(ins);
    if (!i)
        return false;
    ClearFlags();
    // Deletes without sending a message, so delete handlers do not run; Send with "delete" is the
    // way that runs them.
    bool ok = EnvDeleteInstance(E, i);
    ClearFlags();
    return ok;
}
bool DeleteAllInstances()
{
    Lock lk(EngineMutex());
    if (!E)
        return false;
    ClearFlags();
    // Null stands for all instances.
    bool ok = EnvDeleteInstance(E, nullptr);
    ClearFlags();
    return ok;
}

// Takes an instance in its saved form: ([x] of A) has its first parenthesis replaced and is
// evaluated as (make-instance [x] of A).
bool MakeInstanceFromText(const std::string& text, std::string* name)
{
    Lock lk(EngineMutex());
    if (!E || text.size() < 2 || text.front() != '(')
        return false;
    // make-instance, not EnvMakeInstance: the latter leaves constructs marked in use.
    DATA_OBJECT r;
    // The command answers a failed creation with the symbol FALSE while the evaluation itself
    // succeeds, so the type of the result is tested as well.
    bool ok = EnvEval(E, ("(make-instance " + text.substr(1)).c_str(), &r) && GetType(r) == INSTANCE_NAME;
    if (ok && name)
        *name = DOToString(r);
    if (!ok)
        ClearFlags();
    return ok;
}

namespace {

// Arguments of a call, in order.
struct ArgChain {
    // Linked through nextArg, with the tail kept so that adding needs no walk. A null head is an
    // empty argument list.
    expr* head = nullptr;
    expr* tail = nullptr;
    // Takes one node, not a chain. The first becomes the head and later ones hang on the tail;
    // null is ignored.
    void Add(expr* e)
    {
        if (!e)
            return;
        (head ? tail->nextArg : head) = e;
        tail = e;
    }
};

// Nothing, an empty symbol or a value with no literal adds no member: the override is
// then empty, as an empty text made it.
void addConstants(ArgChain& chain, const Value& v)
{
    switch (v.kind) {
    // An empty string is a value and adds a constant, unlike the empty symbol below.
    case ValueKind::String:
        chain.Add(GenConstant(E, STRING, EnvAddSymbol(E, v.text.c_str())));
        break;
    case ValueKind::Symbol:
        if (!v.text.empty())
            chain.Add(GenConstant(E, SYMBOL, EnvAddSymbol(E, v.text.c_str())));
        break;
    case ValueKind::InstanceName:
        chain.Add(GenConstant(E, INSTANCE_NAME, EnvAddSymbol(E, v.text.c_str())));
        break;
    case ValueKind::Integer:
        chain.Add(GenConstant(E, INTEGER, EnvAddLong(E, v.integer)));
        break;
    case ValueKind::Float:
        chain.Add(GenConstant(E, FLOAT, EnvAddDouble(E, v.real)));
        break;
    // Members go into the same chain, since CLIPS multifields do not nest: 1 followed by a
    // multifield of 2 and 3 adds three constants.
    case ValueKind::Multifield:
        for (const Value& item : v.items)
            addConstants(chain, item);
        break;
    default:
        break;
    }
}

// Evaluates a call built from constants the way EnvEval evaluates a parsed one: its atoms
// installed around the call, and outside any other evaluation the dangling-construct count
// restored and the garbage collected.
// The instance make-instance just made: the newest one, unless its init handlers made more.
void* newestInstance(const DATA_OBJECT& made)
{
    INSTANCE_TYPE* last = InstanceData(E)->InstanceListBottom;
    // Names are compared by pointer, which works because the engine keeps one copy of each symbol.
    // A handler may have deleted the instance already, hence the garbage test.
    if (last && last->name == GetValue(made) && !last->garbage)
        return last;
    return EnvFindInstance(E, nullptr, DOToString(made), TRUE);
}

// Takes over the call expression and returns its nodes to the engine, so the caller must not touch
// them afterwards.
bool evaluateMakeInstance(expr* call, std::string* madeName, const char* readSlot, Value* slotValue)
{
    int dangling = ConstructData(E)->DanglingConstructs;
    DATA_OBJECT result;
    SetType(result, SYMBOL);  // read afterwards even when the call did not run
    SetValue(result, EnvFalseSymbol(E));
    // Raises the use counts of the atoms so that garbage collection during the call cannot take
    // them. They must be lowered before the nodes are returned, since that walks the expression.
    ExpressionInstall(E, call);
    EvaluateExpression(E, call, &result);
    ExpressionDeinstall(E, call);
    ReturnExpression(E, call);
    bool ok = !GetEvaluationError(E) && GetType(result) == INSTANCE_NAME;
    if (ok && madeName)
        *madeName = DOToString(result);
    // Read before the collection below. An instance without that slot leaves the caller's value
    // untouched and does not make the call fail.
    if (ok && readSlot && slotValue) {
        void* made = newestInstance(result);
        if (made && EnvSlotExistP(E, EnvGetInstanceClass(E, made), readSlot, TRUE)) {
            DATA_OBJECT d;
            EnvDirectGetSlot(E, made, readSlot, &d);
            *slotValue = toValue(d);
        }
    }
    // Within another evaluation, such as a user function called from a rule, that evaluation may
    // still hold uncounted values, so both the counter and the collection are left to it.
    bool outermost = !CommandLineData(E)->EvaluatingTopLevelCommand && EvaluationData(E)->CurrentExpression == nullptr;
    if (outermost)
        ConstructData(E)->DanglingConstructs = dangling;
    if (outermost && UtilityData(E)->CurrentGarbageFrame->topLevel && UtilityData(E)->GarbageCollectionLocks == 0) {
        CleanCurrentGarbageFrame(E, &result);
        CallPeriodicTasks(E);
    }
    if (!ok)
        ClearFlags();
    return ok;
}

}  // namespace

// The call (make-instance [name] of cls (slot v…)…) as the parser builds it, made of
// constants: nothing is parsed, so a value stays data however it reads, and the class's
// defaults and init handlers run as for the command.
bool MakeInstance(const std::string& name,
                  const std::string& cls,
                  const SlotValues& slots,
                  std::string* madeName,
                  const char* readSlot,
                  Value* slotValue)
{
    Lock lk(EngineMutex());
    if (!E)
        return false;
    void* command = FindFunction(E, "make-instance");
    if (!command)
        return false;
    ArgChain args;
    // An empty name gets a generated symbol, as the command does for an instance without a name.
    args.Add(GenConstant(E, INSTANCE_NAME, name.empty() ? GensymStar(E) : EnvAddSymbol(E, name.c_str())));
    args.Add(GenConstant(E, SYMBOL, EnvAddSymbol(E, cls.c_str())));  // looked up from the current module
    for (const auto& [slot, value] : slots) {
        args.Add(GenConstant(E, SYMBOL, EnvAddSymbol(E, slot.c_str())));
        ArgChain values;
        addConstants(values, value);
        // Each override takes two arguments: the slot name, then a TRUE node whose own argument
        // list holds the values. For (size 3) these are the symbol size and TRUE with the constant
        // 3 below it. The node is there even when the value list is empty.
        expr* override = GenConstant(E, SYMBOL, EnvTrueSymbol(E));
        override->argList = values.head;
        args.Add(override);
    }
    expr* call = GenConstant(E, FCALL, command);
    call->argList = args.head;
    // Hands over the whole tree, which is freed there whether the call succeeds or not.
    return evaluateMakeInstance(call, madeName, readSlot, slotValue);
}

namespace {

// The saved form of an instance: its name, class and every slot, with the class's slot
// names read once for all its instances.
class InstancePrinter {
public:
    // Prepares the part of the text that is the same for each instance. Inherited slots are
    // included, and the printer fits only direct instances of this class.
    explicit InstancePrinter(void* cls)
        : m_head(std::string("] of ") + EnvDefclassModule(E, cls) + "::" + EnvGetDefclassName(E, cls))
    {
        DATA_OBJECT sl;
        EnvClassSlots(E, cls, &sl, TRUE);
        for (const Value& n : toValue(sl).items)  // copied before the next call
            m_slots.push_back(n.text);
    }
    // For a class C in module M with slot x holding 1 and slot y an empty multifield, the text is
    // ([a] of M::C (x 1) (y)). Slots are read directly, so printing runs no handlers.
    std::string Print(void* ins) const
    {
        std::string out = std::string("([") + EnvGetInstanceName(E, ins) + m_head;
        for (const std::string& slot : m_slots) {
            DATA_OBJECT d;
            EnvDirectGetSlot(E, ins, slot.c_str(), &d);
            Value v = toValue(d);
            out += " (" + slot;
            // An empty multifield gets no space, which gives (y) and not (y ).
            if (v.kind != ValueKind::Multifield || !v.items.empty())
                out += ' ';
            appendAtom(out, v);
            out += ')';
        }
        return out + ")";
    }

private:
    std::string m_head;
    std::vector<std::string> m_slots;
};

}  // namespace

std::string PrintInstance(const InstanceRef& ins)
{
    Lock lk(EngineMutex());
    void* i = findInstance(ins);
    return i ? InstancePrinter(EnvGetInstanceClass(E, i)).Print(i) : std::string();
}

// False only when a visit stopped the walk; an unknown class has nothing to print and returns
// true. The next instance is found from the one just shown, so a visit must not delete it;
// WalkInstances allows that.
bool PrintInstances(const std::string& cls, const std::function<bool(const std::string& text)>& visit)
{
    Lock lk(EngineMutex());
    void* c = findClass(cls);
    if (!c)
        return true;
    InstancePrinter printer(c);
    for (void* i = EnvGetNextInstanceInClass(E, c, nullptr); i; i = EnvGetNextInstanceInClass(E, c, i))
        if (!visit(printer.Print(i)))
            return false;
    return true;
}

bool InstancesChanged()
{
    Lock lk(EngineMutex());
    return E && EnvGetInstancesChanged(E);
}
// The engine raises this flag when instances change but leaves lowering it to the caller, so code
// that saves them has to do it.
void SetInstancesChanged(bool changed)
{
    Lock lk(EngineMutex());
    if (E)
        EnvSetInstancesChanged(E, changed);
}

void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (char ch : text) {
        // Only quotes and backslashes need escaping in a CLIPS string: a"b\c becomes "a\"b\\c".
        // Line breaks go in unchanged.
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    out += '"';
}
std::string Quoted(std::string_view text)
{
    std::string out;
    AppendQuoted(out, text);
    return out;
}
std::string ValueText(const Value& v)
{
    std::string out;
    appendAtom(out, v);
    return out;
}

bool AddRouter(const char* name,
               int priority,
               RouterQuery query,
               RouterPrint print,
               RouterGetc getc,
               RouterUngetc ungetc,
               RouterExit exit)
{
    Lock lk(EngineMutex());
    return E && EnvAddRouter(E, name, priority, query, print, getc, ungetc, exit);
}
bool DeleteRouter(const char* name)
{
    Lock lk(EngineMutex());
    return E && EnvDeleteRouter(E, name);
}
void PrintRouter(const char* logicalName, const char* text)
{
    Lock lk(EngineMutex());
    if (E)
        EnvPrintRouter(E, logicalName, text);
}

bool Watch(const char* item)
{
    Lock lk(EngineMutex());
    return E && EnvWatch(E, item);
}
bool Unwatch(const char* item)
{
    Lock lk(EngineMutex());
    return E && EnvUnwatch(E, item);
}
int GetWatchItem(const char* item)
{
    Lock lk(EngineMutex());
    // -1 also stands for an unknown item, so a caller should not read the result as a plain truth
    // value.
    return E ? EnvGetWatchItem(E, item) : -1;
}
bool DribbleOn(const char* path)
{
    Lock lk(EngineMutex());
    return E && EnvDribbleOn(E, path);
}
bool DribbleOff()
{
    Lock lk(EngineMutex());
    return E && EnvDribbleOff(E);
}
bool DribbleActive()
{
    Lock lk(EngineMutex());
    return E && EnvDribbleActive(E);
}

// Needs an existing environment and lasts only as long as it does, so definitions belong in the
// SetUserFuncs callback. The function must be defined before a construct that calls it is loaded.
bool DefineFunction(const char* name, ReturnKind kind, UserFunction fn, int minArgs, int maxArgs)
{
    Lock lk(EngineMutex());
    if (!E || !fn)
        return false;
    auto countChar = [](int n) {
        // One digit is all the format allows; negative counts and counts above 9 become '*', which
        // sets no limit.
        return n < 0 || n > 9 ? '*' : static_cast<char>('0' + n);
    };
    userFns().push_back(std::make_unique<UserFn>(UserFn{fn, {countChar(minArgs), countChar(maxArgs), '\0'}}));
    UserFn* context = userFns().back().get();
    const char* restrictions = context->restrictions;
    // The letter tells CLIPS the return type of the C function, so each must stay paired with its
    // wrapper: 'v' for void, 'b' for an int read as a truth value, 'g' for long long.
    switch (kind) {
    case ReturnKind::Nothing:
        return EnvDefineFunction2WithContext(E, name, 'v', PTIEF userVoid, "userVoid", restrictions, context);
    case ReturnKind::Boolean:
        return EnvDefineFunction2WithContext(E, name, 'b', PTIEF userBool, "userBool", restrictions, context);
    case ReturnKind::Integer:
        return EnvDefineFunction2WithContext(E, name, 'g', PTIEF userInteger, "userInteger", restrictions, context);
    }
    return false;
}

void PrintPrompt()
{
    Lock lk(EngineMutex());
    if (E)
        ::PrintPrompt(E);
}
int GetcRouter(const char* logicalName)
{
    Lock lk(EngineMutex());
    // EOF without an environment ends the loop of RunConsole.
    return E ? EnvGetcRouter(E, logicalName) : EOF;
}
void ExpandCommand(int ch)
{
    Lock lk(EngineMutex());
    if (E)
        ExpandCommandString(E, ch);
}
// Does nothing until the collected characters form a complete command, so it can be called after
// each one.
void ExecuteIfCommandComplete()
{
    Lock lk(EngineMutex());
    if (E)
        ::ExecuteIfCommandComplete(E);
}

}  // namespace engine

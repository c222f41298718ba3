// The one CLIPS environment of the process, behind one recursive mutex.
// Only EngineClips.cpp sees the CLIPS headers; everything here is in our own types.
// Classes and modules are named by text (qualified "MOD::name" where the current module
// cannot see them); instances by InstanceRef, which outlives no environment clear.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class ValueKind { Nothing, Symbol, String, Integer, Float, InstanceName, Multifield, Other };

// A value copied out of the engine at once (engine values die at later calls).
struct Value {
    ValueKind kind = ValueKind::Nothing;
    std::string text;  // symbol, string or instance-name text; printed form of Other
    std::int64_t integer = 0;
    double real = 0.0;
    std::vector<Value> items;  // multifield members

    bool IsLexeme() const { return kind == ValueKind::Symbol || kind == ValueKind::String; }
    static Value Lexeme(ValueKind k, std::string s)
    {
        Value x;
        x.kind = k;
        x.text = std::move(s);
        return x;
    }
    static Value Symbol(std::string s) { return Lexeme(ValueKind::Symbol, std::move(s)); }
    static Value String(std::string s) { return Lexeme(ValueKind::String, std::move(s)); }
    static Value Instance(std::string s) { return Lexeme(ValueKind::InstanceName, std::move(s)); }
    static Value Integer(std::int64_t v)
    {
        Value x;
        x.kind = ValueKind::Integer;
        x.integer = v;
        return x;
    }
    static Value List(std::vector<Value> v)
    {
        Value x;
        x.kind = ValueKind::Multifield;
        x.items = std::move(v);
        return x;
    }
};

// An instance as the module of its class and its name; found again by that pair.
struct InstanceRef {
    std::string module;
    std::string name;
    std::string Qualified() const { return module + "::" + name; }
};

using SlotValues = std::vector<std::pair<std::string, Value>>;

// Router callbacks with the engine's own signatures (the environment comes first).
using RouterQuery = int (*)(void* env, const char* logicalName);
using RouterPrint = int (*)(void* env, const char* logicalName, const char* text);
using RouterGetc = int (*)(void* env, const char* logicalName);
using RouterUngetc = int (*)(void* env, int ch, const char* logicalName);
using RouterExit = int (*)(void* env, int code);

enum class ReturnKind { Nothing, Boolean, Integer };
using UserFunction = Value (*)(const std::vector<Value>& args);

std::recursive_mutex& EngineMutex();

// Environment lifecycle. The user-function callback runs right after creation.
void SetUserFuncs(void (*callback)());
bool EngineExists();
bool EngineCreate();
void EngineDestroy();
void SetResetGuard(bool (*guard)());  // false refuses the reset
void SetAfterReset(void (*fn)());     // runs after every reset

// Commands.
void ClearFocusStack();
void Reset();
bool Clear();  // false when the engine refused to clear
bool Build(std::string_view construct);
bool Eval(std::string_view expression, Value* result = nullptr);
int Load(const char* path);  // 1 loaded, 0 not opened, -1 errors
bool Bload(const char* path);
void ClearFlags();  // halt and evaluation-error flags
void SetConserveMemory(bool on);
bool SetAutoFloatDividend(bool on);
bool SetDynamicConstraintChecking(bool on);
bool SetStaticConstraintChecking(bool on);
void ReleaseMem();
void ExitRouter(int code);

// Rules. dRun counts the warnings and errors raised while the rules execute.
std::int32_t dRun(std::int32_t limit, int* warnings, int* errors);
std::string WRGetFocus();  // focus module while rules execute, else empty

// Modules.
bool ModuleExists(const std::string& module);
bool Focus(const std::string& module);
bool SetCurrentModule(const std::string& module);
Value ModuleList();  // multifield of module names, the engine's order

// Facts.
bool AssertString(const std::string& fact);
void RetractAllFacts();

// Defglobals, looked up from the current module.
bool GetGlobal(const std::string& name, Value* value);
bool SetGlobal(const std::string& name, const Value& value);

// Classes, looked up from the current module unless qualified.
bool ClassExists(const std::string& cls);
std::vector<std::string> ClassesOfCurrentModule();
std::string ClassModule(const std::string& cls);
bool IsSubclass(const std::string& cls, const std::string& super);
bool SlotExists(const std::string& cls, const std::string& slot, bool inherited);
std::vector<std::string> ClassSlots(const std::string& cls, bool inherited);
bool HasHandler(const std::string& cls, const std::string& handler);  // inherited ones too
bool HasInstances(const std::string& cls);
std::vector<InstanceRef> Instances(const std::string& cls);  // direct instances

// An instance a walk holds by its address: valid only within the visit it is handed to.
struct HeldInstance {
    void* address;
    std::string name;
};
// Visits each direct instance of cls, as the class lists them when the walk starts, that still
// exists when its turn comes. Each is held by address for the walk: none is searched by name.
void WalkInstances(const std::string& cls, const std::function<void(const HeldInstance& ins)>& visit);

// Instances.
bool InstanceExists(const InstanceRef& ins);
bool InstanceExists(const HeldInstance& ins);
bool GetSlot(const InstanceRef& ins, const std::string& slot, Value* value);
bool Send(const InstanceRef& ins, const std::string& message, const std::vector<Value>& args, Value* result = nullptr);
bool Send(const HeldInstance& ins, const std::string& message, const std::vector<Value>& args, Value* result = nullptr);
// Sends "delete" to each direct instance of cls; the walk goes on from an instance that is
// still there afterwards, else from the start of the class.
void SendDeleteToInstances(const std::string& cls);
bool DeleteInstance(const InstanceRef& ins);
bool DeleteAllInstances();
// "([name] of cls (slot v…)…)" as saved; the new instance's name goes to *name.
bool MakeInstanceFromText(const std::string& text, std::string* name = nullptr);
// Slot values go to the engine as values, never as text to parse, so outside text stays
// data. An empty name takes the next (gensym*) name. With readSlot, *slotValue receives that
// slot of the new instance as it stands after its init handlers, read from the instance
// itself (left as it was when the class has no such slot).
bool MakeInstance(const std::string& name,
                  const std::string& cls,
                  const SlotValues& slots,
                  std::string* madeName = nullptr,
                  const char* readSlot = nullptr,
                  Value* slotValue = nullptr);
std::string PrintInstance(const InstanceRef& ins);  // the saved form, reloadable from any module
// The saved form of each direct instance of cls, in the engine's order, until visit returns
// false (and then false). Walks the class itself: no instance is searched by name.
bool PrintInstances(const std::string& cls, const std::function<bool(const std::string& text)>& visit);
bool InstancesChanged();
void SetInstancesChanged(bool changed);

// Text in CLIPS syntax.
void AppendQuoted(std::string& out, std::string_view text);
std::string Quoted(std::string_view text);
std::string ValueText(const Value& v);  // a reloadable literal (multifield: members spaced)

// Routers.
bool AddRouter(const char* name,
               int priority,
               RouterQuery query,
               RouterPrint print,
               RouterGetc getc,
               RouterUngetc ungetc,
               RouterExit exit);
bool DeleteRouter(const char* name);
void PrintRouter(const char* logicalName, const char* text);

// Watch and dribble.
bool Watch(const char* item);
bool Unwatch(const char* item);
int GetWatchItem(const char* item);  // 1 on, 0 off, -1 unknown
bool DribbleOn(const char* path);
bool DribbleOff();
bool DribbleActive();

// User functions. A built-in of the same name is replaced.
bool DefineFunction(const char* name, ReturnKind kind, UserFunction fn, int minArgs, int maxArgs);

// The console, one character at a time (the caller waits for input without the lock).
void PrintPrompt();
int GetcRouter(const char* logicalName);
void ExpandCommand(int ch);
void ExecuteIfCommandComplete();

}  // namespace engine

/*
 * Gives the engine its own versions of commands that rules or a console may call.
 * DefineUserFunctions registers them under their engine names, and each handler turns its
 * arguments into an engine call and a TRUE, FALSE or empty result. Most engine-wide commands first
 * ask refusedWhileRunning, which takes a focused module as the sign of running rules; load instead
 * chooses another loader, and system is refused everywhere.
 */
#include "orvel/engine/UserFunctions.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <string>

#include "orvel/engine/ConstructFiles.h"
#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineReport.h"

namespace engine {
namespace {

std::atomic<void (*)()> g_consoleExit{nullptr};

const Value kTrue = Value::Symbol("TRUE");
const Value kFalse = Value::Symbol("FALSE");

// True (and reported) when rule code is running.
bool refusedWhileRunning(const char* op, const char* text)
{
    // An empty module name means that no rule code runs, so commands typed at a console pass.
    // Otherwise the name goes into the report as its detail.
    std::string module = WRGetFocus();
    if (module.empty())
        return false;
    Report(op, text, module);
    return true;
}

// Accepts a symbol, a string or an instance name and copies its text to path. On any other
// argument, or none, it reports under op and leaves path untouched.
bool fileArgument(const char* op, const std::vector<Value>& args, std::string& path)
{
    if (args.empty() || !(args[0].IsLexeme() || args[0].kind == ValueKind::InstanceName)) {
        Report(op, "Arg(1) is not of type SYMBOL, STRING, or INSTANCE_NAME");
        return false;
    }
    path = args[0].text;
    return true;
}

// Only an integer other than 0 gives true; a missing argument, a 0 or a value of another type
// gives false.
bool integerArgument(const std::vector<Value>& args)
{
    return !args.empty() && args[0].kind == ValueKind::Integer && args[0].integer != 0;
}

Value ufBatch(const std::vector<Value>&)
{
    if (refusedWhileRunning("ufBatch", "Illegal batch, in module"))
        return kFalse;
    return kTrue;
}

Value ufBload(const std::vector<Value>& args)
{
    if (refusedWhileRunning("ufBload", "Illegal Bload, in module"))
        return kFalse;
    std::string path;
    if (!fileArgument("ufBload", args, path))
        return kFalse;
    if (Bload(path.c_str()))
        return kTrue;
    Report("ufBload", "Call to Clips Bload Failed", path);
    return kFalse;
}

Value ufClear(const std::vector<Value>&)
{
    if (!refusedWhileRunning("ufClear", "Illegal Clear, in module"))
        Clear();
    return {};
}

Value ufExit(const std::vector<Value>&)
{
    if (refusedWhileRunning("ufExit", "Illegal Exit, in module"))
        return {};
    // A console that installed a hook ends in its own way; without one the engine's exit routers
    // run. The hook is loaded once, so the pointer tested is the pointer called.
    if (void (*hook)() = g_consoleExit.load()) {
        hook();
    } else {
        ExitRouter(-1);
    }
    return {};
}

Value ufLoad(const std::vector<Value>& args)
{
    std::string path;
    if (!fileArgument("ufLoad", args, path))
        return kFalse;
    // Outside rule code the file is CLIPS source for the engine's Load, where only 1 means
    // success. Under a focused module the same command expects the manager's own format and goes
    // through DLoadConstructs.
    if (WRGetFocus().empty()) {
        if (Load(path.c_str()) == 1)
            return kTrue;
        Report("ufLoad", "Call to Clips Load Failed", path);
        return kFalse;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        Report("ufLoad", "Failed to open OrVEL File", path);
        return kFalse;
    }
    bool ok = DLoadConstructs(f);
    // Closed before the result is looked at, so neither outcome leaks the file.
    std::fclose(f);
    if (!ok)
        Report("ufLoad", "Call to Orvel DLoadConstructs Failed", path);
    return ok ? kTrue : kFalse;
}

Value ufSetAutoFloatDividend(const std::vector<Value>& args)
{
    if (refusedWhileRunning("ufSetAutoFloatDividend", "Illegal SetAutoFloatDividend, in module"))
        return kFalse;
    // The result repeats what the setter returned. A refusal gives FALSE as well, so only the
    // report tells the two apart; the two functions below work the same way.
    return SetAutoFloatDividend(integerArgument(args)) ? kTrue : kFalse;
}
Value ufSetDynamic(const std::vector<Value>& args)
{
    if (refusedWhileRunning("ufSetDynamicConstraintChecking", "Illegal SetDynamicConstraintChecking, in module"))
        return kFalse;
    return SetDynamicConstraintChecking(integerArgument(args)) ? kTrue : kFalse;
}
Value ufSetStatic(const std::vector<Value>& args)
{
    if (refusedWhileRunning("ufSetStaticConstraintChecking", "Illegal SetStaticConstraintChecking, in module"))
        return kFalse;
    return SetStaticConstraintChecking(integerArgument(args)) ? kTrue : kFalse;
}

Value ufTime(const std::vector<Value>&)
{
    return Value::Integer(RTime());
}

// Rule sets never reach the shell.
Value ufSystem(const std::vector<Value>&)
{
    // The arguments are never looked at. The report is made with or without a focused module,
    // whose name may then be empty.
    std::string module = WRGetFocus();
    Report("ufSystem", "Illegal system, refused", module);
    return kFalse;
}

}  // namespace

// Takes the clock to local time and back with mktime, which undoes the conversion because
// localtime_r also fills in the daylight saving flag. A failure at any of the three steps gives 0.
std::int64_t RTime()
{
    std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1))
        return 0;
    std::tm local{};
    if (!localtime_r(&now, &local))
        return 0;
    std::time_t back = std::mktime(&local);
    return back == static_cast<std::time_t>(-1) ? 0 : static_cast<std::int64_t>(back);
}

void SetConsoleExitHook(void (*hook)())
{
    g_consoleExit = hook;
}

// Facilitate hands this to SetUserFuncs before the environment is created, so the creation runs
// it. Several names share a handler: batch and batch*, load and load*, and the three clock names.
// A handler that reads args[0] still checks that it is there.
void DefineUserFunctions()
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    DefineFunction("batch", ReturnKind::Boolean, ufBatch, 0, -1);
    DefineFunction("batch*", ReturnKind::Boolean, ufBatch, 0, -1);
    DefineFunction("bload", ReturnKind::Boolean, ufBload, 1, 1);
    DefineFunction("clear", ReturnKind::Nothing, ufClear, 0, 0);
    DefineFunction("exit", ReturnKind::Nothing, ufExit, 0, 1);
    DefineFunction("load", ReturnKind::Boolean, ufLoad, 1, 1);
    DefineFunction("load*", ReturnKind::Boolean, ufLoad, 1, 1);
    DefineFunction("set-auto-float-dividend", ReturnKind::Boolean, ufSetAutoFloatDividend, 1, 1);
    DefineFunction("set-dynamic-constraint-checking", ReturnKind::Boolean, ufSetDynamic, 1, 1);
    DefineFunction("set-static-constraint-checking", ReturnKind::Boolean, ufSetStatic, 1, 1);
    DefineFunction("CTime", ReturnKind::Integer, ufTime, 0, 0);
    DefineFunction("time", ReturnKind::Integer, ufTime, 0, 0);
    DefineFunction("RTime", ReturnKind::Integer, ufTime, 0, 0);
    DefineFunction("system", ReturnKind::Boolean, ufSystem, 0, -1);
}

}  // namespace engine

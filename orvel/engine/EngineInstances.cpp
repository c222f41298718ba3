#include "orvel/engine/EngineInstances.h"

#include "orvel/engine/ConstructFiles.h"
#include "orvel/engine/EngineReport.h"
#include "orvel/engine/EngineSession.h"
#include "orvel/engine/UserFunctions.h"

namespace engine {

bool RequireInitiated(const char* op, const char* text)
{
    if (Session().state == kInitiated)
        return true;
    ReportInterface(op, "Interface violation.", text);
    return false;
}

bool CreateEntry(const SlotValues& slots, const std::string& className, std::string& name)
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    const char* op = "CreateEntry";
    name.clear();
    if (!RequireInitiated(op))
        return false;
    if (!SetCurrentModule(kLibraryModule)) {
        Report(op, "Failed to find defmodule", kLibraryModule);
        return false;
    }
    if (className.empty() || className.size() > kMaxClassName) {
        Report(op, "ClassName <= 0 or > cMaxStrSize");
        return false;
    }
    for (const auto& [slot, value] : slots) {
        if (slot.empty()) {
            Report(op, "Bad SVP list");
            return false;
        }
    }
    if (!SlotExists(className, "ObjectID", true)) {  // false too when there is no such class
        Report(op, className + " not found or incorrectly defined");
        return false;
    }
    std::string made;
    Value id;
    if (!MakeInstance("", className, slots, &made, "ObjectID", &id)) {  // named by gensym*
        Report(op, "MakeInstance failure", className);
        return false;
    }
    if (id.kind != ValueKind::InstanceName) {
        Report(op, "ObjectID is not an instance name", made, kBadData);
        return false;
    }
    Session().instanceName = id.text;
    name = id.text;
    return true;
}

bool Eradicate(const char* className)
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    const char* op = "Eradicate";
    if (!RequireInitiated(op))
        return false;
    SetCurrentModule(kLibraryModule);
    if (!className) {
        if (DeleteAllInstances())
            return true;
        Report(op, "Delete failure");
        return false;
    }
    std::string cls = className;
    if (cls.empty() || cls.size() > kMaxClassName || !ClassExists(cls)) {
        Report(op, "Could not find Class", cls);
        return false;
    }
    SendDeleteToInstances(cls);
    return true;
}

bool Eliminate(int selection, std::int64_t value)
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    const char* op = "Eliminate";
    if (!SetCurrentModule(kLibraryModule)) {
        Report(op, "Failed to find defmodule", kLibraryModule);
        return false;
    }
    if (selection < 0 || selection > 5) {
        Report(op, "Unexpected Selection", std::to_string(selection));
        return false;
    }
    std::int64_t now = RTime();
    bool ok = true;
    for (const std::string& cls : ClassesOfCurrentModule()) {
        if (!HasInstances(cls) || !SlotExists(cls, "Locked", true) || !SlotExists(cls, "Persistency", true) ||
            !SlotExists(cls, "XTime", true) || !IsSubclass(cls, "USER"))
            continue;
        for (const InstanceRef& ins : Instances(cls)) {
            if (!InstanceExists(ins))
                continue;
            Value locked, persistency, xtime;
            GetSlot(ins, "Locked", &locked);
            GetSlot(ins, "Persistency", &persistency);
            GetSlot(ins, "XTime", &xtime);
            if (locked.kind != ValueKind::Integer || persistency.kind != ValueKind::Integer ||
                xtime.kind != ValueKind::Integer) {
                Report(op, "Persistency Parameters are not an Integers, in Instance", ins.name, kBadData);
                ok = false;
                continue;
            }
            bool expired = locked.integer == 0 && xtime.integer <= now;
            bool same = persistency.integer == value;
            bool remove = false;
            switch (selection) {
            case 0:
                remove = true;
                break;
            case 1:
                remove = expired;
                break;
            case 2:
                remove = same;
                break;
            case 3:
                remove = same && expired;
                break;
            case 4:
                remove = !same;
                break;
            case 5:
                remove = !same && expired;
                break;
            }
            if (remove)
                Send(ins, "delete", {});
        }
    }
    return ok;
}

bool CleanAndSaveInstances()
{
    std::lock_guard<std::recursive_mutex> lk(EngineMutex());
    const char* op = "CleanAndSaveInstances";
    if (!RequireInitiated(op, "Instance file is not loaded"))
        return false;
    Eliminate(1);
    if (InstancesChanged() && !DSaveInstances(Session().statePath.c_str())) {
        Report(op, "Failed to Save OrVEL State File");
        return false;
    }
    return true;
}

}  // namespace engine

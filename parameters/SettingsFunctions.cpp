// The PM functions over AASettings.cfg and Notify.cfg.
#include "parameters/FennickState.h"
#include "parameters/ParameterManager.h"
#include "parameters/QirlSettings.h"
#include "parameters/SettingsFile.h"

#include <string>

using fennick::CNotifyTypesFile;
using fennick::CSettingsFile;
using fennick::State;

namespace {

// A null file gives false and leaves value as it was; ReadWord, too, assigns it only on success.
bool Get(const fennick::CWordSettingsFile* file, size_t offset, DWORD& value)
{
    return file != nullptr && file->ReadWord(offset, value);
}

// With durable left at true the new content is flushed to disk before it takes the file's name.
bool Set(fennick::CWordSettingsFile* file, std::initializer_list<size_t> offsets, DWORD value, bool durable = true)
{
    return file != nullptr && file->WriteWord(offsets, value, durable);
}

}  // namespace

bool PMAAGetLogsToMonitor(DWORD& logs)
{
    return Get(State().settings.get(), CSettingsFile::Logs, logs);
}

bool PMAASetLogsToMonitor(DWORD logs)
{
    return Set(State().settings.get(), {CSettingsFile::Logs}, logs);
}

// Readers take the first copy; writers store all three.
bool PMAAGetScavengeTime(DWORD& seconds)
{
    return Get(State().settings.get(), CSettingsFile::ScanPeriod[0], seconds);
}

bool PMAASetScavengeTime(DWORD seconds)
{
    const auto& copies = CSettingsFile::ScanPeriod;
    // One WriteWord call carries all the offsets, so the three copies change together in a single
    // replacement of the file.
    return Set(State().settings.get(), {copies[0], copies[1], copies[2]}, seconds);
}

bool PMAAGetLastEvtTimeStamp(DWORD& time)
{
    return Get(State().settings.get(), CSettingsFile::LastEventTime[0], time);
}

bool PMAASetLastEvtTimeStamp(DWORD time)
{
    const auto& copies = CSettingsFile::LastEventTime;
    // The false skips the flush, which would be costly for a value rewritten per event; the newest
    // time may be lost if the system crashes.
    return Set(State().settings.get(), {copies[0], copies[1], copies[2]}, time, false);
}

bool PMGetNotTypes(DWORD& types)
{
    return Get(State().notifyTypes.get(), CNotifyTypesFile::Types, types);
}

bool PMSetNotTypes(DWORD types)
{
    return Set(State().notifyTypes.get(), {CNotifyTypesFile::Types}, types);
}

// The result belongs to the calling thread and holds until that thread's next call. It is an empty
// string when no damage is found, and a file that cannot be read adds no line. Each Damage call
// takes its own lock, so the lines are not one common snapshot.
const char* PMGetDamagedSettings()
{
    thread_local std::string text;
    text.clear();
    const auto add = [](const std::string& path, const std::optional<std::string>& why) {
        if (why)
            text += path + " is damaged (" + *why + ")\n";
    };
    if (const auto* settings = State().settings.get())
        add(settings->Path(), settings->Damage());
    if (const auto* types = State().notifyTypes.get())
        add(types->Path(), types->Damage());
    if (const auto* qirl = State().qirl.get())
        add(qirl->QirlPath(), qirl->Damage());
    return text.c_str();
}

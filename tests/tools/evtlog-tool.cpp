// Lists the logs of the event-log store and appends records to them, so that a person (or a test in
// another process) can fill a log by hand. SORVIK_ROOT names the store.
//   evtlog-tool list [--computer NAME]
//   evtlog-tool append [--computer NAME] [--log NAME] --source NAME --id N [--type N|success|error|warning|
//                      information|audit-success|audit-failure] [--category N] [--string TEXT]... [--data HEX]
#include "port/eventlog/EventLog.h"
#include "port/eventlog/EventLogStore.h"
#include "port/eventlog/EvtFileWriter.h"
#include "port/eventlog/EvtRecord.h"
#include "port/win32/LastError.h"
#include "port/win32/SorvikRoot.h"

#include <dirent.h>
#include <strings.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: evtlog-tool list [--computer NAME]\n"
                 "       evtlog-tool append [--computer NAME] [--log NAME] --source NAME --id N [--type TYPE]\n"
                 "                          [--category N] [--string TEXT]... [--data HEX]\n");
    return 2;
}

std::optional<DWORD> ParseNumber(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    if (*end != '\0' || value > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<DWORD>(value);
}

std::optional<WORD> ParseType(const std::string& text)
{
    static const std::map<std::string, WORD> names = {{"success", EVENTLOG_SUCCESS},
                                                      {"error", EVENTLOG_ERROR_TYPE},
                                                      {"warning", EVENTLOG_WARNING_TYPE},
                                                      {"information", EVENTLOG_INFORMATION_TYPE},
                                                      {"audit-success", EVENTLOG_AUDIT_SUCCESS},
                                                      {"audit-failure", EVENTLOG_AUDIT_FAILURE}};
    for (const auto& [name, type] : names)
        if (strcasecmp(name.c_str(), text.c_str()) == 0)
            return type;
    const auto number = ParseNumber(text);
    if (!number || *number > 0xFFFF)
        return std::nullopt;
    return static_cast<WORD>(*number);
}

std::optional<std::vector<BYTE>> ParseHex(const std::string& text)
{
    std::string digits;
    for (const char c : text)
        if (c != ' ' && c != ':' && c != '-')
            digits += c;
    if (digits.size() % 2 != 0)
        return std::nullopt;
    std::vector<BYTE> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = digits.substr(i, 2);
        const unsigned long value = std::strtoul(pair.c_str(), &end, 16);
        if (*end != '\0')
            return std::nullopt;
        bytes.push_back(static_cast<BYTE>(value));
    }
    return bytes;
}

int List(const std::string& computer)
{
    const std::string directory =
        (IsLocalComputer(computer.c_str()) ? SorvikRootDir() : SorvikHostDir(computer.c_str())) + "/eventlog";
    std::vector<std::string> logs;
    if (DIR* dir = opendir(directory.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name[0] != '.' && strcasecmp(name.c_str() + name.size() - 4, ".evt") == 0)
                logs.push_back(name.substr(0, name.size() - 4));
        }
        closedir(dir);
    }
    std::sort(logs.begin(), logs.end());
    for (const auto& log : logs) {
        HANDLE handle = OpenBackupEventLogA(nullptr, (directory + "/" + log + ".evt").c_str());
        DWORD count = 0;
        if (handle == nullptr || !GetNumberOfEventLogRecords(handle, &count))
            std::printf("%s\terror %u\n", log.c_str(), static_cast<unsigned>(GetLastError()));
        else
            std::printf("%s\t%u\n", log.c_str(), static_cast<unsigned>(count));
        if (handle != nullptr)
            CloseEventLog(handle);
    }
    return 0;
}

int Append(const std::string& computer, const std::string& log, EvtRecordFields fields)
{
    std::string path;
    if (const DWORD resolved = ResolveEventLog(computer.c_str(), log.c_str(), path); resolved != 0) {
        std::fprintf(
            stderr, "evtlog-tool: cannot open the log %s (error %u)\n", log.c_str(), static_cast<unsigned>(resolved));
        return 1;
    }
    fields.timeGenerated = fields.timeWritten = static_cast<DWORD>(std::time(nullptr));
    fields.computer = WidenLatin1(LocalComputerName());
    DWORD number = 0;
    if (const DWORD appended = AppendEvtRecord(path, BuildEvtRecord(fields), number); appended != 0) {
        std::fprintf(
            stderr, "evtlog-tool: cannot append to %s (error %u)\n", path.c_str(), static_cast<unsigned>(appended));
        return 1;
    }
    std::printf("%u\n", static_cast<unsigned>(number));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    std::string computer;
    std::string log = "Application";
    EvtRecordFields fields;
    fields.eventType = EVENTLOG_INFORMATION_TYPE;
    bool haveSource = false;
    bool haveId = false;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            return Usage();
        const std::string value = argv[++i];
        if (option == "--computer") {
            computer = value;
        } else if (option == "--log") {
            log = value;
        } else if (option == "--source") {
            fields.source = WidenLatin1(value);
            haveSource = !value.empty();
        } else if (option == "--id") {
            const auto id = ParseNumber(value);
            if (!id)
                return Usage();
            fields.eventId = *id;
            haveId = true;
        } else if (option == "--type") {
            const auto type = ParseType(value);
            if (!type)
                return Usage();
            fields.eventType = *type;
        } else if (option == "--category") {
            const auto category = ParseNumber(value);
            if (!category || *category > 0xFFFF)
                return Usage();
            fields.eventCategory = static_cast<WORD>(*category);
        } else if (option == "--string") {
            fields.strings.push_back(WidenLatin1(value));
        } else if (option == "--data") {
            const auto data = ParseHex(value);
            if (!data)
                return Usage();
            fields.data = *data;
        } else {
            return Usage();
        }
    }
    if (command == "list")
        return List(computer);
    if (command == "append" && haveSource && haveId)
        return Append(computer, log, fields);
    return Usage();
}

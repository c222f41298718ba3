#include "port/eventlog/EventLogStore.h"

#include "port/eventlog/EvtFileWriter.h"
#include "port/win32/SecurityDescriptor.h"
#include "port/win32/SorvikRoot.h"
#include "port/win32/System.h"
#include "port/win32/WinError.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <algorithm>
#include <cctype>
#include <cerrno>

namespace {

constexpr const char* standardLogs[] = {"Application", "System", "Security"};

bool IsDirectory(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A log name is only ever a file name inside the store.
bool IsPlainLogName(const char* name)
{
    if (name == nullptr || *name == '\0')
        return false;
    std::size_t len = 0;
    for (const char* p = name; *p != '\0'; ++p, ++len) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '/' || c == '\\' || std::iscntrl(c))
            return false;
    }
    return len <= 255 && std::string(name) != "." && std::string(name) != "..";
}

// The file NAME.evt of the directory, its name matched without regard to case: ERROR_SUCCESS with its path,
// ERROR_FILE_NOT_FOUND, or ERROR_ACCESS_DENIED when this account may not look into the directory.
DWORD FindLogFile(const std::string& directory, const std::string& name, std::string& found)
{
    found.clear();
    const std::string wanted = name + ".evt";
    struct stat st {};
    if (stat((directory + "/" + wanted).c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) {
            found = directory + "/" + wanted;
            return ERROR_SUCCESS;
        }
    } else if (errno == EACCES) {
        return ERROR_ACCESS_DENIED;
    }
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr)
        return errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND;
    while (const dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, wanted.c_str()) == 0) {
            found = directory + "/" + entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found.empty() ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS;
}

std::string PlainComputerName(const char* computer)
{
    std::string name = computer == nullptr ? "" : computer;
    name.erase(0, name.find_first_not_of('\\'));
    return name;
}

}  // namespace

std::string LocalComputerName()
{
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof name;
    return GetComputerNameA(name, &size) ? std::string(name, size) : std::string();
}

bool IsLocalComputer(const char* computer)
{
    const std::string name = PlainComputerName(computer);
    return name.empty() || strcasecmp(name.c_str(), LocalComputerName().c_str()) == 0;
}

DWORD ResolveEventLog(const char* computer, const char* logName, std::string& path)
{
    std::string directory;
    if (IsLocalComputer(computer)) {
        directory = SorvikRootDir() + "/eventlog";
    } else {
        const std::string host = SorvikHostDir(computer);
        if (host.empty())
            return ERROR_INVALID_NAME;
        if (!IsDirectory(host))
            return RPC_S_SERVER_UNAVAILABLE;
        directory = host + "/eventlog";
    }
    // The store is shared by the service, the programs and their administrators, and by nobody else.
    if (!CreateSharedDirectory(WorldSecurityDescriptor(), directory))
        return errno == EACCES || errno == EPERM ? ERROR_ACCESS_DENIED : ERROR_PATH_NOT_FOUND;

    std::string name = "Application";
    if (IsPlainLogName(logName)) {
        if (const DWORD found = FindLogFile(directory, logName, path); found != ERROR_FILE_NOT_FOUND)
            return found;
        for (const char* standard : standardLogs)
            if (strcasecmp(standard, logName) == 0)
                name = standard;
    }
    if (const DWORD found = FindLogFile(directory, name, path); found != ERROR_FILE_NOT_FOUND)
        return found;
    path = directory + "/" + name + ".evt";
    return CreateEmptyEvtFile(path);
}

DWORD FindLocalEventLog(const char* logName)
{
    if (!IsPlainLogName(logName))
        return ERROR_FILE_NOT_FOUND;
    std::string path;
    return FindLogFile(SorvikRootDir() + "/eventlog", logName, path);
}

std::vector<std::string> EventLogNamesIn(const std::string& computerDir)
{
    std::vector<std::string> names;
    const std::string directory = computerDir + "/eventlog";
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string file = entry->d_name;
        if (file.size() <= 4 || strcasecmp(file.c_str() + file.size() - 4, ".evt") != 0)
            continue;
        const std::string name = file.substr(0, file.size() - 4);
        struct stat st {};
        if (IsPlainLogName(name.c_str()) && stat((directory + "/" + file).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    return names;
}

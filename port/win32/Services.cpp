// The manager side: services as registry keys, and StartService, which launches a service's image as a
// detached process and waits for it to report.
#include "port/win32/Services.h"

#include "port/win32/ErrorText.h"
#include "port/win32/LastError.h"
#include "port/win32/Registry.h"
#include "port/win32/ServiceRunState.h"
#include "port/win32/SorvikRoot.h"
#include "port/win32/WinError.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr auto StartTimeout = std::chrono::seconds(30);
constexpr auto StartPoll = std::chrono::milliseconds(10);

std::mutex& HandlesLock()
{
    static std::mutex lock;
    return lock;
}
std::set<SC_HANDLE>& LiveHandles()
{
    static std::set<SC_HANDLE> handles;
    return handles;
}

SC_HANDLE NewHandle(ScHandleObject::Kind kind, std::string name, DWORD access)
{
    auto* handle = new ScHandleObject{kind, std::move(name), access};
    std::lock_guard guard(HandlesLock());
    LiveHandles().insert(handle);
    return handle;
}

std::string ServiceKeyPath(const std::string& name)
{
    return "SYSTEM\\CurrentControlSet\\Services\\" + name;
}

bool IsManager(SC_HANDLE handle)
{
    if (!IsLiveScHandle(handle) || handle->kind != ScHandleObject::Kind::Manager) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    return true;
}

bool ServiceKeyExists(const std::string& name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, ServiceKeyPath(name).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

std::string ReadImagePath(const std::string& name, DWORD& error)
{
    HKEY key = nullptr;
    error = RegOpenKeyExA(HKEY_LOCAL_MACHINE, ServiceKeyPath(name).c_str(), 0, KEY_READ, &key);
    if (error != ERROR_SUCCESS) {
        error = ERROR_SERVICE_MARKED_FOR_DELETE;
        return {};
    }
    char buffer[PATH_MAX] = {};
    DWORD size = sizeof buffer - 1;
    DWORD type = 0;
    error = RegQueryValueExA(key, "ImagePath", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (error != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
        error = ERROR_PATH_NOT_FOUND;
        return {};
    }
    return std::string(buffer, strnlen(buffer, size));
}

bool IsSafeForRoot(const struct stat& info)
{
    return info.st_uid == 0 && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The image that may run: an executable regular file; for a root caller one that only root can change.
DWORD CheckImage(const std::string& imagePath, std::string& resolved)
{
    char real[PATH_MAX];
    struct stat info {};
    if (imagePath.empty() || imagePath[0] != '/' || realpath(imagePath.c_str(), real) == nullptr ||
        stat(real, &info) != 0 || !S_ISREG(info.st_mode) || access(real, X_OK) != 0)
        return ERROR_PATH_NOT_FOUND;
    resolved = real;
    if (geteuid() != 0)
        return ERROR_SUCCESS;
    struct stat parent {};
    const std::string directory = std::filesystem::path(resolved).parent_path().string();
    if (!IsSafeForRoot(info) || stat(directory.c_str(), &parent) != 0 || !IsSafeForRoot(parent))
        return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

// The service's environment: the caller's, with the root made explicit and the name added; systemd's
// notification socket belongs to the caller, not to the service.
std::vector<std::string> ServiceEnvironment(const std::string& name)
{
    std::vector<std::string> environment;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("SORVIK_ROOT=", 0) != 0 && variable.rfind("SORVIK_SERVICE_NAME=", 0) != 0 &&
            variable.rfind("NOTIFY_SOCKET=", 0) != 0)
            environment.push_back(variable);
    }
    environment.push_back("SORVIK_ROOT=" + SorvikRootDir());
    environment.push_back("SORVIK_SERVICE_NAME=" + name);
    return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Whether the process has gone (or is a zombie nobody has reaped yet).
bool HasEnded(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return true;
    const std::size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] == 'Z' || line[close + 2] == 'X';
}

bool ReadFull(int fd, void* data, std::size_t size)
{
    auto* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = read(fd, at, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// Forks twice so that the service belongs to no caller; the pipe carries the service's pid and, when the
// exec fails, its errno. Everything the children touch is prepared before the fork.
pid_t Launch(
    const std::string& image, const std::string& name, std::vector<std::string> arguments, int logFd, int& execError)
{
    std::vector<std::string> environment = ServiceEnvironment(name);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return -1;
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return -1;
    }
    if (child == 0) {
        const pid_t service = fork();
        if (service == 0) {
            setsid();
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            const int null = open("/dev/null", O_RDONLY);
            if (null >= 0)
                dup2(null, 0);
            dup2(logFd, 1);
            dup2(logFd, 2);
            execve(image.c_str(), argv.data(), envp.data());
            const int error = errno;
            [[maybe_unused]] const ssize_t w = write(report[1], &error, sizeof error);
            _exit(127);
        }
        const std::int32_t pid = service;
        [[maybe_unused]] const ssize_t w = write(report[1], &pid, sizeof pid);
        _exit(service < 0 ? 1 : 0);
    }
    close(report[1]);
    std::int32_t pid = -1;
    const bool gotPid = ReadFull(report[0], &pid, sizeof pid);
    int error = 0;
    execError = ReadFull(report[0], &error, sizeof error) ? error : 0;
    close(report[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return gotPid ? pid : -1;
}

}  // namespace

bool IsLiveScHandle(SC_HANDLE handle)
{
    std::lock_guard guard(HandlesLock());
    return handle != nullptr && LiveHandles().count(handle) != 0;
}

SC_HANDLE OpenSCManagerA(LPCSTR machineName, LPCSTR databaseName, DWORD desiredAccess)
{
    if (machineName != nullptr && *machineName != '\0') {
        SetLastError(RPC_S_SERVER_UNAVAILABLE);
        return nullptr;
    }
    if (databaseName != nullptr && std::strcmp(databaseName, "ServicesActive") != 0) {
        SetLastError(ERROR_DATABASE_DOES_NOT_EXIST);
        return nullptr;
    }
    return NewHandle(ScHandleObject::Kind::Manager, {}, desiredAccess);
}

SC_HANDLE OpenServiceA(SC_HANDLE manager, LPCSTR serviceName, DWORD desiredAccess)
{
    if (!IsManager(manager))
        return nullptr;
    if (serviceName == nullptr || !IsValidServiceName(serviceName)) {
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    if (!ServiceKeyExists(serviceName)) {
        SetLastError(ERROR_SERVICE_DOES_NOT_EXIST);
        return nullptr;
    }
    return NewHandle(ScHandleObject::Kind::Service, serviceName, desiredAccess);
}

SC_HANDLE CreateServiceA(SC_HANDLE manager,
                         LPCSTR serviceName,
                         LPCSTR displayName,
                         DWORD desiredAccess,
                         DWORD serviceType,
                         DWORD startType,
                         DWORD errorControl,
                         LPCSTR binaryPathName,
                         LPCSTR,
                         LPDWORD,
                         LPCSTR,
                         LPCSTR serviceStartName,
                         LPCSTR)
{
    if (!IsManager(manager))
        return nullptr;
    if (serviceName == nullptr || !IsValidServiceName(serviceName)) {
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    // A service's image runs with the manager's rights, so only an absolute path can name it.
    if (binaryPathName == nullptr || binaryPathName[0] != '/' || serviceType != SERVICE_WIN32_OWN_PROCESS ||
        startType > 4 || errorControl > 3) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (ServiceKeyExists(serviceName)) {
        SetLastError(ERROR_SERVICE_EXISTS);
        return nullptr;
    }
    HKEY key = nullptr;
    LONG error = RegCreateKeyExA(
        HKEY_LOCAL_MACHINE, ServiceKeyPath(serviceName).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (error != ERROR_SUCCESS) {
        SetLastError(static_cast<DWORD>(error));
        return nullptr;
    }
    const auto setText = [&](const char* value, const char* text) {
        if (error == ERROR_SUCCESS)
            error = RegSetValueExA(
                key, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), static_cast<DWORD>(std::strlen(text) + 1));
    };
    const auto setNumber = [&](const char* value, DWORD number) {
        if (error == ERROR_SUCCESS)
            error = RegSetValueExA(key, value, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    };
    setText("ImagePath", binaryPathName);
    setNumber("Type", serviceType);
    setNumber("Start", startType);
    setNumber("ErrorControl", errorControl);
    setText("DisplayName", displayName != nullptr ? displayName : serviceName);
    setText("ObjectName", serviceStartName != nullptr ? serviceStartName : "LocalSystem");
    RegCloseKey(key);
    if (error != ERROR_SUCCESS) {
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, ServiceKeyPath(serviceName).c_str());
        SetLastError(static_cast<DWORD>(error));
        return nullptr;
    }
    return NewHandle(ScHandleObject::Kind::Service, serviceName, desiredAccess);
}

BOOL StartServiceA(SC_HANDLE handle, DWORD argc, LPCSTR* argv)
{
    if (!IsLiveScHandle(handle) || handle->kind != ScHandleObject::Kind::Service) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if ((handle->access & SERVICE_START) == 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    const std::string name = handle->name;
    DWORD error = ERROR_SUCCESS;
    const std::string configured = ReadImagePath(name, error);
    std::string image;
    if (error == ERROR_SUCCESS)
        error = CheckImage(configured, image);
    const std::string directory = ServiceRunDirectory(name);
    if (error == ERROR_SUCCESS && IsServiceLockHeld(directory))
        error = ERROR_SERVICE_ALREADY_RUNNING;
    if (error != ERROR_SUCCESS) {
        SetLastError(error);
        return FALSE;
    }

    const std::string logDirectory = SorvikRootDir() + "/log";
    std::error_code ignored;
    std::filesystem::create_directories(logDirectory, ignored);
    const int logFd = open(
        (logDirectory + "/" + name + ".log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0640);
    if (logFd < 0) {
        SetLastError(Win32ErrorFromErrno(errno));
        return FALSE;
    }
    std::vector<std::string> arguments{image};
    for (DWORD i = 0; argv != nullptr && i < argc; ++i)
        if (argv[i] != nullptr)
            arguments.emplace_back(argv[i]);
    int execError = 0;
    const pid_t pid = Launch(image, name, std::move(arguments), logFd, execError);
    close(logFd);
    if (pid < 0 || execError != 0) {
        SetLastError(execError != 0 ? ERROR_PATH_NOT_FOUND : ERROR_SERVICE_NO_THREAD);
        return FALSE;
    }

    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    for (;;) {
        const bool ended = HasEnded(pid);
        const auto record = ReadServiceStatusFile(directory);
        if (record && record->pid == static_cast<std::uint32_t>(pid) &&
            record->status.dwCurrentState != SERVICE_START_PENDING)
            return TRUE;
        if (ended) {
            SetLastError(ERROR_PROCESS_ABORTED);
            return FALSE;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            SetLastError(ERROR_SERVICE_REQUEST_TIMEOUT);
            return FALSE;
        }
        std::this_thread::sleep_for(StartPoll);
    }
}

BOOL DeleteService(SC_HANDLE handle)
{
    if (!IsLiveScHandle(handle) || handle->kind != ScHandleObject::Kind::Service) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if ((handle->access & DELETE) == 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (RegDeleteKeyA(HKEY_LOCAL_MACHINE, ServiceKeyPath(handle->name).c_str()) != ERROR_SUCCESS) {
        SetLastError(ERROR_SERVICE_MARKED_FOR_DELETE);
        return FALSE;
    }
    return TRUE;
}

BOOL CloseServiceHandle(SC_HANDLE handle)
{
    {
        std::lock_guard guard(HandlesLock());
        if (handle == nullptr || LiveHandles().erase(handle) == 0) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
    }
    delete handle;
    return TRUE;
}

/*
 * Prepares the process around the service object and turns failures into an exit status.
 * SetModuleDirectory makes, checks and enters the service directory and then records its name,
 * which ServiceDirectory hands out. An exception that reaches main becomes a message and a nonzero
 * code in MainExitCode, and ProcessExitStatus fits that code into what a process can return. The
 * worker flag belongs to the process and not to the service object, so it can be read without
 * touching that object.
 */
#include "apps/service/ServiceProgram.h"

#include "apps/service/AutoAnalysisService.h"
#include "apps/service/ServiceExceptions.h"
#include "apps/service/ServiceLog.h"
#include "parameters/ParameterManager.h"
#include "port/win32/ErrorText.h"
#include "port/win32/SorvikRoot.h"
#include "port/win32/WinError.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

namespace {

std::string& Directory()
{
    // A local static is built on first use, so callers do not depend on the order in which globals
    // are initialised.
    static std::string directory;
    return directory;
}

std::atomic<bool> workerAbandoned{false};

std::string ProgramDirectory()
{
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        throw NTException("GetModuleFileName", Win32ErrorFromErrno(errno));
    // readlink neither terminates its result nor says that it was cut, so a result that fills the
    // space offered is refused: with a PATH_MAX of 4096, 4095 bytes are offered and a length of
    // 4095 throws.
    if (static_cast<std::size_t>(n) >= sizeof self - 1)
        throw NTException("GetModuleFileName");
    self[n] = '\0';
    return std::filesystem::path(self).parent_path().string();
}

}  // namespace

const std::string& ServiceDirectory()
{
    return Directory();
}

void SetModuleDirectory()
{
    const std::string program = ProgramDirectory();
    const std::string directory = SorvikRootDir() + "/service";
    // The exception names the call alone: the line before it says which directory and why.
    const auto refuse = [&directory](const std::string& why, DWORD code) {
        WriteServiceLog("Vigilon: the service directory " + directory + " cannot be the current directory: " + why);
        throw NTException("SetCurrentDirectory", code);
    };
    std::error_code error;
    // A failure here is not judged yet: lstat decides whether anything is there, and if not, this
    // error gives the better reason.
    std::filesystem::create_directories(directory, error);
    struct stat info {};
    // lstat looks at the name itself, where stat would follow a link and the test for one could
    // not succeed.
    if (lstat(directory.c_str(), &info) != 0) {
        const int lost = errno;
        refuse(error ? "it cannot be made: " + error.message() : std::string(std::strerror(lost)), ERROR_ACCESS_DENIED);
    }
    if (S_ISLNK(info.st_mode))
        refuse("it is a symbolic link, which the service does not follow", ERROR_ACCESS_DENIED);
    if (!S_ISDIR(info.st_mode))
        refuse("it is no directory", ERROR_ACCESS_DENIED);
    if (info.st_uid != geteuid())
        refuse("it belongs to user " + std::to_string(info.st_uid) + ", not to the service's account (user " +
                   std::to_string(geteuid()) + ")",
               ERROR_ACCESS_DENIED);
    if (chmod(directory.c_str(), 0700) != 0 || chdir(directory.c_str()) != 0) {
        // errno is saved first, because building the message may change it.
        const int failed = errno;
        refuse(std::strerror(failed), Win32ErrorFromErrno(failed));
    }
    // The name is recorded only once the directory has been entered, so a refused one never shows
    // up in ServiceDirectory.
    Directory() = directory;
    // The class library ships beside the program; the service's copy is its own.
    const std::filesystem::path classFile = directory + "/auto.cls";
    if (!std::filesystem::exists(classFile, error))
        std::filesystem::copy_file(program + "/auto.cls", classFile, error);
}

void ReportMissingInstallDirectory()
{
    if (*PMGetSorvikDir() != '\0')
        return;
    WriteServiceLog(
        "Vigilon: the parameter manager finds no install directory: the registry value "
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Sorvik.Document\\shell\\open\\command is missing or names "
        "no program DIR/sorvik; the service runs on its built-in settings and sends no notification");
}

AutoAnalysisService* ServiceFactory::Create(int, char**)
{
    if (m_service == nullptr)
        m_service = new AutoAnalysisService();
    return m_service;
}

DWORD MainExitCode(std::exception_ptr error, std::ostream& out)
{
    // Rethrowing lets the handlers sort the exception by type, derived classes first. Each
    // replaces a zero code, so a failure never looks like success: a ServiceException without a
    // code gives 2, and one with ERROR_SERVICE_SPECIFIC_ERROR and specific code 7 gives 7.
    try {
        std::rethrow_exception(error);
    } catch (const ServiceException& e) {
        out << "main: ServiceException: ";
        e.Print(out);
        out << "\n";
        if (e.GetErrorCode() == ERROR_SERVICE_SPECIFIC_ERROR)
            return e.GetServiceSpecificCode() != 0 ? e.GetServiceSpecificCode() : 1;
        return e.GetErrorCode() == 0 ? 2 : e.GetErrorCode();
    } catch (const NTException& e) {
        out << "main: NTException: ";
        e.Print(out);
        out << "\n";
        return e.GetErrorCode() != 0 ? e.GetErrorCode() : 3;
    } catch (const std::exception& e) {
        out << "main: Exception: " << e.what() << "\n";
        return 4;
    } catch (...) {
        out << "main: Exception thrown\n";
        return 5;
    }
}

int ProcessExitStatus(DWORD code)
{
    // A parent process sees only the low 8 bits of the status, so 256 would arrive as 0, a
    // success; larger codes become 1 instead.
    return code <= 255 ? static_cast<int>(code) : 1;
}

void MarkWorkerAbandoned()
{
    // Nothing clears the flag again: once abandoned, a worker counts as such until the process
    // ends.
    workerAbandoned.store(true);
}

bool IsWorkerAbandoned()
{
    return workerAbandoned.load();
}

#include "apps/service/ServiceProgram.h"

#include "apps/service/AutoAnalysisService.h"
#include "apps/service/ServiceExceptions.h"
#include "port/win32/ErrorText.h"
#include "port/win32/SorvikRoot.h"
#include "port/win32/WinError.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <filesystem>

namespace {

std::string& Directory()
{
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
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    struct stat info {};
    if (lstat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
        chmod(directory.c_str(), 0700) != 0)
        throw NTException("SetCurrentDirectory", ERROR_ACCESS_DENIED);
    if (chdir(directory.c_str()) != 0)
        throw NTException("SetCurrentDirectory", Win32ErrorFromErrno(errno));
    Directory() = directory;
    // The class library ships beside the program; the service's copy is its own.
    const std::filesystem::path classFile = directory + "/auto.cls";
    if (!std::filesystem::exists(classFile, error))
        std::filesystem::copy_file(program + "/auto.cls", classFile, error);
}

AutoAnalysisService* ServiceFactory::Create(int, char**)
{
    if (m_service == nullptr)
        m_service = new AutoAnalysisService();
    return m_service;
}

DWORD MainExitCode(std::exception_ptr error, std::ostream& out)
{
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
    return code <= 255 ? static_cast<int>(code) : 1;
}

void MarkWorkerAbandoned()
{
    workerAbandoned.store(true);
}

bool IsWorkerAbandoned()
{
    return workerAbandoned.load();
}

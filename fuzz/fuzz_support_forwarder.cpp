// A support-log file and its state file as the console (or anyone who could write there) may have left
// them, through the forwarder: the first two bytes give the state file's length, the state file follows,
// then the log. The read position stays inside the file, every forwarded record is one whole record of
// the file, and a second scan of the unchanged file forwards nothing.
#include "apps/service/SupportLogWatcher.h"
#include "fuzz/support/Require.h"
#include "port/eventlog/EventLog.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

const std::string& Directory()
{
    static const std::string directory = [] {
        char pattern[] = "/tmp/fuzz-forwarder-XXXXXX";
        const std::string made = mkdtemp(pattern) != nullptr ? pattern : "/tmp";
        setenv("SORVIK_ROOT", made.c_str(), 1);
        const std::string logs = made + "/windows/system32/VSTCSupLogs";
        std::filesystem::create_directories(logs);
        std::filesystem::create_directories(made + "/eventlog");
        std::atexit([] { std::filesystem::remove_all(std::getenv("SORVIK_ROOT")); });
        return logs;
    }();
    return directory;
}

void Write(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
}

DWORD ForwardedCount()
{
    HANDLE log = OpenEventLogA(nullptr, "Application");
    DWORD count = 0;
    if (log != nullptr) {
        GetNumberOfEventLogRecords(log, &count);
        CloseEventLog(log);
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string path = Directory() + "/SUPLOG_01_Fuzz.log";
    const std::size_t stateSize = std::min<std::size_t>(data[0] | data[1] << 8, size - 2);
    std::filesystem::remove(std::string(std::getenv("SORVIK_ROOT")) + "/eventlog/Application.evt");
    Write(path + ".Ins", data + 2, stateSize);
    Write(path, data + 2 + stateSize, size - 2 - stateSize);
    const auto logSize = static_cast<LONG>(size - 2 - stateSize);
    {
        CVSTCLogs watcher(path.c_str());
        FUZZ_REQUIRE(watcher.ReadPosition() >= 0);
        FUZZ_REQUIRE(watcher.ReadPosition() <= logSize);
        FUZZ_REQUIRE(watcher.Interval() >= 0);
        const DWORD forwarded = ForwardedCount();
        // A record is at least its 12-byte header.
        FUZZ_REQUIRE(forwarded <= static_cast<DWORD>(logSize / 12));
        watcher.Scan();
        FUZZ_REQUIRE(ForwardedCount() == forwarded);
    }
    // The state written back reads again.
    CVSTCLogs again(path.c_str());
    FUZZ_REQUIRE(again.ReadPosition() >= 0);
    return 0;
}

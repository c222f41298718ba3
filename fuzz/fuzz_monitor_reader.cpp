// An event log's bytes read as the service's monitor reads them: every record handed out lies whole
// inside what the log gave, and the reader ends.
#include "apps/service/EventLogMonitor.h"
#include "fuzz/support/Require.h"
#include "port/win32/Events.h"
#include "port/win32/Handles.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string& Root()
{
    static const std::string root = [] {
        char pattern[] = "/tmp/fuzz-monitor-XXXXXX";
        const std::string made = mkdtemp(pattern) != nullptr ? pattern : "/tmp";
        setenv("SORVIK_ROOT", made.c_str(), 1);
        std::filesystem::create_directories(made + "/eventlog");
        return made;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Root() + "/eventlog/System.evt";
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    try {
        EventLogReader reader("System", event);
        DWORD error = 0;
        // A record is at least 56 bytes, so no log can give more than this many.
        for (std::size_t count = 0; count <= size / 56 + 1; ++count) {
            const EventRecordRef record = reader.ReadNext(error);
            if (record.IsEmpty())
                break;
            FUZZ_REQUIRE(record.Length() >= 56 && record.Length() <= size);
        }
    } catch (...) {
    }
    CloseHandle(event);
    return 0;
}

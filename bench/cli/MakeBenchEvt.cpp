// Writes a backup log of N records of the kinds a server's System log holds: several sources and
// computers, insertion strings, binary data of varying size, and the data that the rule libraries
// translate: error-service frames, I/O error-log packets, storage-console records and Kestral entries
// behind an OS error-log header.
//   make-bench-evt N OUTPUT.evt
#include "bench/support/BenchEvents.h"
#include "tests/support/evt/EvtFixture.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-bench-evt N OUTPUT.evt\n");
        return 2;
    }
    const unsigned long count = std::strtoul(argv[1], nullptr, 10);
    static const char* const sources[] = {"Service Control Manager",
                                          "EventLog",
                                          "Disk",
                                          "ErrorSvc",
                                          "qzhService",
                                          "Application Popup",
                                          "Tcpip",
                                          "ZvrErSvc"};
    constexpr unsigned long kSources = sizeof sources / sizeof sources[0];
    static const WORD types[] = {EVENTLOG_INFORMATION_TYPE, EVENTLOG_WARNING_TYPE, EVENTLOG_ERROR_TYPE};
    const evtfixture::Bytes frames[] = {benchevents::UncorrectableFrame(), benchevents::CorrectableFrame()};
    const evtfixture::Bytes ioPacket = benchevents::IoErrorPacket();
    const evtfixture::Bytes consoleRecord = benchevents::StorageConsoleData();
    const evtfixture::Bytes kestralEntry = benchevents::KestralCorrectableEntry();
    std::vector<evtfixture::Bytes> records;
    records.reserve(count);
    for (unsigned long n = 1; n <= count; ++n) {
        evtfixture::RecordBlueprint blueprint;
        blueprint.number = static_cast<DWORD>(n);
        blueprint.timeGenerated = blueprint.timeWritten = 931079490u + static_cast<DWORD>(n * 7);
        blueprint.eventId = 7000 + static_cast<DWORD>(n % 50);
        blueprint.type = types[n % 3];
        blueprint.source = sources[n % kSources];
        blueprint.computer = n % 5 ? "SERVER01" : "SERVER02";
        blueprint.strings = {"service " + std::to_string(n % 40), "running"};
        const std::string& source = blueprint.source;
        if (source == "ErrorSvc") {
            blueprint.category = static_cast<WORD>(1 + n / kSources % 2);
            blueprint.data = frames[n / kSources % 2];
        } else if (source == "Disk") {
            blueprint.data = ioPacket;
        } else if (source == "qzhService") {
            blueprint.data = consoleRecord;
        } else if (source == "ZvrErSvc") {
            blueprint.data = kestralEntry;
        } else {
            blueprint.data.assign(n % 64, static_cast<BYTE>(n));
        }
        records.push_back(evtfixture::BuildRecord(blueprint));
    }
    evtfixture::WriteFile(argv[2], evtfixture::BuildLog(records));
    return 0;
}

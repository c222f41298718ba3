// 100,000 NT records of mixed sources through CTrans::Translate with Ambrith as the only rule library:
// error-service frames of each category, OS error-log headers and configuration tables (hex dumps
// without their rule libraries), crash texts, I/O error-log packets, storage-console and test events, the
// array controller's events laid out by their event maps (a SCSI event, a raid set created, a sensor change,
// a block reassigned, redundant-controller messages and a status change of the pair), a storage driver's
// fail-safe lock, a switch's event trap, the storage controller's memory-failure and disk-transfer
// templates, and sources that get only a hex dump. Reports events per second.
#include "bench/support/BenchEvents.h"
#include "bench/support/BenchRules.h"
#include "port/translation/RuleLoader.h"
#include "port/translation/Trans.h"
#include "rules/toolkit/Ambrith.h"
#include "tests/support/evt/EvtFixture.h"
#include "tests/support/storage/ScsiEventFixture.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kRecords = 100000;

using namespace benchevents;

// A console record of class (major, 0) around the body.
Bytes ConsoleRecord(WORD major, Bytes body)
{
    storagefixture::StorageBlueprint blueprint;
    blueprint.major = major;
    blueprint.items = {storagefixture::TextItem(9, "SERVER7")};
    blueprint.body = std::move(body);
    return storagefixture::BuildStorageRecord(blueprint);
}

// A template of the type (and flags) over `size` bytes of a counting pattern.
Bytes ControllerTemplate(BYTE type, BYTE flags, std::size_t size)
{
    Bytes body = Counting(size);
    body[36] = type;
    body[37] = flags;
    return body;
}

std::vector<Bytes> MixedRecords()
{
    struct Kind {
        const char* source;
        WORD category;
        DWORD eventId;
        Bytes data;
    };
    const Kind kinds[] = {
        {"ErrorSvc", 1, 0x1000, UncorrectableFrame()},
        {"ErrorSvc", 2, 0x1000, CorrectableFrame()},
        {"ErrorSvc", 3, 0x1000, Counting(64)},
        {"ZvrErSvc", 0, 0x1000, OsErrorlogHeader()},
        {"DrWatson", 0, 0x1000, Bytes{'A', 'c', 'c', 'e', 's', 's', ' ', 'v', 'i', 'o', 'l', 'a', 't', 'e', 0}},
        {"Disk", 0, 0xC0040006, IoErrorPacket()},
        {"QZTTest", 0, 0x1000, Bytes{'t'}},
        {"qzhService", 0, 0x1000, StorageConsoleData()},
        {"qzhService", 0, 0x1000, ArrayControllerEvent(1, storagefixture::ScsiEventData())},
        {"qzhdisk", 0, 0xC0070100, storagefixture::FailSafeLockData()},
        // A raid set of three members created, a sensor below normal, a block reassigned.
        {"qzh22-1", 0, 0x1000, ArrayControllerEvent(4, {1, 5, 0, 0, 0, 3, 1, 1, 0, 1, 0, 2, 1, 3})},
        {"qzh22-1", 0, 0x1000, ArrayControllerEvent(16, {1, 3, 2, 0, 42, 0})},
        {"qzh22-1", 0, 0x1000, ArrayControllerEvent(15, Counting(28))},
        // Redundant-controller messages and a status change of the pair.
        {"qzh22-1", 0, 0x1000, ArrayControllerEvent(27, SystemConfigurationMessage())},
        {"qzh22-1", 0, 0x1000, ArrayControllerEvent(28, HardwareMismatchMessage())},
        {"qzh22-1", 0, 0x1000, ArrayControllerEvent(27, NewRaidsetMessage())},
        {"qzh22-1", 0, 0x1000, ArrayControllerEvent(29, SwitchoverFailedStatusChange())},
        {"qzhService", 0, 0x1000, ConsoleRecord(2, {6, 11, 0x10, 0, 0, 0, '1', '2', ':', '0', '0',
                                                    0, 2,  5,    0, 0, 0, 'P', 'o', 'r', 't', 0})},
        {"qzhService", 0, 0x1000, ConsoleRecord(4, ControllerTemplate(0x14, 0x80, 160))},
        {"qzhService", 0, 0x1000, ConsoleRecord(4, ControllerTemplate(0x51, 0, 174))},
        {"Srv", 0, 0x1000, Counting(40)},
        {"EventLog", 0, 6005, Bytes{}},
    };
    const std::size_t count = sizeof kinds / sizeof kinds[0];
    std::vector<Bytes> records;
    records.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        const Kind& kind = kinds[static_cast<std::size_t>(i) % count];
        evtfixture::RecordBlueprint blueprint;
        blueprint.number = static_cast<DWORD>(i + 1);
        blueprint.timeGenerated = 900000000u + static_cast<DWORD>(i);
        blueprint.timeWritten = blueprint.timeGenerated;
        blueprint.eventId = kind.eventId;
        blueprint.type = EVENTLOG_ERROR_TYPE;
        blueprint.category = kind.category;
        blueprint.source = kind.source;
        blueprint.computer = "SERVER7";
        blueprint.strings = {"\\Device\\Harddisk0"};
        blueprint.data = kind.data;
        blueprint.utf16 = false;
        records.push_back(evtfixture::BuildRecord(blueprint));
    }
    return records;
}

void BM_AmbrithTranslateMixedRecords(benchmark::State& state)
{
    static const bool loaded = UseRuleLibrariesOf({reinterpret_cast<const void*>(&TranslateHeader)});
    (void)loaded;
    static const std::vector<Bytes> records = MixedRecords();
    CTrans translator;
    int64_t fields = 0;
    for (auto _ : state) {
        for (const Bytes& record : records) {
            CEvtStruct event(reinterpret_cast<const EVENTLOGRECORD*>(record.data()));
            CEvtInfo info;
            translator.Translate(&event, info, "");
            POSITION position = nullptr;
            CField* field = nullptr;
            for (info.GetFirstFieldPosition(position); info.GetField(field, position);)
                ++fields;
        }
    }
    const double events = static_cast<double>(state.iterations()) * static_cast<double>(records.size());
    state.SetItemsProcessed(static_cast<int64_t>(events));
    state.counters["events_per_second"] = benchmark::Counter(events, benchmark::Counter::kIsRate);
    state.counters["fields_per_event"] = static_cast<double>(fields) / events;
    state.counters["rule_libraries"] = static_cast<double>(CRuleLoader::Process().GetLibraries().size());
}
BENCHMARK(BM_AmbrithTranslateMixedRecords)->Unit(benchmark::kMillisecond);

}  // namespace

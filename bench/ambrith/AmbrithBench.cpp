// 100,000 NT records of mixed sources through CTrans::Translate with Ambrith as the only rule library:
// error-service frames of each category, OS error-log headers and configuration tables (hex dumps
// without their rule libraries), crash texts, I/O error-log packets, storage-console and test events, and
// sources that get only a hex dump. Reports events per second.
#include "port/translation/RuleLoader.h"
#include "port/translation/Trans.h"
#include "rules/toolkit/Ambrith.h"
#include "tests/support/evt/EvtFixture.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 100000;

using Bytes = evtfixture::Bytes;

void Put32(Bytes& b, std::size_t at, DWORD v)
{
    std::memcpy(b.data() + at, &v, 4);
}
void Put64(Bytes& b, std::size_t at, ULONGLONG v)
{
    std::memcpy(b.data() + at, &v, 8);
}

// A whole uncorrectable frame: memory space, processor cache, every block, a ZV5 and a Tamsel frame.
Bytes UncorrectableFrame()
{
    Bytes b(312 + 64, 0);
    Put64(b, 0, 1 | 2 << 8 | 0xFC);
    std::memcpy(b.data() + 8, "CACHE PARITY", 12);
    Put64(b, 136, 0x1F000);
    Put32(b, 160, 7);
    Put32(b, 200, 58471);
    std::memcpy(b.data() + 216, "tamsel", 6);
    Put32(b, 292, 32);
    Put32(b, 296, 312);
    Put32(b, 300, 32);
    Put32(b, 304, 344);
    return b;
}

// A correctable frame with a memory-error block and no optional frames.
Bytes CorrectableFrame()
{
    Bytes b(184, 0);
    Put64(b, 0, 1 | 5 << 8 | 0x3C | 1 << 13);
    Put32(b, 32, 3);
    Put32(b, 72, 58371);
    return b;
}

Bytes IoErrorPacket()
{
    Bytes b(64, 0);
    b[0] = 0x0F;
    b[2] = 24;
    Put32(b, 12, 0xC0040006);
    Put32(b, 16, 0x0102);
    Put32(b, 44, 5);
    Put32(b, 56, 0x0402);
    b[61] = 0x29;
    b[62] = 0x06;
    return b;
}

Bytes StorageConsoleData()
{
    Bytes b(64, 0);
    Put32(b, 0, 0xFFFFFFFD);
    Put32(b, 8, 64);
    return b;
}

Bytes OsErrorlogHeader()
{
    Bytes b(200, 0x11);
    Put32(b, 0, 0xFFFFFFFE);
    Put32(b, 8, 200);
    return b;
}

Bytes Counting(std::size_t n)
{
    Bytes b(n);
    for (std::size_t k = 0; k < n; ++k)
        b[k] = static_cast<BYTE>(k * 7);
    return b;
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
        {"Srv", 0, 0x1000, Counting(40)},
        {"EventLog", 0, 6005, Bytes{}},
    };
    const std::size_t count = sizeof kinds / sizeof kinds[0];
    std::vector<Bytes> records;
    records.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        const Kind& kind = kinds[static_cast<std::size_t>(i) % count];
        evtfixture::RecordSpec blueprint;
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

// Ambrith alone in a rule directory of its own, before the loader's first use.
void UseAmbrithAlone()
{
    static const bool ready = [] {
        char pattern[] = "/tmp/sorvik-bench-ambrith-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            return false;
        const std::string root = pattern;
        Dl_info where{};
        if (dladdr(reinterpret_cast<void*>(&TranslateHeader), &where) == 0)
            return false;
        std::filesystem::create_directories(root + "/rules");
        std::filesystem::create_directories(root + "/state");
        std::filesystem::create_symlink(std::filesystem::canonical(where.dli_fname), root + "/rules/libAmbrith.so");
        setenv("SORVIK_ROOT", (root + "/state").c_str(), 1);
        setenv("SORVIK_RULES_DIR", (root + "/rules").c_str(), 1);
        unsetenv("SORVIK_RULES");
        CRuleLoader::Process().Load();
        std::filesystem::remove_all(root);
        return true;
    }();
    (void)ready;
}

void BM_AmbrithTranslateMixedRecords(benchmark::State& state)
{
    UseAmbrithAlone();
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

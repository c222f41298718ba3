// Translating NT records of mixed sources through CTrans::Translate, with whatever rule libraries the
// loader finds (the library directory, SORVIK_RULES_DIR, SORVIK_RULES). Reports events per second.
#include "port/translation/RuleLoader.h"
#include "port/translation/Trans.h"
#include "tests/support/evt/EvtFixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Ten kinds of source share these evenly, 10,000 records each.
constexpr int kRecords = 100000;

// Error-service frames of each category, OS error-log headers, a configuration table, a crash text, storage
// and I/O error sources, and sources that only get a hex dump.
std::vector<evtfixture::Bytes> MixedRecords()
{
    struct Source {
        const char* name;
        WORD category;
        DWORD dataLength;
    };
    const Source sources[] = {
        {"ErrorSvc", 1, 256},
        {"ErrorSvc", 2, 128},
        {"ErrorSvc", 3, 64},
        {"ZvrErSvc", 0, 200},
        {"ZvrErSvc", 0, 24},
        {"DrWatson", 0, 120},
        {"Disk", 0, 72},
        {"qzhdisk", 0, 96},
        {"Srv", 0, 40},
        {"EventLog", 0, 0},
    };
    const int kinds = static_cast<int>(sizeof sources / sizeof sources[0]);
    std::vector<evtfixture::Bytes> records;
    records.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        // Sources take turns, so record 13 uses entry 3 of the table and no source forms a long
        // run.
        const Source& source = sources[i % kinds];
        evtfixture::RecordBlueprint blueprint;
        blueprint.number = static_cast<DWORD>(i + 1);
        blueprint.timeGenerated = 900000000u + static_cast<DWORD>(i);
        blueprint.timeWritten = blueprint.timeGenerated;
        // The top two bits mark an error severity; the low part cycles through 64 ids, so i = 70
        // gives 0xC0000006. Because 10 and 64 share the factor 2, a source meets 32 of those ids,
        // and the pairs of source and id repeat after 320 records.
        blueprint.eventId = 0xC0000000u | static_cast<DWORD>(i % 64);
        blueprint.type = EVENTLOG_ERROR_TYPE;
        blueprint.category = source.category;
        blueprint.source = source.name;
        blueprint.computer = "SERVER7";
        blueprint.strings = {"\\Device\\Harddisk0"};
        blueprint.utf16 = false;
        blueprint.data.resize(source.dataLength);
        // Only the low byte is kept: for i = 3 and b = 40 the sum 283 becomes 27. Adding i makes
        // the data differ between neighbouring records of one source.
        for (DWORD b = 0; b < source.dataLength; ++b)
            blueprint.data[b] = static_cast<BYTE>(b * 7 + i);
        // Twelve bytes are the least that hold the length word, which ends at offset 12; shorter
        // data would be written past its end.
        if (std::string(source.name) == "ZvrErSvc" && source.dataLength >= 12) {
            // The extended OS error-log header form: its length word at offset 8.
            const DWORD marker = 0xFFFFFFFE;
            std::copy_n(reinterpret_cast<const BYTE*>(&marker), 4, blueprint.data.begin());
            // The length covers the whole data, header included, so the two kinds of this source
            // store 200 and 24.
            std::copy_n(reinterpret_cast<const BYTE*>(&source.dataLength), 4, blueprint.data.begin() + 8);
        }
        // Ends the data with a zero, so that a reader taking it as text stops inside the 120
        // bytes.
        if (std::string(source.name) == "DrWatson")
            blueprint.data.back() = 0;
        records.push_back(evtfixture::BuildRecord(blueprint));
    }
    return records;
}

void BM_TranslateMixedRecords(benchmark::State& state)
{
    // Built on the first call and kept, so that repeated calls by the benchmark library do not
    // build 100,000 records again.
    static const std::vector<evtfixture::Bytes> records = MixedRecords();
    CTrans translator;
    int64_t fields = 0;
    for (auto _ : state) {
        for (const evtfixture::Bytes& record : records) {
            CEvtStruct event(reinterpret_cast<const EVENTLOGRECORD*>(record.data()));
            CEvtInfo info;
            translator.Translate(&event, info, "");
            POSITION position = nullptr;
            CField* field = nullptr;
            // GetField hands out a field and moves the position on; its false result ends the
            // walk. The walk is timed along with the translation.
            for (info.GetFirstFieldPosition(position); info.GetField(field, position);)
                ++fields;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(records.size()));
    state.counters["events_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(records.size()), benchmark::Counter::kIsRate);
    state.counters["fields_per_event"] =
        static_cast<double>(fields) / (static_cast<double>(state.iterations()) * static_cast<double>(records.size()));
    // Rates compare only between runs that loaded the same libraries, which depends on the
    // environment; this count helps to tell such runs apart.
    state.counters["rule_libraries"] = static_cast<double>(CRuleLoader::Process().GetLibraries().size());
}
BENCHMARK(BM_TranslateMixedRecords)->Unit(benchmark::kMillisecond);

}  // namespace

// Indexing a 1 GiB file of event records mixed with filler, as a damaged log or a disk image holds
// them, and a 1 GiB file of random bytes with no record, where every byte is searched. Each file is
// made once in a temporary directory and removed at exit.
#include "common/RawEventScanner.h"

#include "tests/support/evt/EvtFixture.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

constexpr std::size_t FileBytes = std::size_t{1} << 30;

class ScanFile {
public:
    explicit ScanFile(bool withRecords)
    {
        char dir[] = "/tmp/sorvik-rawbench-XXXXXX";
        if (!mkdtemp(dir))
            std::abort();
        m_dir = dir;
        m_path = m_dir + "/image.bin";
        std::FILE* out = std::fopen(m_path.c_str(), "wb");
        if (!out)
            std::abort();
        std::mt19937 random(7);
        std::vector<evtfixture::Bytes> records;
        for (DWORD n = 1; n <= 64; ++n) {
            evtfixture::RecordBlueprint blueprint;
            blueprint.number = n;
            blueprint.strings = {"text of the event"};
            blueprint.data.assign(64 + (n * 37) % 1500, static_cast<BYTE>(n));
            records.push_back(evtfixture::BuildRecord(blueprint));
        }
        std::vector<BYTE> filler(4096);
        for (BYTE& b : filler)
            b = static_cast<BYTE>(random());
        std::size_t written = 0;
        if (!withRecords) {
            std::vector<BYTE> block(1u << 20);
            for (BYTE& b : block)
                b = static_cast<BYTE>(random());
            for (; written < FileBytes; written += block.size())
                std::fwrite(block.data(), 1, block.size(), out);
        }
        for (std::size_t i = 0; written < FileBytes; ++i) {
            const evtfixture::Bytes& record = records[i % records.size()];
            std::fwrite(record.data(), 1, record.size(), out);
            written += record.size();
            const std::size_t gap = random() % 256;  // filler between some records
            std::fwrite(filler.data(), 1, gap, out);
            written += gap;
            ++m_records;
        }
        std::fclose(out);
        m_bytes = written;
    }
    ~ScanFile() { std::filesystem::remove_all(m_dir); }

    const std::string& Path() const { return m_path; }
    std::size_t Bytes() const { return m_bytes; }
    std::size_t Records() const { return m_records; }

private:
    std::string m_dir, m_path;
    std::size_t m_bytes = 0;
    std::size_t m_records = 0;
};

void Scan(benchmark::State& state, const ScanFile& file)
{
    for (auto _ : state) {
        CRawEventScanner scanner(file.Path().c_str(), false);
        const int found = scanner.Index();
        if (static_cast<std::size_t>(found) != file.Records())
            state.SkipWithError("record count differs");
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.Bytes()));
    state.counters["records"] = static_cast<double>(file.Records());
}

void BM_RawScanIndex(benchmark::State& state)
{
    static ScanFile file(true);
    Scan(state, file);
}
BENCHMARK(BM_RawScanIndex)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_RawScanNoRecords(benchmark::State& state)
{
    static ScanFile file(false);
    Scan(state, file);
}
BENCHMARK(BM_RawScanNoRecords)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

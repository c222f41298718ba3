// Layout cost per field as a map grows: it must stay flat (no relayout from the head per field).
#include <benchmark/benchmark.h>

#include <vector>

#include "layvex/framework/Layvex.h"

namespace {

// Fields of mixed kinds: integers of each width, aligned ones, and byte runs.
class WideMap : public Layvex {
public:
    WideMap(BYTE* data, DWORD length, int fields) : Layvex(1, data, length), m_fields(fields) { BuildLayvex(this); }

protected:
    bool DefineFields() override
    {
        bool ok = true;
        for (int i = 0; i < m_fields; ++i) {
            const WORD id = static_cast<WORD>(i % 9000 + 1);
            switch (i % 4) {
            case 0:
                ok &= AddField(id, "Byte", DataFieldType::uint, 1, nullptr);
                break;
            case 1:
                ok &= AddField(id, "Aligned", DataFieldType::uint, 4, 4, nullptr);
                break;
            case 2:
                ok &= AddField(id, "Word", DataFieldType::uint, 2, nullptr);
                break;
            default:
                ok &= AddField(id, "Run", DataFieldType::bytes, 5, nullptr);
                break;
            }
        }
        return ok;
    }

private:
    int m_fields;
};

void BM_LayoutFields(benchmark::State& state)
{
    const int fields = static_cast<int>(state.range(0));
    std::vector<BYTE> buffer(static_cast<size_t>(fields) * 4 + 16, 0x5A);
    for (auto _ : state) {
        WideMap map(buffer.data(), static_cast<DWORD>(buffer.size()), fields);
        benchmark::DoNotOptimize(map.IsValid());
    }
    state.SetItemsProcessed(state.iterations() * fields);
    state.counters["ns_per_field"] = benchmark::Counter(static_cast<double>(state.iterations()) * fields,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_LayoutFields)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

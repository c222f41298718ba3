// Layout cost per field and per child map as a map grows: both must stay flat (no relayout, size
// sum, registration walk or lookup from the head per item).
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

// A type-length-value item: tag, length, the value the length sizes, and alignment to 4 bytes.
class ItemMap : public Layvex {
public:
    ItemMap(DataField* field, Layvex* parent) : Layvex(2, field, parent) { BuildChildMap(this); }

protected:
    bool DefineFields() override
    {
        bool ok = AddField(1, "Tag", DataFieldType::uint, 2, nullptr);
        ok &= AddField(2, "Length", DataFieldType::uint, 2, nullptr);
        ok &= AddField(3, "Value", DataFieldType::bytes, 0, nullptr);
        SizeControl(3, 2);
        ok &= AddField(4, "(aligner)", DataFieldType::filler, 0, 4, nullptr);
        SuppressHdrXlat();
        xlat(3, dtChars, nullptr, nullptr);
        return ok;
    }
};

// A list of items, each a child map over its own field and registered for display and analysis.
class ItemListMap : public Layvex {
public:
    ItemListMap(BYTE* data, DWORD length, int items) : Layvex(1, data, length), m_items(items) { BuildLayvex(this); }

protected:
    bool DefineFields() override
    {
        bool ok = true;
        for (int i = 0; i < m_items; ++i) {
            const WORD id = static_cast<WORD>(i + 1);
            DataField* item = nullptr;
            ok &= AddField(id, "Item", DataFieldType::map, 0, &item);
            xlat(id, dtDefault, nullptr, nullptr);
            atag(id, dtDefault, nullptr, nullptr);
            ok &= NewChildMap<ItemMap>(item, this) != nullptr;
        }
        return ok;
    }

private:
    int m_items;
};

// Items of 8 bytes: a 4-byte value, no alignment gap.
std::vector<BYTE> ItemRecord(int items)
{
    std::vector<BYTE> record;
    for (int i = 0; i < items; ++i) {
        const BYTE item[8] = {0x20, 0x01, 4, 0, 'i', 't', 'e', 'm'};
        record.insert(record.end(), item, item + sizeof item);
    }
    return record;
}

void BM_LayoutChildMaps(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    std::vector<BYTE> record = ItemRecord(items);
    for (auto _ : state) {
        ItemListMap map(record.data(), static_cast<DWORD>(record.size()), items);
        if (!map.IsValid()) {
            state.SkipWithError("the item list did not build");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * items);
    state.counters["ns_per_item"] = benchmark::Counter(static_cast<double>(state.iterations()) * items,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_LayoutChildMaps)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

// Translation speed of a map tree of about 200 fields, in lines per second, and the cost per line
// as the number of registered lines grows (it must stay flat).
#include <benchmark/benchmark.h>

#include <vector>

#include "layvex/framework/Layvex.h"

namespace {

constexpr int CHILDREN = 20;
// Bytes of one section in the record, of which fields 1 to 6 take 1 + 2 + 4 + 1 + 8 + 4 = 20.
// Twenty sections make a record of 480 bytes.
constexpr DWORD CHILD_BYTES = 24;

// Ten fields of every kind the framework renders, each registered for display and analysis.
class SectionMap : public Layvex {
public:
    // The build starts here and not in the Layvex constructor, from which a virtual call would not
    // reach this class's DefineFields.
    SectionMap(DataField* field, Layvex* parent) : Layvex(62, field, parent) { BuildChildMap(this); }

protected:
    bool DefineFields() override
    {
        // The &= on a bool still makes the call after an earlier failure, so one failed field does
        // not stop the later ones from being tried.
        bool ok = AddField(1, "Code", DataFieldType::uint, 1, nullptr);
        ok &= AddField(2, "Status", DataFieldType::uint, 2, nullptr);
        ok &= AddField(3, "Address", DataFieldType::uint, 4, nullptr);
        DataField* flags = nullptr;
        ok &= AddField(4, "Flags", DataFieldType::uint, 1, &flags);
        if (flags) {
            // The two parts cover the whole byte: 3 bits from 0 and 5 bits from 3. The record's
            // 0x2D, binary 00101 101, gives 5 in both.
            flags->DefineBitField(1, "Low", 3, 0);
            flags->DefineBitField(2, "High", 5, 3);
        }
        ok &= AddField(5, "Serial", DataFieldType::uint, 8, nullptr);
        ok &= AddField(6, "Raw", DataFieldType::bytes, 4, nullptr);
        ok &= AddField(7, "Name", DataFieldType::string, nullptr);
        ok &= AddField(8, "Mode", DataFieldType::uint, 1, nullptr);
        ok &= AddField(9, "Pair", DataFieldType::uint, 1, nullptr);
        ok &= AddField(10, "Last", DataFieldType::uint, 1, nullptr);
        // One display type per field, in id order: id 4 takes types[3], dtBinary, and id 8 takes
        // types[7], dtChars. A new field needs an entry here and a higher bound in the loop below,
        // or it is not registered.
        const DecodeType types[] = {
            dtDefault, dtHex, dtHex, dtBinary, dtDefault, dtDefault, dtDefault, dtChars, dtDefault, dtHex};
        for (WORD id = 1; id <= 10; ++id) {
            xlat(id, types[id - 1], nullptr, nullptr);
            atag(id, dtDefault, nullptr, "TAG");
        }
        return ok;
    }
};

class TreeMap : public Layvex {
public:
    TreeMap(BYTE* data, DWORD length) : Layvex(1, data, length) { BuildLayvex(this); }

protected:
    bool DefineFields() override
    {
        bool ok = true;
        xlat("Record", nullptr);
        for (int i = 0; i < CHILDREN; ++i) {
            DataField* section = nullptr;
            ok &= AddField(static_cast<WORD>(100 + i), "Section", DataFieldType::map, &section);
            NewChildMap<SectionMap>(section, this);
            xlat(static_cast<WORD>(100 + i), dtDefault, nullptr, nullptr);
            atag(static_cast<WORD>(100 + i), dtDefault, nullptr, nullptr);
        }
        return ok;
    }
};

std::vector<BYTE> TreeRecord()
{
    std::vector<BYTE> record;
    for (int i = 0; i < CHILDREN; ++i) {
        const BYTE section[CHILD_BYTES] = {1, 2, 0, 3, 0,    0,    0,   0x2D, 1, 2,   3, 4,
                                           5, 6, 7, 8, 0xDE, 0xAD, 'o', 'k',  0, 'M', 9, 10};
        record.insert(record.end(), section, section + CHILD_BYTES);
    }
    return record;
}

int CountLines(const Xlate* head)
{
    int lines = 0;
    for (; head; head = head->next)
        ++lines;
    return lines;
}

void Run(benchmark::State& state, Layvex::XlateMode mode)
{
    std::vector<BYTE> record = TreeRecord();
    // Built once, outside the timed loop, so layout cost stays out of the figures. The record is
    // declared first and therefore outlives the map over its bytes.
    TreeMap map(record.data(), static_cast<DWORD>(record.size()));
    if (!map.IsValid()) {
        state.SkipWithError("the benchmark tree did not build");
        return;
    }
    map.ComputeMapOffset(0);
    int64_t lines = 0;
    for (auto _ : state) {
        Xlate* chain = mode == Layvex::xmAnalysis ? map.BuildAnalysisTags() : map.TranslateFields(mode, nullptr);
        // The count reads the chain, so it has to come before BitBucket. Its walk is timed along
        // with the translation.
        lines += CountLines(chain);
        BitBucket(chain);
    }
    state.counters["lines_per_second"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    state.counters["lines_per_tree"] = static_cast<double>(lines) / static_cast<double>(state.iterations());
}

void BM_Translate(benchmark::State& state)
{
    Run(state, Layvex::xmTranslate);
}

void BM_BuildAnalysisTags(benchmark::State& state)
{
    Run(state, Layvex::xmAnalysis);
}

void BM_TranslateBitToHex(benchmark::State& state)
{
    Run(state, Layvex::xmBitToHex);
}

BENCHMARK(BM_Translate);
BENCHMARK(BM_BuildAnalysisTags);
BENCHMARK(BM_TranslateBitToHex);

// Many 2-byte integers, each registered for display; the lines are found by field id.
class FlatMap : public Layvex {
public:
    // m_fields is set in the initialiser list because DefineFields reads it during BuildLayvex.
    FlatMap(BYTE* data, DWORD length, int fields) : Layvex(1, data, length), m_fields(fields) { BuildLayvex(this); }

protected:
    bool DefineFields() override
    {
        bool ok = true;
        for (int i = 0; i < m_fields; ++i) {
            // Ids start at 1 and must fit a WORD to stay distinct: the largest run, 50,000 fields,
            // is below the limit of 65,535.
            const WORD id = static_cast<WORD>(i + 1);
            ok &= AddField(id, "Value", DataFieldType::uint, 2, nullptr);
            ok &= xlat(id, dtHex, nullptr, nullptr);
        }
        return ok;
    }

private:
    int m_fields;
};

void BM_TranslateManyLines(benchmark::State& state)
{
    const int fields = static_cast<int>(state.range(0));
    std::vector<BYTE> record(static_cast<size_t>(fields) * 2, 0x5A);
    FlatMap map(record.data(), static_cast<DWORD>(record.size()), fields);
    if (!map.IsValid()) {
        state.SkipWithError("the flat map did not build");
        return;
    }
    for (auto _ : state) {
        Xlate* chain = map.Translate(nullptr);
        benchmark::DoNotOptimize(chain);
        BitBucket(chain);
    }
    // kIsRate with kInvert turns lines per second into seconds per line: 10 iterations of 1,000
    // fields in 1 ms give 100 ns. The cast to double comes before the multiplication, so the
    // product is not limited to integer range.
    state.counters["ns_per_line"] = benchmark::Counter(static_cast<double>(state.iterations()) * fields,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TranslateManyLines)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

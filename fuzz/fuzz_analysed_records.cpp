// The service's state file of what it analysed, as a crash, a full disk or another program may have left
// it: it reads as a state or as damage with a reason, and a state read writes back to the same state.
#include "apps/service/AnalysedRecords.h"
#include "fuzz/support/Require.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string why;
    const std::optional<AnalysedRecords> parsed = AnalysedRecords::Parse({data, size}, why);
    if (!parsed) {
        FUZZ_REQUIRE(!why.empty());
        return 0;
    }
    const std::vector<std::uint8_t> again = parsed->Serialize();
    const std::optional<AnalysedRecords> reread = AnalysedRecords::Parse(again, why);
    FUZZ_REQUIRE(reread.has_value() && reread->stamp == parsed->stamp && reread->logs.size() == parsed->logs.size());
    for (const auto& [name, position] : parsed->logs) {
        const AnalysedRecords::LogPosition* other = reread->Find(name);
        FUZZ_REQUIRE(other != nullptr && other->time == position.time && other->numbers == position.numbers);
        for (const auto& [first, last] : position.numbers)
            FUZZ_REQUIRE(first <= last && parsed->Has(name, first, position.time) &&
                         parsed->Has(name, last, position.time));
    }
    return 0;
}

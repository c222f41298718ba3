// A raw event of any kind, laid out by MAP_Data as every event is, then translated into display lines,
// analysis tags and bit-to-hex lines. The map reads nothing outside the bytes (they lie in an allocation
// of exactly their size), never writes them, and every line it hands out is readable.
#include "fuzz/support/Lines.h"
#include "fuzz/support/PrivateRoot.h"
#include "fuzz/support/Require.h"
#include "layvex/headers/EventRecogniser.h"

#include <cstring>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzroot::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0xFFFFFFFF)
        return 0;
    const auto length = static_cast<DWORD>(size);
    std::unique_ptr<BYTE[]> buffer(new BYTE[size != 0 ? size : 1]);
    if (size != 0)
        std::memcpy(buffer.get(), data, size);
    {
        MAP_Data map(buffer.get(), length);
        fuzzcheck::TouchLines(map.Translate(nullptr));
        fuzzcheck::TouchLines(map.BuildAnalysisTags());
        fuzzcheck::TouchLines(map.TranslateBitToHex(nullptr));
    }
    FUZZ_REQUIRE(size == 0 || std::memcmp(buffer.get(), data, size) == 0);
    return 0;
}

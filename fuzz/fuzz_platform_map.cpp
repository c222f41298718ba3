// One platform map by its id, the input's first byte, over the rest of the input: built top-level and as
// the child of a parent's field, then translated into display lines, analysis tags and bit-to-hex lines.
// The map reads nothing outside the bytes (they lie in an allocation of exactly their size), never writes
// them, and every line it hands out is readable.
#include "fuzz/support/Lines.h"
#include "fuzz/support/Require.h"
#include "layvex/platform/PlatformMaps.h"
#include "tests/layvex/support/LambdaMap.h"

#include <cstring>
#include <memory>

namespace {

void TranslateAll(Layvex& map)
{
    fuzzcheck::TouchLines(map.Translate(nullptr));
    fuzzcheck::TouchLines(map.BuildAnalysisTags());
    map.ComputeMapOffset(0);
    fuzzcheck::TouchLines(map.TranslateBitToHex(nullptr));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > 0xFFFFFFFF)
        return 0;
    const WORD mapId = data[0];
    const std::size_t length = size - 1;
    std::unique_ptr<BYTE[]> buffer(new BYTE[length != 0 ? length : 1]);
    if (length != 0)
        std::memcpy(buffer.get(), data + 1, length);
    {
        std::unique_ptr<Layvex> map(NewPlatformMap(mapId, buffer.get(), static_cast<DWORD>(length)));
        if (!map)
            return 0;
        TranslateAll(*map);
    }
    {
        LambdaMap parent(buffer.get(), static_cast<DWORD>(length), [mapId](LambdaMap& owner) {
            NewPlatformMap(mapId, owner.Add(1, "Frame", DataFieldType::map), &owner);
        });
        TranslateAll(parent);
    }
    FUZZ_REQUIRE(length == 0 || std::memcmp(buffer.get(), data + 1, length) == 0);
    return 0;
}

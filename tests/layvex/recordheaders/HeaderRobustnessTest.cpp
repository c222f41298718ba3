// Every header map over random, mutated and truncated buffers and in build mode: built and translated
// in all three modes, it reads nothing outside its buffer (the sanitizer run checks), leaks nothing and
// never changes the bytes it lies over.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "layvex/headers/EventRecogniser.h"
#include "layvex/headers/FrameItemMaps.h"
#include "layvex/headers/NTEventData.h"
#include "layvex/headers/NTHdr.h"
#include "layvex/headers/OSHeaders.h"
#include "tests/layvex/recordheaders/NtRecords.h"
#include "tests/layvex/recordheaders/OsHeaders.h"

namespace {

using MapMaker = std::function<Layvex*(BYTE*, DWORD)>;

// Gives the map types one common signature, so the tests can run them from a single list. Each
// call makes a new map that the caller must delete.
template <class Map>
MapMaker Maker()
{
    return [](BYTE* data, DWORD length) -> Layvex* {
        return new Map(data, length);
    };
}

struct NamedMaker {
    const char* name;
    MapMaker make;
};

// Built on the first call and then shared. A header map added here takes part in all the tests
// below.
const std::vector<NamedMaker>& AllMaps()
{
    static const std::vector<NamedMaker> maps = {
        {"MAP_Data", Maker<MAP_Data>()},
        {"MAP_NTHdr", Maker<MAP_NTHdr>()},
        {"MAP_QZTTest", Maker<MAP_QZTTest>()},
        {"MAP_NTCEH", Maker<MAP_NTCEH>()},
        {"MAP_NTXHdr", Maker<MAP_NTXHdr>()},
        {"MAP_NRVHdr", Maker<MAP_NRVHdr>()},
        {"MAP_UNIXHdr", Maker<MAP_UNIXHdr>()},
        {"MAP_CUDHdr", Maker<MAP_CUDHdr>()},
        {"MAP_PackedTLV", Maker<MAP_PackedTLV>()},
    };
    return maps;
}

// Walks every value and bit text, so that a line pointing at freed or foreign bytes is caught.
std::size_t Touch(Xlate* lines)
{
    // The length of every text is summed up because strlen has to read each byte to its
    // terminator, which is what exposes a bad pointer. Null names and values are allowed and count
    // as 0.
    std::size_t total = 0;
    for (Xlate* line = lines; line; line = line->next) {
        total += line->name ? std::strlen(line->name) : 0;
        for (INT i = 0; i < line->valueCount; ++i)
            total += line->values[i] ? std::strlen(line->values[i]) : 0;
        for (INT i = 0; i < line->bitTextCount; ++i)
            total += line->bitTexts[i] ? std::strlen(line->bitTexts[i]) : 0;
    }
    // Must come after the walk, as the chain is given away here and not touched again.
    BitBucket(lines);
    return total;
}

// The buffer lives in an allocation of exactly its size, so that any read past it is reported.
void Exercise(const NamedMaker& maker, const std::vector<BYTE>& bytes)
{
    const DWORD length = static_cast<DWORD>(bytes.size());
    // An empty input still gets one byte, so the map receives a real pointer with length 0. A null
    // pointer would mean build mode, which has its own test.
    std::unique_ptr<BYTE[]> buffer(new BYTE[length ? length : 1]);
    if (length)
        std::memcpy(buffer.get(), bytes.data(), length);
    std::unique_ptr<Layvex> map(maker.make(buffer.get(), length));
    // Translation, analysis tags and hex output run one after another on the same map, so state
    // left by one step is also put to the test in the next. The offsets are computed before the
    // hex output.
    Touch(map->Translate(nullptr));
    Touch(map->BuildAnalysisTags());
    map->ComputeMapOffset(0);
    Touch(map->TranslateBitToHex(nullptr));
    // The map is destroyed before the comparison, so a write made by its destructor is caught as
    // well.
    map.reset();
    ASSERT_EQ(length ? std::memcmp(buffer.get(), bytes.data(), length) : 0, 0) << maker.name << " wrote its buffer";
}

// Well-formed records of several kinds plus one block of filler. Each is later given to every map,
// so most maps also meet bytes of a foreign layout.
std::vector<std::vector<BYTE>> Seeds()
{
    evtfixture::RecordBlueprint disk = DiskEvent();
    evtfixture::RecordBlueprint header = DiskEvent();
    header.source = "ZvrErSvc";
    oshdrtest::ExtendedBlueprint ceh = CommonHeaderBlueprint();
    ceh.tlvs = {Item(0x0120, "SRV01"), Item(0x0040, "19980709160000")};
    header.data = oshdrtest::BuildExtended(ceh);
    evtfixture::RecordBlueprint console = DiskEvent();
    console.source = "ZozorEveze";
    // Only the first 12 bytes of a storage record: the marker, then 44 and 48. These sizes promise
    // more data than there is.
    console.data = {0xFD, 0xFF, 0xFF, 0xFF, 44, 0, 0, 0, 48, 0, 0, 0};
    return {Record(disk, false),
            Record(disk, true),
            Record(header, true),
            Record(console, false),
            oshdrtest::BuildExtended(ceh),
            oshdrtest::BuildOlder(ExtendedHeaderBlueprint()),
            NrvHeader({}),
            UnixHeader({}),
            std::vector<BYTE>(48, 0x5A)};
}

// A mutated record keeps its length words, so that the recogniser still takes it for what it was.
void KeepNtLength(std::vector<BYTE>& bytes)
{
    // The signature stands at offset 4, between the leading length and the rest. A buffer whose
    // signature was hit by a mutation is left as it is and goes on as unknown data.
    if (bytes.size() >= 8 && std::memcmp(bytes.data() + 4, "LfLe", 4) == 0) {
        PutWord(bytes, 0, static_cast<DWORD>(bytes.size()));
        PutWord(bytes, bytes.size() - 4, static_cast<DWORD>(bytes.size()));
    }
}

TEST(HeaderRobustness, TruncatedRecords)
{
    // The cuts run from 0 bytes to the full size, both included. The length words are left alone
    // here, so a cut record claims more bytes than its buffer holds.
    for (const std::vector<BYTE>& seed : Seeds())
        for (std::size_t cut = 0; cut <= seed.size(); ++cut) {
            std::vector<BYTE> bytes(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(cut));
            for (const NamedMaker& maker : AllMaps())
                Exercise(maker, bytes);
        }
}

TEST(HeaderRobustness, MutatedRecords)
{
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(20261226);
    for (const std::vector<BYTE>& seed : Seeds())
        for (int round = 0; round < 150; ++round) {
            std::vector<BYTE> bytes = seed;
            // One to eight changes per round. The same position may be drawn more than once.
            const int changes = 1 + static_cast<int>(random() % 8);
            for (int k = 0; k < changes; ++k) {
                const std::size_t at = random() % bytes.size();
                // Besides random values, bytes are set to 0 and 0xFF, because these turn lengths,
                // counts and offsets into the extremes where range checks matter.
                switch (random() % 3) {
                case 0:
                    bytes[at] = static_cast<BYTE>(random());
                    break;
                case 1:
                    bytes[at] = 0;
                    break;
                default:
                    bytes[at] = 0xFF;
                    break;
                }
            }
            // Has to follow the changes, which may have hit the length words themselves.
            KeepNtLength(bytes);
            for (const NamedMaker& maker : AllMaps())
                Exercise(maker, bytes);
        }
}

TEST(HeaderRobustness, RandomBuffers)
{
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        // Sizes run from 0 to 319, so empty buffers and ones shorter than a fixed header occur
        // too.
        std::vector<BYTE> bytes(random() % 320);
        for (BYTE& b : bytes)
            b = static_cast<BYTE>(random() % 4 == 0 ? 0 : random());
        KeepNtLength(bytes);
        for (const NamedMaker& maker : AllMaps())
            Exercise(maker, bytes);
    }
}

TEST(HeaderRobustness, BuildModeMapsTranslate)
{
    for (const NamedMaker& maker : AllMaps()) {
        // A null buffer of length 0 puts the map in build mode, where it has no record to read and
        // must still translate.
        std::unique_ptr<Layvex> map(maker.make(nullptr, 0));
        Touch(map->Translate(nullptr));
        Touch(map->BuildAnalysisTags());
        map->ComputeMapOffset(0);
        Touch(map->TranslateBitToHex(nullptr));
        // Starts as null so that the delete[] below is harmless if no buffer is handed out.
        // Otherwise the buffer belongs to the caller and is released here.
        BYTE* out = nullptr;
        DWORD size = 0;
        map->MapToBuffer(&out, &size);
        delete[] out;
    }
}

}  // namespace

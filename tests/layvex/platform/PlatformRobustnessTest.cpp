// Every platform map over bytes it cannot trust: every cut of a full frame or body, the full bytes with
// random bytes changed, random bytes, and no bytes at all (build mode); built top-level and as a child,
// and translated in all three modes. The bytes lie in an allocation of exactly their size, so under the
// sanitizers a read past them fails the test, and so does a leak.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "layvex/headers/OSHeaders.h"
#include "layvex/platform/PlatformMaps.h"
#include "tests/layvex/platform/FruFrames.h"
#include "tests/layvex/platform/KestralErrorFrames.h"
#include "tests/layvex/platform/TamselFrames.h"
#include "tests/layvex/recordheaders/OsHeaders.h"
#include "tests/layvex/support/LambdaMap.h"

namespace {

using namespace fruframe;

// The configuration-frame samples and those of the processor frames, each with all its subpackets.
std::vector<MapSample> Samples()
{
    using namespace tamselframe;
    std::vector<MapSample> samples = MapSamples();
    const ULONGLONG every = Bits({10, 32, 33, 34, 35, 36, 37, 38, 39});
    const std::vector<MapSample> processor = {
        {27, UncFrame(every, true)},
        {29, Counting(UNC_IOD_BYTES, 1)},
        {30, CorFrame(every, true)},
        {31, Counting(COR_IOD_BYTES, 1)},
        {32, HaltChain()},
        {33, LogHeader(8)},
        {34, Counting(8, 1)},
    };
    samples.insert(samples.end(), processor.begin(), processor.end());
    for (MapSample& sample : errorframe::Samples())
        samples.push_back(std::move(sample));
    return samples;
}

void Touch(const char* text)
{
    if (text) {
        EXPECT_LT(std::strlen(text), 1u << 20);
    }
}

void TouchAndFree(Xlate* lines)
{
    for (const Xlate* line = lines; line; line = line->next) {
        Touch(line->name);
        for (INT i = 0; i < line->valueCount; ++i)
            Touch(line->values[i]);
        for (INT i = 0; i < line->bitTextCount; ++i)
            Touch(line->bitTexts[i]);
    }
    BitBucket(lines);
}

void TranslateAllModes(Layvex& map)
{
    TouchAndFree(map.Translate(nullptr));
    TouchAndFree(map.BuildAnalysisTags());
    map.ComputeMapOffset(0);
    TouchAndFree(map.TranslateBitToHex(nullptr));
}

// Builds the map over an exact copy of the bytes (none in build mode), alone and under a parent, and
// translates both; the bytes are never written.
void Exercise(WORD mapId, const BYTE* data, std::size_t size, bool buildMode = false)
{
    std::unique_ptr<BYTE[]> copy(new BYTE[size ? size : 1]);
    if (size)
        std::memcpy(copy.get(), data, size);
    BYTE* const bytes = buildMode ? nullptr : copy.get();
    const DWORD length = static_cast<DWORD>(size);
    {
        std::unique_ptr<Layvex> top(NewPlatformMap(mapId, bytes, length));
        ASSERT_NE(top, nullptr) << mapId;
        TranslateAllModes(*top);
    }
    {
        LambdaMap parent(bytes, length, [mapId](LambdaMap& map) {
            NewPlatformMap(mapId, map.Add(1, "Frame", DataFieldType::map), &map);
        });
        TranslateAllModes(parent);
    }
    if (size) {
        EXPECT_EQ(std::memcmp(copy.get(), data, size), 0) << mapId;
    }
}

TEST(PlatformRobustness, EveryCutOfEveryLayout)
{
    for (const MapSample& sample : Samples())
        for (std::size_t cut = 0; cut <= sample.bytes.size(); ++cut)
            Exercise(sample.mapId, sample.bytes.data(), cut);
}

TEST(PlatformRobustness, ChangedAndRandomBytes)
{
    std::mt19937 random(21);
    for (const MapSample& sample : Samples()) {
        for (int round = 0; round < 200; ++round) {
            Bytes bytes = sample.bytes;
            for (int k = 0; k < 4; ++k)
                bytes[random() % bytes.size()] = static_cast<BYTE>(random());
            Exercise(sample.mapId, bytes.data(), bytes.size());
        }
        for (int round = 0; round < 50; ++round) {
            Bytes bytes(random() % 600);
            for (BYTE& b : bytes)
                b = static_cast<BYTE>(random());
            Exercise(sample.mapId, bytes.data(), bytes.size());
        }
    }
}

// The processor frames find their header above them: each cut and mutation of a common event header
// carrying one, in an allocation of exactly its size, builds and translates in every mode.
TEST(PlatformRobustness, FramesBehindACommonEventHeader)
{
    using namespace tamselframe;
    struct Carried {
        WORD major;
        WORD minor;
        Bytes frame;
        DWORD hw = 22;
        DWORD cpu = 4;
    };
    Bytes zeroLengths = LogHeader(0);
    Append(zeroLengths, LogHeader(0));
    const ULONGLONG every = errorframe::EveryUncorrectable() | errorframe::Bits({47});
    const Carried frames[] = {
        {100, 1, UncFrame(Bits({10, 32, 33, 34, 35, 36, 37, 38, 39}), true)},
        {100, 3, CorFrame(Bits({32, 33, 34, 35}), true)},
        {113, 0, HaltChain()},
        {113, 0, zeroLengths},
        {100, 1, errorframe::QkUnc(every), 12},
        {100, 3, errorframe::QkCor(every), 12},
        {105, 9, errorframe::QkiopError(every), 12},
        {105, 10, errorframe::PciaError(every), 12},
        {100, 2, errorframe::Qk6Unc(every), 12, 8},
        {100, 4, errorframe::Qk6Cor(every), 12, 11},
    };
    std::mt19937 random(23);
    for (const Carried& carried : frames) {
        oshdrtest::ExtendedBlueprint blueprint = CommonHeaderBlueprint();
        blueprint.hwType = carried.hw;
        blueprint.subtype = carried.cpu;
        blueprint.major = carried.major;
        blueprint.minor = carried.minor;
        blueprint.frame = carried.frame;
        const Bytes whole = oshdrtest::BuildExtended(blueprint);
        auto exercise = [](const Bytes& bytes, std::size_t size) {
            std::unique_ptr<BYTE[]> copy(new BYTE[size ? size : 1]);
            std::memcpy(copy.get(), bytes.data(), size);
            MAP_NTCEH header(copy.get(), static_cast<DWORD>(size));
            TranslateAllModes(header);
        };
        for (std::size_t cut = 0; cut <= whole.size(); cut += 3)
            exercise(whole, cut);
        for (int round = 0; round < 100; ++round) {
            Bytes bytes = whole;
            for (int k = 0; k < 4; ++k)
                bytes[random() % bytes.size()] = static_cast<BYTE>(random());
            exercise(bytes, bytes.size());
        }
    }
}

// No buffer: the maps build from templates, top-level and under a parent in build mode.
TEST(PlatformRobustness, BuildMode)
{
    for (const MapSample& sample : Samples())
        Exercise(sample.mapId, nullptr, 0, true);
}

// The platform maps by id: each of their ids builds its own class, and no other id builds anything.
TEST(PlatformMaps, BuildTheirOwnIdsAndNoOthers)
{
    Bytes bytes = FruFrame({});
    for (DWORD id = 0; id <= 0xFFFF; ++id) {
        const bool served = (id >= 7 && id <= 27) || (id >= 29 && id <= 34) || (id >= 36 && id <= 42) || id == 44 ||
                            (id >= 46 && id <= 48) || (id >= 50 && id <= 54) || (id >= 59 && id <= 61) ||
                            (id >= 64 && id <= 68);
        std::unique_ptr<Layvex> map(NewPlatformMap(static_cast<WORD>(id), bytes.data(), 32));
        ASSERT_EQ(map != nullptr, served) << id;
        if (map) {
            EXPECT_EQ(map->GetID(), id);
            EXPECT_STREQ(map->GetName(), GetMapName(static_cast<WORD>(id)));
        }
        LambdaMap parent(bytes.data(), 32, [id, served](LambdaMap& owner) {
            EXPECT_EQ(
                NewPlatformMap(static_cast<WORD>(id), owner.Add(1, "Frame", DataFieldType::map), &owner) != nullptr,
                served)
                << id;
        });
    }
}

}  // namespace

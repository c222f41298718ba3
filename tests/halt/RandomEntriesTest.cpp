// Every exported translator over random bytes of random lengths, truncated entries included, each over a
// heap block of exactly the length: under the sanitizers a read past the length fails the run. Frames
// that are cut short fail without a line of their own.
#include "tests/halt/HaltBlueprints.h"
#include "tests/halt/TessalyExportList.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace tessalytest {
namespace {

// The first length bytes of data in a block of their own; the lines are read, so that every field is
// touched.
std::size_t TranslateExactBlock(StructureTranslator* translate, const Bytes& data, DWORD length)
{
    auto block = std::make_unique<BYTE[]>(length);
    std::copy(data.begin(), data.begin() + length, block.get());
    CEvtInfo info;
    translate(block.get(), nullptr, length, info, static_cast<WORD>(length), 0);
    return Lines(info).size();
}

TEST(RandomEntriesTest, NoTranslatorReadsPastItsLength)
{
    std::mt19937 random(31);
    for (StructureTranslator* translate : kTessalyExports) {
        for (int trial = 0; trial < 12; ++trial) {
            Bytes data(2600);
            for (BYTE& byte : data)
                byte = static_cast<BYTE>(random());
            TranslateExactBlock(translate, data, static_cast<DWORD>(random() % data.size()));
        }
    }
}

TEST(RandomEntriesTest, TruncatedEntriesFailWithTheLinesOfTheFramesBefore)
{
    Bytes zv5 = Entry({Frame(kZv5Layout), Frame(kZv5Layout)});
    Bytes zv6 = Entry({Frame(kZv6Layout), Frame(kZv6Layout)});
    for (DWORD length : {0u, 7u, 8u, 1279u, 1280u, 1287u, 2559u, 2560u, 2567u}) {
        SCOPED_TRACE(length);
        const Translated cut = Translate(&Translate_DEHALT_ENTRY, zv5, length);
        EXPECT_EQ(cut.result, 0);
        EXPECT_EQ(cut.matchKeys, length >= 2560 ? 2 : (length >= 1280 ? 1 : 0));
        TranslateExactBlock(&Translate_DEHALT_ENTRY, zv5, length);
    }
    for (DWORD length : {0u, 7u, 1055u, 1056u, 2111u, 2112u, 2119u}) {
        SCOPED_TRACE(length);
        EXPECT_EQ(Translate(&Translate_DEHALT_QK6_ENTRY, zv6, length).result, 0);
        TranslateExactBlock(&Translate_DEHALT_QK6_ENTRY, zv6, length);
    }
}

}  // namespace
}  // namespace tessalytest

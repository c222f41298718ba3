// Random words with random lengths through every decoder, each over a heap block of exactly the
// register's width: under the sanitizers a read or write past the register fails the run.
#include "tests/zv6/Zv6Fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

namespace zv6test {
namespace {

TEST(RandomWordsTest, EveryDecoderReadsExactlyItsWidth)
{
    std::mt19937_64 random(28);
    for (const Decoder& decoder : kDecoders) {
        SCOPED_TRACE(decoder.name);
        for (int trial = 0; trial < 400; ++trial) {
            const ULONGLONG value = random();
            const DWORD lengths[] = {static_cast<DWORD>(random() % (2 * decoder.width + 2)),
                                     static_cast<DWORD>(random()),
                                     0xFFFFFFFE,
                                     0xFFFFFFFF};
            const DWORD length = lengths[trial % 4];
            auto field = std::make_unique<BYTE[]>(decoder.width);
            std::memcpy(field.get(), &value, decoder.width);
            CEvtInfo info;
            const int result = decoder.translate(field.get(), length, info, static_cast<WORD>(value), kFieldId);
            if (static_cast<std::int32_t>(length) < 0) {
                EXPECT_EQ(result, 1);
                continue;
            }
            EXPECT_EQ(result, length == decoder.width ? 1 : 0);
            const std::vector<Line> lines = Lines(info);
            if (length < decoder.width) {
                EXPECT_TRUE(lines.empty());
                continue;
            }
            const ULONGLONG shown = decoder.width == 8 ? value : value & ((ULONGLONG{1} << (8 * decoder.width)) - 1);
            if (shown == FIELD_NOT_PRESENT)
                continue;  // the not-present marker adds no label line
            ASSERT_FALSE(lines.empty());
            CEvtInfo again;
            decoder.translate(field.get(), decoder.width, again, 0, kFieldId);
            POSITION position = nullptr;
            CField* label = nullptr;
            again.GetFirstFieldPosition(position);
            again.GetField(label, position);
            EXPECT_EQ(label->GetValue(), shown);
        }
    }
}

}  // namespace
}  // namespace zv6test

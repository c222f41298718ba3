// Random words with random lengths through every decoder, each over a heap block of exactly the
// register's width: under the sanitizers a read or write past the register fails the run.
#include "tests/zv6/Zv6Fixture.h"

#include <gtest/gtest.h>

namespace zv6test {
namespace {

TEST(RandomWordsTest, EveryDecoderReadsExactlyItsWidth)
{
    ExpectEveryDecoderReadsExactlyItsWidth(kDecoders, 28);
}

}  // namespace
}  // namespace zv6test

// Random words with random lengths through every Tessaly decoder, each over a heap block of exactly the
// register's width: under the sanitizers a read or write past the register fails the run.
#include "tests/halt/DecoderFixture.h"

#include <gtest/gtest.h>

namespace tessalytest {
namespace {

TEST(TessalyRandomWordsTest, EveryDecoderReadsExactlyItsWidth)
{
    zv6test::ExpectEveryDecoderReadsExactlyItsWidth(kDecoders, 30);
}

}  // namespace
}  // namespace tessalytest

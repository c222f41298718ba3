// The ZV6 cache-box decoders: 64-bit registers, the status codes behind their group label, a row for any
// other value, and a decimal value line with a minimum width.
#include "tests/zv6/Zv6Fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv6test {
namespace {

const Case kCases[] = {
    {"C_STAT", 0, 8, {"C_STAT", "Status Bits(04:00> Bx00000  NO Error"}, 1},
    {"C_STAT", 7, 8, {"C_STAT"}, 1},
    {"C_STAT", 31, 8, {"C_STAT"}, 1},
    {"C_STAT", ~ULONGLONG{0x1E}, 8, {"C_STAT", "Status Bits(04:00> Bx00001  BC_PERR (Bcache Parity Error)"}, 1},
    {"C_STAT", 28, 8, {"C_STAT", "Status Bits(04:00> Bx11100  Double Bit  ISTREAM_BC_ERR"}, 1},
    {"C_STAT", 0, 7, {}, 0},
    {"C_STAT", 0, 16, {"C_STAT", "Status Bits(04:00> Bx00000  NO Error"}, 0},
    {"C_STS", 3, 8, {"C_STS", "Status Bits(03:00> Multiple Modes Detected"}, 1},
    {"C_STS", 15, 8, {"C_STS", "Status Bits(03:00> Multiple Modes Detected"}, 1},
    {"C_STS", 0xF0, 8, {"C_STS", "Status Bits(03:00> Bx0000  NO Error"}, 1},
    {"C_STS", 8, 8, {"C_STS", "Status Bits(03:00> Bx1000  INIT mode - Parity"}, 1},
    {"C_ADDR", 0x40, 8, {"C_ADDR", "Last ECC or Parity Error        1"}, 1},
    {"C_ADDR", 0x3F, 8, {"C_ADDR", "Last ECC or Parity Error        0"}, 1},
    {"C_ADDR", 0x000007FFFFFFFFC0, 8, {"C_ADDR", "Last ECC or Parity Error 137438953471"}, 1},
    {"C_ADDR", ~ULONGLONG{0}, 16, {"C_ADDR", "Last ECC or Parity Error 137438953471"}, 0},
    {"C_ADDR", 0, 0, {}, 0},
};

TEST(CacheBoxTest, LinesAndResultFollowTheLayout)
{
    ExpectCases(kCases);
}

TEST(CacheBoxTest, LabelLineShowsTheWholeQuadword)
{
    const Decoded run = Decode(DecoderNamed("C_STS"), 0x8000000000000004ULL, 8);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0].value, "0x8000000000000004");
    EXPECT_EQ(run.lines[1].value, "Status Bits(03:00> Bx0100  INIT mode - Valid");
}

}  // namespace
}  // namespace zv6test

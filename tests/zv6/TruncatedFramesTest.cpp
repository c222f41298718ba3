// Every exported translator of Pellmont over truncated and random blocks, each a heap block of exactly the
// length given (a negative length over a block of the structure's full size): under the sanitizers a read
// outside the block fails the run. The calls go to the real Brannock.
#include "tests/zv6/PellmontFixture.h"

#include "rules/toolkit/kit/RuleKit.h"

#include <gtest/gtest.h>

#include <random>

namespace pellmonttest {
namespace {

struct Exported {
    const char* name;
    StructureTranslator* translate;
    DWORD size;  // the full size, for negative lengths
};

const Exported kExported[] = {
    {"CORRECTABLE_LOG_FRAME", &Translate_SYS12_CORRECTABLE_LOG_FRAME, 240},
    {"UNCORRECTABLE_LOG_FRAME", &Translate_SYS12_UNCORRECTABLE_LOG_FRAME, 384},
    {"QKSB_HDR", &Translate_SYS12_QKSB_HDR, 16},
    {"QKEP_SUBPACKET", &Translate_SYS12_QKEP_SUBPACKET, 128},
    {"DLIST_HDR", &Translate_CA_ZVR_MORAV_DLIST_HDR, 8},
    {"PCIA_ERROR_ENTRY_QK6", &Translate_PCIA_ERROR_ENTRY_QK6, 464},
    {"SW_ERR_FLAGS", &Translate_SW_ERR_FLAGS, 24},
    {"COMMON_LOGOUT", &Translate_CA_SYS12_COMMON_LOGOUT, 24},
    {"ZV6_620_630_CPU_REGS", &Translate_SYS12_ZV6_620_630_CPU_REGS, 64},
    {"QK6_620_630_SYS_REGS", &Translate_SYS12_QK6_620_630_SYS_REGS, 56},
    {"ZV6_660_670_CPU_REGS", &Translate_SYS12_ZV6_660_670_CPU_REGS, 136},
    {"QK6_660_670_SYS_REGS", &Translate_SYS12_QK6_660_670_SYS_REGS, 128},
    {"SUBPKT_HDR", &Translate_CA_SYS12_SUBPKT_HDR, 20},
    {"QK6_QKEP", &Translate_CA_SYS12_QK6_QKEP, 108},
};

// Random bytes that announce optional parts and nodes often enough to walk them: the software flags
// pick among the optional-part bits, size fields stay small, and device types come from the node table.
Bytes RandomBlock(std::mt19937_64& random, std::size_t size)
{
    Bytes block(size);
    for (BYTE& byte : block)
        byte = static_cast<BYTE>(random());
    const ULONGLONG optional[] = {ULONGLONG{1} << 32, ULONGLONG{1} << 51, ULONGLONG{1} << 52, ULONGLONG{1} << 53};
    if (size >= 24) {
        ULONGLONG flags = 0;
        for (const ULONGLONG bit : optional)
            flags |= random() % 2 ? bit : 0;
        PutLe(block, 16, flags, 8);
    }
    const DWORD types[] = {0x2000, 0x2020, 0x5000, 0x8010, 0x8025, 0x8016};
    for (std::size_t at = 16; at + 4 <= size; at += 4) {
        if (random() % 5 == 0)
            PutLe(block, at, types[random() % std::size(types)], 4);
        else if (random() % 5 == 0)
            PutLe(block, at, random() % 600, 4);
    }
    return block;
}

TEST(TruncatedFramesTest, NoTranslatorReadsOutsideItsBlock)
{
    std::mt19937_64 random(29);
    for (const Exported& exported : kExported) {
        SCOPED_TRACE(exported.name);
        for (int trial = 0; trial < 300; ++trial) {
            const std::size_t size = random() % (exported.size + 1200);
            const Bytes block = RandomBlock(random, size);
            const Outcome run = Translate(exported.translate, block, std::nullopt, static_cast<WORD>(trial));
            if (size < exported.size && exported.translate != &Translate_SYS12_QKSB_HDR) {
                EXPECT_EQ(run.result, 0);
                EXPECT_TRUE(run.lines.empty());
            }
        }
        for (const DWORD length : {kSelfTestLength, kPatternLength, 0xFFFFFFFBu}) {
            const Outcome run = Translate(exported.translate, RandomBlock(random, exported.size), length);
            EXPECT_EQ(run.result, 1) << static_cast<std::int32_t>(length);
        }
    }
}

}  // namespace
}  // namespace pellmonttest

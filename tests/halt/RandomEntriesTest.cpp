// Every exported translator over random bytes of random lengths, truncated entries included, each over a
// heap block of exactly the length: under the sanitizers a read past the length fails the run. Frames
// that are cut short fail without a line of their own.
#include "tests/halt/HaltBlueprints.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace tessalytest {
namespace {

StructureTranslator* const kExports[] = {
    &Translate_DEHALT_ENTRY,
    &Translate_DEHALT_QK6_ENTRY,
    &Translate_DEH_MEMORY_SUBPKT,
    &Translate_DEH_QKIOP_SUBPKT,
    &Translate_DEHalt_ZV6_Logout_Frame,
    &Translate_DEH_QKEP_QK5_SUBPACKET,
    &Translate_KESTRAL_DEHALT_FRAME,
    &Translate_CA_SYS12_DEH_COMMON,
    &Translate_CA_SYS12_DEH_COMMON_LOGOUT,
    &Translate_CA_DEH_SYS12_PALTEMPS,
    &Translate_SYS12_DEH_660_CPU_REGS,
    &Translate_SYS12_DEH_VLD_EI_REGS,
    &Translate_SYS12_DEH_INVLD_EI_REGS,
    &Translate_SYS12_DEH_660_SYSTEM_AREA,
    &Translate_CA_SYS12_COMMON_LOGOUT,
    &Translate_SYS12_ZV6_660_670_CPU_REGS,
    &Translate_SYS12_QK6_660_670_SYS_REGS,
    &Translate_DEH_QKEP_SUBPKT,
    &Translate_DEH_PCI_SUBPKT,
    &Translate_CA_SYS12_DEH_FRAME_HEADER,
    &Translate_MCK_DEH_QKESR_UNDECODED,
    &Translate_MCK_QKESR_DEH_DSOURCE,
};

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
    for (StructureTranslator* translate : kExports) {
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

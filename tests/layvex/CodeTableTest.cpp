// How code tables fill, fall back and share their texts.
#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "layvex/ioerror/DriverErrorCodeTables.h"
#include "layvex/ioerror/ScsiSenseCodeTables.h"
#include "layvex/storage/ArrayEventCodeTables.h"
#include "layvex/storage/CodeTable.h"
#include "layvex/storage/RedundantControllerCodeTables.h"
#include "tests/layvex/CodeTableRegistry.h"

namespace {

TEST(CodeTable, AbsentKeysOfEveryWidthShareOneInvalidText)
{
    const char* phase = CScsiPhaseNames::Lookup(0x05);
    EXPECT_STREQ(phase, "Invalid");
    EXPECT_EQ(phase, CVarrowRaidLevelNames::Lookup(2));
    EXPECT_EQ(phase, SrbStatusTexts::Lookup(0x0C));
    EXPECT_EQ(phase, AscAscqTexts::Lookup(0x7E01));
    EXPECT_EQ(phase, ControllerSenseTexts::Lookup(0x2900));
    EXPECT_EQ(phase, PortTimeoutTexts::Lookup(0x103));
    EXPECT_EQ(phase, IoErrorCodeNames::Lookup(0xFFFFFFFF));
}

TEST(CodeTable, TextsStayWhereTheyAreAcrossLookups)
{
    const char* first = CScsiCommandNames::Lookup(0x2B);
    EXPECT_EQ(first, CScsiCommandNames::Lookup(0x2B));
    EXPECT_STREQ(first, "Seek");
}

TEST(CodeTable, EveryKeyOfTheRowsIsFoundAndTheHighestKeyIsAnOrdinaryOne)
{
    static constexpr CodeRow<DWORD> rows[] = {{0, "zero"}, {7, "seven"}, {0xFFFFFFFF, "last key"}};
    static_assert(KeysAscend(rows));
    static constexpr CodeRow<BYTE> unsorted[] = {{2, "b"}, {1, "a"}};
    static_assert(!KeysAscend(unsorted));
    static constexpr CodeRow<BYTE> repeated[] = {{1, "a"}, {1, "again"}};
    static_assert(!KeysAscend(repeated));

    const CodeTable<DWORD> table(rows);
    EXPECT_EQ(table.Size(), 3u);
    EXPECT_STREQ(table.Lookup(0), "zero");
    EXPECT_STREQ(table.Lookup(7), "seven");
    EXPECT_STREQ(table.Lookup(0xFFFFFFFF), "last key");
    EXPECT_STREQ(table.Lookup(8), "Invalid");
    EXPECT_STREQ(static_cast<const CodeTable<DWORD>&>(table).Lookup(0xFFFFFFFE), "Invalid");
}

TEST(CodeTable, KeysFromZeroAreFoundByIndexAndTheKeyPastThemIsAbsent)
{
    static constexpr CodeRow<BYTE> dense[] = {{0, "zero"}, {1, "one"}, {2, "two"}};
    static_assert(KeysFromZero(dense));
    static constexpr CodeRow<BYTE> fromOne[] = {{1, "one"}, {2, "two"}};
    static_assert(!KeysFromZero(fromOne));
    static constexpr CodeRow<BYTE> gap[] = {{0, "zero"}, {2, "two"}};
    static_assert(!KeysFromZero(gap));

    const CodeTable<BYTE> table(dense);
    EXPECT_STREQ(table.Lookup(0), "zero");
    EXPECT_STREQ(table.Lookup(2), "two");
    EXPECT_STREQ(table.Lookup(3), "Invalid");
    EXPECT_STREQ(table.Lookup(0xFF), "Invalid");
    const CodeTable<BYTE> searched(gap);
    EXPECT_STREQ(searched.Lookup(0), "zero");
    EXPECT_STREQ(searched.Lookup(1), "Invalid");
    EXPECT_STREQ(searched.Lookup(2), "two");
    EXPECT_STREQ(CModuleSlotStateNames::Lookup(0x0F), "Fast 20");
    EXPECT_STREQ(CModuleSlotStateNames::Lookup(0x10), "Invalid");
}

std::vector<std::string> LookEverywhere()
{
    std::vector<std::string> seen;
    for (const CodeTableEntry& table : AllCodeTables()) {
        seen.push_back(std::to_string(table.count()));
        for (DWORD key = 0; key < 0x200; ++key)
            seen.push_back(table.lookup(key));
    }
    return seen;
}

TEST(CodeTable, TwoThreadsLookingUpAtOnceSeeTheSameTables)
{
    std::latch start(2);
    std::vector<std::string> first, second;
    std::thread a([&] {
        start.arrive_and_wait();
        first = LookEverywhere();
    });
    std::thread b([&] {
        start.arrive_and_wait();
        second = LookEverywhere();
    });
    a.join();
    b.join();

    EXPECT_EQ(first, second);
    EXPECT_EQ(first, LookEverywhere());
    for (const CodeTableEntry& table : AllCodeTables())
        EXPECT_EQ(table.count(), table.rows) << table.name;
}

}  // namespace

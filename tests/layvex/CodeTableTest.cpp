// How code tables fill, fall back and share their texts.
#include <gtest/gtest.h>

#include <cstdlib>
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

TEST(CodeTable, AbsentKeysOfOneWidthShareOneInvalidText)
{
    const std::string& phase = CScsiPhaseNames().Lookup(0x05);
    EXPECT_EQ(phase, "Invalid");
    EXPECT_EQ(&phase, &CVarrowRaidLevelNames().Lookup(2));
    EXPECT_EQ(&phase, &SrbStatusTexts().Lookup(0x0C));

    const std::string& sense = AscAscqTexts().Lookup(0x7E01);
    EXPECT_EQ(sense, "Invalid");
    EXPECT_EQ(&sense, &ControllerSenseTexts().Lookup(0x2900));

    const std::string& driver = PortTimeoutTexts().Lookup(0x103);
    EXPECT_EQ(driver, "Invalid");
    EXPECT_EQ(&driver, &IoErrorCodeNames().Lookup(0xFFFFFFFF));
}

TEST(CodeTable, TextsStayWhereTheyAreAcrossLookups)
{
    const std::string& first = CScsiCommandNames().Lookup(0x2B);
    const std::string& again = CScsiCommandNames().Lookup(0x2B);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(first, "Seek");
}

TEST(CodeTable, FirstRowUnderAKeyWinsAndTheFillRunsOnce)
{
    static const CodeRow<DWORD> rows[] = {{0xFFFFFFFF, "last key"}, {7, "first"}, {7, "second"}};
    static const CodeRow<DWORD> later[] = {{8, "never"}};
    StaticCodeTable<DWORD> table;
    table.FillOnce(rows);
    table.FillOnce(later);

    EXPECT_EQ(table.Table().m_Texts.size(), 2u);
    EXPECT_EQ(table.Table().Lookup(7), "first");
    EXPECT_EQ(table.Table().Lookup(0xFFFFFFFF), "last key");
    EXPECT_EQ(table.Table().Lookup(8), "Invalid");
}

TEST(CodeTable, LookupBeforeTheTableClassIsBuiltFindsNothing)
{
    // A fresh process, so that no other test has filled the table yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const CodeTable<BYTE>& table = CSpareKindNames::Table();
            bool unfilled = table.m_Texts.empty() && table.Lookup(12) == "Invalid";
            CSpareKindNames names;
            bool filled = names.Lookup(12) == "Hot Spare";
            std::exit(unfilled && filled ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "");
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

TEST(CodeTable, TwoThreadsFillingAtOnceSeeTheSameTables)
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

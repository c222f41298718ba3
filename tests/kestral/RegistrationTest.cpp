// Brannock's registration: what it lists, the name tables it registers and the string table it keeps.
#include "tests/kestral/KestralFixture.h"

#include "port/afx/Lists.h"
#include "port/afx/Modules.h"
#include "rules/kestral/Brannock.h"
#include "rules/toolkit/Toolkit.h"

#include <gtest/gtest.h>

namespace kestraltest {
namespace {

TEST(BrannockRegistrationTest, ListsNoTranslatorYetAndReturnsOne)
{
    CStringList names;
    EXPECT_EQ(CallBrannockEnumerate(&names), 1);
    EXPECT_EQ(names.GetCount(), 0);
}

TEST(BrannockRegistrationTest, EveryTableHasTheRowsItsLayoutGives)
{
    CStringList names;
    CallBrannockEnumerate(&names);
    const struct {
        DWORD table;
        DWORD rows;
    } kTables[] = {{60, 3}, {61, 6}, {62, 7}, {63, 5}, {64, 5}, {65, 20}, {66, 3}, {67, 30}, {68, 34}};
    for (const auto& t : kTables) {
        SCOPED_TRACE(t.table);
        DWORD outputs = 99;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, 0), outputs)), "Start of Table");
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows - 1), outputs)), "End of Table");
        EXPECT_EQ(outputs, 0u);
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows), outputs)), "");
    }
    DWORD outputs = 0;
    EXPECT_EQ(std::string(LookupName(MakeFieldId(65, 18) | 2, outputs)), "QKESR2");
    EXPECT_EQ(outputs, 7u);
    EXPECT_EQ(std::string(LookupName(MakeFieldId(68, 32), outputs)), "CA_Q_PALTEMP23");
    EXPECT_EQ(outputs, 2u);
}

TEST(BrannockRegistrationTest, FieldIdCarriesTableEntryAndInstance)
{
    CStringList names;
    CallBrannockEnumerate(&names);
    Bytes flags(8, 0);
    CEvtInfo info;
    ASSERT_TRUE(Translate_CA_ZQP_SYS12_SW_GEN_FLGS(flags.data(), 8, info, 3, MakeFieldId(61, 4)));
    const std::vector<Line> lines = Lines(info);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].id, 0x03D00043u);
    EXPECT_EQ(lines[0].name, "CA_ZQP_SYS12_SW_GEN_FLGS");
}

TEST(BrannockRegistrationTest, CallersStringTableIsBackAfterEveryExit)
{
    const HINSTANCE caller = AfxGetResourceHandle();
    Bytes data(64, 0);
    CEvtInfo info;
    EXPECT_FALSE(Translate_SW_ERR_FLAGS(data.data(), nullptr, 23, info, 0, 0));
    EXPECT_EQ(AfxGetResourceHandle(), caller);
    EXPECT_FALSE(Translate_SYS12_SYS_SN(data.data(), 9, info, 0, 0));
    EXPECT_EQ(AfxGetResourceHandle(), caller);
    EXPECT_TRUE(Translate_COMMON_QKEP_HEADER(data.data(), nullptr, 64, info, 0, 0));
    EXPECT_EQ(AfxGetResourceHandle(), caller);
}

}  // namespace
}  // namespace kestraltest

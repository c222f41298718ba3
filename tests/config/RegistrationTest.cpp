// Quenby's registration: the names it lists, the tables it registers, and the string table it keeps
// current only for the time of each call.
#include "tests/config/QuenbyFixture.h"

#include "port/afx/Modules.h"
#include "rules/toolkit/Toolkit.h"

#include <gmock/gmock.h>

namespace quenbytest {
namespace {

using testing::ElementsAre;

// The names are compared in order and in full, so adding, dropping or moving a translator in the
// registration means changing this list as well.
TEST(QuenbyRegistrationTest, ListsItsEntryTranslatorsInOrderAndReturnsOne)
{
    CStringList names;
    // The entry point is found by its exported name in the loaded library instead of being linked,
    // and 1 is its success result.
    EXPECT_EQ(CallQuenbyEnumerate(&names), 1);
    std::vector<std::string> listed;
    POSITION position = names.GetHeadPosition();
    // GetNext returns the name at the current position and moves the position on, which becomes
    // null after the last name. An empty list would skip the loop and fail the comparison.
    while (position != nullptr)
        listed.emplace_back(static_cast<LPCTSTR>(names.GetNext(position)));
    EXPECT_THAT(listed,
                ElementsAre("Translate_MEMORY_RESOURCE",
                            "Translate_STANDARD_FRU",
                            "Translate_MEMORY_FRU",
                            "Translate_PCI_FRU",
                            "Translate_EISA_RESOURCE",
                            "Translate_PCI_RESOURCE",
                            "Translate_SYS_BUS_RESOURCE",
                            "Translate_CPU_RESOURCE",
                            "Translate_CACHE_RESOURCE",
                            "Translate_POWER_RESOURCE",
                            "Translate_POWERUP_LOG_RESOURCE",
                            "Translate_COOLING_RESOURCE",
                            "Translate_PLATFORM_RESOURCE",
                            "Translate_FRU_TABLE",
                            "Translate_FRU_TABLE_22"));
}

TEST(QuenbyRegistrationTest, EveryTableHasTheRowsOfItsLayout)
{
    RegisterQuenby();
    // The row count includes the two marker rows, so the real entries run from 1 to rows - 2.
    // Table 106 has 10 rows: 0 and 9 are markers, and entry 8, CACHE_STAT, is the last real one.
    // One named entry per table is enough to notice rows that have shifted.
    const struct {
        DWORD table;
        DWORD rows;
        DWORD entry;
        const char* name;
        DWORD outputs;
    } kTables[] = {
        {106, 10, 8, "CACHE_STAT", 2},
        {108, 3, 1, "COOL_COUNT", 2},
        {109, 5, 3, "CL_STATUS", 2},
        {110, 12, 10, "SUBPKT_REV", 3},
        {112, 6, 2, "SUBPKT_CLASS", 10},
        {113, 4, 2, "MINOR_REV", 0},
        {114, 6, 3, "SYS_SERIAL_NO", 2},
        {115, 5, 1, "PS_TYPE", 2},
        {116, 12, 3, "FRU_MEM_TYPE", 10},
        {117, 5, 1, "MEM_SIZE", 7},
        {120, 13, 11, "TLV_STR_LB21", 2},
        {121, 10, 8, "TLV_STR_CONSOLE_REV", 3},
        {122, 3, 1, "TLV_STR_INIT_LOG", 2},
        {123, 3, 1, "PS_COUNT", 2},
        {124, 9, 7, "TLV_STR_SELF_TEST", 2},
        {125, 4, 2, "FRU_OFFSET", 0},
        {126, 4, 1, "CD_STD_FRU_SLOT", 10},
        {515, 6, 4, "CONFIG_RSVD", 0},
        {105, 5, 3, "BUS_BRIDGE_REGISTER_CNT", 2},
        {111, 3, 1, "CDD_EISA_DEV_COUNT", 2},
        {118, 15, 13, "TLV_STR_LOADABLE_CODE", 2},
        {129, 5, 2, "CDD_EISA_DEV_ID", 2},
        {130, 3, 1, "PCEB_COUNT_B1", 2},
        {131, 6, 4, "CDD_PCI_PCEB_DIDH", 2},
        {132, 15, 13, "CDD_PCI_PCEB_MEMREGN1D", 2},
        {133, 29, 27, "CDD_EISA_ESC_GPXBC", 2},
        {134, 24, 1, "SYS12_BUS_BRDG_QKDEV", 7},
        {135, 6, 2, "BB_XDEV", 0},
        {136, 3, 1, "T_BRIDGE_PHY_ADDR", 3},
        {140, 4, 2, "CDD_PCI_VENDOR_DEVICE_ID", 7},
        {141, 21, 19, "CDD_PCI_HEADER_TYPE", 2},
        {520, 13, 2, "T_PCI_REV", 7},
    };
    for (const auto& t : kTables) {
        SCOPED_TRACE(t.table);
        // No row expects 99, so a lookup that left this variable alone would be noticed, also in
        // the rows that expect 0.
        DWORD outputs = 99;
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, 0), outputs)), "Start of Table");
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows - 1), outputs)), "End of Table");
        // The first index past the end marker must give an empty name. Together with the marker
        // check above it pins the exact size of the table, not just a minimum.
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.rows), outputs)), "");
        EXPECT_EQ(std::string(LookupName(MakeFieldId(t.table, t.entry), outputs)), t.name);
        // The number checked belongs to the last lookup, the one for the named entry. The lookups
        // before it share the variable, so this check has to stay after that one.
        EXPECT_EQ(outputs, t.outputs);
    }
}

// The resource handle is a setting of the process that later string loads use. If a translator
// returned without putting it back, the caller's own strings would be looked up in Quenby's table.
TEST(QuenbyRegistrationTest, CallersStringTableIsBackAfterEveryExit)
{
    const HINSTANCE caller = AfxGetResourceHandle();
    Bytes frame = configframe::Frame(configframe::EveryTranslatedKind());
    CEvtInfo info;
    // The three calls leave in different ways: a length refused at the start, a frame translated
    // to its end, and a self-test that returns FALSE. The handle is compared after each one, so a
    // failure shows which way out did not restore it.
    EXPECT_FALSE(Translate_FRU_TABLE(frame.data(), nullptr, 31, info, 0, 0));
    EXPECT_EQ(AfxGetResourceHandle(), caller);
    EXPECT_TRUE(Translate_FRU_TABLE_22(frame.data(), nullptr, static_cast<DWORD>(frame.size()), info, 0, 0));
    EXPECT_EQ(AfxGetResourceHandle(), caller);
    EXPECT_FALSE(Translate_STANDARD_FRU(frame.data(), nullptr, kSelfTest, info, 0, 0, 0, nullptr));
    EXPECT_EQ(AfxGetResourceHandle(), caller);
}

}  // namespace
}  // namespace quenbytest

// The map-id table: names exactly as shown, unknown ids.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "layvex/framework/MapNames.h"

namespace {

struct NameCase {
    WORD id;
    const char* name;
};

class MapNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(MapNameTest, NamesAreExact)
{
    EXPECT_STREQ(GetMapName(GetParam().id), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Rows,
                         MapNameTest,
                         ::testing::Values(NameCase{0, "??Unknown??"},
                                           NameCase{28, "??Unknown??"},
                                           NameCase{58, "??Unknown??"},
                                           NameCase{194, "??Unknown??"},
                                           NameCase{0xFFFF, "??Unknown??"},
                                           NameCase{1, "Layvex"},
                                           NameCase{2, "NT Header"},
                                           NameCase{74, "I/O Seek Error"},
                                           NameCase{102, "Sorvik NT Test"},
                                           NameCase{143, "Varrow SCSI Port "},
                                           NameCase{156, "SCSI Dissconnect Reconnect"},
                                           NameCase{161, "SCSI Peripheral  device"},
                                           NameCase{164, "SCSI Noth partition"},
                                           NameCase{179, "Varrow RCTR RC Drive Failure "},
                                           NameCase{185, "Varrow Redundency Controller Status Change(RCSC)"},
                                           NameCase{190, " Scsi and mini port driver"},
                                           NameCase{193, " IO error"}));

TEST(MapNames, EveryIdOfTheTableHasItsOwnName)
{
    const std::set<WORD> missing = {28, 43, 45, 49, 55, 56, 57, 58};
    std::set<std::string> seen;
    for (WORD id = 1; id <= 193; ++id) {
        const std::string name = GetMapName(id);
        if (missing.count(id)) {
            EXPECT_EQ(name, "??Unknown??") << id;
            continue;
        }
        EXPECT_NE(name, "??Unknown??") << id;
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name for " << id;
    }
    EXPECT_EQ(seen.size(), 185u);
}

}  // namespace

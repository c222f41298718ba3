// The service's state file of what it analysed: the numbers of each log's newest second, and how a
// damaged or missing file reads.
#include "apps/service/AnalysedRecords.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace {

using Ranges = std::vector<std::pair<DWORD, DWORD>>;

TEST(AnalysedRecords, NumbersOfOneSecondMergeIntoRangesAndANewerSecondStartsAgain)
{
    AnalysedRecords records;
    // The backlog's order within a second: by length and bytes, not by number.
    for (DWORD number : {10u, 12u, 14u, 11u, 20u, 13u, 19u, 9u})
        records.Add("System", number, 100);
    EXPECT_EQ(records.Find("System")->numbers, (Ranges{{9, 14}, {19, 20}}));
    EXPECT_TRUE(records.Has("System", 12, 100));
    EXPECT_FALSE(records.Has("System", 15, 100));
    EXPECT_FALSE(records.Has("System", 12, 101));
    EXPECT_FALSE(records.Has("Application", 12, 100));
    records.Add("System", 5, 99);  // an older second changes nothing
    EXPECT_EQ(records.Find("System")->numbers, (Ranges{{9, 14}, {19, 20}}));
    records.Add("System", 21, 101);
    EXPECT_EQ(records.Find("System")->time, 101u);
    EXPECT_EQ(records.Find("System")->numbers, (Ranges{{21, 21}}));
    records.Add("System", 0xFFFFFFFF, 101);
    records.Add("System", 0xFFFFFFFE, 101);
    EXPECT_EQ(records.Find("System")->numbers, (Ranges{{21, 21}, {0xFFFFFFFE, 0xFFFFFFFF}}));
}

TEST(AnalysedRecords, TheFileReadsBackAndDamageIsNamed)
{
    AnalysedRecords records;
    records.stamp = 1766980000;
    records.Add("System", 7, 1766979999);
    records.Add("System", 9, 1766979999);
    records.Add("Application", 3, 1766980000);
    const std::vector<std::uint8_t> bytes = records.Serialize();
    std::string why;
    const auto parsed = AnalysedRecords::Parse(bytes, why);
    ASSERT_TRUE(parsed) << why;
    EXPECT_EQ(parsed->stamp, records.stamp);
    EXPECT_EQ(parsed->Find("System")->numbers, (Ranges{{7, 7}, {9, 9}}));
    EXPECT_EQ(parsed->Find("Application")->time, 1766980000u);

    struct Damage {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* why;
    };
    std::vector<std::uint8_t> flipped = bytes;
    flipped[20] ^= 1;
    const std::vector<Damage> cases = {
        {"empty", {}, "not a state file"},
        {"cut short", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1), "checksum"},
        {"a bit flipped", flipped, "checksum"},
        {"other bytes", std::vector<std::uint8_t>(100, 0x5A), "not a state file"},
    };
    for (const Damage& c : cases) {
        EXPECT_FALSE(AnalysedRecords::Parse(c.bytes, why)) << c.what;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    }
}

TEST(AnalysedRecords, SavedWholeAndLoadedFromTheDirectory)
{
    const std::string directory = testing::TempDir() + "/analysed-" + std::to_string(getpid());
    std::filesystem::create_directories(directory);
    const std::string path = directory + "/auto.state";
    std::string why;
    EXPECT_FALSE(LoadAnalysedRecords(path, why));
    EXPECT_TRUE(why.empty());  // no file is no damage

    AnalysedRecords records;
    records.stamp = 5;
    records.Add("System", 1, 5);
    ASSERT_TRUE(SaveAnalysedRecords(path, records, why)) << why;
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    const auto loaded = LoadAnalysedRecords(path, why);
    ASSERT_TRUE(loaded) << why;
    EXPECT_TRUE(loaded->Has("System", 1, 5));

    std::ofstream(path, std::ios::binary | std::ios::trunc) << "damaged";
    EXPECT_FALSE(LoadAnalysedRecords(path, why));
    EXPECT_FALSE(why.empty());
    std::filesystem::remove_all(directory);
}

}  // namespace

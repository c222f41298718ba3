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
    flipped[17] ^= 1;  // in the time stamp: only the checksum tells
    const std::vector<Damage> cases = {
        {"empty", {}, "not a state file"},
        {"cut short", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1), "checksum"},
        {"cut in its header", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 12), "header"},
        {"a bit flipped", flipped, "checksum"},
        {"other bytes", std::vector<std::uint8_t>(100, 0x5A), "not a state file"},
    };
    for (const Damage& c : cases) {
        EXPECT_FALSE(AnalysedRecords::Parse(c.bytes, why)) << c.what;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    }
}

TEST(AnalysedRecords, StatesGoByTurnsIntoTwoFilesAndTheNewerSoundOneIsRead)
{
    const std::string directory = testing::TempDir() + "/analysed-" + std::to_string(getpid());
    std::filesystem::create_directories(directory);
    const std::string path = directory + "/auto.state";
    std::string why;
    AnalysedRecordsFile file(path);
    EXPECT_FALSE(file.Load(why));
    EXPECT_TRUE(why.empty());  // no file is no damage

    AnalysedRecords records;
    records.stamp = 5;
    records.Add("System", 1, 5);
    ASSERT_TRUE(file.Save(records, why)) << why;
    records.Add("System", 2, 5);
    ASSERT_TRUE(file.Save(records, why)) << why;
    EXPECT_EQ(records.sequence, 2u);
    EXPECT_TRUE(std::filesystem::exists(path) && std::filesystem::exists(path + ".1"));
    auto loaded = AnalysedRecordsFile(path).Load(why);
    ASSERT_TRUE(loaded) << why;
    EXPECT_EQ(loaded->sequence, 2u);
    EXPECT_TRUE(loaded->Has("System", 2, 5));

    // A shorter state written in place over a longer one: the bytes after it are not read.
    records.Add("System", 9, 6);
    ASSERT_TRUE(file.Save(records, why)) << why;
    ASSERT_TRUE(file.Save(records, why)) << why;
    loaded = AnalysedRecordsFile(path).Load(why);
    ASSERT_TRUE(loaded) << why;
    EXPECT_EQ(loaded->Find("System")->numbers, (Ranges{{9, 9}}));

    // The newer file torn: the one before it is read; both spoilt: damage, naming each.
    std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out) << "torn";
    loaded = AnalysedRecordsFile(path).Load(why);
    ASSERT_TRUE(loaded) << why;
    EXPECT_EQ(loaded->sequence, 3u);
    std::ofstream(path + ".1", std::ios::binary | std::ios::trunc) << "damaged";
    EXPECT_FALSE(AnalysedRecordsFile(path).Load(why));
    EXPECT_NE(why.find(path + ": not a state file"), std::string::npos) << why;
    EXPECT_NE(why.find(path + ".1: not a state file"), std::string::npos) << why;
    std::filesystem::remove_all(directory);
}

}  // namespace

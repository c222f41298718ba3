// The reader fed truncated, damaged and random files: it ends with a result, never reads outside
// what it holds (the sanitizer build checks), and hands out only whole records.
#include "pel/PortableEventLog.h"

#include "tests/pel/PelFixtures.h"
#include "tests/pel/TempDir.h"
#include "util/Bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

std::vector<BYTE> ValidFile(DWORD mode, const std::string& path)
{
    evtfixture::RecordBlueprint withAll = DiskRecord();
    withAll.sid = {1, 1, 0, 0, 0, 0, 0, 5, 0x12, 0, 0, 0};
    withAll.strings = {"alpha", "beta", ""};
    withAll.data = {9, 8, 7, 6, 5};
    evtfixture::RecordBlueprint bare = DiskRecord();
    bare.source = "S";
    bare.computer = "C";
    CPEL pel(mode);
    for (const evtfixture::RecordBlueprint* parts : {&withAll, &bare, &withAll}) {
        std::vector<BYTE> record = evtfixture::BuildRecord(*parts);
        EXPECT_EQ(
            pel.AddEvent(AsRecord(record), static_cast<int>(record.size()), parts == &bare ? nullptr : "description"),
            PEL_OK);
    }
    EXPECT_EQ(pel.Write(path.c_str()), PEL_OK);
    return ReadAll(path);
}

class PelReaderRobustness : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.File("input.pel");
    std::set<int> results;

    // Reads the bytes and walks whatever came out, touching every byte a caller may touch.
    void Feed(const std::vector<BYTE>& bytes)
    {
        WriteAll(path, bytes);
        CPEL pel(0);
        const int rc = pel.Read(path.c_str());
        results.insert(rc);
        ASSERT_TRUE(rc == PEL_OK || rc == PEL_READ_FAILED || rc == PEL_READ_BAD_INTEGER || rc == PEL_READ_TRUNCATED ||
                    rc == PEL_READ_FORMAT)
            << "result " << rc;
        int walked = 0;
        char* description = nullptr;
        for (EVENTLOGRECORD* record = pel.GetFirstEvent(&description); record;
             record = pel.GetNextEvent(&description)) {
            ++walked;
            const BYTE* raw = reinterpret_cast<const BYTE*>(record);
            const std::vector<BYTE> copy(raw, raw + record->Length);
            ASSERT_GE(copy.size(), sizeof(EVENTLOGRECORD) + 4);
            EXPECT_EQ(bytes::Le32(copy, copy.size() - 4), record->Length);
            ASSERT_LE(ULONGLONG{record->DataOffset} + record->DataLength, record->Length);
            ASSERT_LE(ULONGLONG{record->UserSidOffset} + record->UserSidLength, record->Length);
            ASSERT_LT(record->StringOffset, record->Length);
            if (description) {
                EXPECT_LE(std::strlen(description), bytes.size());
            }
            description = nullptr;
        }
        EXPECT_EQ(walked, pel.GetNumEvents());
    }
};

TEST_F(PelReaderRobustness, EveryTruncationOfAValidFileEndsCleanly)
{
    for (DWORD mode : {DWORD{0}, PEL_RAW_MODE}) {
        const std::vector<BYTE> file = ValidFile(mode, dir.File("valid.pel"));
        for (size_t length = 0; length <= file.size(); ++length) {
            Feed({file.begin(), file.begin() + static_cast<long>(length)});
            if (HasFatalFailure())
                return;
        }
    }
    EXPECT_TRUE(results.count(PEL_READ_TRUNCATED));
    EXPECT_TRUE(results.count(PEL_READ_BAD_INTEGER));
}

TEST_F(PelReaderRobustness, DamagedFilesEndCleanly)
{
    std::mt19937 random(20261226);
    for (DWORD mode : {DWORD{0}, PEL_RAW_MODE}) {
        const std::vector<BYTE> file = ValidFile(mode, dir.File("valid.pel"));
        std::uniform_int_distribution<size_t> position(16, file.size() - 1);
        for (int round = 0; round < 1500; ++round) {
            std::vector<BYTE> damaged = file;
            const int changes = 1 + static_cast<int>(random() % 6);
            for (int i = 0; i < changes; ++i) {
                const size_t at = position(random);
                switch (random() % 3) {
                case 0:  // any byte
                    damaged[at] = static_cast<BYTE>(random());
                    break;
                case 1:  // a small length or count
                    damaged[at] = static_cast<BYTE>(random() % 16);
                    break;
                default:  // a large one
                    damaged[at] = 0xFF;
                    break;
                }
            }
            if (random() % 4 == 0)
                damaged.resize(position(random));
            Feed(damaged);
            if (HasFatalFailure())
                return;
        }
    }
    EXPECT_GT(results.size(), 2u);
}

TEST_F(PelReaderRobustness, RandomChunkSequencesEndCleanly)
{
    static const char* const kTags[] = {
        "EVENT   ", "OSHDR NT", "SUBCHUNK", "RAW NT  ", "BRFDESC ", "NOP CHNK", "PCIA    ", "????????"};
    std::mt19937 random(7);
    for (int round = 0; round < 1500; ++round) {
        PelFileBytes bytes;
        bytes.Magic();
        const int chunks = static_cast<int>(random() % 12);
        for (int i = 0; i < chunks; ++i) {
            bytes.Text(kTags[random() % 8]);
            const DWORD length = random() % 5 == 0 ? static_cast<DWORD>(random()) : random() % 160;
            bytes.BE32(length);
            const size_t payload = random() % 200;
            for (size_t b = 0; b < payload; ++b) {
                const BYTE value = static_cast<BYTE>(random() % 3 == 0 ? 0 : random());
                bytes.Raw(&value, 1);
            }
        }
        Feed(bytes.bytes);
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(results.count(PEL_READ_FORMAT));
}

}  // namespace

#include "common/RawEventScanner.h"

#include "tests/support/evt/EvtFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using evtfixture::Bytes;

class RawEventScannerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char dir[] = "/tmp/sorvik-raw-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        m_dir = dir;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Write(const Bytes& bytes)
    {
        const std::string path = m_dir + "/raw.bin";
        evtfixture::WriteFile(path, bytes);
        return path;
    }

    std::string m_dir;
};

Bytes Record(DWORD number, std::size_t dataBytes = 8)
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.number = number;
    blueprint.eventId = 100 + number;
    blueprint.utf16 = false;
    blueprint.data.assign(dataBytes, static_cast<BYTE>(number));
    return evtfixture::BuildRecord(blueprint);
}

void Append(Bytes& to, const Bytes& what)
{
    to.insert(to.end(), what.begin(), what.end());
}

void PutDword(Bytes& to, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        to.push_back(static_cast<BYTE>(value >> (8 * i)));
}

// "LfLe" after a length word, the rest as given.
Bytes Candidate(DWORD length, std::size_t bytes, DWORD tail)
{
    Bytes out;
    PutDword(out, length);
    PutDword(out, ELF_LOG_SIGNATURE);
    out.resize(bytes - 4, 0x11);
    PutDword(out, tail);
    return out;
}

std::vector<DWORD> Numbers(CRawEventScanner& scanner)
{
    std::vector<DWORD> numbers;
    for (auto record = scanner.GetFirst(); record; record = scanner.GetNext())
        numbers.push_back(evtfixture::RecordNumber(record.get()));
    return numbers;
}

TEST_F(RawEventScannerTest, ThreeRecordsAmongDecoysForwardsAndReversed)
{
    Bytes file = {'L', 'f', 'L', 'e', 0, 0, 0, 0};  // a signature with no room for a length
    Append(file, Record(1));
    Append(file, Candidate(80, 80, 81));  // trailing copy differs
    Append(file, Candidate(56, 56, 56));  // too short to be a record
    Append(file, Record(2, 300));
    Append(file, Candidate(0x7FFFFFF0, 64, 0x7FFFFFF0));  // runs past anything
    Append(file, Candidate(0, 16, 0));                    // a zero length
    Append(file, Record(3));
    Append(file, {'L', 'f', 'L'});  // a signature cut by the end of the file
    const std::string path = Write(file);

    CRawEventScanner forwards(path.c_str(), false);
    EXPECT_EQ(forwards.Index(), 3);
    EXPECT_EQ(Numbers(forwards), (std::vector<DWORD>{1, 2, 3}));

    CRawEventScanner reversed(path.c_str(), true);
    EXPECT_EQ(reversed.Index(), 3);
    EXPECT_EQ(Numbers(reversed), (std::vector<DWORD>{3, 2, 1}));
}

TEST_F(RawEventScannerTest, LengthBoundsAreExclusive)
{
    struct Case {
        DWORD length;
        int found;
    } cases[] = {{56, 0}, {57, 1}, {0x7FFFF, 1}, {0x80000, 0}};
    for (const Case& c : cases) {
        const std::string path = Write(Candidate(c.length, c.length, c.length));
        CRawEventScanner scanner(path.c_str(), false);
        EXPECT_EQ(scanner.Index(), c.found) << c.length;
    }
}

TEST_F(RawEventScannerTest, RecordInsideAnotherRecordIsNotFound)
{
    // The outer record's data holds a whole record: the search resumes behind the outer one.
    evtfixture::RecordBlueprint outer;
    outer.number = 9;
    outer.utf16 = false;
    outer.data = Record(5);
    const std::string path = Write(evtfixture::BuildRecord(outer));
    CRawEventScanner scanner(path.c_str(), false);
    EXPECT_EQ(Numbers(scanner), (std::vector<DWORD>{9}));
}

TEST_F(RawEventScannerTest, RecordsAcrossReadWindowsAreFound)
{
    // Records straddle the scanner's 16 MiB read window, signatures split across its end.
    Bytes file(16u << 20, 0);
    const Bytes record = Record(7, 200);
    for (std::size_t shift : {6u, 2u, 3u, 5u, 400u}) {
        const std::size_t at = (16u << 20) - shift;
        Bytes copy = file;
        copy.resize(at);
        Append(copy, record);
        const std::string path = Write(copy);
        CRawEventScanner scanner(path.c_str(), false);
        EXPECT_EQ(Numbers(scanner), (std::vector<DWORD>{7})) << shift;
    }
}

TEST_F(RawEventScannerTest, ChangedFileGivesNoRecordRatherThanBadBytes)
{
    Bytes file;
    Append(file, Record(1));
    Append(file, Record(2));
    const std::string path = Write(file);
    CRawEventScanner scanner(path.c_str(), false);
    ASSERT_EQ(scanner.Index(), 2);
    Bytes damaged = file;
    damaged[file.size() - 1] ^= 0xFF;
    evtfixture::WriteFile(path, damaged);
    EXPECT_NE(scanner.GetFirst(), nullptr);
    EXPECT_EQ(scanner.GetNext(), nullptr);
}

TEST_F(RawEventScannerTest, WhatIsNoRegularFileHasNoRecords)
{
    CRawEventScanner missing((m_dir + "/none").c_str(), false);
    EXPECT_EQ(missing.Index(), 0);
    EXPECT_EQ(missing.GetFirst(), nullptr);
    CRawEventScanner directory(m_dir.c_str(), false);
    EXPECT_EQ(directory.Index(), 0);
    const std::string fifo = m_dir + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    CRawEventScanner pipe(fifo.c_str(), false);
    EXPECT_EQ(pipe.Index(), 0);
}

}  // namespace

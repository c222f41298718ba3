#include "pel/PelStream.h"

#include "tests/pel/TempDir.h"

#include <gtest/gtest.h>

namespace {

class PelStreamTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.File("stream.bin");
};

TEST_F(PelStreamTest, IntegersGoOutMostSignificantByteFirstAndComeBackWhole)
{
    {
        CPelStream out(path.c_str());
        ASSERT_EQ(out.Open(PEL_STREAM_WRITE | PEL_STREAM_CREATE), PEL_STREAM_OPENED);
        EXPECT_EQ(out.Write16(WORD{0x0102}), 2);
        EXPECT_EQ(out.Write32(DWORD{0x03040506}), 4);
        EXPECT_EQ(out.Write64(ULONGLONG{0x0708090A0B0C0D0E}), 8);
        EXPECT_TRUE(out.Close());
    }
    const std::vector<unsigned char> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    EXPECT_EQ(ReadAll(path), expected);

    CPelStream in(path.c_str());
    ASSERT_EQ(in.Open(PEL_STREAM_READ), PEL_STREAM_OPENED);
    WORD w = 0;
    DWORD d = 0;
    ULONGLONG q = 0;
    EXPECT_EQ(in.Read16(w), 2);
    EXPECT_EQ(in.Read32(d), 4);
    EXPECT_EQ(in.Read64(q), 8);
    EXPECT_EQ(w, 0x0102);
    EXPECT_EQ(d, 0x03040506u);
    EXPECT_EQ(q, 0x0708090A0B0C0D0Eull);
}

TEST_F(PelStreamTest, ReadingAtTheEndGivesNothingAndSetsTheEnd)
{
    WriteAll(path, {0xAB, 0xCD, 0xEF});
    CPelStream in(path.c_str());
    ASSERT_EQ(in.Open(PEL_STREAM_READ), PEL_STREAM_OPENED);
    DWORD partial = 0;
    EXPECT_EQ(in.Read32(partial), 3);
    EXPECT_EQ(partial, 0xABCDEFu);  // built from the bytes that were there
    WORD w = 0x1234;
    EXPECT_EQ(in.Read16(w), 0);
    EXPECT_TRUE(in.AtEnd());
}

TEST_F(PelStreamTest, OpenRefusesWhatItCannotDo)
{
    CPelStream stream(path.c_str());
    EXPECT_EQ(stream.Open(0), PEL_STREAM_NO_DIRECTION);
    EXPECT_EQ(stream.Open(PEL_STREAM_READ), PEL_STREAM_CANNOT_OPEN);  // not there yet
    ASSERT_EQ(stream.Open(PEL_STREAM_WRITE | PEL_STREAM_CREATE), PEL_STREAM_OPENED);
    EXPECT_EQ(stream.Open(PEL_STREAM_READ), PEL_STREAM_ALREADY_OPEN);
    EXPECT_EQ(stream.Write32(DWORD{7}), 4);  // still open for writing as before
    BYTE byte = 0;
    EXPECT_EQ(stream.Read(&byte, 1), 0);  // but not for reading

    CPelStream nameless(nullptr);
    EXPECT_EQ(nameless.Open(PEL_STREAM_READ), PEL_STREAM_NO_NAME);
    EXPECT_TRUE(nameless.Close());
}

TEST_F(PelStreamTest, AWriteAfterAReadLandsWhereTheReadStopped)
{
    WriteAll(path, {1, 2, 3, 4, 5, 6});
    {
        CPelStream stream(path.c_str());
        ASSERT_EQ(stream.Open(PEL_STREAM_READ | PEL_STREAM_WRITE), PEL_STREAM_OPENED);
        WORD first = 0;
        ASSERT_EQ(stream.Read16(first), 2);
        EXPECT_EQ(stream.Write16(WORD{0xAABB}), 2);
        EXPECT_EQ(stream.Tell(), 4);
        BYTE next = 0;
        EXPECT_EQ(stream.Read(&next, 1), 1);
        EXPECT_EQ(next, 5);
    }
    const std::vector<unsigned char> expected = {1, 2, 0xAA, 0xBB, 5, 6};
    EXPECT_EQ(ReadAll(path), expected);
}

TEST_F(PelStreamTest, AppendModeWritesAtTheEndAndSeeksMoveThePosition)
{
    WriteAll(path, {1, 2});
    {
        CPelStream stream(path.c_str());
        ASSERT_EQ(stream.Open(PEL_STREAM_READ | PEL_STREAM_WRITE | PEL_STREAM_CREATE | PEL_STREAM_APPEND),
                  PEL_STREAM_OPENED);
        ASSERT_TRUE(stream.SeekFromStart(0));
        EXPECT_EQ(stream.Write16(WORD{0x0304}), 2);
        ASSERT_TRUE(stream.SeekFromEnd(-1));
        EXPECT_EQ(stream.Tell(), 3);
        EXPECT_FALSE(stream.SeekFromStart(-5));
    }
    const std::vector<unsigned char> expected = {1, 2, 3, 4};
    EXPECT_EQ(ReadAll(path), expected);
}

}  // namespace

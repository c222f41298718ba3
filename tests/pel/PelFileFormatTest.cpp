#include "pel/PortableEventLog.h"

#include "tests/pel/PelFixtures.h"
#include "tests/pel/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A record with a user SID, two strings and eight bytes of data.
evtfixture::RecordBlueprint WorkedExample()
{
    evtfixture::RecordBlueprint parts = DiskRecord();
    parts.sid = {1, 2, 0, 0, 0, 0, 0, 5, 0x20, 0, 0, 0};
    parts.strings = {"first", "after"};  // 12 bytes: the data starts on a word
    parts.data = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80};
    return parts;
}

// The payload of an "OSHDR NT" chunk, laid out field by field, up to the "Event Data" count word.
PelFileBytes HeaderPayload(const std::vector<BYTE>& record, const evtfixture::RecordBlueprint& parts)
{
    EVENTLOGRECORD fixed;
    std::memcpy(&fixed, record.data(), sizeof fixed);
    PelFileBytes out;
    out.BE32(fixed.Length)
        .Raw(record.data() + 4, 4)
        .BE32(fixed.RecordNumber)
        .BE32(fixed.TimeGenerated)
        .BE32(fixed.TimeWritten)
        .BE32(fixed.EventID)
        .BE16(fixed.EventType)
        .BE16(fixed.NumStrings)
        .BE16(fixed.EventCategory)
        .BE16(fixed.ReservedFlags)
        .BE32(fixed.ClosingRecordNumber)
        .BE32(fixed.StringOffset)
        .BE32(fixed.UserSidLength)
        .BE32(fixed.UserSidOffset)
        .BE32(fixed.DataLength)
        .BE32(fixed.DataOffset);
    out.Raw(record.data() + 56, fixed.UserSidOffset - 56);  // names and their padding
    out.BE32(fixed.UserSidLength).Raw(parts.sid.data(), parts.sid.size());
    out.Raw(record.data() + fixed.UserSidOffset + fixed.UserSidLength,
            fixed.StringOffset - fixed.UserSidOffset - fixed.UserSidLength);
    out.BE32(fixed.NumStrings).Raw(record.data() + fixed.StringOffset, fixed.DataOffset - fixed.StringOffset);
    out.BE32(fixed.DataLength);
    return out;
}

class PelFileFormat : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.File("file.pel");

    int ReadBytes(CPEL& pel, const std::vector<BYTE>& bytes)
    {
        WriteAll(path, bytes);
        return pel.Read(path.c_str());
    }
};

TEST_F(PelFileFormat, WorkedExampleHasTheStatedLayoutAndSizes)
{
    const evtfixture::RecordBlueprint parts = WorkedExample();
    std::vector<BYTE> record = evtfixture::BuildRecord(parts);
    const DWORD n = AsRecord(record)->Length;
    const char description[] = "SID, two strings, data";
    const DWORD d = sizeof description - 1;

    CPEL pel(0);
    ASSERT_EQ(pel.AddEvent(AsRecord(record), static_cast<int>(n), description), PEL_OK);
    ASSERT_EQ(pel.Write(path.c_str()), PEL_OK);

    PelFileBytes expected;
    expected.Magic().Chunk("EVENT   ", 12 + (n + 12) + 12 + d).Chunk("OSHDR NT", n + 12);
    const PelFileBytes payload = HeaderPayload(record, parts);
    expected.Raw(payload.bytes.data(), payload.bytes.size());
    expected.Chunk("SUBCHUNK", 4).BE32(1).Chunk("RAW NT  ", 8).Raw(parts.data.data(), 8);
    expected.BE32(n).Chunk("BRFDESC ", d).Text(description);

    const std::vector<unsigned char> written = ReadAll(path);
    EXPECT_EQ(written, expected.bytes);
    // The header chunk holds 28 bytes more than it declares: the "SUBCHUNK" chunk and one chunk header.
    EXPECT_EQ(written.size(), 16u + 12 + 12 + (n + 12) + 28 + 12 + d);
}

TEST_F(PelFileFormat, RawModeKeepsTheRecordAsItIsInMemory)
{
    std::vector<BYTE> record = evtfixture::BuildRecord(WorkedExample());
    CPEL pel(PEL_RAW_MODE);
    ASSERT_EQ(pel.AddEvent(AsRecord(record), static_cast<int>(record.size()), nullptr), PEL_OK);
    ASSERT_EQ(pel.Write(path.c_str()), PEL_OK);
    const DWORD n = static_cast<DWORD>(record.size());
    PelFileBytes expected;
    expected.Magic().Chunk("EVENT   ", 12 + n).Chunk("RAW NT  ", n).Raw(record.data(), n);
    EXPECT_EQ(ReadAll(path), expected.bytes);
}

TEST_F(PelFileFormat, MagicAloneIsAnEmptyFileAndAnyOtherStartIsRefused)
{
    CPEL pel(0);
    EXPECT_EQ(ReadBytes(pel, PelFileBytes().Magic().bytes), PEL_OK);
    EXPECT_EQ(pel.GetNumEvents(), 0);

    std::vector<BYTE> record = evtfixture::BuildRecord(DiskRecord());
    ASSERT_EQ(pel.AddEvent(AsRecord(record), static_cast<int>(record.size()), nullptr), PEL_OK);
    EXPECT_EQ(ReadBytes(pel, PelFileBytes().Text("Orsival PEL file").bytes), PEL_READ_BAD_MAGIC);
    EXPECT_EQ(pel.GetNumEvents(), 0);  // cleared by the read
    EXPECT_EQ(ReadBytes(pel, PelFileBytes().Text("Orsival").bytes), PEL_READ_FAILED);
    EXPECT_EQ(pel.Read(dir.File("absent.pel").c_str()), PEL_READ_CANNOT_OPEN);
}

// Two events in normal mode; the offsets of the second event's pieces in the file.
class PelDamagedFile : public PelFileFormat {
protected:
    void SetUp() override
    {
        const evtfixture::RecordBlueprint parts = WorkedExample();
        record = evtfixture::BuildRecord(parts);
        CPEL pel(0);
        ASSERT_EQ(pel.AddEvent(AsRecord(record), static_cast<int>(record.size()), "one"), PEL_OK);
        ASSERT_EQ(pel.AddEvent(AsRecord(record), static_cast<int>(record.size()), "two"), PEL_OK);
        ASSERT_EQ(pel.Write(path.c_str()), PEL_OK);
        file = ReadAll(path);
        recordLength = AsRecord(record)->Length;
        const size_t eventLength = 12 + 12 + (recordLength + 12) + 28 + 12 + 3;
        second = 16 + eventLength;
        secondHeader = second + 12 + 12;
        sidCountWord = secondHeader + AsRecord(record)->UserSidOffset;
        subChunk = secondHeader + HeaderPayload(record, parts).bytes.size();
        rawChunk = subChunk + 16;
        trailer = rawChunk + 12 + 8;
        ASSERT_EQ(file.size(), second + eventLength);
    }

    std::vector<BYTE> Patched(size_t at, DWORD bigEndian) const
    {
        std::vector<BYTE> bytes = file;
        const PelFileBytes value = PelFileBytes().BE32(bigEndian);
        std::copy(value.bytes.begin(), value.bytes.end(), bytes.begin() + static_cast<long>(at));
        return bytes;
    }
    std::vector<BYTE> Cut(size_t length) const { return {file.begin(), file.begin() + static_cast<long>(length)}; }

    DWORD recordLength = 0;
    std::vector<BYTE> record, file;
    size_t second = 0, secondHeader = 0, sidCountWord = 0, subChunk = 0, rawChunk = 0, trailer = 0;
};

TEST_F(PelDamagedFile, EachDamageGivesItsResultAndKeepsTheWholeEventsBefore)
{
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
        int result;
        int events;
    };
    const std::vector<Case> cases = {
        {"undamaged", file, PEL_OK, 2},
        {"cut at an event boundary", Cut(second), PEL_OK, 1},
        {"cut inside a chunk tag", Cut(second + 3), PEL_READ_TRUNCATED, 1},
        {"cut inside a chunk length", Cut(second + 10), PEL_READ_TRUNCATED, 1},
        {"cut inside the header chunk", Cut(secondHeader + 20), PEL_READ_TRUNCATED, 1},
        {"cut inside the event data", Cut(rawChunk + 12 + 3), PEL_READ_TRUNCATED, 1},
        {"cut inside the trailing length", Cut(trailer + 2), PEL_READ_BAD_INTEGER, 1},
        {"cut inside the last description", Cut(file.size() - 1), PEL_READ_TRUNCATED, 1},
        {"\"SUBCHUNK\" payload over 2048 bytes", Patched(subChunk + 8, 2049), PEL_READ_FORMAT, 1},
        {"\"SUBCHUNK\" payload below its count", Patched(subChunk + 8, 3), PEL_READ_FORMAT, 1},
        {"sub-chunk longer than what its parent has left", Patched(rawChunk + 8, 13), PEL_READ_FORMAT, 1},
        {"no \"SUBCHUNK\" where the event data is", Patched(subChunk, 0x4E4F5020), PEL_READ_FORMAT, 1},
        {"count word differs from its field", Patched(sidCountWord, 11), PEL_READ_FORMAT, 1},
        {"header chunk shorter than its count words", Patched(secondHeader - 4, 11), PEL_READ_FORMAT, 1},
        {"header chunk longer than the file", Patched(secondHeader - 4, 0x7FFFFFFF), PEL_READ_TRUNCATED, 1},
        {"event chunk longer than the file", Patched(second + 8, 0xFFFFFFF0), PEL_READ_TRUNCATED, 1},
        {"trailing length differs from the record's", Patched(trailer, 4), PEL_READ_FORMAT, 1},
        {"record length differs from its bytes", Patched(secondHeader, recordLength + 4), PEL_READ_FORMAT, 1},
        {"string offset past the record", Patched(secondHeader + 36, 0x10000), PEL_READ_FORMAT, 1},
        {"SID offset past the record", Patched(secondHeader + 44, 0x10000), PEL_READ_FORMAT, 1},
    };
    for (const Case& c : cases) {
        CPEL pel(0);
        EXPECT_EQ(ReadBytes(pel, c.bytes), c.result) << c.what;
        EXPECT_EQ(pel.GetNumEvents(), c.events) << c.what;
        char* description = nullptr;
        const EVENTLOGRECORD* first = pel.GetFirstEvent(&description);
        if (c.events > 0 && first) {
            const BYTE* bytes = reinterpret_cast<const BYTE*>(first);
            EXPECT_EQ(std::vector<BYTE>(bytes, bytes + first->Length), record) << c.what;
            EXPECT_STREQ(description, "one") << c.what;
        }
    }
}

TEST_F(PelFileFormat, ChunksOutsideAnEventAndSpareDescriptionsAreSkipped)
{
    std::vector<BYTE> record = evtfixture::BuildRecord(DiskRecord());
    const DWORD n = static_cast<DWORD>(record.size());
    PelFileBytes bytes;
    bytes.Magic()
        .Chunk("BRFDESC ", 5)
        .Text("stray")
        .Chunk("RAW NT  ", n)
        .Raw(record.data(), n)
        .Chunk("EVENT   ", 0)  // no content: dropped
        .Chunk("EVENT   ", 12 + n)
        .Chunk("ZZZ     ", n)
        .Raw(record.data(), n)  // unknown tag: raw content
        .Chunk("BRFDESC ", 5)
        .Text("first")
        .Chunk("BRFDESC ", 6)
        .Text("second");
    CPEL pel(0);
    ASSERT_EQ(ReadBytes(pel, bytes.bytes), PEL_OK);
    ASSERT_EQ(pel.GetNumEvents(), 1);
    char* description = nullptr;
    const BYTE* read = reinterpret_cast<const BYTE*>(pel.GetFirstEvent(&description));
    EXPECT_EQ(std::vector<BYTE>(read, read + n), record);
    EXPECT_STREQ(description, "first");
}

TEST_F(PelFileFormat, ChunksBelowTheirFixedPartAreFormatErrors)
{
    for (const char* tag : {"SUBCHUNK", "OSHDR NT"}) {
        PelFileBytes bytes;
        bytes.Magic().Chunk("EVENT   ", 14).Chunk(tag, 2).BE16(0);
        CPEL pel(0);
        EXPECT_EQ(ReadBytes(pel, bytes.bytes), PEL_READ_FORMAT) << tag;
    }
}

TEST_F(PelFileFormat, WriteReportsWhereItCouldNotWrite)
{
    std::vector<BYTE> record = evtfixture::BuildRecord(DiskRecord());
    CPEL pel(0);
    ASSERT_EQ(pel.AddEvent(AsRecord(record), static_cast<int>(record.size()), "x"), PEL_OK);
    EXPECT_EQ(pel.Write(dir.File("missing/dir/file.pel").c_str()), PEL_WRITE_CANNOT_CREATE);
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(pel.Write("/dev/full"), PEL_WRITE_FAILED);
}

}  // namespace

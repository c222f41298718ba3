// Log files as the home platform writes them, and damaged ones, read through OpenBackupEventLog.
#include "EventLogReading.h"
#include "EventLogTestRoot.h"

#include "port/eventlog/EvtRecord.h"
#include "port/win32/WinError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <numeric>
#include <random>

using namespace evtfixture;

namespace {

// Builds log files byte by byte, with clean and dirty headers, wrapped, truncated or damaged, and
// checks what the reading calls make of them. ReadBytes carries most tests: it writes the bytes to
// a file, opens that as a backup log and reads until an error, so the outcome holds both the
// records and the reason the reading stopped. Wide reads are compared with the built records byte
// for byte, and narrow reads with NarrowEvtRecord or with a record built in narrow form. The last
// test feeds in pseudo-random damage and checks that whatever still comes out is a well-formed
// record.
constexpr DWORD forwards = EVENTLOG_SEQUENTIAL_READ | EVENTLOG_FORWARDS_READ;
constexpr DWORD backwards = EVENTLOG_SEQUENTIAL_READ | EVENTLOG_BACKWARDS_READ;

// Records 1..count of differing sizes, each with its number in its strings.
std::vector<Bytes> NumberedRecords(DWORD first, DWORD count)
{
    std::vector<Bytes> records;
    for (DWORD n = first; n < first + count; ++n) {
        // For n = 10 this gives source "Src1", a second string of 3 * 5 = 15 characters and ten
        // data bytes of value 10. The remainders by 7 and 11 also yield empty strings and empty
        // data.
        RecordBlueprint blueprint;
        blueprint.number = n;
        blueprint.eventId = 0x40000000 + n;
        blueprint.source = "Src" + std::to_string(n % 3);
        blueprint.strings = {"record " + std::to_string(n), std::string(n % 7 * 5, 'x')};
        blueprint.data = Bytes(n % 11, static_cast<BYTE>(n));
        records.push_back(BuildRecord(blueprint));
    }
    return records;
}

// Takes a count, not a last number: Range(7, 30) ends at 36.
std::vector<DWORD> Range(DWORD first, DWORD count)
{
    std::vector<DWORD> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

class EvtFileTest : public EventLogTestRoot {
protected:
    // Writes the bytes to a file and reads it whole in the given direction.
    ReadOutcome ReadBytes(const Bytes& bytes, DWORD flags, bool narrow = false, DWORD bufferSize = 64 * 1024)
    {
        // Each call overwrites the same file, so the handle has to be closed before returning.
        const std::string path = root + "/test.evt";
        WriteFile(path, bytes);
        HANDLE log = OpenBackupEventLogA(nullptr, path.c_str());
        // A file that cannot be opened yields no records and the error of the open, so callers
        // check a refusal the same way as a failed read.
        if (log == nullptr)
            return {{}, GetLastError()};
        ReadOutcome outcome = ReadUntilFailure(log, flags, narrow, bufferSize);
        CloseEventLog(log);
        return outcome;
    }
};

}  // namespace

TEST_F(EvtFileTest, CleanLogWithTrailingSpaceIsReadBothWays)
{
    const auto records = NumberedRecords(1, 25);
    LogOptions options;
    // The 4096 bytes after the end of the log must not be taken for records or for damage.
    options.trailingSpace = 4096;
    const Bytes log = BuildLog(records, options);
    const ReadOutcome forward = ReadBytes(log, forwards);
    EXPECT_EQ(forward.error, ERROR_HANDLE_EOF);
    ASSERT_EQ(forward.records.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(forward.records[i], records[i]) << i;
    const ReadOutcome backward = ReadBytes(log, backwards);
    EXPECT_EQ(backward.error, ERROR_HANDLE_EOF);
    auto reversed = Range(1, 25);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(NumbersOf(backward), reversed);
}

TEST_F(EvtFileTest, DirtyHeaderIsReadFromTheEndOfFileRecord)
{
    LogOptions options;
    // A dirty header cannot be relied on for the position of the records, so they have to be found
    // through the end-of-file record. Numbers from 7 upwards show that the first record need not
    // be 1.
    options.dirty = true;
    options.trailingSpace = 200;
    const ReadOutcome outcome = ReadBytes(BuildLog(NumberedRecords(7, 30), options), forwards);
    EXPECT_EQ(outcome.error, ERROR_HANDLE_EOF);
    EXPECT_EQ(NumbersOf(outcome), Range(7, 30));
}

TEST_F(EvtFileTest, WrappedLogsAreReadInOrder)
{
    const auto records = NumberedRecords(100, 40);
    std::size_t total = 0;
    for (const auto& record : records)
        total += record.size();
    struct Case {
        const char* name;
        bool dirty;
    };
    for (const Case c : {Case{"clean header", false}, Case{"dirty header", true}}) {
        // The ring holds the records with room to spare; they start past its middle and run over its end.
        WrapOptions options;
        // With a total of 4000 bytes the file has 4688 and the records start at 2100. That leaves
        // 2588 bytes before the end of the file, and about 1412 continue after the header.
        options.fileSize = static_cast<DWORD>(0x30 + total + 0x28 + 600);
        options.startOffset = static_cast<DWORD>(0x30 + total / 2 + 13 * 4);
        options.dirty = c.dirty;
        const Bytes log = BuildWrappedLog(records, options);
        const ReadOutcome forward = ReadBytes(log, forwards);
        EXPECT_EQ(forward.error, ERROR_HANDLE_EOF) << c.name;
        ASSERT_EQ(forward.records.size(), records.size()) << c.name;
        // One of these records may lie in two pieces, at the end of the file and after the header,
        // and must come out joined.
        for (std::size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(forward.records[i], records[i]) << c.name << " " << i;
        const ReadOutcome backward = ReadBytes(log, backwards);
        ASSERT_EQ(backward.records.size(), records.size()) << c.name;
        // Backwards starts at the newest record, which lies in the part that continues after the
        // header.
        EXPECT_EQ(backward.records.front(), records.back()) << c.name;
        // Narrowed where it lies in the file, or from a copy when it runs over the ring's end; into the
        // buffer, or aside first when the buffer has less room than the most it could take.
        std::vector<Bytes> narrowed(records.size());
        DWORD largest = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            // The expected narrow form is made from the unwrapped record, so it does not depend on
            // where the record lies in the ring.
            ASSERT_TRUE(NarrowEvtRecord(records[i].data(), static_cast<DWORD>(records[i].size()), narrowed[i]));
            largest = std::max(largest, static_cast<DWORD>(narrowed[i].size()));
        }
        // The second size just fits the largest narrowed record; anything smaller would end the
        // reading with a buffer error. Both sizes must give the same records, however they are
        // spread over the reads.
        for (const DWORD bufferSize : {64u * 1024, largest}) {
            const ReadOutcome narrow = ReadBytes(log, forwards, true, bufferSize);
            EXPECT_EQ(narrow.error, ERROR_HANDLE_EOF) << c.name << " " << bufferSize;
            EXPECT_EQ(narrow.records, narrowed) << c.name << " " << bufferSize;
        }
    }
}

TEST_F(EvtFileTest, EndOfFileRecordCutByTheEndOfTheFile)
{
    const auto records = NumberedRecords(1, 10);
    std::size_t total = 0;
    for (const auto& record : records)
        total += record.size();
    for (const bool dirty : {false, true}) {
        // The records end 20 bytes before the file does; the end-of-file record goes on after the header.
        WrapOptions options;
        options.fileSize = static_cast<DWORD>(0x30 + total + 400);
        // This comes to 0x30 + 400 - 20 = 428 whatever the total. The end-of-file record is 0x28 =
        // 40 bytes long, so 20 bytes fit at the end of the file and the other 20 follow the
        // header.
        options.startOffset = static_cast<DWORD>(options.fileSize - total - 20);
        // With a dirty header the end-of-file record has to be recognised although it lies in two
        // pieces.
        options.dirty = dirty;
        const ReadOutcome outcome = ReadBytes(BuildWrappedLog(records, options), forwards);
        EXPECT_EQ(outcome.error, ERROR_HANDLE_EOF) << dirty;
        EXPECT_EQ(NumbersOf(outcome), Range(1, 10)) << dirty;
    }
}

TEST_F(EvtFileTest, MalformedRecordsEndTheReadingWithCorrupt)
{
    const auto records = NumberedRecords(1, 4);
    const std::size_t second = 0x30 + records[0].size();  // where record 2 lies
    // Changes the leading length of record 2 and leaves the trailing copy and everything else as
    // built.
    const auto patchLength = [&](DWORD length) {
        Bytes log = BuildLog(records);
        std::memcpy(log.data() + second, &length, 4);
        return log;
    };
    struct Case {
        const char* name;
        Bytes log;
        std::size_t good;  // records handed out before the error
    };
    Bytes truncated = BuildLog(records, {.withEof = false});
    // The cut falls in record 4, the last one, so three records are still whole.
    truncated.resize(truncated.size() - 10);
    Bytes badSignature = BuildLog(records);
    badSignature[second + 4] = 'X';
    Bytes badTrailer = BuildLog(records);
    // The last byte is the high byte of the trailing length, so the two lengths now differ by
    // 0x40000000.
    badTrailer[second + records[1].size() - 1] ^= 0x40;
    // A length of 0 would never move the reading on, and 55 is one less than the fixed part of a
    // record. The length past the end-of-file record covers records 2 to 4 and 4 bytes more, so it
    // stays inside the file but runs into that record.
    const Case cases[] = {
        {"length 0", patchLength(0), 1},
        {"length 55", patchLength(55), 1},
        {"length beyond the file", patchLength(0x7FFFFFF0), 1},
        {"length past the end-of-file record",
         patchLength(static_cast<DWORD>(records[1].size() + records[2].size() + records[3].size() + 4)),
         1},
        {"truncated record", truncated, 3},
        {"bad signature", badSignature, 1},
        {"trailing length differs", badTrailer, 1},
    };
    for (const Case& c : cases) {
        // The count must be the same for both forms: the good records before the damage are handed
        // out first, and the error follows.
        for (const bool narrow : {false, true}) {
            const ReadOutcome outcome = ReadBytes(c.log, forwards, narrow);
            EXPECT_EQ(outcome.error, ERROR_EVENTLOG_FILE_CORRUPT) << c.name;
            EXPECT_EQ(outcome.records.size(), c.good) << c.name;
        }
        // Reading backwards starts at the newest record, which lies past the damage.
        EXPECT_EQ(ReadBytes(c.log, backwards).error, ERROR_EVENTLOG_FILE_CORRUPT) << c.name;
    }
}

TEST_F(EvtFileTest, FilesThatAreNoLogAreRefused)
{
    const std::string path = root + "/x.evt";
    // An empty file, one a byte short of the 48-byte header, and one long enough for a header but
    // filled with the letter A.
    for (const Bytes& bytes : {Bytes{}, Bytes(47, 0), Bytes(4096, 0x41)}) {
        WriteFile(path, bytes);
        EXPECT_EQ(OpenBackupEventLogA(nullptr, path.c_str()), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_EVENTLOG_FILE_CORRUPT);
    }
    EXPECT_EQ(OpenBackupEventLogA(nullptr, (root + "/missing.evt").c_str()), nullptr);
    // A missing file is told apart from a damaged one.
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // The path is a directory. It must be refused, but the error is left open.
    EXPECT_EQ(OpenBackupEventLogA(nullptr, root.c_str()), nullptr);
}

// A long log is indexed sparsely: every record is still reached in both directions, by a seek to its
// number (also past a gap in the numbering), and the oldest number is known.
TEST_F(EvtFileTest, LongLogIsReadWholeEveryWay)
{
    auto records = NumberedRecords(1, 700);
    // The numbering jumps from 700 to 5000, so a record's position cannot be worked out from its
    // number alone.
    auto late = NumberedRecords(5000, 300);
    records.insert(records.end(), late.begin(), late.end());
    // Kept in step with records: the entry at an index is the number of the record at that index.
    std::vector<DWORD> numbers = Range(1, 700);
    const auto lateNumbers = Range(5000, 300);
    numbers.insert(numbers.end(), lateNumbers.begin(), lateNumbers.end());
    const std::string path = root + "/long.evt";
    WriteFile(path, BuildLog(records));
    HANDLE log = OpenBackupEventLogA(nullptr, path.c_str());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(NumbersOf(ReadUntilFailure(log, forwards)), numbers);
    CloseEventLog(log);
    // A fresh handle is needed because the first one has been read to its end.
    log = OpenBackupEventLogA(nullptr, path.c_str());
    ASSERT_NE(log, nullptr);
    // A small buffer: one record a read, so the index is walked back a record at a time.
    const ReadOutcome backward = ReadUntilFailure(log, backwards, false, 512);
    EXPECT_EQ(backward.error, ERROR_HANDLE_EOF);
    EXPECT_EQ(NumbersOf(backward), std::vector<DWORD>(numbers.rbegin(), numbers.rend()));
    DWORD oldest = 0;
    ASSERT_TRUE(GetOldestEventLogRecord(log, &oldest));
    EXPECT_EQ(oldest, 1u);
    std::vector<BYTE> buffer(512);
    // The numbers sit around 256 and 512, on both sides of the gap and at both ends of the log.
    // Finishing with 300 and 2 makes the seeks go back as well as forward.
    for (const DWORD number : {1u, 255u, 256u, 257u, 512u, 513u, 700u, 5000u, 5001u, 5299u, 300u, 2u}) {
        DWORD read = 0;
        DWORD needed = 0;
        ASSERT_TRUE(ReadEventLogW(log,
                                  EVENTLOG_SEEK_READ | EVENTLOG_FORWARDS_READ,
                                  number,
                                  buffer.data(),
                                  static_cast<DWORD>(buffer.size()),
                                  &read,
                                  &needed))
            << number;
        // Turns a number into its position across the gap: 5000 is at index 700.
        const std::size_t index = std::find(numbers.begin(), numbers.end(), number) - numbers.begin();
        // A read may return several records, so the comparison covers the first one alone, cut to
        // its own length.
        EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + RecordLength(buffer.data())), records[index]) << number;
    }
    DWORD read = 0;
    DWORD needed = 0;
    // 701 lies in the gap. The seek must fail and not slide on to record 5000.
    EXPECT_FALSE(ReadEventLogW(log,
                               EVENTLOG_SEEK_READ | EVENTLOG_FORWARDS_READ,
                               701,
                               buffer.data(),
                               static_cast<DWORD>(buffer.size()),
                               &read,
                               &needed));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    CloseEventLog(log);
}

TEST_F(EvtFileTest, NarrowReadConvertsNamesAndStringsAndMovesTheRest)
{
    RecordBlueprint blueprint;
    blueprint.source = "Disk";
    blueprint.computer = "SERVER7";
    blueprint.sid = MakeSid(5, {21, 1001});
    // The last string ends in a Latin-1 character, which is stored as E9 00 in the wide record.
    blueprint.strings = {"\\Device\\Harddisk0", "", "caf\xe9"};
    blueprint.data = {1, 2, 3, 4, 5};
    Bytes wide = BuildRecord(blueprint);
    // A character outside Latin-1 narrows to '?'.
    const BYTE accented[] = {'f', 0, 0xE9, 0};
    const auto at = std::search(wide.begin(), wide.end(), std::begin(accented), std::end(accented));
    ASSERT_NE(at, wide.end());
    // Setting the high byte turns U+00E9 into U+20E9. Simply dropping high bytes would still give
    // 0xE9, so the expected '?' shows that they are looked at.
    at[3] = 0x20;  // U+20E9
    const ReadOutcome outcome = ReadBytes(BuildLog({wide}), forwards, true);
    ASSERT_EQ(outcome.records.size(), 1u);
    const Bytes& narrow = outcome.records[0];
    // The same blueprint built in narrow form is the expected result, so offsets, padding and both
    // lengths have to match along with the texts.
    blueprint.utf16 = false;
    blueprint.strings[2] = "caf?";
    EXPECT_EQ(narrow, BuildRecord(blueprint));
    // The narrow name starts at 56 with 'D', so its second letter follows at 57 without a zero
    // between.
    EXPECT_EQ(narrow[57], 'i');
    EXPECT_EQ(RecordSid(narrow.data()), blueprint.sid);
    EXPECT_EQ(RecordData(narrow.data()), blueprint.data);
}

// Texts narrow several characters at a time where they can: every length around that stride, with a
// wider character at every place, and a surrogate pair, narrow as one character at a time would.
TEST(NarrowEvtRecord, TextsOfEveryLengthNarrowAsCharacterByCharacter)
{
    struct Text {
        std::u16string wide;
        std::string narrow;
    };
    // The literal is split after \xDE00 because the letters c to f are hex digits and would be
    // read as part of the escape. The pair narrows to a single '?', and so does a surrogate
    // without its partner.
    std::vector<Text> texts = {{u"ab\xD83D\xDE00"
                                u"cdefgh",
                                "ab?cdefgh"},
                               {u"\xD83D", "?"}};
    for (std::size_t length = 0; length <= 19; ++length) {
        // When wideAt equals length no character is replaced, so each length is also tried with
        // Latin-1 text alone. That makes 210 texts, plus the two above.
        for (std::size_t wideAt = 0; wideAt <= length; ++wideAt) {
            Text text;
            for (std::size_t k = 0; k < length; ++k) {
                // Alternates plain letters with 0xE9. Length 4 with wideAt 2 gives a, E9, the euro
                // sign, E9, which must narrow to a, E9, '?', E9.
                const char c = static_cast<char>(k % 2 ? 0xE9 : 'a' + k);
                // The step through unsigned char matters where char is signed: 0xE9 would
                // otherwise widen to 0xFFE9.
                text.wide += k == wideAt ? u'\x20AC' : static_cast<char16_t>(static_cast<unsigned char>(c));
                text.narrow += k == wideAt ? '?' : c;
            }
            texts.push_back(text);
        }
    }
    for (const Text& text : texts) {
        EvtRecordFields fields;
        // The prefix places the same text seven characters into a field, while the first string
        // begins with it.
        fields.source = u"Source " + text.wide;
        fields.computer = u"SERVER";
        // "tail" is found only if the first string was ended at its narrowed length.
        fields.strings = {text.wide, u"tail"};
        fields.data = {1, 2, 3};
        const Bytes wide = BuildEvtRecord(fields);
        Bytes narrow;
        ASSERT_TRUE(NarrowEvtRecord(wide.data(), static_cast<DWORD>(wide.size()), narrow)) << text.narrow;
        EXPECT_EQ(RecordSource(narrow.data()), "Source " + text.narrow);
        EXPECT_EQ(RecordComputer(narrow.data()), "SERVER");
        EXPECT_EQ(RecordStrings(narrow.data()), (std::vector<std::string>{text.narrow, "tail"}));
        EXPECT_EQ(RecordData(narrow.data()), fields.data);
        EXPECT_EQ(RecordLength(narrow.data()), narrow.size());
    }
}

TEST_F(EvtFileTest, NarrowReadRefusesARecordWhosePartsLieOutside)
{
    RecordBlueprint blueprint;
    blueprint.strings = {"one"};
    Bytes wide = BuildRecord(blueprint);
    // An offset 100 bytes past the end of the record. The eight data bytes announced below make it
    // count, since without data there would be nothing to fetch from there.
    const DWORD beyond = static_cast<DWORD>(wide.size() + 100);
    std::memcpy(wide.data() + 52, &beyond, 4);  // DataOffset
    const DWORD someData = 8;
    std::memcpy(wide.data() + 48, &someData, 4);
    const Bytes log = BuildLog({wide});
    // The lengths and the signature are intact, so the record passes as a record and it is the
    // conversion, which has to follow the offset, that refuses it.
    EXPECT_EQ(ReadBytes(log, forwards, true).error, ERROR_EVENTLOG_FILE_CORRUPT);
    // The stored form is handed out as it is; its reader checks its own offsets.
    EXPECT_EQ(ReadBytes(log, forwards, false).records.size(), 1u);
}

TEST_F(EvtFileTest, DamagedFilesNeverHandOutAnythingButValidRecords)
{
    // The fixed seed makes each run produce the same damage, so a failing round can be repeated.
    // An added or removed draw changes all the damage that follows it.
    std::mt19937 random(1234);
    const auto records = NumberedRecords(1, 12);
    const Bytes linear = BuildLog(records, {.trailingSpace = 64});
    std::size_t total = 0;
    for (const auto& record : records)
        total += record.size();
    const Bytes wrapped = BuildWrappedLog(records,
                                          {.fileSize = static_cast<DWORD>(0x30 + total + 0x28 + 200),
                                           .startOffset = static_cast<DWORD>(0x30 + total / 2)});
    for (int round = 0; round < 600; ++round) {
        // Even rounds start from the wrapped log and odd ones from the linear log.
        Bytes log = round % 2 ? linear : wrapped;
        // A value of 0 cuts the file, possibly to nothing; 1 and 2 change between one and eight
        // places.
        const int damage = static_cast<int>(random() % 3);
        if (damage == 0)
            log.resize(random() % log.size());
        for (int flips = 1 + static_cast<int>(random() % 8); damage != 0 && flips > 0; --flips) {
            const std::size_t at = random() % log.size();
            // Length words and offsets are the interesting targets: overwrite a whole word now and then.
            if (random() % 2 && at + 4 <= log.size()) {
                // Half of these words are below 256, which gives small lengths and offsets that
                // look more plausible than arbitrary ones.
                const DWORD word = static_cast<DWORD>(random() % 2 ? random() : random() % 256);
                // Rounds the position down to a multiple of 4, so 50 overwrites bytes 48 to 51, a
                // whole aligned word.
                std::memcpy(log.data() + (at & ~std::size_t{3}), &word, 4);
            } else {
                // The mask is between 1 and 255 and never 0, so the byte is sure to change.
                log[at] ^= static_cast<BYTE>(1 + random() % 255);
            }
        }
        for (const DWORD flags : {forwards, backwards}) {
            // Every third round reads in narrow form. As the layouts alternate, both get such
            // rounds: 0 is wrapped and 3 is linear.
            const ReadOutcome outcome = ReadBytes(log, flags, round % 3 == 0);
            // ReadUntilFailure sets this value when a buffer holds a length of 0 or one beyond the
            // bytes read. Other errors are fine here, including a refusal to open the file.
            ASSERT_NE(outcome.error, 0xFFFFFFFFu) << round;
            for (const auto& record : outcome.records) {
                // Stops the test before the signature and trailer are read from a record too short
                // to hold them.
                ASSERT_GE(record.size(), 56u);
                EXPECT_EQ(std::memcmp(record.data() + 4, "LfLe", 4), 0);
                DWORD trailer;
                std::memcpy(&trailer, record.data() + record.size() - 4, 4);
                // The record was cut out by its leading length, so this compares the two copies of
                // the length.
                EXPECT_EQ(trailer, record.size());
            }
        }
    }
}

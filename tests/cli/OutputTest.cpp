// The output sections: listing and comma list (names fitted to their columns, ids and types), the
// bit-to-hex dump, the translation and analysis notices, and the results file.
#include "tests/cli/CliFixtures.h"
#include "tests/cli/MarletRunner.h"

#include "tests/support/storage/StorageRecordFixture.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace clitest {
namespace {

class OutputTest : public CliTest {};

// The time and the one-letter computer name are fixed, so a record without data varies in length
// with its source name alone. For "TenLetters" that is 56 bytes of header, 11 and 2 bytes of names
// with their NULs, 3 of padding to a multiple of four and 4 for the closing length: 76, as the
// listing shows.
evtfixture::RecordBlueprint Blueprint(DWORD number, const std::string& source, DWORD id, WORD type)
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.number = number;
    blueprint.timeGenerated = BaseTime;
    blueprint.source = source;
    blueprint.computer = "C";
    blueprint.eventId = id;
    blueprint.type = type;
    return blueprint;
}

TEST_F(OutputTest, ListingFitsNamesAndShowsLowIdBits)
{
    WriteLog("names.evt",
             {evtfixture::BuildRecord(Blueprint(1, std::string(40, 'S'), 0x4001F, 8)),
              evtfixture::BuildRecord(Blueprint(2, "TenLetters", 0xFFFF, 16)),
              evtfixture::BuildRecord(Blueprint(3, std::string(32, 'T'), 5, 1)),
              evtfixture::BuildRecord(Blueprint(4, "", 6, 2))});
    const RunResult run = Run({"/x", "/l", "/c", "names.evt"});
    EXPECT_EQ(
        Lines(run.out, 13, 4),
        "     1      1 SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS C                104  04-Jul-1999 09:11:30    31  ??  \n"
        "     2      2 TenLetters ..................... C                 76  04-Jul-1999 09:11:30 65535  ??  \n"
        "     3      3 TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT C                 96  04-Jul-1999 09:11:30     5 Error\n"
        "     4      4                                  C                 64  04-Jul-1999 09:11:30     6 Warn \n");
    EXPECT_EQ(Lines(run.out, 24, 4),
              "1, 1, " + std::string(40, 'S') +
                  ", C, 104, 04-Jul-1999 09:11:30, 31,  ??\n"
                  "2, 2, TenLetters, C, 76, 04-Jul-1999 09:11:30, 65535,  ??\n"
                  "3, 3, " +
                  std::string(32, 'T') +
                  ", C, 96, 04-Jul-1999 09:11:30, 5, Error\n"
                  "4, 4, , C, 64, 04-Jul-1999 09:11:30, 6, Warn\n");
}

// Times are converted a minute at a time; around a change of a zone's offset (a summer-time start, and
// Liberia's move from -0:44:30 to GMT in the middle of a UTC minute) each event still shows the C
// library's local time.
TEST_F(OutputTest, EventTimesAroundChangesOfTheZoneOffset)
{
    struct Zone {
        const char* name;
        // The UTC second at which the new offset starts. 922582800 is 01:00:00 UTC, on a minute's
        // border; 63593070 is 2670 seconds into its day, 00:44:30, so a single minute holds two
        // offsets.
        DWORD change;
    };
    for (const Zone zone : {Zone{"Europe/Berlin", 922582800}, Zone{"Africa/Monrovia", 63593070}}) {
        std::vector<Bytes> records;
        std::string expected;
        const char* const saved = std::getenv("TZ");
        // Copied before the call of setenv, which may invalidate the pointer from getenv.
        const std::string before = saved ? saved : "";
        setenv("TZ", zone.name, 1);
        // localtime_r need not look at TZ again by itself, so tzset has to follow the change for
        // the expected times to be those of this zone.
        tzset();
        DWORD number = 1;
        // The offsets sit on both sides of the minute borders as well as of the change. Monrovia's
        // minute runs from -30 to 29, so -31 and 30 are just outside it; Berlin's runs from 0 to
        // 59, with -1 and 60 outside.
        for (const int offset : {-3600, -61, -31, -1, 0, 1, 29, 30, 59, 60, 3600}) {
            evtfixture::RecordBlueprint blueprint = Blueprint(number, "Clock", 1, 4);
            blueprint.timeGenerated = zone.change + offset;
            records.push_back(evtfixture::BuildRecord(blueprint));
            const std::time_t when = blueprint.timeGenerated;
            std::tm local{};
            char text[32];
            ASSERT_TRUE(localtime_r(&when, &local));
            std::strftime(text, sizeof text, "%d-%b-%Y %H:%M:%S", &local);
            expected += std::string(text) + "\n";
            ++number;
        }
        // This process gets its own zone back; Marlet receives the tested one through its
        // environment below.
        saved ? setenv("TZ", before.c_str(), 1) : unsetenv("TZ");
        tzset();
        WriteLog("clock.evt", records);
        RunOptions options = Options();
        options.env["TZ"] = zone.name;
        const RunResult run = RunMarlet({"/x", "/c", "clock.evt"}, options);
        std::istringstream lines(Lines(run.out, 13, records.size()));
        std::string times;
        // The time is the 20 characters before the id and type, for example 28-Mar-1999 01:59:59.
        // Searching for ", 1, Info" finds the spot because each record here has id 1 and type 4.
        for (std::string line; std::getline(lines, line);)
            times += line.substr(line.find(", 1, Info") - 20, 20) + "\n";
        EXPECT_EQ(times, expected) << zone.name;
    }
}

TEST_F(OutputTest, DumpOfAStorageRecordAndOfWholeRecords)
{
    // Three cases of event data: a storage record, four plain bytes and, in the third record,
    // none. The whole output is compared, so a change to any line of it, the heading included,
    // needs the golden file changed too.
    evtfixture::RecordBlueprint console = Blueprint(1, "qzhService", 0x12345678, 4);
    console.data = ConsoleRecord(3);
    evtfixture::RecordBlueprint plain = Blueprint(2, "Disk", 7, 1);
    plain.data = {1, 2, 3, 4};
    WriteLog("dump.evt",
             {evtfixture::BuildRecord(console),
              evtfixture::BuildRecord(plain),
              evtfixture::BuildRecord(Blueprint(3, "Quiet", 8, 4))});
    const RunResult run = Run({"/x", "/d", "dump.evt"});
    std::ifstream golden(GOLDEN_DIR "/dump.txt");
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(run.out, expected.str());
    EXPECT_EQ(run.err, "");
}

// A register's bit table in the dump ends its lines as every other line of the output does.
TEST_F(OutputTest, DumpOfSetBitsEndsLinesWithLineFeedAlone)
{
    evtfixture::RecordBlueprint disk = Blueprint(1, "Disk", 0xC0040006, 1);
    disk.data = evtfixture::Bytes{0x0F, 2, 24, 0, 1, 0, 0x40, 0, 3, 0, 0, 0};  // a packet with a 24-byte dump
    // Each word is stored low byte first. The last, 0x0402, becomes 02 04 00 00, and the table
    // expected below reads bits 0 to 7 as 2 and bits 8 to 15 as 4. The last five words and the
    // four sense bytes make up the 24 bytes of the dump.
    for (DWORD word : {0xC0040006u, 0x102u, 0xC0000185u, 7u, 0x2D1400u, 0x1000u, 0u, 0u, 5u, 0u, 0xABCDu, 0x0402u})
        for (int k = 0; k < 4; ++k)
            disk.data.push_back(static_cast<BYTE>(word >> (8 * k)));
    disk.data.insert(disk.data.end(), {0x00, 0x29, 0x06, 0x00});  // sense: unit attention, power on reset
    WriteLog("bits.evt", {evtfixture::BuildRecord(disk)});
    const RunResult run = Run({"/x", "/d", "bits.evt"});
    EXPECT_NE(run.out.find("                bit/s    len  value     field\n"
                           "                000-007  008  00000002  ScsiStatus\n"
                           "                008-015  008  00000004  SrbStatus\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

TEST_F(OutputTest, TranslationPrintsFieldsByGroup)
{
    // The middle event has id 0, for which the test rules add no field, so the golden text also
    // covers an event with nothing to print between two that have fields.
    WriteLog("two.evt", {PlainRecord(1), evtfixture::BuildRecord(Blueprint(2, "Silent", 0, 4)), PlainRecord(3)});
    RunOptions options = Options();
    options.env["SORVIK_RULES_DIR"] = Path("no-rules");
    options.env["SORVIK_RULES"] = MARLET_TEST_RULES;
    const RunResult run = RunMarlet({"/x", "/t", "two.evt"}, options);
    std::ifstream golden(GOLDEN_DIR "/translation.txt");
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(run.out, expected.str());
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

// Field texts end at their first NUL and their CR LF line ends become LF, wherever these fall.
TEST_F(OutputTest, TranslationEndsTextsAtNulAndTurnsCrLfIntoLf)
{
    // The source name selects the edge fields in the test rules. The id must not be 0, or the
    // translator returns before it looks at the source.
    WriteLog("edges.evt", {evtfixture::BuildRecord(Blueprint(1, "MarletEdges", 1, 4))});
    RunOptions options = Options();
    options.env["SORVIK_RULES_DIR"] = Path("no-rules");
    options.env["SORVIK_RULES"] = MARLET_TEST_RULES;
    const RunResult run = RunMarlet({"/x", "/t", "edges.evt"}, options);
    // A label is padded to 31 characters, and one of 30 or more gets a single blank. The second
    // argument is the length as printed: "Label\r\nEnd" counts 9 once its CR LF is one LF, so 22
    // blanks follow.
    const auto label = [](const std::string& text, std::size_t shown) {
        return text + std::string(shown < 30 ? 31 - shown : 1, ' ');
    };
    // Eight fields give thirteen lines, as four of them hold an LF and the dump has a heading
    // line. Only a CR directly before an LF is dropped: in Second, CR CR LF becomes CR LF, and the
    // lone CRs of the first field stay.
    EXPECT_EQ(Lines(run.out, 13, 13),
              label("Lone\rCR", 7) + "a\rb\n" + label("Label\nEnd", 9) + "x\n" + label("Short", 5) + "short\n" +
                  label("Long", 4) + "0123456789abcdef0123\n456789abcdef0123\n" + label("Sixteen", 7) +
                  "0123456789abcdef\n" + label("Second", 6) + "0123456789abcdef\r\nz\n" +
                  label(std::string(31, 'L'), 31) + "wide label\n" + "Dump of event data:\n\t\t\tab\ncd\n")
        << run.out;
    EXPECT_EQ(run.err, "");
}

TEST_F(OutputTest, TranslationWithoutRuleLibrariesPrintsNoFields)
{
    WriteLog("two.evt", PlainRecords(2));
    // Starts from empty options instead of Options(), so nothing the fixture sets is carried over.
    // The working directory must then be given here for two.evt to be found.
    RunOptions options;
    options.workDir = m_dir;
    options.env["SORVIK_RULES_DIR"] = Path("no-rules");
    options.env["SORVIK_RULES"] = "";
    const RunResult run = RunMarlet({"/x", "/t", "two.evt"}, options);
    EXPECT_EQ(Lines(run.out, 7, 5), "*******************\n*   Translation   *\n*******************\n\n\n");
    EXPECT_NE(run.err.find("No rule library exports TranslateHeader"), std::string::npos);
    // A run without /t never loads them.
    EXPECT_EQ(RunMarlet({"/x", "/l", "/d", "two.evt"}, options).err.find("rule library"), std::string::npos);
}

TEST_F(OutputTest, ResultsFileIsAppendedTo)
{
    WriteLog("two.evt", PlainRecords(2));
    WriteText("results.txt", "earlier run\n");
    const RunResult run = Run({"/x", "/f", "=", "results.txt", "/r=1", "two.evt"});
    EXPECT_EQ(run.out, "Marlet NT v4.1\n");
    std::ifstream file(Path("results.txt"));
    std::stringstream written;
    written << file.rdbuf();
    EXPECT_EQ(Lines(written.str(), 0, 1), "earlier run\n");
    EXPECT_EQ(Lines(written.str(), 4, 2), "Processing     : \"two.evt\"\nCriteria Match : 1 of 2 events\n");

    // A results file that cannot be opened does not stop the run: the error is reported and the
    // output goes to standard output.
    const RunResult failed = Run({"/x", "/f=" + Path("no/such/dir/out.txt"), "/r=1", "two.evt"});
    EXPECT_EQ(failed.err, " failed to open alternate output \n file error : No such file or directory\n");
    EXPECT_EQ(Lines(failed.out, 4, 1), "Processing     : \"two.evt\"\n");
}

TEST_F(OutputTest, ControlBytesOfEventTextsNeverReachATerminal)
{
    // The literal is split because a hex escape takes in all hex digits that follow, so in one
    // piece the 2 would join \x9b. Byte 0x9b is the one-byte form of ESC [, and with 2J it clears
    // a terminal's screen.
    const std::string source =
        "Src\x1b]0;owned\x07\x9b"
        "2J";
    WriteLog("escape.evt", {evtfixture::BuildRecord(Blueprint(1, source, 1, 1))});
    RunOptions options = Options();

    const RunResult piped = RunMarlet({"/l", "escape.evt"}, options);
    EXPECT_NE(piped.out.find("Src\x1b]0;owned"), std::string::npos) << "a file or pipe gets the bytes as they are";

    // Only the kind of output differs from the run above. Each control byte becomes one dot: ESC
    // the first, BEL and 0x9b the last two.
    options.terminal = true;
    const RunResult shown = RunMarlet({"/l", "escape.evt"}, options);
    EXPECT_EQ(shown.status, 0);
    EXPECT_NE(shown.out.find("Src.]0;owned.."), std::string::npos) << shown.out;
    for (const char control : {'\x1b', '\x07', '\x9b'})
        EXPECT_EQ(shown.out.find(control), std::string::npos) << static_cast<int>(control);
}

}  // namespace
}  // namespace clitest

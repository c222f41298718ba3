// Each kind of source: live logs by their three names, backup logs, storage-console logs and files
// scanned for records, forwards and in reverse.
#include "tests/cli/CliFixtures.h"
#include "tests/cli/MarletRunner.h"
#include "tests/support/storage/StorageRecordFixture.h"

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace clitest {
namespace {

class SourcesTest : public CliTest {};

// The first line has 101 characters and an LF, so substr(102) leaves just the line of dashes.
const char* const ListingHead =
    " ENTRY RECORD SOURCE                           COMPUTER       BYTES  EVENT TIME              ID TYPE \n"
    "-----------------------------------------------------------------------------------------------------\n";

// The text begins with a banner that is printed for the source, apart from the one at the
// program's start. That is why the tests put the banner in front once more and the expected output
// holds it twice.
std::string Heading(const std::string& name, int matched, int total)
{
    return "Marlet NT v4.1\n" + std::string(80, '-') + "\n\nProcessing     : \"" + name +
           "\"\nCriteria Match : " + std::to_string(matched) + " of " + std::to_string(total) + " events\n\n";
}

std::string ListingBox()
{
    // Both /l and /c print this frame before their events.
    return std::string("*******************\n*  Event Listing  *\n*******************\n\n") + ListingHead;
}

TEST_F(SourcesTest, BackupLogForwardsAndReversed)
{
    WriteLog("three.evt", PlainRecords(3));
    // The entry number equals the record number here, so the reversed run can be expected as the
    // same three lines in the opposite order.
    const std::string lines[] = {
        "     1      1 Alpha .......................... HOST1 ......      76  04-Jul-1999 09:11:30  1001 Error\n",
        "     2      2 Beta ........................... HOST1 ......      76  04-Jul-1999 09:12:30  1002 Warn \n",
        "     3      3 Gamma .......................... HOST1 ......      76  04-Jul-1999 09:13:30  1003 Info \n",
    };
    RunResult run = Run({"/x", "/l", "three.evt"});
    EXPECT_EQ(run.out,
              "Marlet NT v4.1\n" + Heading("three.evt", 3, 3) + ListingBox() + lines[0] + lines[1] + lines[2] + "\n");
    EXPECT_EQ(run.err, "");
    // Newest first: the entries number down from the total.
    run = Run({"/x", "/l", "/i", "three.evt"});
    EXPECT_EQ(run.out,
              "Marlet NT v4.1\n" + Heading("three.evt", 3, 3) + ListingBox() + lines[2] + lines[1] + lines[0] + "\n");
}

TEST_F(SourcesTest, LiveLogsByTheirNamesInAnyCase)
{
    // The logs differ in length, so the total in the heading tells which one was opened: 2 for
    // Application, 4 for System.
    WriteLiveLog("Application", PlainRecords(2));
    WriteLiveLog("System", PlainRecords(4));
    // The heading repeats the name as it was typed. No record has number 9, so /r=9 leaves the
    // heading as the only output after the banner.
    for (const char* name : {"APPLOG", "applog", "AppLog"}) {
        const RunResult run = Run({"/x", "/r=9", name});
        EXPECT_EQ(run.out, "Marlet NT v4.1\n" + Heading(name, 0, 2)) << name;
    }
    EXPECT_EQ(Run({"/x", "/r=9", "SYSLOG"}).out, "Marlet NT v4.1\n" + Heading("SYSLOG", 0, 4));
    // The entry number is the event's place in the log and not among the matches: record 2 is
    // entry 2 although it is the only one selected.
    const RunResult run = Run({"/x", "/i", "/l", "/r=2", "applog"});
    EXPECT_EQ(run.out,
              "Marlet NT v4.1\n" + Heading("applog", 1, 2) + ListingBox() +
                  "     2      2 Beta ........................... HOST1 ......      76  04-Jul-1999 09:12:30  1002 "
                  "Warn \n\n");
}

TEST_F(SourcesTest, LiveLogTheStoreLacksIsTriedAsAConsoleLogOfThatName)
{
    // Neither the log nor a file: an empty source, and reading it makes no log in the store.
    RunResult run = Run({"/x", "SECLOG"});
    EXPECT_EQ(run.out, "Marlet NT v4.1\n" + Heading("SECLOG", 0, 0));
    // Two attempts give two messages: error 2 leads on to the try as a file, and the failure of
    // that adds the second line. The heading is still printed, with 0 of 0.
    EXPECT_EQ(run.err,
              "\"SECLOG\": the live log cannot be opened (error 2: The system cannot find the file specified.); "
              "tried as a storage-console log file of that name\n"
              "\"SECLOG\": cannot be opened as an event log or read as a file\n");
    EXPECT_FALSE(std::filesystem::exists(StoreRoot() + "/eventlog/Security.evt"));

    // A console log saved under the live log's name in the working directory.
    Write("SECLOG", ConsoleRecord(17));
    run = Run({"/x", "/c", "SECLOG"});
    EXPECT_EQ(run.out,
              "Marlet NT v4.1\n" + Heading("SECLOG", 1, 1) +
                  "*******************\n*  Event Listing  *\n*******************\n\n" + ListingHead +
                  "1, 17, VSTC Array 1, ARRAYHOST, 200, 04-Jul-1999 09:15:00, 9, Info\n\n");

    // Once the store holds the log, the log is read and the file is not.
    WriteLiveLog("Security", PlainRecords(2));
    // The console log still lies in the working directory. A total of 2 instead of its 1 shows
    // that the store's log comes first.
    run = Run({"/x", "/r=9", "SECLOG"});
    EXPECT_EQ(run.out, "Marlet NT v4.1\n" + Heading("SECLOG", 0, 2));
    EXPECT_EQ(run.err, "");
}

TEST_F(SourcesTest, ALiveLogTheSystemRefusesIsSaidToBeSoAndNoFileIsReadInstead)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run Marlet as another account";
    WriteLiveLog("Security", PlainRecords(2));
    // Everything but the store lies open to the other account, a console log of the log's name included.
    Write("SECLOG", ConsoleRecord(17));
    // The directories need the execute bit to be passed through, hence 0755, while reading is
    // enough for the file, hence 0644. Without them the run could fail before it reaches the log,
    // and the test would show nothing about the log's own access.
    for (const std::string& path : {m_dir, StoreRoot(), Path("SECLOG")})
        ASSERT_EQ(chmod(path.c_str(), path == Path("SECLOG") ? 0644 : 0755), 0);
    RunOptions options = Options();
    options.otherAccount = true;
    const RunResult run = RunMarlet({"/x", "/c", "SECLOG"}, options);
    // Unlike error 2 in the test before, error 5 does not lead on to the file. Reading SECLOG
    // would have given 1 of 1.
    EXPECT_EQ(run.out, "Marlet NT v4.1\n" + Heading("SECLOG", 0, 0));
    EXPECT_EQ(run.err, "\"SECLOG\": this account may not read the Security log (error 5: Access is denied.)\n");
    // The same log and files under root give 2 events, so the refusal comes from the account and
    // not from a damaged log.
    EXPECT_EQ(Run({"/x", "/r=9", "SECLOG"}).out, "Marlet NT v4.1\n" + Heading("SECLOG", 0, 2)) << "root still reads it";
}

TEST_F(SourcesTest, RecordsLongerThanTheFirstReadBuffer)
{
    std::vector<Bytes> records = PlainRecords(3);
    // Its length in the list is 56 bytes of header, 4 and 9 for the names "Big" and "COMPUTER"
    // with their NULs, 100000 of data, 3 of padding and 4 for the closing length: 100076.
    evtfixture::RecordBlueprint big;
    big.number = 4;
    big.timeGenerated = BaseTime;
    big.source = "Big";
    big.data.assign(100000, 0x5A);
    records.push_back(evtfixture::BuildRecord(big));
    // An ordinary record after the long one shows that reading goes on at the right place.
    records.push_back(PlainRecord(5));
    WriteLog("big.evt", records);
    const RunResult run = Run({"/x", "/c", "/r=4-5", "big.evt"});
    EXPECT_EQ(Lines(run.out, 12, 3),
              std::string(ListingHead).substr(102) +
                  "4, 4, Big, COMPUTER, 100076, 04-Jul-1999 09:11:30, 0, Info\n"
                  "5, 5, Beta, HOST1, 76, 04-Jul-1999 09:15:30, 1005, Warn\n");
}

TEST_F(SourcesTest, StorageConsoleLog)
{
    // The two records are joined with nothing between them, so the reader has to find the second
    // by where the first ends.
    Bytes file = ConsoleRecord(17);
    const Bytes second = ConsoleRecord(18, "VSTC Array 2");
    file.insert(file.end(), second.begin(), second.end());
    Write("console.log", file);
    const RunResult run = Run({"/x", "/c", "/i", "console.log"});
    // The reader has no reverse order: the records come in file order, numbered down.
    EXPECT_EQ(run.out,
              "Marlet NT v4.1\n" + Heading("console.log", 2, 2) +
                  "*******************\n*  Event Listing  *\n*******************\n\n" + ListingHead +
                  "2, 17, VSTC Array 1, ARRAYHOST, 200, 04-Jul-1999 09:15:00, 9, Info\n"
                  "1, 18, VSTC Array 2, ARRAYHOST, 200, 04-Jul-1999 09:15:00, 9, Info\n\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(SourcesTest, ConsoleRecordTranslatesWholeAsInsideAnNtRecord)
{
    // The body's last bytes are the environment event's status: read as the end of an NT record they
    // would be lost.
    const Bytes console = storagefixture::EnvironmentEventRecord();
    Write("environment.log", console);
    // The same bytes become the data of an NT record, so that both runs translate one storage
    // record and differ only in what surrounds it.
    evtfixture::RecordBlueprint blueprint;
    blueprint.source = "qzh22-1";
    blueprint.data = console;
    WriteLog("environment.evt", {evtfixture::BuildRecord(blueprint)});
    const RunResult fromLog = Run({"/x", "/t", "environment.log"});
    const RunResult fromEvt = Run({"/x", "/t", "environment.evt"});
    EXPECT_EQ(fromLog.err, "");
    const std::string status = "\nStatus                         Below Normal\n";
    EXPECT_NE(fromLog.out.find(status), std::string::npos) << fromLog.out;
    const std::string body = "** Storage Header **";
    // The text before this header depends on the kind of source, so the comparison runs from here
    // to the end of both outputs. The check comes first because substr throws when find returns
    // npos.
    ASSERT_NE(fromEvt.out.find(body), std::string::npos) << fromEvt.out;
    EXPECT_EQ(fromLog.out.substr(fromLog.out.find(body)), fromEvt.out.substr(fromEvt.out.find(body)));
}

TEST_F(SourcesTest, ScannedFileAndCapitalisedEvtName)
{
    // The filler puts the records at odd places. With 76 bytes a record they start at 37, then 37
    // + 76 + 13 = 126, then 215, none of them a multiple of four, so a scan in steps of four from
    // the start would miss them all.
    Bytes file(37, 0x11);
    for (DWORD n : {1u, 2u, 3u}) {
        const Bytes record = PlainRecord(n, false);
        file.insert(file.end(), record.begin(), record.end());
        file.insert(file.end(), 13, 0x22);
    }
    Write("image.bin", file);
    // The same bytes under a log's name must give the same events: the ending alone does not make
    // the file a log, and its capitals make no difference.
    Write("IMAGE.EVT", file);
    // Scanned records do have a reverse order, unlike those of a console log: with /i both the
    // events and their numbers run 3, 2, 1.
    for (const char* name : {"image.bin", "IMAGE.EVT"}) {
        const RunResult run = Run({"/x", "/c", "/i", name});
        EXPECT_EQ(run.out,
                  "Marlet NT v4.1\n" + Heading(name, 3, 3) +
                      "*******************\n*  Event Listing  *\n*******************\n\n" + ListingHead +
                      "3, 3, Gamma, HOST1, 76, 04-Jul-1999 09:13:30, 1003, Info\n"
                      "2, 2, Beta, HOST1, 76, 04-Jul-1999 09:12:30, 1002, Warn\n"
                      "1, 1, Alpha, HOST1, 76, 04-Jul-1999 09:11:30, 1001, Error\n\n")
            << name;
        EXPECT_EQ(run.err, "") << name;
    }
}

}  // namespace
}  // namespace clitest

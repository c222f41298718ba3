/*
 * Builds the event logs and storage-console records that the command tests feed to Marlet, and
 * gives each test a private directory for them. SetUp makes that directory and the store inside
 * it; the write helpers place files by names relative to it, and Options points a run at both, so
 * they depend on SetUp having set m_dir. Record contents follow from the record number, which lets
 * tests state exact counts.
 */
#include "tests/cli/CliFixtures.h"

#include "tests/support/storage/StorageRecordFixture.h"

#include <sys/stat.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace clitest {

Bytes PlainRecord(DWORD number, bool utf16)
{
    // Numbers start at 1. Record 5 is generated at 09:15:30, four minutes after the first, with
    // source Beta, type warning and event ID 1005.
    static const char* const sources[] = {"Alpha", "Beta", "Gamma"};
    static const WORD types[] = {EVENTLOG_ERROR_TYPE, EVENTLOG_WARNING_TYPE, EVENTLOG_INFORMATION_TYPE};
    evtfixture::RecordBlueprint blueprint;
    blueprint.number = number;
    blueprint.timeGenerated = blueprint.timeWritten = BaseTime + 60 * (number - 1);
    blueprint.eventId = 1000 + number;
    blueprint.type = types[(number - 1) % 3];
    blueprint.source = sources[(number - 1) % 3];
    blueprint.computer = "HOST1";
    blueprint.utf16 = utf16;
    blueprint.data = {0xDE, 0xAD, static_cast<BYTE>(number), 0};
    return evtfixture::BuildRecord(blueprint);
}

std::vector<Bytes> PlainRecords(DWORD n, bool utf16)
{
    std::vector<Bytes> records;
    for (DWORD i = 1; i <= n; ++i)
        records.push_back(PlainRecord(i, utf16));
    return records;
}

Bytes ConsoleRecord(WORD sequence, const std::string& source)
{
    storagefixture::StorageBlueprint blueprint;
    blueprint.sequence = sequence;
    blueprint.items = {storagefixture::TimeItem("19990704091500"),
                       storagefixture::TextItem(7, source),
                       storagefixture::TextItem(9, "ARRAYHOST")};
    blueprint.body = storagefixture::ControllerBody(9, sequence, 7, 4, 99, 9, 15, 0, Bytes{1, 0, 0x3C, 0});
    return storagefixture::BuildStorageRecord(blueprint);
}

void CliTest::SetUp()
{
    // mkdtemp replaces the X's in place, so this must be a writable array.
    char dir[] = "/tmp/sorvik-cli-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    m_dir = dir;
    mkdir(StoreRoot().c_str(), 0700);
}

void CliTest::TearDown()
{
    std::filesystem::remove_all(m_dir);
}

RunOptions CliTest::Options() const
{
    RunOptions options;
    options.workDir = m_dir;
    options.env["SORVIK_ROOT"] = StoreRoot();
    return options;
}

std::string CliTest::Write(const std::string& name, const Bytes& bytes) const
{
    evtfixture::WriteFile(Path(name), bytes);
    return Path(name);
}

std::string CliTest::WriteText(const std::string& name, const std::string& text) const
{
    std::ofstream(Path(name), std::ios::binary) << text;
    return Path(name);
}

std::string CliTest::WriteLog(const std::string& name, const std::vector<Bytes>& records) const
{
    return Write(name, evtfixture::BuildLog(records));
}

void CliTest::WriteLiveLog(const std::string& log, const std::vector<Bytes>& records) const
{
    // The result is ignored because a test may write several live logs, and the directory then
    // exists already.
    mkdir((StoreRoot() + "/eventlog").c_str(), 0700);
    evtfixture::WriteFile(StoreRoot() + "/eventlog/" + log + ".evt", evtfixture::BuildLog(records));
}

}  // namespace clitest

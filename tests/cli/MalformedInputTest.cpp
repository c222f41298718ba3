// Damaged files of every kind and random bytes: Marlet never crashes or hangs on them, says what is
// wrong with each, and goes on with the other files of the run.
#include "tests/cli/CliFixtures.h"
#include "tests/cli/MarletRunner.h"

#include <sys/stat.h>
#include <random>
#include <sstream>

namespace clitest {
namespace {

// Both tests pass many files to a single run and put the intact good.evt last, so a full count for
// it shows that no damaged file ended the run early.
class MalformedInputTest : public CliTest {
protected:
    // Hides the fixture's Run to allow 60 seconds instead of the default 30, as one run handles up
    // to 25 files here.
    RunResult Run(const std::vector<std::string>& args)
    {
        RunOptions options = Options();
        options.timeoutSeconds = 60;
        return RunMarlet(args, options);
    }
};

// Overwrites four bytes, least significant first, with no bounds check: at + 4 must not exceed the
// size.
void PutDword(Bytes& bytes, std::size_t at, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<BYTE>(value >> (8 * i));
}

// Takes bytes straight from the engine, whose sequence the C++ standard fixes for a given seed, so
// a failing input can be produced again.
Bytes Random(std::mt19937& random, std::size_t size)
{
    Bytes bytes(size);
    for (BYTE& b : bytes)
        b = static_cast<BYTE>(random());
    return bytes;
}

// Whether the error stream has a line about the file that says the message.
bool HasMessage(const std::string& err, const std::string& name, const std::string& message)
{
    // The quoted name must open the line, so a message about another file does not count.
    std::istringstream in(err);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("\"" + name + "\": ", 0) == 0 && line.find(message) != std::string::npos)
            return true;
    return false;
}

void ExpectProcessedToTheEnd(const RunResult& run, const std::vector<std::string>& names)
{
    // A run ended by a signal keeps status -1, so these three checks tell a hang, a crash and an
    // error exit apart.
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 0);
    // Only the heading is required of the damaged files, since how many events survive depends on
    // the damage.
    for (const std::string& name : names)
        EXPECT_NE(run.out.find("Processing     : \"" + name + "\"\nCriteria Match : "), std::string::npos) << name;
    EXPECT_NE(run.out.find("Processing     : \"good.evt\"\nCriteria Match : 3 of 3 events"), std::string::npos);
}

TEST_F(MalformedInputTest, DamagedFilesOfEveryKindGiveAMessageEach)
{
    const Bytes log = evtfixture::BuildLog(PlainRecords(3));
    Bytes truncatedLog(log.begin(), log.begin() + static_cast<long>(log.size() / 2));
    Bytes zeroLength = log;
    // 0x30 is the size of the log header, so this is the length field of the first record. Zero
    // would give a reader no way forward; the huge value below points far past the end.
    PutDword(zeroLength, 0x30, 0);
    Bytes hugeLength = log;
    PutDword(hugeLength, 0x30, 0x7FFFFFF0);
    Bytes console = ConsoleRecord(1);
    const Bytes second = ConsoleRecord(2);
    console.insert(console.end(), second.begin(), second.end());
    Bytes truncatedConsole(console.begin(), console.end() - 9);
    Bytes shortConsole = console;
    // Both console records have the same size, so second.size() is where the second one starts,
    // and its length field is 8 bytes in. The first record stays whole, and the fault is met only
    // after a good one.
    PutDword(shortConsole, second.size() + 8, 4);
    Bytes hugeConsole = console;
    // Added to the record's offset in 32 bits, this length would wrap round to a small number and
    // seem to fit.
    PutDword(hugeConsole, second.size() + 8, 0xFFFFFFF0);
    Bytes badItems = ConsoleRecord(1);
    // The record's own length at offset 8 is left alone, so the damage lies inside a record that
    // is itself well bounded.
    PutDword(badItems, 40, 0x7FFFFFFF);
    badItems[46] = 0xFF;

    WriteLog("good.evt", PlainRecords(3));
    const std::vector<std::pair<std::string, std::string>> files = {
        {"truncated.evt", "reading the log stopped"},
        {"zero.evt", "reading the log stopped"},
        {"huge.evt", "reading the log stopped"},
        {"truncated.log", "runs past the end of the file"},
        {"short.log", "length below its header"},
        {"huge.log", "runs past the end of the file"},
        {"items.log", ""},  // items that overrun their record: read within it, no message
        {"empty.evt", "no event records found"},
        {"dir.evt", "cannot be opened"},
    };
    Write("truncated.evt", truncatedLog);
    Write("zero.evt", zeroLength);
    Write("huge.evt", hugeLength);
    Write("truncated.log", truncatedConsole);
    Write("short.log", shortConsole);
    Write("huge.log", hugeConsole);
    Write("items.log", badItems);
    Write("empty.evt", {});
    mkdir(Path("dir.evt").c_str(), 0700);

    std::vector<std::string> args = {"/x", "/l", "/c", "/d"};
    std::vector<std::string> names;
    for (const auto& [name, message] : files) {
        args.push_back(name);
        names.push_back(name);
    }
    args.push_back("good.evt");
    const RunResult run = Run(args);
    ExpectProcessedToTheEnd(run, names);
    for (const auto& [name, message] : files) {
        // An empty message stands for a file that need not be reported, so nothing is checked on
        // the error stream.
        if (!message.empty()) {
            EXPECT_TRUE(HasMessage(run.err, name, message)) << name << "\n" << run.err;
        }
    }
}

TEST_F(MalformedInputTest, RandomBytesAndMutatedRecordsNeverCrashOrHang)
{
    std::mt19937 random(1234);
    WriteLog("good.evt", PlainRecords(3));
    std::vector<std::string> args = {"/x", "/l", "/c", "/d", "/i"};
    std::vector<std::string> names;
    const char* const suffixes[] = {".evt", ".log", ".bin"};
    // The content kind cycles by 4 and the suffix by 3, so 24 files cover all 12 pairings twice.
    // File 5, for example, is a mutated log named random5.bin.
    for (int i = 0; i < 24; ++i) {
        Bytes bytes;
        switch (i % 4) {
        case 0:
            bytes = Random(random, 1 + random() % 20000);
            break;
        case 1: {  // a whole log with bytes changed at random
            bytes = evtfixture::BuildLog(PlainRecords(5));
            for (int n = 0; n < 20; ++n)
                bytes[random() % bytes.size()] = static_cast<BYTE>(random());
            break;
        }
        case 2: {  // console records with bytes changed at random
            for (WORD n = 1; n <= 4; ++n) {
                const Bytes record = ConsoleRecord(n);
                bytes.insert(bytes.end(), record.begin(), record.end());
            }
            // The first 12 bytes are spared, which keeps the first record's length field intact;
            // later records can be hit anywhere.
            for (int n = 0; n < 12; ++n)
                bytes[12 + random() % (bytes.size() - 12)] = static_cast<BYTE>(random());
            break;
        }
        default: {  // records with signatures and lengths among random bytes
            bytes = Random(random, 4096);
            for (int n = 0; n < 40; ++n) {
                // The length goes 4 bytes before the signature, so at starts at 4. Its highest
                // value is 4091, and the last write ends at byte 4095 of 4096. Later pairs may
                // overwrite earlier ones.
                const std::size_t at = 4 + random() % (bytes.size() - 8);
                PutDword(bytes, at, 0x654c664c);
                PutDword(bytes, at - 4, static_cast<DWORD>(57 + random() % 600));
            }
            break;
        }
        }
        const std::string name = "random" + std::to_string(i) + suffixes[i % 3];
        Write(name, bytes);
        args.push_back(name);
        names.push_back(name);
    }
    args.push_back("good.evt");
    ExpectProcessedToTheEnd(Run(args), names);
}

}  // namespace
}  // namespace clitest

// Marlet's command lines: the input is split at NUL bytes into an argument vector, as the program gets
// its own arguments, and at blanks into words, as it reads a prompt line; it is also read as a batch file,
// line by line, NUL bytes and overlong lines included. Each vector is parsed into switches, ranges,
// source lists and time values, its file arguments walked and its criteria applied to records. The whole
// input is also read as a time value. Commands that name a results or batch file (/f, /b) are skipped:
// they would create and read files wherever the input says.
#include "apps/cli/BatchStream.h"
#include "apps/cli/CmdLine.h"
#include "apps/cli/CommandReader.h"
#include "apps/cli/ResultsStream.h"
#include "apps/cli/TimeParse.h"
#include "fuzz/support/Require.h"
#include "tests/support/evt/EvtFixture.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::vector<evtfixture::Bytes>& Records()
{
    static const std::vector<evtfixture::Bytes> records = [] {
        evtfixture::RecordBlueprint blueprint;
        blueprint.number = 7;
        blueprint.timeGenerated = 931079490;
        blueprint.source = "Disk";
        blueprint.strings = {"0"};
        std::vector<evtfixture::Bytes> made = {evtfixture::BuildRecord(blueprint)};
        blueprint.utf16 = false;
        blueprint.source = "ErrorSvc";
        made.push_back(evtfixture::BuildRecord(blueprint));
        return made;
    }();
    return records;
}

bool NamesAFile(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (!marlet::IsSwitch(argv[i]))
            continue;
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(argv[i][1])));
        if (letter == 'f' || letter == 'b')
            return true;
    }
    return false;
}

void Parse(int argc, char** argv)
{
    if (NamesAFile(argc, argv))
        return;
    marlet::CmdLine command(argc, argv);
    int files = 0;
    for (const char* file = command.FirstFileArgument(); file != nullptr; file = command.NextFileArgument()) {
        fuzzcheck::Touch(file, std::strlen(file));
        FUZZ_REQUIRE(++files < argc);
    }
    for (const auto& record : Records())
        for (DWORD entry : {DWORD{0}, DWORD{7}, DWORD{0xFFFFFFFF}})
            command.MatchesCriteria(record.data(), entry);
}

// The batch reader's messages (the end of the file, refused lines) would fill the fuzzer's log, so they
// go nowhere while a line is read: glibc lets stderr be set like any variable, and sanitizer reports
// write to descriptor 2 itself.
marlet::ReadResult ReadBatchLine(marlet::CommandWords& words)
{
    static std::FILE* const nowhere = std::fopen("/dev/null", "w");
    std::FILE* const diagnostics = stderr;
    stderr = nowhere;
    const marlet::ReadResult read = marlet::ReadCommandLine(words, true);
    stderr = diagnostics;
    return read;
}

void ParseAsBatchFile(std::string text)
{
    marlet::UseBatchStream(text.empty() ? nullptr : fmemopen(text.data(), text.size(), "r"), "fuzz");
    marlet::CommandWords words;
    std::size_t lines = 0;
    while (ReadBatchLine(words) == marlet::ReadResult::Line) {
        Parse(words.Count(), words.Vector());
        FUZZ_REQUIRE(++lines <= text.size());
    }
    marlet::CloseBatch();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    marlet::OpenResultsFile("/dev/null");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);

    std::vector<std::string> words = {"Marlet"};
    for (std::size_t at = 0; at <= input.size();) {
        const std::size_t end = std::min(input.find('\0', at), input.size());
        words.push_back(input.substr(at, end - at));
        at = end + 1;
    }
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    Parse(static_cast<int>(argv.size()), argv.data());

    marlet::CommandWords line;
    if (line.Split(input))
        Parse(line.Count(), line.Vector());

    ParseAsBatchFile(input);
    marlet::ParseTime(input.c_str());
    return 0;
}

// Marlet: lists, selects, dumps and analyses event records from live logs, backup logs, storage-console
// logs and any file holding records, for the sources of its command line, of lines typed at its prompt
// or of the lines of a batch file.
#include "apps/cli/AnalysisDriver.h"
#include "apps/cli/BatchStream.h"
#include "apps/cli/CmdLine.h"
#include "apps/cli/CommandReader.h"
#include "apps/cli/ProcessSource.h"
#include "apps/cli/ResultsStream.h"

#include <cstdio>
#include <ctime>
#include <memory>

namespace marlet {

namespace {

void PrintRunTime(const CmdLine& command)
{
    if (command.Has(swNoTimestamp))
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[64];
    if (localtime_r(&now, &local) && asctime_r(&local, text))
        Out("%s", text);
}

int Run(int argc, char** argv)
{
    PrintBanner();
    auto command = std::make_unique<CmdLine>(argc, argv);
    int count = argc;
    const bool batch = command->Has(swBatch);
    const bool interactive = batch || command->Has(swInteractive);
    AnalysisDriver driver;
    CommandWords words;
    for (;;) {
        if (count < 2 || command->Has(swHelp)) {
            if (!batch)
                PrintUsage();
            if (!interactive)
                return 2;
        }
        if (count >= 2) {
            PrintRunTime(*command);
            if (command->Has(swAnalyse))
                driver.SetUpAnalysis();
            for (const char* file = command->FirstFileArgument(); file; file = command->NextFileArgument()) {
                ProcessSource(file, *command, driver);
                if (command->Has(swAnalyse))
                    driver.CleanAfterSource();
            }
        }
        if (!interactive)
            return 0;
        const ReadResult read = ReadCommandLine(words, batch);
        if (read == ReadResult::End)
            return 0;
        count = words.Count();
        command = std::make_unique<CmdLine>(count, words.Vector());
        if (command->Has(swKill))
            return 0;
    }
}

}  // namespace

}  // namespace marlet

int main(int argc, char** argv)
{
    const int status = marlet::Run(argc, argv);
    marlet::CloseResults();
    marlet::CloseBatch();
    std::fflush(stdout);
    return status;
}

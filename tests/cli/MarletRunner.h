// Runs Marlet as a process: its arguments, what it reads on standard input, its environment (TZ is
// pinned to UTC unless a test names another zone; the analysis's working copy goes under the working
// directory), and what it writes and returns. A run that does
// not end within its time limit is killed and reported as hung.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace clitest {

struct RunResult {
    std::string out;
    std::string err;
    int status = -1;  // exit status, -1 when killed by a signal
    int signal = 0;   // the signal that ended it, 0 when it exited
    bool hung = false;
};

struct RunOptions {
    std::string input;
    std::map<std::string, std::string> env;  // added to or replacing the test's environment
    std::string workDir;
    int timeoutSeconds = 30;
    bool terminal = false;      // standard output is a pseudo-terminal instead of a pipe
    bool otherAccount = false;  // runs as an unprivileged account of another uid (needs root)
};

RunResult RunMarlet(const std::vector<std::string>& args, const RunOptions& options = {});

// The output without the lines of the start banner and separators, for shorter golden texts.
std::string Lines(const std::string& text, std::size_t first, std::size_t count);

}  // namespace clitest

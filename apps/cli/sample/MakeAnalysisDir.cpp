// Makes an analysis directory for Marlet: the engine's class library and a state database with the
// given knowledge rule sets enrolled.
//   make-analysis-dir DIRECTORY CLASS_LIBRARY.cls RULE_SET.krs...
#include "orvel/Orvel.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

// Exits with 2 for too few arguments, 1 when a copy, the initiation or an enrolment fails, and 0
// otherwise.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make-analysis-dir DIRECTORY CLASS_LIBRARY.cls RULE_SET.krs...\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path directory = argv[1];
    std::error_code error;
    // A failure here is not tested: without the directory the copy below fails and reports it.
    fs::create_directories(directory, error);
    const fs::path classFile = directory / "orvel.cls";
    const fs::path stateFile = directory / "orvel.ins";
    // An earlier state file goes first, so the engine does not start from rule sets enrolled by a
    // previous run.
    fs::remove(stateFile, error);
    if (!fs::copy_file(argv[2], classFile, fs::copy_options::overwrite_existing, error)) {
        std::fprintf(stderr, "make-analysis-dir: cannot copy %s: %s\n", argv[2], error.message().c_str());
        return 1;
    }
    // The block below ends the engine object's life before the lock file is removed.
    int status = 0;
    {
        Orvel orvel;
        orvel.ManualMode();
        if (orvel.Initiate(nullptr, classFile.c_str(), stateFile.c_str(), 0, nullptr) != 1) {
            std::fprintf(stderr, "make-analysis-dir: the engine did not initiate on %s\n", stateFile.c_str());
            return 1;
        }
        // One bad rule set turns the status to 1, but the loop goes on with the rest; a failed
        // copy skips its enrolment.
        for (int i = 3; i < argc; ++i) {
            const fs::path ruleSet = directory / fs::path(argv[i]).filename();
            if (!fs::copy_file(argv[i], ruleSet, fs::copy_options::overwrite_existing, error) ||
                !orvel.EnrollRuleSet(ruleSet.c_str())) {
                std::fprintf(stderr, "make-analysis-dir: cannot enroll %s\n", argv[i]);
                status = 1;
            }
        }
        orvel.Hibernate();
    }
    fs::remove(directory / "orvel.lck", error);
    return status;
}

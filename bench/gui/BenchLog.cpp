#include "bench/gui/BenchLog.h"

#include "tests/gui/GuiFixture.h"

#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>

std::string MakeBenchLog(const std::string& records)
{
    const std::string made = guifixture::Machine().File("bench-" + records + ".evt");
    if (!std::filesystem::exists(made)) {
        pid_t child = fork();
        if (child == 0) {
            execl(SORVIK_MAKE_BENCH_EVT,
                  SORVIK_MAKE_BENCH_EVT,
                  records.c_str(),
                  made.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
    return made;
}

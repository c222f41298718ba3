/*
 * Starts Marlet in a child process with its standard streams redirected, feeds it input and
 * collects both output streams until they close or the time limit passes. One poll loop serves all
 * three streams, because a child blocked on a full pipe would never finish if they were handled in
 * turn. The child is reaped at the end, and its wait status becomes either an exit status or a
 * signal in the result.
 */
#include "tests/cli/MarletRunner.h"

#include "tests/support/process/OtherAccount.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <sstream>

namespace clitest {

namespace {

// Without this, writing a large input could block while the child itself waits for its output to
// be read.
void SetNonBlocking(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

RunResult RunMarlet(const std::vector<std::string>& args, const RunOptions& options)
{
    int in[2], out[2], err[2];
    if (pipe(in) || pipe(err))
        return {};
    if (options.terminal ? openpty(&out[0], &out[1], nullptr, nullptr, nullptr) != 0 : pipe(out) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            close(fd);
        if (!options.workDir.empty() && chdir(options.workDir.c_str()) != 0)
            _exit(126);
        // Set before options.env is applied, so a test's own TZ or XDG_STATE_HOME replaces these
        // defaults.
        setenv("TZ", "UTC", 1);
        // The analysis keeps its working copy under the test's directory, never in the real home.
        if (!options.workDir.empty())
            setenv("XDG_STATE_HOME", (options.workDir + "/state").c_str(), 1);
        for (const auto& [name, value] : options.env)
            setenv(name.c_str(), value.c_str(), 1);
        // Comes after the directory change, which therefore still happens under the original
        // account. Exit codes 125, 126 and 127 mark a failed account switch, chdir and exec.
        if (options.otherAccount && !otheraccount::BecomeOther())
            _exit(125);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(MARLET_PATH));
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(MARLET_PATH, argv.data());
        _exit(127);
    }
    // The parent must drop its copies of the child's ends; while it held a write end open, end of
    // file would never arrive.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    SetNonBlocking(in[1]);
    SetNonBlocking(out[0]);
    SetNonBlocking(err[0]);
    // Writing to a child that has already exited then fails with an error instead of killing the
    // test process.
    signal(SIGPIPE, SIG_IGN);

    RunResult result;
    std::size_t written = 0;
    if (options.input.empty()) {
        close(in[1]);
        in[1] = -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
    bool outOpen = true, errOpen = true;
    while (outOpen || errOpen) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.hung = true;
            kill(child, SIGKILL);
            break;
        }
        // poll ignores negative descriptors, which is how closed streams drop out.
        pollfd fds[3] = {{outOpen ? out[0] : -1, POLLIN, 0}, {errOpen ? err[0] : -1, POLLIN, 0}, {in[1], POLLOUT, 0}};
        if (poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR)
            break;
        char buffer[65536];
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof(buffer));
            if (n > 0)
                (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EAGAIN)
                (i == 0 ? outOpen : errOpen) = false;
        }
        if (in[1] >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = write(in[1], options.input.data() + written, options.input.size() - written);
            if (n > 0)
                written += static_cast<std::size_t>(n);
            // Closing the pipe after the last byte gives the child its end of input.
            if (n < 0 || written == options.input.size()) {
                close(in[1]);
                in[1] = -1;
            }
        }
    }
    if (in[1] >= 0)
        close(in[1]);
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    return result;
}

std::string Lines(const std::string& text, std::size_t first, std::size_t count)
{
    std::istringstream in(text);
    std::string line, out;
    // Lines count from 0, so first 0 and count 1 return the first line. Each gets a newline, even
    // a last one that had none.
    for (std::size_t n = 0; std::getline(in, line); ++n)
        if (n >= first && n < first + count)
            out += line + "\n";
    return out;
}

}  // namespace clitest

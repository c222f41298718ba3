// A forked child that runs one function and talks to its parent over two pipes: it says "ready" when it
// has reached the point the test waits for, and may wait for the parent's "go" before going on. The
// child ends with _exit (the function's result: 0 for success), so no destructor of the parent's objects
// runs twice. Destroying a child that still runs kills it.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

class ChildProcess {
public:
    class Link {
    public:
        Link(int readyFd, int goFd) : readyFd(readyFd), goFd(goFd) {}
        void Ready() const
        {
            const char byte = 'r';
            [[maybe_unused]] ssize_t n = write(readyFd, &byte, 1);
        }
        void WaitForGo() const
        {
            char byte;
            [[maybe_unused]] ssize_t n = read(goFd, &byte, 1);
        }
        // Whether the parent has said "go", without waiting.
        bool GoGiven() const
        {
            pollfd entry{goFd, POLLIN, 0};
            return poll(&entry, 1, 0) == 1;
        }

    private:
        int readyFd;
        int goFd;
    };

    explicit ChildProcess(const std::function<int(const Link&)>& body)
    {
        int ready[2];
        int go[2];
        if (pipe(ready) != 0 || pipe(go) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(ready[0]);
            close(go[1]);
            _exit(body(Link(ready[1], go[0])));
        }
        close(ready[1]);
        close(go[0]);
        readyFd = ready[0];
        goFd = go[1];
    }
    ~ChildProcess()
    {
        if (pid > 0 && !reaped) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (readyFd >= 0)
            close(readyFd);
        if (goFd >= 0)
            close(goFd);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid > 0; }
    // Whether the child said it is ready within the time.
    bool WaitReady(int milliseconds = 10000) const
    {
        pollfd entry{readyFd, POLLIN, 0};
        char byte;
        return poll(&entry, 1, milliseconds) == 1 && read(readyFd, &byte, 1) == 1;
    }
    void Go() const
    {
        const char byte = 'g';
        [[maybe_unused]] ssize_t n = write(goFd, &byte, 1);
    }
    void Kill() const { kill(pid, SIGKILL); }
    // The child's exit code; -1 when it did not exit normally (killed by a signal).
    int Wait()
    {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid)
            return -1;
        reaped = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid = -1;
    bool reaped = false;
    int readyFd = -1;
    int goFd = -1;
};

/*
 * Checks both ends of a pipe channel that carries framed messages over a local socket, mostly with
 * server and client in one process and one thread. A test lets one end act, waits for the other
 * end's event and then calls Poll or Receive there, because a connection, a message or a departure
 * shows only once the owner looks. Connected sets up such a pair, Ask runs one request and its
 * answer, and RawClient goes round the channel class to send frames or make connections that the
 * class would not. Child processes stand in where a dead server or another account is needed.
 */
#include "common/PipeChannel.h"

#include "port/win32/Events.h"
#include "port/win32/Handles.h"
#include "port/win32/Waits.h"
#include "tests/port/Win32TestRoot.h"
#include "tests/support/process/ChildProcess.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Connect takes this full name, while Listen takes only the last part, "AACmdPipe".
constexpr const char* CommandPipe = "\\\\.\\pipe\\AACmdPipe";

// Builds a message of the given size whose header may disagree with it, which is how the malformed
// cases are made. The first four bytes hold the total and the next four the code, low byte first;
// the rest is filled with 'p'. Both loops stop at the message's end: with 7 bytes, only three
// bytes of the code are written.
std::string Frame(DWORD total, DWORD code, size_t bytes)
{
    std::string frame(bytes, 'p');
    for (int i = 0; i < 4 && i < static_cast<int>(bytes); ++i)
        frame[i] = static_cast<char>(total >> (8 * i));
    for (int i = 0; i < 4 && 4 + i < static_cast<int>(bytes); ++i)
        frame[4 + i] = static_cast<char>(code >> (8 * i));
    return frame;
}

using Message = std::unique_ptr<CPipeMessage, void (*)(CPipeMessage*)>;

// The caller owns the message, and the deleter hands it back through FreeMessage. The result is
// null when there is nothing to take or when a malformed frame was discarded.
Message Take(CPipeChannel& channel)
{
    return Message(channel.Receive(), CPipeChannel::FreeMessage);
}

// The next message, after waiting for the channel's event as its owner does.
Message WaitAndTake(CPipeChannel& channel, DWORD milliseconds = 2000)
{
    if (WaitForSingleObject(channel.GetEvent(), milliseconds) != WAIT_OBJECT_0)
        return Message(nullptr, CPipeChannel::FreeMessage);
    return Take(channel);
}

class PipeChannelTest : public Win32TestRoot {
protected:
    // The socket file that stands for the pipe, in the test's own state directory.
    std::string PipeFile(const char* name) const { return State(std::string("run/pipe/") + name); }

    // A client that writes what it likes: no lock file, no checks.
    int RawClient(const char* name) const
    {
        // A SOCK_SEQPACKET socket keeps message borders, so one send is one frame at the receiver,
        // whatever its header says.
        const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies at most one byte less than the array holds; the zeroed structure supplies the
        // closing NUL.
        std::strncpy(address.sun_path, PipeFile(name).c_str(), sizeof address.sun_path - 1);
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }

    // A server end with a client end connected to it, the connection seen by the server.
    void Connected(CPipeChannel& server, CPipeChannel& client)
    {
        // The order matters: a client can connect only to a server that listens, and the server
        // counts as connected only after its event has fired and Poll has taken the connection in.
        ASSERT_EQ(server.Listen("AACmdPipe"), CPipeChannel::Success);
        ASSERT_EQ(client.Connect(CommandPipe), CPipeChannel::Success);
        ASSERT_EQ(WaitForSingleObject(server.GetEvent(), 2000), WAIT_OBJECT_0);
        ASSERT_TRUE(server.Poll());
    }
};

// What the service does on its command pipe.
void Serve(CPipeChannel& server)
{
    // Takes messages until there are none left, so requests that queued up are answered in one
    // call. sizeof counts the closing NUL, which therefore travels with the text: 31 characters
    // make a payload of 32 bytes. Other codes get no answer.
    static const char status[] = "Sorvik Automatic Analysis\r\nIdle";
    while (Message message = Take(server)) {
        if (message->code == PipePing)
            server.Send(PipePingAnswer, 0, nullptr);
        else if (message->code == PipeStatusRequest)
            server.Send(PipeStatusReport, sizeof status, status);
    }
}

// The client asks, the server serves what it was sent, and the client takes the answer.
Message Ask(CPipeChannel& client, CPipeChannel& server, DWORD code)
{
    // Send returns the whole frame's size, so 8 means a header without payload. Everything runs in
    // one thread, hence the fixed order: the server must have answered before the client waits.
    if (client.Send(code, 0, nullptr) != 8 || WaitForSingleObject(server.GetEvent(), 2000) != WAIT_OBJECT_0)
        return Message(nullptr, CPipeChannel::FreeMessage);
    Serve(server);
    return WaitAndTake(client);
}

TEST_F(PipeChannelTest, PingAndStatusAreAnswered)
{
    CPipeChannel server(5000000);
    CPipeChannel client(5000000);
    Connected(server, client);

    Message answer = Ask(client, server, PipePing);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->code, PipePingAnswer);
    EXPECT_EQ(answer->length, 0u);
    // A message without payload has a null pointer, so a reader must look at the length first.
    EXPECT_EQ(answer->payload, nullptr);

    Message report = Ask(client, server, PipeStatusRequest);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->code, PipeStatusReport);
    const std::string text = "Sorvik Automatic Analysis\r\nIdle";
    ASSERT_EQ(report->length, text.size() + 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(report->payload.get()), report->length),
              text + std::string(1, '\0'));
}

TEST_F(PipeChannelTest, MalformedFramesAreDiscardedWholeAndTheNextOneIsReceived)
{
    struct Case {
        const char* what;
        std::string message;
        bool accepted;
    };
    // A frame is accepted when its total equals the size received and lies between 8, the bare
    // header, and 65536. The empty message is a special case: reading it yields 0 bytes, just as
    // the end of a connection does, yet the client must stay connected.
    const std::vector<Case> cases = {
        {"3 bytes", std::string("\x03\0\0", 3), false},
        {"empty message", "", false},
        {"total 20 in 28 bytes", Frame(20, 9, 28), false},
        {"total 28 in 20 bytes", Frame(28, 9, 20), false},
        {"total 7", Frame(7, 9, 7), false},
        {"total 0 in 8 bytes", Frame(0, 9, 8), false},
        {"total 65537", Frame(65537, 9, 65537), false},
        {"total 65536", Frame(65536, 9, 65536), true},
        {"header only", Frame(8, 9, 8), true},
    };
    CPipeChannel server(5000000);
    ASSERT_EQ(server.Listen("AACmdPipe"), CPipeChannel::Success);
    const int raw = RawClient("AACmdPipe");
    ASSERT_GE(raw, 0);
    ASSERT_EQ(WaitForSingleObject(server.GetEvent(), 2000), WAIT_OBJECT_0);
    ASSERT_TRUE(server.Poll());
    for (const Case& c : cases) {
        const std::string next = Frame(12, 77, 12);
        ASSERT_EQ(send(raw, c.message.data(), c.message.size(), 0), static_cast<ssize_t>(c.message.size())) << c.what;
        // A good frame is queued behind the tested one before the server reads anything. Its
        // arrival with code 77 proves that a bad frame was dropped whole, with no bytes left over
        // to shift the next header.
        ASSERT_EQ(send(raw, next.data(), next.size(), 0), 12) << c.what;
        if (c.accepted) {
            Message first = WaitAndTake(server);
            ASSERT_TRUE(first) << c.what;
            EXPECT_EQ(first->code, 9u) << c.what;
            EXPECT_EQ(first->length, c.message.size() - 8) << c.what;
        } else {
            // A bad frame fires the event as well, but taking it gives null. The owner must not
            // read that null as the end of the queue; the next wait reports the good frame.
            ASSERT_EQ(WaitForSingleObject(server.GetEvent(), 2000), WAIT_OBJECT_0) << c.what;
            EXPECT_FALSE(Take(server)) << c.what;
        }
        Message second = WaitAndTake(server);
        ASSERT_TRUE(second) << c.what;
        EXPECT_EQ(second->code, 77u) << c.what;
        EXPECT_EQ(second->length, 4u);
    }
    close(raw);
}

TEST_F(PipeChannelTest, AClientThatLeavesAndComesBackIsServedWithoutListeningAgain)
{
    CPipeChannel server(5000000);
    {
        CPipeChannel client(5000000);
        Connected(server, client);
    }
    // A client's departure fires the event too, and Poll then returns false. The server end goes
    // on listening, so the next client needs no new call of Listen.
    ASSERT_EQ(WaitForSingleObject(server.GetEvent(), 2000), WAIT_OBJECT_0);
    EXPECT_FALSE(server.Poll()) << "the client left";
    EXPECT_EQ(server.Send(PipeBusyChanged, 0, nullptr), 0) << "nobody listens";

    CPipeChannel again(5000000);
    ASSERT_EQ(again.Connect(CommandPipe), CPipeChannel::Success);
    ASSERT_EQ(WaitForSingleObject(server.GetEvent(), 2000), WAIT_OBJECT_0);
    EXPECT_TRUE(server.Poll());
    Message answer = Ask(again, server, PipePing);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->code, PipePingAnswer);
}

TEST_F(PipeChannelTest, AClientComingRightAfterOneThatLeftIsServed)
{
    CPipeChannel server(5000000);
    {
        CPipeChannel client(5000000);
        Connected(server, client);
        // This ping is still unread when its sender goes out of scope. The server meets the old
        // connection and the new one together and must get past the first to serve the second.
        ASSERT_EQ(client.Send(PipePing, 0, nullptr), 8);
    }
    // The server has not looked since the first client left when the next one connects.
    CPipeChannel next(5000000);
    ASSERT_EQ(next.Connect(CommandPipe), CPipeChannel::Success);
    Message answer = Ask(next, server, PipePing);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->code, PipePingAnswer);
}

TEST_F(PipeChannelTest, AServerThatLeavesClosesTheClientEnd)
{
    auto server = std::make_unique<CPipeChannel>(5000000);
    CPipeChannel client(5000000);
    Connected(*server, client);
    // Destroying the server removes its socket file. The client learns of it through its event,
    // and the Poll that returns false also closes its end: from then on it has no event and Send
    // returns 0.
    server.reset();
    EXPECT_FALSE(std::filesystem::exists(PipeFile("AACmdPipe")));
    ASSERT_EQ(WaitForSingleObject(client.GetEvent(), 2000), WAIT_OBJECT_0);
    EXPECT_FALSE(client.Poll());
    EXPECT_EQ(client.GetEvent(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(client.Send(PipePing, 0, nullptr), 0);
}

TEST_F(PipeChannelTest, OneClientAtATime)
{
    CPipeChannel server(5000000);
    CPipeChannel first(5000000);
    Connected(server, first);
    CPipeChannel second(5000000);
    EXPECT_EQ(second.Connect(CommandPipe), CPipeChannel::Busy);

    // A client that ignores the lock is closed at once, and the first one keeps the pipe.
    const int raw = RawClient("AACmdPipe");
    ASSERT_GE(raw, 0);
    // The intruder's connection fires the server's event. Poll still returns true, as that answer
    // concerns the first client, which stays connected.
    ASSERT_EQ(WaitForSingleObject(server.GetEvent(), 2000), WAIT_OBJECT_0);
    EXPECT_TRUE(server.Poll());
    pollfd entry{raw, POLLIN, 0};
    // A closed connection counts as readable, so poll returns 1 and the recv after it gives 0
    // instead of blocking.
    ASSERT_EQ(poll(&entry, 1, 2000), 1);
    char byte;
    EXPECT_EQ(recv(raw, &byte, 1, 0), 0) << "closed by the server";
    close(raw);
    EXPECT_EQ(first.Send(PipePing, 0, nullptr), 8);
    EXPECT_TRUE(WaitAndTake(server));

    // Closing the first client frees the pipe for the second at once, without the server having to
    // look in between.
    first.Close();
    EXPECT_EQ(second.Connect(CommandPipe), CPipeChannel::Success);
}

TEST_F(PipeChannelTest, ResultsOfListenAndConnect)
{
    CPipeChannel channel(5000000);
    const std::string prefix = "\\\\.\\pipe\\";
    // The limit of 256 characters includes the prefix, which has 9: 248 letters make 257 and are
    // refused, 247 make 256 and pass. The second check only rules out PathTooLong, since a name
    // that long may fail for another reason, such as the 108 bytes of a socket address.
    EXPECT_EQ(channel.Listen(std::string(257 - prefix.size(), 'n').c_str()), CPipeChannel::PathTooLong);
    EXPECT_NE(channel.Listen(std::string(256 - prefix.size(), 'n').c_str()), CPipeChannel::PathTooLong);
    EXPECT_EQ(channel.Connect((prefix + std::string(257 - prefix.size(), 'n')).c_str()), CPipeChannel::PathTooLong);
    EXPECT_EQ(channel.Listen("a/b"), CPipeChannel::CannotCreate);
    EXPECT_EQ(channel.Connect(CommandPipe), CPipeChannel::CannotOpen) << "no server";
    EXPECT_EQ(channel.Connect("/tmp/AACmdPipe"), CPipeChannel::CannotOpen) << "not a local pipe";
    // After these failures the channel is still unconnected, and each call has a defined answer:
    // no event, no message, 0 bytes sent, false.
    EXPECT_EQ(channel.GetEvent(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(channel.Receive(), nullptr);
    EXPECT_EQ(channel.Send(PipePing, 0, nullptr), 0);
    EXPECT_FALSE(channel.Poll());

    ASSERT_EQ(channel.Listen("AACmdPipe"), CPipeChannel::Success);
    struct stat st {};
    ASSERT_EQ(stat(PipeFile("AACmdPipe").c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // Only the owner and the group may open the socket.
    EXPECT_EQ(st.st_mode & 0777, 0660u);
    CPipeChannel rival(5000000);
    EXPECT_EQ(rival.Listen("AACmdPipe"), CPipeChannel::CannotCreate) << "a live server keeps its pipe";
    // An ordinary file in the pipe's place is left alone; only a socket without a live server
    // gives way, as the next test shows.
    WriteFile(PipeFile("NotASocket"), "x");
    EXPECT_EQ(rival.Listen("NotASocket"), CPipeChannel::CannotCreate);
}

TEST_F(PipeChannelTest, TheSocketOfADeadServerIsReplaced)
{
    // The server runs in a child because _exit skips its destructor, which would remove the file.
    // The kernel closes the socket, but its name stays behind.
    ChildProcess dead([](const ChildProcess::Link&) -> int {
        CPipeChannel server(5000000);
        _exit(server.Listen("AACmdPipe") == CPipeChannel::Success ? 0 : 1);  // dies with the socket file left
    });
    ASSERT_EQ(dead.Wait(), 0);
    ASSERT_TRUE(std::filesystem::exists(PipeFile("AACmdPipe")));
    CPipeChannel server(5000000);
    CPipeChannel client(5000000);
    Connected(server, client);
}

TEST_F(PipeChannelTest, TheEventIsWaitedOnBesideOtherHandles)
{
    CPipeChannel server(5000000);
    CPipeChannel client(5000000);
    Connected(server, client);
    // A manual-reset event that is not set here, so the result WAIT_OBJECT_0 + 1 can come only
    // from the channel.
    const HANDLE stop = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    const HANDLE handles[2] = {stop, server.GetEvent()};
    EXPECT_EQ(WaitForMultipleObjects(2, handles, FALSE, 50), WAIT_TIMEOUT) << "nothing to complete";
    // 65528 bytes of payload and 8 of header make 65536, the largest frame.
    const std::string payload(65528, 'z');
    EXPECT_EQ(client.Send(42, static_cast<DWORD>(payload.size()), payload.data()), 65536);
    EXPECT_EQ(WaitForMultipleObjects(2, handles, FALSE, 2000), WAIT_OBJECT_0 + 1);
    Message message = Take(server);
    ASSERT_TRUE(message);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(message->payload.get()), message->length), payload);
    // Once the message is taken the event must be quiet again, or a loop that waits on it would
    // spin.
    EXPECT_EQ(WaitForMultipleObjects(2, handles, FALSE, 50), WAIT_TIMEOUT);
    CloseHandle(stop);
}

// Peers under another account: a client outside the group is closed before it is read; a server that is
// neither root nor the pipe directory's owner is refused.
TEST_F(PipeChannelTest, PeersOfAnotherAccountAreRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run a child under another account";
    constexpr uid_t Nobody = 65534;
    CPipeChannel server(5000000);
    ASSERT_EQ(server.Listen("AACmdPipe"), CPipeChannel::Success);
    // Past the file access, so that the credentials alone decide.
    ASSERT_EQ(chmod(State("run/pipe").c_str(), 0777), 0);
    ASSERT_EQ(chmod(PipeFile("AACmdPipe").c_str(), 0666), 0);
    ASSERT_EQ(chmod(State("run").c_str(), 0755), 0);
    ASSERT_EQ(chmod(root.c_str(), 0755), 0);
    ASSERT_EQ(chmod(State("").c_str(), 0755), 0);

    ChildProcess stranger([this](const ChildProcess::Link& link) {
        // The group goes first, because after setuid the process may no longer change it. Each
        // return value from 1 to 4 names the step that failed.
        if (setgid(Nobody) != 0 || setuid(Nobody) != 0)
            return 1;
        const int fd = RawClient("AACmdPipe");
        if (fd < 0)
            return 2;
        const std::string ping = Frame(8, PipePing, 8);
        send(fd, ping.data(), ping.size(), MSG_NOSIGNAL);
        // Reported only after the ping is sent, so the server finds data waiting when it decides
        // to turn the client away.
        link.Ready();
        pollfd entry{fd, POLLIN, 0};
        char byte;
        const bool closedUnanswered = poll(&entry, 1, 5000) == 1 && recv(fd, &byte, 1, 0) <= 0;  // end or reset
        close(fd);
        if (!closedUnanswered)
            return 3;
        // Now a server of its own, to which root's client must not talk.
        CPipeChannel own(5000000);
        if (own.Listen("Untrusted") != CPipeChannel::Success)
            return 4;
        link.Ready();
        // Keeps the child's server alive while root's client tries to connect. If it had ended,
        // CannotOpen would only mean that there was no server.
        link.WaitForGo();
        return 0;
    });
    ASSERT_TRUE(stranger.WaitReady());
    ASSERT_EQ(WaitForSingleObject(server.GetEvent(), 2000), WAIT_OBJECT_0);
    // This Poll closes the stranger's connection, so it has to come before the second WaitReady:
    // the child waits up to five seconds for that close before it goes on.
    EXPECT_FALSE(server.Poll()) << "the stranger is not connected";
    EXPECT_EQ(server.Receive(), nullptr);
    ASSERT_TRUE(stranger.WaitReady()) << "the stranger ended with " << stranger.Wait();
    CPipeChannel client(5000000);
    EXPECT_EQ(client.Connect("\\\\.\\pipe\\Untrusted"), CPipeChannel::CannotOpen);
    stranger.Go();
    EXPECT_EQ(stranger.Wait(), 0);
}

}  // namespace

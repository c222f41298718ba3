// Messages from a client that writes what it likes, into the server end of a pipe: the input is cut into
// messages by 2-byte little-endian lengths, sent over one connection a few ahead of the reader, and
// received one call per message.
// Each message gives at most one frame, whose payload is the message's bytes after the header, and the
// connection stays served.
#include "common/PipeChannel.h"
#include "fuzz/support/Require.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string directory;
CPipeChannel* server = nullptr;
int client = -1;

void TearDown()
{
    close(client);
    delete server;
    std::filesystem::remove_all(directory);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/sorvik-fuzz-pipe-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        std::abort();
    directory = pattern;
    setenv("SORVIK_ROOT", directory.c_str(), 1);
    server = new CPipeChannel(5000000);
    if (server->Listen(CommandPipeName) != CPipeChannel::Success)
        std::abort();
    client = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, (directory + "/run/pipe/" + CommandPipeName).c_str(), sizeof address.sun_path - 1);
    if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || !server->Poll())
        std::abort();
    std::atexit(TearDown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::vector<std::uint8_t>> messages;
    for (std::size_t at = 0; at + 2 <= size;) {
        const std::size_t length = std::min<std::size_t>(data[at] | (data[at + 1] << 8), size - at - 2);
        messages.emplace_back(data + at + 2, data + at + 2 + length);
        at += 2 + length;
    }
    // A few messages ahead of the reader, as many as the socket queues without blocking the writer.
    constexpr std::size_t Ahead = 4;
    std::size_t sent = 0;
    for (std::size_t taken = 0; taken < messages.size(); ++taken) {
        for (; sent < messages.size() && sent < taken + Ahead; ++sent)
            FUZZ_REQUIRE(send(client, messages[sent].data(), messages[sent].size(), 0) ==
                         static_cast<ssize_t>(messages[sent].size()));
        const auto& message = messages[taken];
        CPipeMessage* frame = server->Receive();
        if (frame != nullptr) {
            FUZZ_REQUIRE(message.size() >= 8 && message.size() <= LargestPipeFrame);
            FUZZ_REQUIRE(frame->length == message.size() - 8);
            FUZZ_REQUIRE(frame->length == 0 ||
                         std::memcmp(frame->payload.get(), message.data() + 8, frame->length) == 0);
        }
        CPipeChannel::FreeMessage(frame);
    }
    FUZZ_REQUIRE(server->Receive() == nullptr && server->Poll());
    return 0;
}

// The round trip of a ping over the command pipe: the client sends code 1 and waits for the answer, a
// server thread waits on its event, receives and answers with code 2, as the service's main loop does.
#include "common/PipeChannel.h"

#include "port/win32/Waits.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

void BM_PingRoundTrip(benchmark::State& state)
{
    char dir[] = "/tmp/sorvik-pipebench-XXXXXX";
    if (mkdtemp(dir) == nullptr)
        std::abort();
    setenv("SORVIK_ROOT", dir, 1);
    CPipeChannel server(5000000);
    CPipeChannel client(5000000);
    if (server.Listen(CommandPipeName) != CPipeChannel::Success ||
        client.Connect((std::string(LocalPipePrefix) + CommandPipeName).c_str()) != CPipeChannel::Success)
        std::abort();
    std::atomic<bool> stop{false};
    std::thread service([&] {
        while (!stop.load()) {
            if (WaitForSingleObject(server.GetEvent(), 100) != WAIT_OBJECT_0)
                continue;
            while (CPipeMessage* message = server.Receive()) {
                if (message->code == PipePing)
                    server.Send(PipePingAnswer, 0, nullptr);
                CPipeChannel::FreeMessage(message);
            }
        }
    });
    for (auto _ : state) {
        client.Send(PipePing, 0, nullptr);
        CPipeMessage* answer = nullptr;
        while (answer == nullptr && WaitForSingleObject(client.GetEvent(), 5000) == WAIT_OBJECT_0)
            answer = client.Receive();
        if (answer == nullptr || answer->code != PipePingAnswer) {
            state.SkipWithError("no answer");
            break;
        }
        CPipeChannel::FreeMessage(answer);
    }
    stop = true;
    service.join();
    client.Close();
    server.Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PingRoundTrip)->UseRealTime();

}  // namespace

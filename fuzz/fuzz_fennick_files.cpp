// The parameter manager's files as another program may have left them: the first byte chooses QIRL.cfg
// (read through every getter, then given a new address) or a device record (opened as at load). A getter
// answers only from fields that lie inside the file, and a setter that succeeds leaves a file whose
// fields read back as set.
#include "fuzz/support/Require.h"
#include "parameters/DeviceFiles.h"
#include "parameters/QirlSettings.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

std::string directory;
std::unique_ptr<fennick::CQirlSettings> qirl;

void Write(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void RemoveDirectory()
{
    qirl.reset();
    std::filesystem::remove_all(directory);
}

void CheckQirl(const std::uint8_t* data, std::size_t size)
{
    Write(directory + "/QIRL.cfg", data, size);
    const fennick::ImageView image(data, size);
    const auto fields = fennick::ParseQirl(image);
    const auto route = fennick::ParseQirlRouteCode(image);
    const auto routeCode = qirl->GetRouteCode();
    FUZZ_REQUIRE(routeCode.has_value() == route.has_value());
    if (route)
        FUZZ_REQUIRE(route->routeCodeAt + route->routeCodeLength <= size &&
                     routeCode->size() == route->routeCodeLength);
    const auto ackMail = qirl->GetAckMail();
    FUZZ_REQUIRE(ackMail.has_value() == fields.has_value());
    FUZZ_REQUIRE(qirl->GetAckMailLength().has_value() == fields.has_value());
    if (fields)
        FUZZ_REQUIRE(fields->ackMailAt + fields->ackMailLength <= size && ackMail->size() == fields->ackMailLength);

    // A setter writes a whole new file over one it cannot read, so both values are kept whatever came before.
    FUZZ_REQUIRE(qirl->SetAckMail("fuzz@example"));
    FUZZ_REQUIRE(qirl->GetAckMail() == std::optional<std::string>("fuzz@example"));
    FUZZ_REQUIRE(qirl->SetRouteCode("R") && qirl->GetRouteCode() == std::optional<std::string>("R"));
    FUZZ_REQUIRE(qirl->GetAckMail() == std::optional<std::string>("fuzz@example"));
}

void CheckDevice(const std::uint8_t* data, std::size_t size)
{
    Write(directory + "/input.dev", data, size);
    const auto texts = fennick::ParseDeviceRecord({data, size});
    fennick::CDeviceFile device(directory, "input.dev");
    FUZZ_REQUIRE(device.IsUsable() == texts.has_value());
    if (texts)
        FUZZ_REQUIRE(device.DeviceName() == texts->deviceName && device.SecondText() == texts->secondText &&
                     56 + texts->deviceName.size() + texts->secondText.size() + 2 <= size);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/sorvik-fuzz-fennick-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        std::abort();
    directory = pattern;
    setenv("SORVIK_ROOT", directory.c_str(), 1);
    qirl = std::make_unique<fennick::CQirlSettings>(directory);
    if (!qirl->IsUsable())
        std::abort();
    std::atexit(RemoveDirectory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] & 1)
        CheckDevice(data + 1, size - 1);
    else
        CheckQirl(data + 1, size - 1);
    return 0;
}

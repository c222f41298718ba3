// A service's status file and control frames: any bytes decode to nothing or to a record that encodes
// back to the same bytes.
#include "fuzz/support/Require.h"
#include "port/win32/ServiceRunState.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string image(reinterpret_cast<const char*>(data), size);
    if (const auto record = DecodeServiceStatus(bytes))
        FUZZ_REQUIRE(EncodeServiceStatus(*record) == image);
    if (const auto control = DecodeControlRequest(bytes))
        FUZZ_REQUIRE(EncodeControlRequest(*control) == image);
    if (const auto reply = DecodeControlReply(bytes))
        FUZZ_REQUIRE(EncodeControlReply(*reply) == image);
    return 0;
}

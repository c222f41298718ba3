// A .reg hive file. Whatever it holds, the hive read from it must write back to a text that reads as the
// same hive: the registry rewrites its files that way, and a value that changed on the way would be lost.
#include "fuzz/support/Require.h"
#include "port/win32/RegFile.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::string_view root = "HKEY_LOCAL_MACHINE";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto hive = ParseRegText(text, root);
    FUZZ_REQUIRE(hive != nullptr);
    const std::string written = FormatRegText(*hive, root);
    const auto reread = ParseRegText(written, root);
    FUZZ_REQUIRE(reread != nullptr);
    FUZZ_REQUIRE(FormatRegText(*reread, root) == written);
    return 0;
}

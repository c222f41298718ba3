// A class library, rule set or state database in the engine's file format, read record by record as the
// engine loads one; every record text handed out is read whole, and checked as a saved instance text is
// before the engine may see it.
#include "fuzz/support/InputFile.h"
#include "fuzz/support/Require.h"
#include "orvel/engine/EngineFile.h"
#include "orvel/engine/InstanceText.h"

#include <cstdio>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static InputFile file;
    file.Hold(data, size);
    std::FILE* stream = std::fopen(file.Path(), "rb");
    if (stream == nullptr)
        std::abort();
    engine::ReadEngineFile(
        stream,
        [](engine::ReadFault) {},
        [](std::string_view text) {
            fuzzcheck::Touch(text.data(), text.size());
            FUZZ_REQUIRE(text.data()[text.size()] == '\0');
            // A record refused by its reader does not stop the read.
            return engine::IsPlainInstanceText(text);
        });
    std::fclose(stream);
    return 0;
}

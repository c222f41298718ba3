// A message text from a message module, formatted with an event's strings as its inserts: the first byte
// chooses the options (inserts ignored, arguments counted or ending at a null entry, the output limit),
// the rest is the pattern.
#include "fuzz/support/Require.h"
#include "port/win32/MessageFormat.h"
#include "port/win32/WinTypes.h"

#include <array>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t options = data[0];
    const std::string_view pattern(reinterpret_cast<const char*>(data + 1), size - 1);

    static const std::string longText(2000, 'L');
    static const std::array<DWORD_PTR, 6> values = {reinterpret_cast<DWORD_PTR>("first"),
                                                    reinterpret_cast<DWORD_PTR>(""),
                                                    reinterpret_cast<DWORD_PTR>("%1 %2 %99"),
                                                    reinterpret_cast<DWORD_PTR>(longText.c_str()),
                                                    reinterpret_cast<DWORD_PTR>("last"),
                                                    0};
    InsertArguments arguments;
    arguments.values = values.data();
    arguments.endsAtNull = (options & 1) != 0;
    arguments.count = arguments.endsAtNull ? 0 : (options >> 1) % values.size();
    const bool ignoreInserts = (options & 0x10) != 0;
    const std::size_t limit = (options & 0x20) != 0 ? 64 : 0x10000;

    std::string out;
    const FormatResult result = FormatMessageText(pattern, arguments, ignoreInserts, limit, out);
    FUZZ_REQUIRE(out.size() <= limit);
    FUZZ_REQUIRE(result == FormatResult::Done || result == FormatResult::TooLong);
    return 0;
}

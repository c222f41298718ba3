// What the applet reads from files and edits before it shows or stores them: the customer information
// gets a carriage return before each lone line feed and nothing else changes, a time text is saved only
// when it is a valid HH:MM:SS whose period fits, and an acknowledge address taken for mail headers holds
// no blank or control character.
#include "apps/applet/NotificationTexts.h"
#include "apps/applet/ScanPeriod.h"
#include "fuzz/support/Require.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    // The file's text up to its first zero byte, as the page reads it.
    const std::string stored(text, strnlen(text, size));
    const CString converted = ToEditLineEnds(stored.data(), stored.size());
    const std::string shown(static_cast<LPCTSTR>(converted), static_cast<size_t>(converted.GetLength()));
    // Every line feed follows a carriage return, past the line feeds before it.
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != '\n')
            continue;
        size_t before = i;
        while (before > 0 && shown[before - 1] == '\n')
            --before;
        FUZZ_REQUIRE(before > 0 && shown[before - 1] == '\r');
    }
    // Only carriage returns were added.
    auto withoutReturns = [](std::string value) {
        std::erase(value, '\r');
        return value;
    };
    FUZZ_REQUIRE(shown.size() >= stored.size() && withoutReturns(shown) == withoutReturns(stored));

    const std::string field(text, size < 64 ? size : 64);
    const std::string days = field.substr(0, field.find(' '));
    const std::string time = field.find(' ') != std::string::npos ? field.substr(field.find(' ') + 1) : "";
    if (const auto seconds = ScanPeriodFromTexts(days.c_str(), time.c_str())) {
        FUZZ_REQUIRE(IsValidTimeText(time.c_str()));
        FUZZ_REQUIRE(*seconds <= 9999u * SecondsPerDay + SecondsPerDay - 1);
        FUZZ_REQUIRE(GetTotalSeconds(time.c_str()) >= 0);
    }

    const CString address(text, static_cast<int>(size < 300 ? size : 300));
    if (IsUsableAckMailAddress(address)) {
        for (int i = 0; i < address.GetLength(); ++i)
            FUZZ_REQUIRE(static_cast<unsigned char>(address[i]) > ' ' && address[i] != 0x7F);
    }
    return 0;
}

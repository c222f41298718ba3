#include "layvex/ioerror/DriverErrorLookup.h"

#include <cstdio>

#include "layvex/ioerror/DriverErrorCodeTables.h"

namespace {

constexpr DWORD TagRejectedFamily = 0x000D;
constexpr DWORD TagRejectedRow = 0x000D00FF;

}  // namespace

std::string LookupAic78xxError(DWORD code)
{
    Aic78xxErrorTexts texts;
    if ((code >> 16) != TagRejectedFamily)
        return texts.Lookup(code);

    std::string text = texts.Lookup(TagRejectedRow);
    std::string::size_type at = text.find("XX)");
    if (at != std::string::npos) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>(code & 0xFF));
        text.replace(at, 2, digits, 2);
    }
    return text;
}

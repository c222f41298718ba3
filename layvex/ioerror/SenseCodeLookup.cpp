#include "layvex/ioerror/SenseCodeLookup.h"

#include <cstdio>

#include "layvex/ioerror/ScsiSenseCodeTables.h"

namespace {

constexpr WORD DiagnosticFailureRow = 0x4080;

// Two lower-case hex digits in place of the first "XX" of the text, when it has one.
std::string WithHexByte(std::string text, BYTE value)
{
    std::string::size_type at = text.find("XX");
    if (at != std::string::npos) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", value);
        text.replace(at, 2, digits, 2);
    }
    return text;
}

}  // namespace

std::string LookupAscAscq(WORD code)
{
    AscAscqTexts texts;
    if (code >= DiagnosticFailureRow && code <= 0x40FF)
        return WithHexByte(texts.Lookup(DiagnosticFailureRow), static_cast<BYTE>(code & 0xFF));
    return texts.Lookup(code);
}

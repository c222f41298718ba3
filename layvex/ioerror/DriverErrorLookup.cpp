/*
 * Looks an Aic78xx code up by its full value, except for the tag-rejected family, whose codes
 * share one row completed with their low byte.
 */
#include "layvex/ioerror/DriverErrorLookup.h"

#include "layvex/ioerror/DriverErrorCodeTables.h"
#include "layvex/ioerror/PacketTexts.h"

namespace {

constexpr DWORD TagRejectedFamily = 0x000D;
constexpr DWORD TagRejectedRow = 0x000D00FF;

}  // namespace

std::string LookupAic78xxError(DWORD code)
{
    if ((code >> 16) != TagRejectedFamily)
        return Aic78xxErrorTexts::Lookup(code);
    // For 0x000D0003 the shared row is read and 0x03 put in; bits 8 to 15 are ignored.
    return WithHexByte(Aic78xxErrorTexts::Lookup(TagRejectedRow), static_cast<BYTE>(code & 0xFF));
}

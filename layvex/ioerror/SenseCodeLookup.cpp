#include "layvex/ioerror/SenseCodeLookup.h"

#include "layvex/ioerror/PacketTexts.h"
#include "layvex/ioerror/ScsiSenseCodeTables.h"

namespace {

constexpr WORD DiagnosticFailureRow = 0x4080;

}  // namespace

std::string LookupAscAscq(WORD code)
{
    if (code >= DiagnosticFailureRow && code <= 0x40FF)
        return WithHexByte(AscAscqTexts::Lookup(DiagnosticFailureRow), static_cast<BYTE>(code & 0xFF));
    return AscAscqTexts::Lookup(code);
}

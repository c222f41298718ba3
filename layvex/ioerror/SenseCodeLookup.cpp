#include "layvex/ioerror/SenseCodeLookup.h"

#include "layvex/ioerror/LineValues.h"
#include "layvex/ioerror/ScsiSenseCodeTables.h"

namespace {

constexpr WORD DiagnosticFailureRow = 0x4080;

}  // namespace

std::string LookupAscAscq(WORD code)
{
    AscAscqTexts texts;
    if (code >= DiagnosticFailureRow && code <= 0x40FF)
        return WithHexByte(texts.Lookup(DiagnosticFailureRow), static_cast<BYTE>(code & 0xFF));
    return texts.Lookup(code);
}

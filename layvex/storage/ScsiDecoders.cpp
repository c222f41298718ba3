#include "layvex/storage/ScsiDecoders.h"

#include <string>

#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/LineValues.h"

namespace {

constexpr std::size_t MaxNumberBytes = 8;

}  // namespace

void DecodeBigEndianHex(Xlate* line, DataField* field)
{
    static constexpr char Digits[] = "0123456789abcdef";
    const std::span<const BYTE> data = FieldSpan(field);
    if (!line || data.empty() || data.size() > MaxNumberBytes)
        return;
    std::string text = "x";
    for (const BYTE byte : data) {
        text += Digits[byte >> 4];
        text += Digits[byte & 0x0F];
    }
    ShowCopies(line, text);
}

// The hex dump (the fallback of every translation) and the string dump.
#include "rules/toolkit/AmbrithInternal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace {

constexpr int BYTES_PER_LINE = 8;
constexpr int BYTE_COLUMNS = 24;  // "XX " per byte, padded
constexpr char kHexDigits[] = "0123456789ABCDEF";

// The two hex digits of every byte value.
constexpr auto kHexPairs = [] {
    std::array<char, 2 * 256> pairs{};
    for (int b = 0; b < 256; ++b) {
        pairs[2 * b] = kHexDigits[b >> 4];
        pairs[2 * b + 1] = kHexDigits[b & 0xF];
    }
    return pairs;
}();

// Writes a line's offset in hex, four digits or, past 64 KiB, up to eight; returns the digits written.
int WriteOffset(char* out, DWORD offset)
{
    if (offset < 0x10000) {
        std::memcpy(out, &kHexPairs[2 * (offset >> 8)], 2);
        std::memcpy(out + 2, &kHexPairs[2 * (offset & 0xFF)], 2);
        return 4;
    }
    const int digits = (std::bit_width(offset) + 3) / 4;
    for (int k = digits - 1; k >= 0; --k, offset >>= 4)
        out[k] = kHexDigits[offset & 0xF];
    return digits;
}

void AddDumpLine(CEvtInfo& info, CString text)
{
    info.AddField(new CField(FID_HEX_DUMP, std::move(text), CString(), CString()));
}

}  // namespace

int TranslateHexDump(void* data, void*, DWORD length, CEvtInfo& info, WORD, DWORD)
{
    CIDSResource resources(AmbrithModule());
    // A negative length (the self-test's -1 among them) still makes the line count of its remainder: one
    // empty line for -1 to -7, none below. No byte is read at a negative length.
    const LONG signedLength = static_cast<LONG>(length);
    if (signedLength == 0)
        return 1;
    const LONG lines = signedLength / BYTES_PER_LINE + (signedLength % BYTES_PER_LINE != 0 ? 1 : 0);
    const BYTE* bytes = static_cast<const BYTE*>(data);
    const LONG available = bytes != nullptr ? signedLength : 0;

    // A log of many events makes millions of these lines: each is laid out once in a stack buffer, its
    // blanks first and then every byte at its fixed column.
    for (LONG line = 0; line < lines; ++line) {
        char text[8 + 3 + BYTE_COLUMNS + 2 + BYTES_PER_LINE];
        const int digits = WriteOffset(text, static_cast<DWORD>(line * BYTES_PER_LINE));
        char* const columns = text + digits + 3;
        char* const characters = columns + BYTE_COLUMNS + 2;
        std::memcpy(text + digits, ":  ", 3);
        std::memset(columns, ' ', BYTE_COLUMNS + 2);
        const LONG first = line * BYTES_PER_LINE;
        const int count = static_cast<int>(std::clamp<LONG>(available - first, 0, BYTES_PER_LINE));
        // A copy of the line's bytes, which the text cannot alias.
        BYTE chunk[BYTES_PER_LINE];
        if (count > 0)
            std::memcpy(chunk, bytes + first, static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k) {
            std::memcpy(columns + 3 * k, &kHexPairs[2 * chunk[k]], 2);
            characters[k] = chunk[k] == 0 ? '.' : static_cast<char>(chunk[k]);
        }
        AddDumpLine(info, CString(text, static_cast<int>(characters + count - text)));
    }
    return 1;
}

int TranslateStringDump(void* data, void*, DWORD length, CEvtInfo& info, WORD, DWORD)
{
    CIDSResource resources(AmbrithModule());
    const LONG signedLength = static_cast<LONG>(length);
    const char* text = static_cast<const char*>(data);
    int size = 0;
    if (text != nullptr && signedLength > 0) {
        const void* end = std::memchr(text, 0, static_cast<std::size_t>(signedLength));
        size = end ? static_cast<int>(static_cast<const char*>(end) - text) : static_cast<int>(signedLength);
    }
    AddDumpLine(info, CString(text != nullptr ? text : "", size));
    return 1;
}

// The hex dump (the fallback of every translation) and the string dump.
#include "rules/toolkit/AmbrithInternal.h"

#include <cstring>
#include <utility>

namespace {

constexpr int BYTES_PER_LINE = 8;
constexpr int BYTE_COLUMNS = 24;  // "XX " per byte, padded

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

    // Written digit by digit: a log of many events makes millions of these lines.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    LONG index = 0;
    for (LONG line = 0; line < lines; ++line) {
        // The offset takes four hex digits, or up to eight past 64 KiB.
        char text[8 + 3 + BYTE_COLUMNS + 2 + BYTES_PER_LINE];
        const auto offset = static_cast<DWORD>(line * BYTES_PER_LINE);
        int digits = 4;
        while (digits < 8 && (offset >> (4 * digits)) != 0)
            ++digits;
        int at = 0;
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
            text[at++] = kDigits[(offset >> shift) & 0xF];
        text[at++] = ':';
        text[at++] = ' ';
        text[at++] = ' ';
        char chars[BYTES_PER_LINE];
        int count = 0;
        const int columnsStart = at;
        for (; count < BYTES_PER_LINE && index < available; ++count, ++index) {
            const BYTE b = bytes[index];
            text[at++] = kDigits[b >> 4];
            text[at++] = kDigits[b & 0xF];
            text[at++] = ' ';
            chars[count] = b == 0 ? '.' : static_cast<char>(b);
        }
        while (at - columnsStart < BYTE_COLUMNS)
            text[at++] = ' ';
        text[at++] = ' ';
        text[at++] = ' ';
        for (int k = 0; k < count; ++k)
            text[at++] = chars[k];
        AddDumpLine(info, CString(text, at));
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

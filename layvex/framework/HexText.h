// Lowercase hex digits written straight into a decoder's text: a storage event makes several such
// short texts, and the printf engine costs more than the whole text.
#pragma once

#include <cstring>
#include <string_view>

inline constexpr char HEX_DIGITS[] = "0123456789abcdef";

// Writes the `digits` low hex digits of value, the most significant first; returns the end.
inline char* PutHex(char* at, unsigned long long value, int digits)
{
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        *at++ = HEX_DIGITS[(value >> shift) & 0xF];
    return at;
}

// Writes the text without its terminator; returns the end.
inline char* PutText(char* at, std::string_view text)
{
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

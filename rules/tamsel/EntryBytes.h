// The bytes of an error entry as its walk sees them. Every part and every word the walk reads must lie
// inside them: in an ordinary run the given length, in a pattern pass the self-test's work area of the
// entry's own size (the only data a pattern pass is given), whose parts get the negative length.
#pragma once

#include "port/win32/WinTypes.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <cstddef>
#include <cstdint>

namespace dunmarrow {

class EntryBytes {
public:
    EntryBytes(void* data, DWORD length, DWORD workAreaSize)
        : m_data(static_cast<BYTE*>(data)),
          m_length(length),
          m_pattern(IsPatternPass(length)),
          m_size(data == nullptr ? 0
                 : m_pattern     ? workAreaSize
                                 : length)
    {
    }

    bool Pattern() const { return m_pattern; }
    // Whether width bytes at offset lie inside; offsets are 64-bit, so no sum wraps.
    bool Holds(std::uint64_t offset, std::uint64_t width) const { return bytes::Fits(m_size, offset, width); }
    // The part at offset, or null when it does not lie inside (a pattern pass then uses buffers of its own).
    BYTE* Part(std::uint64_t offset, std::uint64_t width) const
    {
        return Holds(offset, width) ? m_data + offset : nullptr;
    }
    // What a part of width bytes is handed as its length.
    DWORD LengthFor(DWORD width) const { return m_pattern ? m_length : width; }

    // Words inside the bytes; 0 outside them.
    WORD Word(std::uint64_t offset) const { return bytes::Le16(Span(), offset).value_or(0); }
    DWORD Dword(std::uint64_t offset) const { return bytes::Le32(Span(), offset).value_or(0); }
    ULONGLONG Qword(std::uint64_t offset) const { return bytes::Le64(Span(), offset).value_or(0); }

private:
    bytes::Span Span() const { return {m_data, m_size}; }

    BYTE* m_data;
    DWORD m_length;
    bool m_pattern;
    std::size_t m_size;
};

}  // namespace dunmarrow

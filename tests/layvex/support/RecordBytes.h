// Builds test records byte by byte: little-endian integers by default, big-endian on request.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "port/win32/WinTypes.h"

class RecordBytes {
public:
    RecordBytes& U8(BYTE v);
    RecordBytes& U16(WORD v);
    RecordBytes& U32(DWORD v);
    RecordBytes& U64(ULONGLONG v);
    RecordBytes& BE16(WORD v);
    RecordBytes& BE32(DWORD v);
    RecordBytes& Bytes(std::initializer_list<BYTE> bytes);
    RecordBytes& Append(const std::vector<BYTE>& bytes);
    // The characters of `text`, followed by a NUL when `nul` is true.
    RecordBytes& Text(std::string_view text, bool nul = true);
    RecordBytes& Zeros(std::size_t n);
    // Overwrites 32 bits at `offset` (little-endian), e.g. a length known only at the end.
    RecordBytes& PutU32(std::size_t offset, DWORD v);

    std::size_t Size() const { return m_bytes.size(); }
    const std::vector<BYTE>& Get() const { return m_bytes; }
    std::vector<BYTE> Take() { return std::move(m_bytes); }

private:
    std::vector<BYTE> m_bytes;
};

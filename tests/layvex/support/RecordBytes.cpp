/*
 * Appends values to one growing byte vector, each call returning the builder so that a record
 * reads as a chain. Wider integers are split into two halves and handed to the next narrower
 * method, so the order of the halves sets the byte order. PutU32 is the exception: it overwrites
 * bytes already there and never adds any.
 */
#include "tests/layvex/support/RecordBytes.h"

RecordBytes& RecordBytes::U8(BYTE v)
{
    m_bytes.push_back(v);
    return *this;
}

RecordBytes& RecordBytes::U16(WORD v)
{
    return U8(static_cast<BYTE>(v)).U8(static_cast<BYTE>(v >> 8));
}

RecordBytes& RecordBytes::U32(DWORD v)
{
    // The low half goes first: 0x01020304 is stored as 04 03 02 01.
    return U16(static_cast<WORD>(v)).U16(static_cast<WORD>(v >> 16));
}

RecordBytes& RecordBytes::U64(ULONGLONG v)
{
    return U32(static_cast<DWORD>(v)).U32(static_cast<DWORD>(v >> 32));
}

RecordBytes& RecordBytes::BE16(WORD v)
{
    return U8(static_cast<BYTE>(v >> 8)).U8(static_cast<BYTE>(v));
}

RecordBytes& RecordBytes::BE32(DWORD v)
{
    return BE16(static_cast<WORD>(v >> 16)).BE16(static_cast<WORD>(v));
}

RecordBytes& RecordBytes::Bytes(std::initializer_list<BYTE> bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

RecordBytes& RecordBytes::Append(const std::vector<BYTE>& bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

RecordBytes& RecordBytes::Text(std::string_view text, bool nul)
{
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    if (nul)
        m_bytes.push_back(0);
    return *this;
}

RecordBytes& RecordBytes::Zeros(std::size_t n)
{
    m_bytes.insert(m_bytes.end(), n, 0);
    return *this;
}

RecordBytes& RecordBytes::PutU32(std::size_t offset, DWORD v)
{
    // Bytes that would fall past the end are dropped: at an offset two before the end, only the
    // low half of v is stored.
    for (std::size_t k = 0; k < 4 && offset + k < m_bytes.size(); ++k)
        m_bytes[offset + k] = static_cast<BYTE>(v >> (8 * k));
    return *this;
}

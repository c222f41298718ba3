/*
 * Locates TLVs inside the raw event data and extracts their text. OsErrorlogTlvAt holds the bounds
 * check, which the list walk relies on for each step. A found TLV points into the caller's buffer
 * and must not outlive it, while the text functions return strings of their own.
 */
#include "rules/header/OsErrorlogTlv.h"

#include "rules/header/OsErrorlogLayout.h"
#include "util/Bytes.h"

#include <cstring>

namespace {

WORD TagOf(const OsErrorlogTlv& tlv)
{
    // The low five bits are not part of the tag: 0x0063 gives 3.
    return static_cast<WORD>(bytes::Le16({tlv.start, tlv.extent}, 0).value_or(0) >> 5);
}

}  // namespace

std::optional<OsErrorlogTlv> OsErrorlogTlvAt(const BYTE* header, DWORD length, DWORD offset)
{
    // 64-bit sums: neither the offset nor the data length can wrap.
    const ULONGLONG dataStart = static_cast<ULONGLONG>(offset) + kTlvHeaderLength;
    if (dataStart > length)
        return std::nullopt;
    // The check above puts the length word within the data and keeps offset + 2 from wrapping.
    const DWORD dataLength = bytes::Le16({header, length}, offset + 2).value_or(0);
    if (dataStart + dataLength > length)
        return std::nullopt;
    return OsErrorlogTlv{header + offset, kTlvHeaderLength + dataLength};
}

std::optional<OsErrorlogTlv> FindOsErrorlogTlv(const BYTE* header, DWORD length, WORD tag)
{
    // The list starts right after the count, so this also guarantees that the count can be read.
    if (length < oshdr::kExtTlvList)
        return std::nullopt;
    const DWORD count = bytes::Le32({header, length}, oshdr::kExtTlvCount).value_or(0);
    ULONGLONG offset = oshdr::kExtTlvList;
    // Each TLV takes at least 4 bytes, so a count from the data cannot keep the walk past the end.
    for (DWORD i = 0; i < count && offset < length; ++i) {
        std::optional<OsErrorlogTlv> tlv = OsErrorlogTlvAt(header, length, static_cast<DWORD>(offset));
        if (!tlv)
            return std::nullopt;
        if (TagOf(*tlv) == tag)
            return tlv;
        const DWORD dataLength = tlv->extent - kTlvHeaderLength;
        // Rounds the data up to a multiple of 4: 5 bytes count as 8, so the next TLV starts 12
        // bytes on. Missing padding after the last TLV only carries the offset past the end, which
        // stops the loop.
        offset += kTlvHeaderLength + ((static_cast<ULONGLONG>(dataLength) + 3) & ~static_cast<ULONGLONG>(3));
    }
    return std::nullopt;
}

CString OsErrorlogTlvText(const OsErrorlogTlv& tlv)
{
    const char* text = reinterpret_cast<const char*>(tlv.start + kTlvHeaderLength);
    const DWORD room = tlv.extent - kTlvHeaderLength;
    const void* nul = std::memchr(text, '\0', room);
    const DWORD count = nul != nullptr ? static_cast<DWORD>(static_cast<const char*>(nul) - text) : room;
    return CString(text, static_cast<int>(count));
}

std::optional<CString> ReadOsErrorlogTlvText(const BYTE* header, DWORD length, WORD tag)
{
    std::optional<OsErrorlogTlv> tlv = FindOsErrorlogTlv(header, length, tag);
    if (!tlv || tlv->extent == kTlvHeaderLength)
        return std::nullopt;
    CString text = OsErrorlogTlvText(*tlv);
    if (text.GetAt(0) == '"')
        return text;
    return "\"" + text + "\"";
}

// Tamsel machine-check frames for the platform-map tests and the fuzz seeds, built from their layouts:
// the uncorrectable and correctable frames (with or without the 48-byte CUD header) and their
// subpackets, and the double-error-halt chain of log headers and groups.
#pragma once

#include <vector>

#include "tests/layvex/platform/FruFrames.h"

namespace tamselframe {

using Bytes = std::vector<BYTE>;

constexpr std::size_t CUD_BYTES = 48;
constexpr std::size_t UNC_FIXED_BYTES = 16 + 416;  // without the CUD header
constexpr std::size_t COR_FIXED_BYTES = 16 + 64;
constexpr std::size_t UNC_IOD_BYTES = 96;
constexpr std::size_t COR_IOD_BYTES = 40;

inline void Append(Bytes& out, const Bytes& bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

inline ULONGLONG Bits(std::initializer_list<unsigned> bits)
{
    ULONGLONG flags = 0;
    for (unsigned bit : bits)
        flags |= 1ull << bit;
    return flags;
}

// A block of `size` bytes whose 32-bit words count up from `first`.
inline Bytes Counting(std::size_t size, DWORD first)
{
    RecordBytes out;
    for (std::size_t i = 0; i < size / 4; ++i)
        out.U32(first + static_cast<DWORD>(i));
    return out.Take();
}

inline Bytes Head(ULONGLONG flags, bool cud)
{
    RecordBytes out;
    out.U32(0x10002).U32(0).U64(flags);
    if (cud)
        out.Zeros(CUD_BYTES);
    return out.Take();
}

// The uncorrectable frame with each subpacket its flags announce, in their order: IIC environment,
// then IODk and PCIk for k = 0..3.
inline Bytes UncFrame(ULONGLONG flags, bool cud)
{
    Bytes frame = Head(flags, cud);
    Append(frame, Counting(UNC_FIXED_BYTES - 16, 0x100));
    auto set = [flags](unsigned bit) {
        return (flags >> bit) & 1;
    };
    if (set(10))
        Append(frame, Counting(UNC_IOD_BYTES, 0x1000));
    for (unsigned k = 0; k < 4; ++k) {
        if (set(32 + k))
            Append(frame, Counting(UNC_IOD_BYTES, 0x2000 + 0x100 * k));
        if (set(36 + k))
            Append(frame, fruframe::PciSnapshot({{k, 64, 0}}));
    }
    return frame;
}

inline Bytes CorFrame(ULONGLONG flags, bool cud)
{
    Bytes frame = Head(flags, cud);
    Append(frame, Counting(COR_FIXED_BYTES - 16, 0x100));
    for (unsigned k = 0; k < 4; ++k)
        if ((flags >> (32 + k)) & 1)
            Append(frame, Counting(COR_IOD_BYTES, 0x3000 + 0x100 * k));
    return frame;
}

inline Bytes LogHeader(WORD length, WORD cls = 5, WORD type = 18, WORD revision = 1)
{
    return RecordBytes().U16(length).U16(cls).U16(type).U16(revision).Take();
}

// One halt group: its header (Length covering the group unless given), the halt reason, the time
// stamp and the uncorrectable frame.
inline Bytes HaltGroup(bool cud, long long length = -1)
{
    const Bytes frame = UncFrame(0, cud);
    const std::size_t size = 8 + 8 + 8 + frame.size();
    Bytes group = LogHeader(static_cast<WORD>(length < 0 ? size : length));
    Append(group, RecordBytes().U32(0xDEAD).U32(0).Bytes({1, 2, 3, 4, 5, 99, 0, 0}).Take());
    Append(group, frame);
    return group;
}

// Two halt groups and a final header of another class.
inline Bytes HaltChain()
{
    Bytes chain = HaltGroup(true);
    Append(chain, HaltGroup(true));
    Append(chain, LogHeader(8, 0, 0, 0));
    return chain;
}

}  // namespace tamselframe

// The Kestral error frames for the platform-map tests, the fuzz seeds and the benchmark, built from
// their layouts: the 24 bytes of error flags, the 64-byte frame header, the fixed registers (32-bit
// words counting up) and each subpacket the flags announce, in frame order.
#pragma once

#include <vector>

#include "tests/layvex/platform/FruFrames.h"
#include "tests/layvex/platform/KestralFrames.h"

namespace errorframe {

using Bytes = std::vector<BYTE>;

constexpr std::size_t FLAGS_BYTES = 24;
constexpr std::size_t QKEP_HEADER_BYTES = 64;
constexpr std::size_t QK_UNC_BYTES = 608;
constexpr std::size_t QK_COR_BYTES = 184;
constexpr std::size_t QK6_UNC_BYTES = 24 + 64 + 24 + 136 + 4 + 4 + 21 * 4 + 9 * 4 + 8;
constexpr std::size_t QK6_COR_BYTES = 24 + 64 + 24 + 64 + 2 + 2 + 4 + 6 * 4 + 24 + 8;
constexpr std::size_t QK6_NODE_BYTES = 128;

inline ULONGLONG Bits(std::initializer_list<unsigned> bits)
{
    ULONGLONG flags = 0;
    for (unsigned bit : bits)
        flags |= 1ull << bit;
    return flags;
}

inline void Append(Bytes& out, const Bytes& bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

inline Bytes Head(ULONGLONG flags, bool qkepHeader)
{
    RecordBytes out;
    out.U32(0x10005).U32(0).U64(0x3).U64(flags);
    if (qkepHeader) {
        for (BYTE b = 0; b < QKEP_HEADER_BYTES; ++b)
            out.U8(static_cast<BYTE>(0x40 + b));
    }
    return out.Take();
}

inline Bytes QkepHeader()
{
    const Bytes head = Head(0, true);
    return Bytes(head.begin() + FLAGS_BYTES, head.end());
}

// The frame's fixed part up to `size`, the registers after the head counting up from 0x100.
inline Bytes Fixed(ULONGLONG flags, std::size_t size, bool qkepHeader = true)
{
    RecordBytes out;
    out.Append(Head(flags, qkepHeader));
    for (DWORD word = 0x100; out.Size() < size; ++word)
        out.U32(word);
    return out.Take();
}

// A system-bus snapshot of three nodes: an I/O port, a memory module and a CPU module of `cpu`.
inline Bytes SystemBus(DWORD cpu = 0x8010)
{
    using namespace kestralframe;
    return Snapshot(0x7, {Node(0x2000, 1), Node(0x5000, 2), Node(cpu, 3)});
}

inline Bytes PciBus()
{
    return fruframe::PciSnapshot({{1, 64, 0}, {2, 64, 0x01}});
}

// The subpackets of an uncorrectable frame: QKSB, PCIA, PCI (padded when PCIA is there too), ESC.
inline Bytes UncorrectableSubpackets(ULONGLONG flags, DWORD cpu = 0x8010)
{
    auto set = [flags](unsigned bit) {
        return (flags >> bit) & 1;
    };
    Bytes out;
    if (set(32))
        Append(out, SystemBus(cpu));
    if (set(51))
        Append(out, kestralframe::Pcia());
    if (set(53)) {
        Append(out, PciBus());
        if (set(51))
            Append(out, Bytes(8, 0xAA));
    }
    if (set(52))
        Append(out, kestralframe::Esc(36));
    return out;
}

inline Bytes QkUnc(ULONGLONG flags)
{
    Bytes frame = Fixed(flags, QK_UNC_BYTES);
    Append(frame, UncorrectableSubpackets(flags));
    return frame;
}

inline Bytes QkCor(ULONGLONG flags)
{
    Bytes frame = Fixed(flags, QK_COR_BYTES);
    if ((flags >> 32) & 1)
        Append(frame, SystemBus());
    return frame;
}

inline Bytes PciaError(ULONGLONG flags)
{
    Bytes frame = Head(flags, false);
    Append(frame, kestralframe::Pcia());
    if ((flags >> 53) & 1)
        Append(frame, PciBus());
    if ((flags >> 52) & 1)
        Append(frame, kestralframe::Esc(36));
    return frame;
}

inline Bytes QkiopError(ULONGLONG flags)
{
    Bytes frame = Head(flags, false);
    Append(frame, kestralframe::Node(0x2000));
    if ((flags >> 47) & 1)
        Append(frame, kestralframe::Channels({kestralframe::BusChannel(1), kestralframe::PciaChannel(0, 1)}));
    return frame;
}

inline Bytes Qk6Unc(ULONGLONG flags)
{
    Bytes frame = Fixed(flags, QK6_UNC_BYTES);
    Append(frame, UncorrectableSubpackets(flags, 0x8025));
    return frame;
}

inline Bytes Qk6Cor(ULONGLONG flags)
{
    Bytes frame = Fixed(flags, QK6_COR_BYTES);
    if ((flags >> 32) & 1)
        Append(frame, SystemBus(0x8024));
    return frame;
}

inline ULONGLONG EveryUncorrectable()
{
    return Bits({32, 51, 52, 53});
}

// One full instance of every frame map, with all its subpackets.
inline std::vector<fruframe::MapSample> Samples()
{
    const ULONGLONG every = EveryUncorrectable() | Bits({47});
    return {
        {36, QkUnc(every)},
        {37, QkCor(every)},
        {38, QkepHeader()},
        {50, PciaError(every)},
        {51, QkiopError(every)},
        {59, Qk6Unc(every)},
        {60, Qk6Cor(every)},
        {61, kestralframe::Node(0x8025)},
    };
}

}  // namespace errorframe

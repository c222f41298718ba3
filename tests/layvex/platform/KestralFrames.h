// The leaf subpackets of the Kestral error frames, built from their layouts for the platform-map tests
// and the fuzz seeds: system-bus snapshots and their node subpackets, PCIA subpackets and register
// banks, EISA system components and channel subpackets.
#pragma once

#include <vector>

#include "tests/layvex/support/RecordBytes.h"

namespace kestralframe {

using Bytes = std::vector<BYTE>;

// The size of the node subpacket of a device type (the low 16 bits of QKDEV).
inline std::size_t NodeSize(DWORD qkdev)
{
    switch (qkdev & 0xFFFF) {
    case 0x2000:
    case 0x2020:
        return 152;
    case 0x5000:
        return 88;
    case 0x8024:
    case 0x8025:
        return 128;
    default:
        return 96;
    }
}

// A node subpacket: base address, valid bits, QKDEV, then the registers, each 0x100 * `tag` + its
// place, up to the node's size.
inline Bytes Node(DWORD qkdev, DWORD tag = 1)
{
    RecordBytes out;
    out.U64(0xF000000000ull + tag).U64(0xFFFF).U32(qkdev);
    for (DWORD place = 0; out.Size() < NodeSize(qkdev); ++place)
        out.U32(0x100 * tag + place);
    return out.Take();
}

// A system-bus snapshot: "Snapshot Size" (the true one unless given), the node mask, the CPU's base
// address, then the nodes.
inline Bytes Snapshot(DWORD mask, const std::vector<Bytes>& nodes, long long size = -1)
{
    RecordBytes out;
    out.U32(0).U32(mask).U64(0xF0000000ull);
    for (const Bytes& node : nodes)
        out.Append(node);
    out.PutU32(0, size >= 0 ? static_cast<DWORD>(size) : static_cast<DWORD>(out.Size() - 4));
    return out.Take();
}

// A register bank: 34 registers, register r of bank b holding 0x1000 * (b + 1) + r.
inline Bytes Bank(DWORD bank)
{
    RecordBytes out;
    for (DWORD r = 0; r < 34; ++r)
        out.U32(0x1000 * (bank + 1) + r);
    return out.Take();
}

inline RecordBytes& Banks(RecordBytes& out)
{
    for (DWORD bank = 0; bank < 3; ++bank)
        out.Append(Bank(bank));
    return out;
}

// A PCIA channel of a channel subpacket (432 bytes), of the given subpacket type.
inline Bytes PciaChannel(WORD type = 0, WORD channel = 0)
{
    RecordBytes out;
    out.U16(channel).U16(type).U32(7).U32(7).U32(7).U32(0x01E4).U32(0);
    return Banks(out).Take();
}

// A PCIA subpacket (440 bytes): the channel's header after the I/O port's base address.
inline Bytes Pcia()
{
    RecordBytes out;
    out.U64(0x8000000000ull);
    Bytes channel = PciaChannel(0, 1);
    return out.Append(channel).Take();
}

// A VRB or FB+ channel (56 bytes): channel, type, then thirteen registers.
inline Bytes BusChannel(WORD type, WORD channel = 0)
{
    RecordBytes out;
    out.U16(channel).U16(type);
    for (DWORD r = 0; r < 13; ++r)
        out.U32(0x500 * type + r);
    return out.Take();
}

// A channel subpacket: revision, flags, "Channel Count" (the number of channels unless given), then the
// channels.
inline Bytes Channels(const std::vector<Bytes>& channels, int count = -1)
{
    RecordBytes out;
    out.U32(1).U16(0).U16(static_cast<WORD>(count >= 0 ? count : static_cast<int>(channels.size())));
    for (const Bytes& channel : channels)
        out.Append(channel);
    return out.Take();
}

// An EISA system component: "ESC", "Byte Count", then the 36 bytes of its registers.
inline Bytes Esc(DWORD byteCount, std::size_t extra = 0)
{
    RecordBytes out;
    out.U32(0xE5C).U32(byteCount);
    for (BYTE b = 0; b < 36; ++b)
        out.U8(static_cast<BYTE>(0x30 + b));
    return out.Zeros(extra).Take();
}

struct Sample {
    WORD mapId;
    Bytes bytes;
};

// One full instance of every map of the Kestral leaves, with its map id.
inline std::vector<Sample> Samples()
{
    return {
        {39, Snapshot(0x107, {Node(0x2000, 1), Node(0x5000, 2), Node(0x8010, 3), Node(0x8024, 4)})},
        {40, Node(0x21118010)},
        {41, Node(0x5000)},
        {42, Node(0x2020)},
        {44, Channels({BusChannel(1), BusChannel(2, 1), PciaChannel(0, 2)})},
        {46, Pcia()},
        {47, Bank(0)},
        {48, Esc(40, 4)},
        {52, PciaChannel()},
        {53, BusChannel(1)},
        {54, BusChannel(2)},
    };
}

}  // namespace kestralframe

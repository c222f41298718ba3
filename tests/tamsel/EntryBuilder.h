// Tamsel error entries built from their layouts: the flags packet, the 40-byte IOD register block, the
// 96-byte IOD frame, PCI nodes and snapshots (size and node count filled in unless given), the entries
// themselves and double-error-halt frames. The tests and the fuzz seed writer share it.
#pragma once

#include "tests/tamsel/TamselBytes.h"

#include <initializer_list>
#include <optional>

namespace tamseltest {

inline Bytes Joined(std::initializer_list<Bytes> parts)
{
    Bytes joined;
    for (const Bytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

inline constexpr ULONGLONG IodBit(unsigned n)
{
    return 1ULL << (32 + n);
}
inline constexpr ULONGLONG PciBit(unsigned n)
{
    return 1ULL << (36 + n);
}

// Packet revision 1, then the software error flags.
inline Bytes FlagsPacket(ULONGLONG flags)
{
    Bytes packet(16, 0);
    PutLe(packet, 0, 1, 8);
    PutLe(packet, 8, flags, 8);
    return packet;
}

// An IOD register block of a correctable error: the bridge address names IOD n (codes 0x9E + 0x20 n).
inline Bytes IodRegisters(unsigned n, DWORD mcErr1 = 0)
{
    Bytes block(40, 0);
    PutLe(block, 0, static_cast<ULONGLONG>(0x9E + 0x20 * n) << 28, 8);
    PutLe(block, 16, mcErr1, 4);
    return block;
}

// An IOD hard-error frame: the bridge address names IOD n, the CAP error register holds capErr.
inline Bytes IodFrame(unsigned n, DWORD capErr = 0)
{
    Bytes frame(96, 0);
    PutLe(frame, 0, static_cast<ULONGLONG>(0x9E + 0x20 * n) << 28, 8);
    PutLe(frame, 56, capErr, 4);
    return frame;
}

// A PCI node: configuration address, the register-area size word, then registerBytes bytes of it (a
// configuration header whose vendor and device id word is deviceVendor).
inline Bytes PciNode(DWORD sizeWord = 64, std::size_t registerBytes = 64, DWORD deviceVendor = 0x00011011)
{
    Bytes node(12 + registerBytes, 0);
    PutLe(node, 0, 0x0800, 8);
    PutLe(node, 8, sizeWord, 4);
    if (registerBytes >= 4)
        PutLe(node, 12, deviceVendor, 4);
    return node;
}

// A PCI snapshot: its header, then the nodes; the size word is the header and the nodes, and the node
// count the number of nodes, unless given.
inline Bytes Snapshot(WORD busId,
                      const std::vector<Bytes>& nodes,
                      std::optional<DWORD> size = std::nullopt,
                      std::optional<WORD> count = std::nullopt)
{
    Bytes snapshot(8, 0);
    for (const Bytes& node : nodes)
        snapshot.insert(snapshot.end(), node.begin(), node.end());
    PutLe(snapshot, 0, size.value_or(static_cast<DWORD>(snapshot.size())), 4);
    PutLe(snapshot, 4, busId, 2);
    PutLe(snapshot, 6, count.value_or(static_cast<WORD>(nodes.size())), 2);
    return snapshot;
}

// A correctable CPU/IOD entry: flags, the header words with the machine-check code, then body from
// offset 40 (the CPU block, the environmental register at 76, the IOD blocks from 80).
inline Bytes CorrectableEntry(ULONGLONG flags, DWORD code, const Bytes& body = Bytes(40, 0))
{
    Bytes entry = Joined({FlagsPacket(flags), Bytes(24, 0), body});
    PutLe(entry, 16, 108, 4);
    PutLe(entry, 32, code, 4);
    PutLe(entry, 36, 1, 4);
    return entry;
}

// An uncorrectable CPU entry: flags, a logout frame of zeros, then the subpackets back to back, padded
// with zeros to the entry's 616-byte minimum.
inline Bytes UncorrectableCpuEntry(ULONGLONG flags, std::initializer_list<Bytes> subpackets = {})
{
    Bytes entry = Joined({FlagsPacket(flags), Bytes(416, 0)});
    for (const Bytes& subpacket : subpackets)
        entry.insert(entry.end(), subpacket.begin(), subpacket.end());
    if (entry.size() < 616)
        entry.resize(616, 0);
    return entry;
}

struct HaltTime {
    BYTE second = 9;
    BYTE minute = 3;
    BYTE hour = 14;
    BYTE day = 5;
    BYTE month = 3;
    BYTE year = 19;  // since 1980
};

// A frame of the double-error-halt sequence; class 5, type 18, revision 1 is a halt frame, whose body is
// an uncorrectable CPU entry. The length word is the frame's own unless given.
struct HaltFrameBlueprint {
    WORD frameClass = 5;
    WORD type = 18;
    WORD revision = 1;
    int reason = 7;
    HaltTime time;
    Bytes body = UncorrectableCpuEntry(0);
    std::optional<WORD> length;
};

inline Bytes HaltFrame(const HaltFrameBlueprint& blueprint)
{
    Bytes frame = Joined({Bytes(24, 0), blueprint.body});
    PutLe(frame, 0, blueprint.length.value_or(static_cast<WORD>(frame.size())), 2);
    PutLe(frame, 2, blueprint.frameClass, 2);
    PutLe(frame, 4, blueprint.type, 2);
    PutLe(frame, 6, blueprint.revision, 2);
    PutLe(frame, 8, static_cast<DWORD>(blueprint.reason), 4);
    const HaltTime& t = blueprint.time;
    const BYTE time[] = {t.second, t.minute, t.hour, t.day, t.month, t.year};
    for (std::size_t k = 0; k < std::size(time); ++k)
        frame[16 + k] = time[k];
    return frame;
}

}  // namespace tamseltest

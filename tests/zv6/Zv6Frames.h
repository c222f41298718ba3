// ZV6 machine-check frames and PCI-adapter entries built from their layouts, for Pellmont's tests, its
// benchmark and the fuzz seeds: the software flags at offset 16, then the optional parts back to back.
#pragma once

#include "port/win32/WinTypes.h"

#include <initializer_list>
#include <vector>

namespace zv6frame {

using Bytes = std::vector<BYTE>;

inline void Put(Bytes& data, std::size_t offset, ULONGLONG value, int width)
{
    for (int i = 0; i < width; ++i)
        data[offset + i] = static_cast<BYTE>(value >> (8 * i));
}

inline ULONGLONG Flags(std::initializer_list<unsigned> bits)
{
    ULONGLONG flags = 0;
    for (const unsigned bit : bits)
        flags |= ULONGLONG{1} << bit;
    return flags;
}

// The subpacket size of a node's device type: I/O port, memory module or CPU module.
inline std::size_t NodeSize(DWORD deviceType)
{
    const DWORD type = deviceType & 0xFFFF;
    return type == 0x2000 || type == 0x2020 ? 152 : type == 0x5000 ? 88 : 128;
}

// A system-bus snapshot of nodes 0, 1, ... of these device types: its size field (the bytes after it),
// the mask, a base address, and each node's subpacket with its node number in the base physical address.
inline Bytes Snapshot(std::initializer_list<DWORD> deviceTypes)
{
    Bytes snapshot(16, 0);
    DWORD mask = 0;
    DWORD node = 0;
    for (const DWORD type : deviceTypes) {
        const std::size_t at = snapshot.size();
        snapshot.resize(at + NodeSize(type), 0);
        Put(snapshot, at, ULONGLONG{node} << 22, 8);
        Put(snapshot, at + 16, type, 4);
        Put(snapshot, at + 20, 0x00000808, 4);  // a first register with bits to decode
        mask |= DWORD{1} << node++;
    }
    Put(snapshot, 0, snapshot.size() - 4, 4);
    Put(snapshot, 4, mask, 4);
    Put(snapshot, 8, 0xF0000000000ULL, 8);
    return snapshot;
}

// A frame (or entry) of size bytes with the flags, then the parts.
inline Bytes Frame(std::size_t size, ULONGLONG flags, std::initializer_list<Bytes> parts = {})
{
    Bytes frame(size, 0);
    Put(frame, 16, flags, 8);
    for (const Bytes& part : parts)
        frame.insert(frame.end(), part.begin(), part.end());
    return frame;
}

// The frames with a PAL code revision in their last fixed quadword.
inline Bytes Correctable(ULONGLONG flags = 0, std::initializer_list<Bytes> parts = {})
{
    Bytes frame = Frame(240, flags, parts);
    Put(frame, 232, 0x0000000100020003ULL, 8);
    return frame;
}

inline Bytes Uncorrectable(ULONGLONG flags = 0, std::initializer_list<Bytes> parts = {})
{
    Bytes frame = Frame(384, flags, parts);
    Put(frame, 376, 0x0000000100020003ULL, 8);
    return frame;
}

inline Bytes PciaEntry(ULONGLONG flags = 0, std::initializer_list<Bytes> parts = {})
{
    return Frame(464, flags, parts);
}

// The 440-byte PCI-adapter subpacket with its header.
inline Bytes PciaSubpacket()
{
    return Bytes(440, 0);
}

// The 44-byte EISA system component: "CSE", and its longword at 4 the bytes after the first 8.
inline Bytes EisaComponent()
{
    Bytes component(44, 0);
    component[0] = 'C';
    component[1] = 'S';
    component[2] = 'E';
    Put(component, 4, 36, 4);
    return component;
}

}  // namespace zv6frame

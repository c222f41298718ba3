// Configuration frames and PCI snapshots for the platform-map tests, the fuzz seeds and the benchmark,
// built from their layouts: a 32-byte frame header with its checksum computed, subpackets of an 8-byte
// header and a body, and one body builder per subpacket kind.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/layvex/platform/KestralFrames.h"
#include "tests/layvex/support/RecordBytes.h"

namespace fruframe {

using Bytes = std::vector<BYTE>;

inline RecordBytes& Append(RecordBytes& out, const Bytes& bytes)
{
    for (BYTE b : bytes)
        out.U8(b);
    return out;
}

// A text item: tag, length and the text, without a NUL.
inline Bytes TextItem(std::string_view text, WORD tag = 1)
{
    RecordBytes item;
    item.U16(tag).U16(static_cast<WORD>(text.size())).Text(text, false);
    return item.Take();
}

struct Subpacket {
    WORD cls = 1;
    WORD type = 7;
    WORD revision = 2;
    Bytes body;
    int length = -1;  // the "Length" written; -1: header and body
};

inline Bytes SubpacketBytes(const Subpacket& subpacket)
{
    RecordBytes out;
    const int length = subpacket.length >= 0 ? subpacket.length : static_cast<int>(8 + subpacket.body.size());
    out.U16(static_cast<WORD>(length)).U16(subpacket.cls).U16(subpacket.type).U16(subpacket.revision);
    return Append(out, subpacket.body).Take();
}

// The sum, modulo 2^64, of the 64-bit words from offset 8 up to the last whole word of `length` bytes.
inline ULONGLONG FrameChecksum(const Bytes& frame, std::size_t length)
{
    ULONGLONG sum = 0;
    for (std::size_t at = 8; at + 8 <= (length & ~std::size_t{7}) && at + 8 <= frame.size(); at += 8)
        for (int k = 7; k >= 0; --k)
            sum += ULONGLONG{frame[at + k]} << (8 * k);
    return sum;
}

inline void PutU64(Bytes& bytes, std::size_t at, ULONGLONG value)
{
    for (int k = 0; k < 8; ++k)
        bytes[at + k] = static_cast<BYTE>(value >> (8 * k));
}

// The header and the subpackets; "Total Length" is the frame's size unless `totalLength` is given.
inline Bytes FruFrame(const std::vector<Subpacket>& subpackets, long long totalLength = -1)
{
    RecordBytes out;
    out.U64(0).U32(0).U32(0x00010002).Text("SN12345678", false).Zeros(6);
    for (const Subpacket& subpacket : subpackets)
        Append(out, SubpacketBytes(subpacket));
    out.PutU32(8, totalLength >= 0 ? static_cast<DWORD>(totalLength) : static_cast<DWORD>(out.Size()));
    Bytes frame = out.Take();
    PutU64(frame, 0, FrameChecksum(frame, frame.size()));
    return frame;
}

// Every resource body begins with "FRU Count" and "FRU Offset".
inline RecordBytes ResourceHead()
{
    RecordBytes out;
    out.U32(1).U32(0x20);
    return out;
}

inline Bytes SystemPlatformBody(int envVariables)
{
    RecordBytes out = ResourceHead();
    out.U64(0x11).U32(2).U32(static_cast<DWORD>(envVariables));
    for (const char* text : {"Orsival", "Model 9", "SN0001", "B2", "Serial 3"})
        Append(out, TextItem(text));
    for (int i = 0; i < envVariables; ++i)
        Append(out, TextItem("ev" + std::to_string(i), 0x100));
    return out.Take();
}

inline Bytes ProcessorBody()
{
    RecordBytes out = ResourceHead();
    out.U32(0).U32(5).U64(0xC0).U64(0x10005).U64(0x20006).U64(7).U64(1);
    for (const char* text : {"Orsival", "CPU-0042", "Rev C"})
        Append(out, TextItem(text));
    return out.Take();
}

inline Bytes MemoryBody()
{
    RecordBytes out = ResourceHead();
    out.U32(512).U32(480);
    return Append(out, TextItem("4-way")).Take();
}

inline Bytes BusBridgeBody(DWORD registers)
{
    RecordBytes out = ResourceHead();
    out.U32(3).U32(registers).U64(0x8000000000ull);
    for (DWORD i = 0; i < registers; ++i)
        out.U32(0xB0 + i);
    return out.Take();
}

// A 64-byte configuration header of the given header type.
inline Bytes PciConfigHeader(BYTE headerType)
{
    RecordBytes out;
    out.U16(0x1011).U16(0x0024).U16(0x0147).U16(0x0290).U8(3).Bytes({0, 4, 6}).U8(8).U8(0x20).U8(headerType).U8(0);
    for (BYTE b = 0; b < 48; ++b)
        out.U8(static_cast<BYTE>(0x40 + b));
    return out.Take();
}

inline Bytes PciResourceBody(BYTE headerType = 0)
{
    RecordBytes out = ResourceHead();
    out.U64(0x0000000100000800ull);
    return Append(out, PciConfigHeader(headerType)).Take();
}

inline Bytes EisaBody(DWORD esc, DWORD pceb)
{
    RecordBytes out = ResourceHead();
    out.U32(esc);
    for (DWORD i = 0; i < esc; ++i)
        out.U32(0xE0 + i);
    out.U32(pceb);
    for (DWORD i = 0; i < pceb; ++i)
        out.U32(0xF0 + i);
    for (DWORD slot = 0; slot < 4; ++slot)
        out.U32(slot).U32(0x3000 + slot).U32(9 + slot);
    return out.Take();
}

inline Bytes CacheBody()
{
    RecordBytes out = ResourceHead();
    for (WORD value : {2, 100, 4096, 1, 0, 1, 3, 1})
        out.U16(value);
    return out.Take();
}

// Power and cooling: the count, then `elements` status elements (the count written may differ).
inline Bytes StatusListBody(ULONGLONG count, int elements)
{
    RecordBytes out = ResourceHead();
    out.U64(count);
    for (int i = 0; i < elements; ++i)
        out.U16(static_cast<WORD>(1 + i)).U16(static_cast<WORD>(0x10 + i)).U32(0x80000000u + i);
    return out.Take();
}

inline Bytes InitLogBody()
{
    RecordBytes out = ResourceHead();
    return Append(out, TextItem("POST OK")).Take();
}

inline Bytes RegistersBody(int registers)
{
    RecordBytes out = ResourceHead();
    out.U64(0xF0000000ull).U32(static_cast<DWORD>(registers));
    for (int i = 0; i < registers; ++i)
        out.U32(0xA0 + i);
    return out.Take();
}

// A standard or PCI unit: slot, self-test status, seven identification texts.
inline Bytes UnitBody(const std::vector<std::string>& texts)
{
    RecordBytes out;
    out.U32(4).U32(0);
    for (const std::string& text : texts)
        Append(out, TextItem(text));
    return out.Take();
}

inline std::vector<std::string> UnitTexts()
{
    return {"Orsival", "KN7", "54-2500", "AY1234", "A01", "V5.1", "none"};
}

inline Bytes MemoryUnitBody()
{
    RecordBytes out;
    out.U32(2).U32(0).U64(256).U64(0x40000000ull).U64(3);
    for (const std::string& text : UnitTexts())
        Append(out, TextItem(text));
    return out.Take();
}

// One subpacket of every kind that has a body map, in the order of their types.
inline std::vector<Subpacket> EveryKind()
{
    return {
        {1, 1, 2, SystemPlatformBody(2)},
        {1, 2, 3, ProcessorBody()},
        {1, 3, 2, MemoryBody()},
        {1, 4, 2, BusBridgeBody(3)},
        {1, 5, 1, PciResourceBody(0x01)},
        {1, 6, 2, EisaBody(2, 1)},
        {1, 7, 2, CacheBody()},
        {1, 8, 2, StatusListBody(2, 2)},
        {1, 9, 2, StatusListBody(1, 1)},
        {1, 10, 1, InitLogBody()},
        {1, 11, 1, RegistersBody(3)},
        {1, 12, 1, RegistersBody(6)},
        {1, 13, 1, RegistersBody(1)},
        {2, 1, 2, UnitBody(UnitTexts())},
        {2, 2, 2, MemoryUnitBody()},
        {2, 3, 1, UnitBody(UnitTexts())},
    };
}

// `count` subpackets, the kinds in turn.
inline std::vector<Subpacket> Kinds(std::size_t count)
{
    const std::vector<Subpacket> every = EveryKind();
    std::vector<Subpacket> subpackets;
    for (std::size_t i = 0; i < count; ++i)
        subpackets.push_back(every[i % every.size()]);
    return subpackets;
}

struct PciNode {
    ULONGLONG address = 0x0000000100000800ull;
    DWORD frameSize = 64;
    BYTE headerType = 0;
};

// A bus snapshot: size, bus id, node count, then the nodes, each with its 64-byte header and
// "Frame Size" - 64 bytes after it. Size and count are the true ones unless given.
inline Bytes PciSnapshot(const std::vector<PciNode>& nodes, long long size = -1, int count = -1)
{
    RecordBytes out;
    out.U32(0).U16(1).U16(static_cast<WORD>(count >= 0 ? count : static_cast<int>(nodes.size())));
    for (const PciNode& node : nodes) {
        out.U64(node.address).U32(node.frameSize);
        Append(out, PciConfigHeader(node.headerType));
        if (node.frameSize > 64)
            out.Zeros(node.frameSize - 64);
    }
    out.PutU32(0, size >= 0 ? static_cast<DWORD>(size) : static_cast<DWORD>(out.Size() - 4));
    return out.Take();
}

// One full instance of the layout of every map the platform maps build by id, with its map id: the
// configuration frames' here, the Kestral leaves' from KestralFrames.h.
struct MapSample {
    WORD mapId;
    Bytes bytes;
};

inline Bytes From(const Bytes& bytes, std::size_t offset)
{
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.end());
}

inline std::vector<MapSample> MapSamples()
{
    const Bytes element = From(StatusListBody(1, 1), 16);
    std::vector<MapSample> samples = {
        {7, FruFrame(EveryKind())},
        {8, SubpacketBytes(EveryKind()[0])},
        {17, element},
        {19, element},
        {64, PciSnapshot({{1, 64, 0}, {2, 80, 0x81}})},
        {65, From(PciSnapshot({{1, 80, 1}}), 8)},
        {66, PciConfigHeader(0x01)},
        {67, From(PciConfigHeader(0), 16)},
        {68, From(PciConfigHeader(1), 16)},
    };
    // The bodies, in the order of the kinds that carry them.
    const WORD bodies[] = {9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 21, 22, 23, 24, 25, 26};
    const std::vector<Subpacket> kinds = EveryKind();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        samples.push_back({bodies[i], kinds[i].body});
    for (kestralframe::Sample& sample : kestralframe::Samples())
        samples.push_back({sample.mapId, std::move(sample.bytes)});
    return samples;
}

}  // namespace fruframe

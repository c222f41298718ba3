// Configuration frames as the configuration rules read them, built from their layouts: subpacket bodies
// of every resource and FRU type with counted strings, framed by the FRU-table builder of the platform-map
// tests (length words computed, checksum over the whole quadwords, so that the event header's FRU-table
// test passes). A body is what follows the 8-byte subpacket header.
#pragma once

#include "port/win32/WinTypes.h"
#include "tests/layvex/platform/FruFrames.h"
#include "tests/layvex/support/RecordBytes.h"

#include <string>
#include <string_view>
#include <vector>

namespace configframe {

using Bytes = std::vector<BYTE>;
using fruframe::Subpacket;

// A counted string: type, length, the text bytes (which may hold NULs).
inline Bytes Counted(std::string_view text)
{
    return fruframe::TextItem(text);
}

inline void AddStrings(RecordBytes& out, const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        out.Append(Counted(text));
}

struct Platform {
    ULONGLONG variation = 0x1C00;  // system type 7
    DWORD resetReason = 2;
    DWORD evCount = 11;
    std::vector<std::string> identity = {"Orsival", "AS4100 Pedestal", "SN0001234", "B2", "V5.4-12"};
    std::vector<std::string> environment = std::vector<std::string>(11, "ev");
};

inline Bytes PlatformBody(const Platform& platform = {})
{
    RecordBytes out = fruframe::ResourceHead();
    out.U64(platform.variation).U32(platform.resetReason).U32(platform.evCount);
    AddStrings(out, platform.identity);
    AddStrings(out, platform.environment);
    return out.Take();
}

struct Processor {
    DWORD id = 1;
    DWORD family = 0x30;
    ULONGLONG variation = 5;
    std::vector<std::string> strings = {"Orsival", "CPU42", "C"};
};

inline Bytes ProcessorBody(const Processor& cpu = {})
{
    RecordBytes out = fruframe::ResourceHead();
    out.U32(cpu.id).U32(cpu.family).U64(0x10).U64(0x20005).U64(0x30006).U64(0x40007).U64(cpu.variation);
    AddStrings(out, cpu.strings);
    return out.Take();
}

inline Bytes CacheBody(std::vector<WORD> fields = {3, 12, 4096, 1, 3, 5, 5, 3})
{
    RecordBytes out = fruframe::ResourceHead();
    for (WORD field : fields)
        out.U16(field);
    return out.Take();
}

inline Bytes MemoryBody(DWORD size = 512, DWORD available = 0x10200, std::string_view interleave = "4-way")
{
    RecordBytes out = fruframe::ResourceHead();
    out.U32(size).U32(available).Append(Counted(interleave));
    return out.Take();
}

struct Element {
    WORD type;
    WORD id;
    DWORD status;
};

// Power and cooling: the count as written, then the entries given.
inline Bytes ElementsBody(ULONGLONG count, const std::vector<Element>& elements)
{
    RecordBytes out = fruframe::ResourceHead();
    out.U64(count);
    for (const Element& element : elements)
        out.U16(element.type).U16(element.id).U32(element.status);
    return out.Take();
}

inline std::vector<Element> CoolingElements()
{
    return {{1, 1, 1}, {1, 2, 1}, {2, 3, 2}, {2, 4, 0}, {1, 5, 1}, {2, 6, 3}, {3, 7, 1}};
}

inline Bytes InitLogBody(std::string_view log = "POST OK\nCPU0 up")
{
    RecordBytes out = fruframe::ResourceHead();
    out.Append(Counted(log));
    return out.Take();
}

inline std::vector<std::string> FruTexts()
{
    return {"Orsival", "KN7", "54-2500", "AY1234", "A01", "V5.1", "pass"};
}

inline Bytes StandardFruBody(DWORD slot = 2, DWORD status = 2, const std::vector<std::string>& texts = FruTexts())
{
    RecordBytes out;
    out.U32(slot).U32(status);
    AddStrings(out, texts);
    return out.Take();
}

struct MemoryFru {
    DWORD slot = 1;
    DWORD status = 2;
    ULONGLONG size = 256;
    ULONGLONG base = 0x40000000;
    ULONGLONG type = 1;
    std::vector<std::string> texts = FruTexts();
};

inline Bytes MemoryFruBody(const MemoryFru& fru = {})
{
    RecordBytes out;
    out.U32(fru.slot).U32(fru.status).U64(fru.size).U64(fru.base).U64(fru.type);
    AddStrings(out, fru.texts);
    return out.Take();
}

// The whole subpacket (header and body) of the kind given, as a subpacket translator receives it.
inline Bytes Whole(WORD cls, WORD type, const Bytes& body)
{
    return fruframe::SubpacketBytes({cls, type, 1, body});
}

inline Bytes Frame(const std::vector<Subpacket>& subpackets)
{
    return fruframe::FruFrame(subpackets);
}

// One subpacket of every type this build translates, the platform first.
inline std::vector<Subpacket> EveryTranslatedKind()
{
    return {
        {1, 1, 1, PlatformBody()},
        {1, 2, 1, ProcessorBody()},
        {1, 3, 1, MemoryBody()},
        {1, 7, 1, CacheBody()},
        {1, 8, 1, ElementsBody(2, {{1, 1, 1}, {4, 2, 2}})},
        {1, 9, 1, ElementsBody(7, CoolingElements())},
        {1, 10, 1, InitLogBody()},
        {2, 1, 1, StandardFruBody()},
        {2, 2, 1, MemoryFruBody()},
    };
}

}  // namespace configframe

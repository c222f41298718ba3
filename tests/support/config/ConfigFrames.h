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

// The system bus resource of a Kestral system: the common block, the bridge's physical address, then the
// 104-byte level-1 block (level 1) or a 432-byte PCI adapter subpacket (any other level).
inline Bytes KestralBusBody(WORD level = 1)
{
    RecordBytes out = fruframe::ResourceHead();
    out.U16(level).U16(2).U32(22).U64(0x0000008000000000ull);
    if (level != 1)
        return out.Zeros(432).Take();
    out.U32(0x00002020);
    for (DWORD i = 0; i < 17; ++i)
        out.U32(0x100 + i);
    for (ULONGLONG hose = 0; hose < 4; ++hose)
        out.U64((3ull << 32) | (12 + hose));
    return out.Take();
}

// The system bus resource of a Tamsel system: the common block and the 48-byte IOD bridge block.
inline Bytes TamselBusBody()
{
    RecordBytes out = fruframe::ResourceHead();
    out.U16(1).U16(2).U32(11).U64(0xBEull << 28);
    out.U32(0x06040000).U32(0).U32(0xF8000000).U32(0xFE000000).U32(1).U32(0xFFF).U32(0x12345008).U32(0x7F);
    return out.U32(0).U32(0).Take();
}

// The EISA resource: the ESC register block (count, 26 registers, 2 spare bytes), the PCEB count, id
// bytes and 13 registers, the device count and always three device entries.
struct Eisa {
    std::vector<BYTE> esc = {3,    0,    0x11, 0x08, 0,    0x50, 0x40, 0x0E, 0x11, 0x01, 0x40, 0x04, 0x0A,
                             0x0B, 0x80, 0x0F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x01};
    std::vector<DWORD> pceb = {
        0x86, 0x80, 0x82, 0x04, 0x07, 0x01, 0x03, 0xF8, 0x18, 0, 0x0C, 0x31, 0x0F, 0, 0, 0x0E, 0};
    DWORD deviceCount = 3;
    DWORD firstSlot = 1;
};

inline Bytes EisaBody(const Eisa& eisa = {})
{
    RecordBytes out = fruframe::ResourceHead();
    out.U32(static_cast<DWORD>(eisa.esc.size()));
    for (BYTE value : eisa.esc)
        out.U8(value);
    out.U16(0).U32(static_cast<DWORD>(eisa.pceb.size()));
    for (DWORD value : eisa.pceb)
        out.U32(value);
    out.U32(eisa.deviceCount);
    for (DWORD device = 0; device < 3; ++device)
        out.U32(eisa.firstSlot + device).U32(0x0140110E + device).U32(9 + device);
    return out.Take();
}

// The PCI resource: the configuration address, the vendor and device word, and the 60-byte device node
// from the command register to the maximum-latency byte.
struct PciResource {
    ULONGLONG address = (6ull << 33) | (1ull << 21) | (30ull << 16);  // PCI 2, bus 1, slot value 30
    DWORD word = 0x04828086;
    WORD command = 0x0147;
    WORD status = 0x0280;
    DWORD classCode = 0x010185;
};

inline Bytes PciResourceBody(const PciResource& pci = {})
{
    RecordBytes out = fruframe::ResourceHead();
    out.U64(pci.address).U32(pci.word).U16(pci.command).U16(pci.status).U8(3);
    out.U8(static_cast<BYTE>(pci.classCode)).U8(static_cast<BYTE>(pci.classCode >> 8));
    out.U8(static_cast<BYTE>(pci.classCode >> 16)).U8(8).U8(0x20).U8(0).U8(0);
    for (DWORD bar = 0; bar < 6; ++bar)
        out.U32(0x1000 * (bar + 1) + 1);
    out.Zeros(8).U32(0xC0000).Zeros(8).U8(11).U8(1).U8(2).U8(3);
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
        {1, 4, 1, KestralBusBody()},
        {1, 5, 1, PciResourceBody()},
        {1, 7, 1, CacheBody()},
        {1, 8, 1, ElementsBody(2, {{1, 1, 1}, {4, 2, 2}})},
        {1, 9, 1, ElementsBody(7, CoolingElements())},
        {1, 10, 1, InitLogBody()},
        {1, 6, 1, EisaBody()},
        {2, 1, 1, StandardFruBody()},
        {2, 2, 1, MemoryFruBody()},
        {2, 3, 1, StandardFruBody()},
    };
}

}  // namespace configframe

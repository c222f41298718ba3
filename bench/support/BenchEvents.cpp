#include "bench/support/BenchEvents.h"

#include <cstring>

namespace benchevents {

namespace {

void Put16(Bytes& b, std::size_t at, WORD v)
{
    std::memcpy(b.data() + at, &v, 2);
}
void Put32(Bytes& b, std::size_t at, DWORD v)
{
    std::memcpy(b.data() + at, &v, 4);
}
void Put64(Bytes& b, std::size_t at, ULONGLONG v)
{
    std::memcpy(b.data() + at, &v, 8);
}

}  // namespace

Bytes UncorrectableFrame()
{
    Bytes b(312 + 64, 0);
    Put64(b, 0, 1 | 2 << 8 | 0xFC);
    std::memcpy(b.data() + 8, "CACHE PARITY", 12);
    Put64(b, 136, 0x1F000);
    Put32(b, 160, 7);
    Put32(b, 200, 58471);
    std::memcpy(b.data() + 216, "tamsel", 6);
    Put32(b, 292, 32);
    Put32(b, 296, 312);
    Put32(b, 300, 32);
    Put32(b, 304, 344);
    return b;
}

Bytes CorrectableFrame()
{
    Bytes b(184, 0);
    Put64(b, 0, 1 | 5 << 8 | 0x3C | 1 << 13);
    Put32(b, 32, 3);
    Put32(b, 72, 58371);
    return b;
}

Bytes IoErrorPacket()
{
    Bytes b(64, 0);
    b[0] = 0x0F;
    b[2] = 24;
    Put32(b, 12, 0xC0040006);
    Put32(b, 16, 0x0102);
    Put32(b, 44, 5);
    Put32(b, 56, 0x0402);
    b[61] = 0x29;
    b[62] = 0x06;
    return b;
}

Bytes StorageConsoleData()
{
    Bytes b(64, 0);
    Put32(b, 0, 0xFFFFFFFD);
    Put32(b, 8, 64);
    return b;
}

Bytes OsErrorlogHeader()
{
    Bytes b(200, 0x11);
    Put32(b, 0, 0xFFFFFFFE);
    Put32(b, 8, 200);
    return b;
}

Bytes KestralCorrectableEntry()
{
    constexpr DWORD kHeader = 152;
    Bytes b(kHeader + 96, 0);
    Put32(b, 0, 0xFFFFFFFE);
    Put32(b, 4, kHeader);  // the entry follows the header
    Put32(b, 8, static_cast<DWORD>(b.size()));
    Put16(b, 16, 2);    // software type
    Put64(b, 24, 12);   // hardware type
    Put32(b, 36, 4);    // processors
    Put16(b, 40, 100);  // major class: processor
    Put16(b, 42, 3);    // minor class: correctable
    Put16(b, 60, 2);    // a ZV5 subtype
    for (std::size_t k = kHeader; k < b.size(); ++k)
        b[k] = static_cast<BYTE>(k * 13);
    return b;
}

Bytes Counting(std::size_t n)
{
    Bytes b(n);
    for (std::size_t k = 0; k < n; ++k)
        b[k] = static_cast<BYTE>(k * 7);
    return b;
}

}  // namespace benchevents

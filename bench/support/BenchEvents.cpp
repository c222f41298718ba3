/*
 * Builds sample event records in memory, as raw bytes, for the benchmarks to work on. Most
 * builders size a zeroed buffer and write a few values at fixed offsets, by index or through the
 * Put helpers, so whatever they do not write stays zero. The array controller and Kestral events
 * fill a blueprint instead and leave the layout to the test fixtures. No state is shared: each
 * call returns a buffer of its own.
 */
#include "bench/support/BenchEvents.h"

#include "tests/support/osheader/OsHeaderBuilder.h"
#include "tests/support/storage/StorageRecordFixture.h"

#include <cstring>

namespace benchevents {

namespace {

void Put32(Bytes& b, std::size_t at, DWORD v)
{
    std::memcpy(b.data() + at, &v, 4);
}
// A message: byte count, tag, type and reason, a 158-byte body (the longest) and the trailer.
Bytes Message(BYTE type, BYTE reason)
{
    Bytes b(4 + 158 + 3, 0);
    b[0] = 0x10;
    b[2] = type;
    b[3] = reason;
    return b;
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
    // Two pairs of length and offset that fill the tail: 32 bytes at 312, then 32 at 344, which
    // end at 376, the buffer size.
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
    // Equal to the buffer size above; change both together.
    Put32(b, 8, 64);
    return b;
}

Bytes ArrayControllerEvent(BYTE type, const Bytes& data)
{
    storagefixture::StorageBlueprint controller;
    controller.items = {storagefixture::TextItem(7, "qzh22-1"), storagefixture::TextItem(9, "SERVER7")};
    controller.body = storagefixture::ControllerBody(type, 1, 6, 30, 99, 12, 0, 0, data);
    return storagefixture::BuildStorageRecord(controller);
}

Bytes SystemConfigurationMessage()
{
    Bytes b = Message(5, 0);
    // Writes bytes 4 to 7, so it must come before the version text, which takes 6 to 9; the other
    // way round would zero the "V2".
    Put32(b, 4, 64);
    std::memcpy(b.data() + 6, "V2.7", 4);
    b[34] = 0x0A;
    return b;
}

Bytes HardwareMismatchMessage()
{
    Bytes b = Message(8, 3);
    b[4] = 0x0A;
    b[14] = 0x0E;
    return b;
}

Bytes NewRaidsetMessage()
{
    Bytes b = Message(12, 0);
    b[7] = 4;  // members
    return b;
}

Bytes SwitchoverFailedStatusChange()
{
    Bytes b(2 + 156 + 4, 0);
    b[0] = 7;
    b[2] = 0x21;
    std::memcpy(b.data() + 14, "CACHEMGR", 8);
    return b;
}

Bytes OsErrorlogHeader()
{
    Bytes b(200, 0x11);
    Put32(b, 0, 0xFFFFFFFE);
    // Repeats the buffer size, as in StorageConsoleData.
    Put32(b, 8, 200);
    return b;
}

Bytes KestralCorrectableEntry()
{
    oshdrtest::ExtendedBlueprint blueprint;
    blueprint.softwareType = 2;
    blueprint.major = 100;  // processor
    blueprint.minor = 3;    // correctable
    blueprint.subtype = 2;  // a ZV5 system
    blueprint.tlvs = {oshdrtest::Tlv::Text(3, "Kestral 8400"), oshdrtest::Tlv::Text(5, "4.0")};
    blueprint.frame = Counting(96);
    return oshdrtest::BuildExtended(blueprint);
}

Bytes Counting(std::size_t n)
{
    Bytes b(n);
    // Each byte is 7 times its index, cut to 8 bits: index 36 gives 252 and index 37 gives 3.
    for (std::size_t k = 0; k < n; ++k)
        b[k] = static_cast<BYTE>(k * 7);
    return b;
}

}  // namespace benchevents

// Operating-system error-log headers for the header-map tests.
#pragma once

#include <string>
#include <vector>

#include "tests/layvex/support/RecordBytes.h"
#include "tests/support/osheader/OsHeaderBuilder.h"

// The extended form as the header-map tests start from it: the header words their lines show, a 16-byte
// body, and no padding to the length the rules require.
inline oshdrtest::ExtendedBlueprint CommonHeaderBlueprint()
{
    oshdrtest::ExtendedBlueprint blueprint;
    blueprint.majorRevision = 1;
    blueprint.softwareType = 2;
    blueprint.architecture = 4;
    blueprint.vendorId = 0x44;
    blueprint.logCpu = 0;
    blueprint.numCpus = 1;
    blueprint.dsr = 0;
    blueprint.subtype = 4;
    blueprint.minimumLength = 0;
    blueprint.frame = std::vector<BYTE>(16, 0xB0);
    return blueprint;
}

// An item as the map tests write it: its tag word (the tag in bits 15-5) and its text, without a NUL.
inline oshdrtest::Tlv Item(WORD tagWord, const std::string& text)
{
    return oshdrtest::Tlv::Text(static_cast<WORD>(tagWord >> 5), text, false);
}

// The older form as the header-map tests start from it: two items, 40 reserved bytes, a third item, each
// padded to 4, and a 16-byte body.
inline oshdrtest::OlderBlueprint ExtendedHeaderBlueprint()
{
    oshdrtest::OlderBlueprint blueprint;
    blueprint.revision = 1;
    blueprint.softwareType = 2;
    blueprint.subtype = 4;
    blueprint.logCpu = 0;
    blueprint.major = 256;
    blueprint.numCpus = 1;
    blueprint.dsr = 0;
    blueprint.tlvs = {Item(0x0080, "4.00"), Item(0x0120, "SRV"), Item(0x00A0, "1381")};
    blueprint.padTlvs = true;
    blueprint.reservedBeforeLast = 40;
    blueprint.minimumLength = 0;
    blueprint.frame = std::vector<BYTE>(16, 0xB0);
    return blueprint;
}

struct NrvHeaderBlueprint {
    BYTE systemType = 12;
    DWORD cpuId = 8;
    BYTE deviceClass = 0;
    WORD entryType = 6;
    BYTE headerSize = 96;
    DWORD length = 160;
};

inline std::vector<BYTE> NrvHeader(const NrvHeaderBlueprint& blueprint)
{
    RecordBytes header;
    header.U32(0x1234)
        .U16(0xFFF9)
        .U8(blueprint.systemType)
        .U8(1)
        .U16(0)
        .U32(blueprint.cpuId)
        .U8(blueprint.deviceClass)
        .U8(0);
    header.U8(4).Text("NODE", false).Zeros(11).U16(0).U8(3).U8(blueprint.headerSize).U16(blueprint.entryType);
    header.U64(0).U16(1).U64(0).U32(0).U32(0).U8(4).Text("HOST", false).Zeros(27);
    header.Zeros(blueprint.length - header.Size());
    return header.Take();
}

struct UnixHeaderBlueprint {
    WORD eventLength = 0x80;
    DWORD systemId = (11u << 16) | 22u;
    WORD subClass = 100;
    BYTE subType = 3;
    DWORD length = 0x100;
};

inline std::vector<BYTE> UnixHeader(const UnixHeaderBlueprint& blueprint)
{
    RecordBytes header;
    header.U16(blueprint.eventLength)
        .U16(1)
        .U32(blueprint.systemId)
        .U8(1)
        .U8(0)
        .U16(6)
        .U32(800000000)
        .Text("host", false);
    header.Zeros(8)
        .U32(0)
        .U32(2)
        .U32(0)
        .U16(blueprint.subClass)
        .U8(blueprint.subType)
        .U8(0)
        .U16(0)
        .U16(0)
        .U32(0)
        .U32(0);
    header.Zeros(blueprint.length - header.Size());
    return header.Take();
}

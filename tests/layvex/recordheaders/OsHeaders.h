// Operating-system error-log headers for the header-map tests.
#pragma once

#include <string>
#include <vector>

#include "tests/layvex/support/RecordBytes.h"

struct TlvItem {
    WORD tag;
    std::string value;
};

struct CommonHeaderSpec {
    WORD osType = 2;
    ULONGLONG hwSysType = 12;
    WORD major = 100;
    WORD minor = 1;
    DWORD chipType = 4;
    std::vector<TlvItem> items;
    DWORD itemCount = 0xFFFFFFFF;  // the count written; all-ones: the number of items
    std::vector<BYTE> body = std::vector<BYTE>(16, 0xB0);
};

// The 124 fixed bytes, the items (each padded to 4), the body; "Event Length" is the whole size.
inline std::vector<BYTE> CommonHeader(const CommonHeaderSpec& blueprint)
{
    RecordBytes header;
    header.U32(0xFFFFFFFE).U32(0).U32(0).U16(1).U16(0).U16(blueprint.osType).U16(4).U32(0x44).U64(blueprint.hwSysType);
    header.U32(0).U32(1).U16(blueprint.major).U16(blueprint.minor).U32(0).U16(0).Zeros(10).U32(blueprint.chipType);
    header.U32(0).U32(0).U32(0).U32(0).Zeros(40);
    header.U32(blueprint.itemCount == 0xFFFFFFFF ? static_cast<DWORD>(blueprint.items.size()) : blueprint.itemCount);
    for (const TlvItem& item : blueprint.items) {
        header.U16(item.tag).U16(static_cast<WORD>(item.value.size())).Text(item.value, false);
        while (header.Size() % 4)
            header.U8(0);
    }
    const DWORD headerLength = static_cast<DWORD>(header.Size());
    for (BYTE b : blueprint.body)
        header.U8(b);
    header.PutU32(4, headerLength).PutU32(8, static_cast<DWORD>(header.Size()));
    return header.Take();
}

struct ExtendedHeaderSpec {
    DWORD headerLength = 0;  // 0: right after the third item
    DWORD hwSysType = 12;
    DWORD hwType = 4;
    WORD rawMajor = 256;
    WORD rawMinor = 1;
    std::vector<BYTE> body = std::vector<BYTE>(16, 0xB0);
};

// 88 fixed bytes, two items, 40 reserved bytes, a third item, the body at "Header Length".
inline std::vector<BYTE> ExtendedHeader(const ExtendedHeaderSpec& blueprint)
{
    RecordBytes header;
    header.U32(0).U32(0).U32(1).U32(2).U32(blueprint.hwSysType).U32(0).U32(blueprint.hwType).U32(0).U32(1381);
    header.U16(blueprint.rawMinor).U16(blueprint.rawMajor).U32(1).U32(0).Zeros(40);
    header.U16(0x0080).U16(4).Text("4.00", false);
    header.U16(0x0120).U16(3).Text("SRV", false).U8(0);
    header.Zeros(40);
    header.U16(0x00A0).U16(4).Text("1381", false);
    const DWORD end = static_cast<DWORD>(header.Size());
    const DWORD headerLength = blueprint.headerLength ? blueprint.headerLength : end;
    header.Zeros(headerLength > end ? headerLength - end : 0);
    for (BYTE b : blueprint.body)
        header.U8(b);
    header.PutU32(0, headerLength).PutU32(4, static_cast<DWORD>(header.Size()));
    return header.Take();
}

struct NrvHeaderSpec {
    BYTE systemType = 12;
    DWORD cpuId = 8;
    BYTE deviceClass = 0;
    WORD entryType = 6;
    BYTE headerSize = 96;
    DWORD length = 160;
};

inline std::vector<BYTE> NrvHeader(const NrvHeaderSpec& blueprint)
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

struct UnixHeaderSpec {
    WORD eventLength = 0x80;
    DWORD systemId = (11u << 16) | 22u;
    WORD subClass = 100;
    BYTE subType = 3;
    DWORD length = 0x100;
};

inline std::vector<BYTE> UnixHeader(const UnixHeaderSpec& blueprint)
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

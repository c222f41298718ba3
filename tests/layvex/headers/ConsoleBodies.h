// Storage-console records around a body, for the tests of the body maps.
#pragma once

#include <string>
#include <vector>

#include "layvex/framework/Layvex.h"
#include "layvex/headers/StorageHdr.h"
#include "tests/layvex/support/LineText.h"
#include "tests/layvex/support/RecordBytes.h"

// A record of class (major, 0) with no items; the body is aligned to 4 for classes 1 and 2, else to 8.
inline std::vector<BYTE> ConsoleRecordAround(WORD major, const std::vector<BYTE>& body)
{
    RecordBytes r;
    r.U32(MAP_StorageHdr::EventLeader)
        .U32(44)
        .U32(0)
        .U16(1)
        .U16(0)
        .U32(3)
        .U16(major)
        .U16(0)
        .U32(9)
        .U32(0)
        .U64(0)
        .U32(0);
    if (major != 1 && major != 2)
        r.Zeros(4);
    for (BYTE b : body)
        r.U8(b);
    r.PutU32(8, static_cast<DWORD>(r.Size()));
    return r.Take();
}

// The body's child map of a console record.
inline Layvex* BodyMap(MAP_StorageHdr& record)
{
    DataField* body = record.GetField(static_cast<WORD>(MAP_StorageHdr::idEventBody));
    return body ? body->GetMap() : nullptr;
}

inline std::string LinesOf(Layvex& map)
{
    OwnedLines lines(map.Translate(nullptr));
    return lines.Text();
}

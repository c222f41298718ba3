// NT event records for the header-map tests, built byte by byte by the event-log fixture.
#pragma once

#include <vector>

#include "tests/support/evt/EvtFixture.h"

// A record of the disk source with a SYSTEM user, two insertion strings and data that match no layout.
inline evtfixture::RecordSpec DiskEvent()
{
    evtfixture::RecordSpec spec;
    spec.number = 7;
    spec.timeGenerated = 0x80000000u | 900000000u;
    spec.timeWritten = 900000060;
    spec.eventId = 0xC0A70006;
    spec.type = 1;
    spec.category = 3;
    spec.source = "Disk";
    spec.computer = "SERVER1";
    spec.sid = evtfixture::MakeSid(5, {18});
    spec.strings = {"0", "x"};
    spec.data = {0xDE, 0xAD, 0xBE, 0xEF, 0x01, 0x02};
    return spec;
}

inline std::vector<BYTE> Record(evtfixture::RecordSpec spec, bool utf16)
{
    spec.utf16 = utf16;
    return evtfixture::BuildRecord(spec);
}

inline void PutWord(std::vector<BYTE>& bytes, std::size_t at, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<BYTE>(value >> (8 * i));
}

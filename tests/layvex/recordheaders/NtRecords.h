// NT event records for the header-map tests, built byte by byte by the event-log fixture.
#pragma once

#include <vector>

#include "tests/support/evt/EvtFixture.h"

// A record of the disk source with a SYSTEM user, two insertion strings and data that match no layout.
inline evtfixture::RecordBlueprint DiskEvent()
{
    evtfixture::RecordBlueprint blueprint;
    blueprint.number = 7;
    blueprint.timeGenerated = 0x80000000u | 900000000u;
    blueprint.timeWritten = 900000060;
    blueprint.eventId = 0xC0A70006;
    blueprint.type = 1;
    blueprint.category = 3;
    blueprint.source = "Disk";
    blueprint.computer = "SERVER1";
    blueprint.sid = evtfixture::MakeSid(5, {18});
    blueprint.strings = {"0", "x"};
    blueprint.data = {0xDE, 0xAD, 0xBE, 0xEF, 0x01, 0x02};
    return blueprint;
}

inline std::vector<BYTE> Record(evtfixture::RecordBlueprint blueprint, bool utf16)
{
    blueprint.utf16 = utf16;
    return evtfixture::BuildRecord(blueprint);
}

inline void PutWord(std::vector<BYTE>& bytes, std::size_t at, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<BYTE>(value >> (8 * i));
}

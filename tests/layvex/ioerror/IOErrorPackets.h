// NT I/O error-log packets as drivers log them, for the packet-map tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "layvex/framework/Layvex.h"
#include "port/win32/WinTypes.h"
#include "tests/layvex/support/LambdaMap.h"

struct PacketFields {
    DWORD errorCode = 0xC004000B;
    DWORD uniqueValue = 0x00000101;
    WORD dumpSize = 24;
    BYTE majorFunction = 0x0F;
    BYTE retryCount = 2;
};

// The 40-byte fixed part, then `dump`.
std::vector<BYTE> Packet(const PacketFields& fields, const std::vector<BYTE>& dump);
// A dump of `size` bytes: path 0, target 5, LUN 0, then the record's own words.
std::vector<BYTE> Dump(WORD size);

// An event record stand-in whose field 16 is the source name and whose field 20 carries the packet,
// as the NT record map lays them.
class EventWithPacket {
public:
    EventWithPacket(const std::string& source, const std::vector<BYTE>& packet);

    Layvex* Packet() const;
    LambdaMap& Record() { return *m_record; }

private:
    std::vector<BYTE> m_bytes;
    std::unique_ptr<LambdaMap> m_record;
};

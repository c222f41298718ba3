/*
 * Assembles the event data by appending pieces in layout order, so each field's offset follows
 * from the sizes before it. The controller events share the raid set, command, phase history and
 * sense data, and FailSafeLockData extends DiskDriverPacket. Changing the size of a shared piece
 * therefore moves later fields in several events.
 */
#include "tests/support/storage/ScsiEventFixture.h"

namespace storagefixture {

namespace {

void Append(Bytes& to, const Bytes& bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

void Le32(Bytes& to, DWORD v)
{
    for (int i = 0; i < 4; ++i)
        to.push_back(static_cast<BYTE>(v >> (8 * i)));
}

const Bytes RaidSet = {1, 5, 2, 0, 2, 4, 1, 1};
// Data in, status, end of the history, then bytes the history no longer counts.
const Bytes PhaseHistory = {0x01, 0x03, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The three texts run together without terminating zeros: 8, 16 and 4 characters make 28 bytes.
Bytes DiskId()
{
    Bytes id;
    for (const char* text : {"VENDOR01", "MODEL-0123456789", "R001"})
        for (const char* c = text; *c; ++c)
            id.push_back(static_cast<BYTE>(*c));
    return id;
}

}  // namespace

// The block address and count are high byte first, unlike the values written by Le32. The command
// itself has ten bytes; two zeros fill the area to 12.
Bytes ReadExtendedCommand()
{
    return {0x28, 0x20, 0x00, 0x01, 0x23, 0x45, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00};
}

// The 10 at offset 7 counts the bytes after it, which gives 8 + 10 = 18 in all.
Bytes SenseData()
{
    return {0x70, 0, 0x03, 0, 0, 0x12, 0x34, 10, 0, 0, 0, 0, 0x11, 0x00, 0, 0x80, 0, 0};
}

// The command starts at offset 20. With 12 bytes of it the history is at 32, the sense data at 48,
// the retry count at 66 and the identity at 68; a longer command shifts all four.
Bytes ScsiEventData(const Bytes& command)
{
    Bytes data = RaidSet;
    Append(data, {2, 5, 0, 0});
    Le32(data, 0x80001000);
    Le32(data, 0x80002000);
    Append(data, command);
    Append(data, PhaseHistory);
    Append(data, SenseData());
    Append(data, {3, 0});
    Append(data, DiskId());
    return data;
}

Bytes PortEventData(BYTE status)
{
    Bytes data = RaidSet;
    Append(data, {2, 5, 1, status});
    Le32(data, 0x80001000);
    Le32(data, 0x80002000);
    Append(data, ReadExtendedCommand());
    Append(data, PhaseHistory);
    return data;
}

Bytes HostEventData()
{
    Bytes data;
    Le32(data, 1);
    Le32(data, 0x80003000);
    Append(data, {7, 0, 6, 0x10, 0x01, 0x00, 0x02, 0x00, 0x02, 0x20, 4, 0x81, 0x42, 0x02});
    Append(data, ReadExtendedCommand());
    Le32(data, 0);
    Append(data, SenseData());
    return data;
}

Bytes DiskDriverPacket()
{
    Bytes data = {0x03, 1, 24, 0, 0, 0, 0x38, 0, 0, 0, 0, 0};
    Le32(data, 0xC0070006);
    Le32(data, 0x1234);
    Le32(data, 0xC000009C);
    Le32(data, 42);
    Le32(data, 0);
    Append(data, {0, 0x10, 0, 0, 0, 0, 0, 0});
    return data;
}

// The 40-byte packet and four 32-bit values put the SCSI status at offset 56. ASCQ comes before
// ASC, so the parameters follow the byte order.
Bytes FailSafeLockData(BYTE scsiStatus, BYTE srbStatus, BYTE ascq, BYTE asc, BYTE senseKey)
{
    Bytes data = DiskDriverPacket();
    Le32(data, 1);
    Le32(data, 3);
    Le32(data, 0);
    Le32(data, 0x0B);
    Append(data, {scsiStatus, srbStatus, 0, 0, ascq, asc, senseKey, 0});
    return data;
}

}  // namespace storagefixture

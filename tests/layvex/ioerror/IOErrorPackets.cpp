/*
 * Builds the bytes of I/O error-log packets and can set one behind a source name in an event
 * record. Packet writes the fixed part and appends the dump it is given, while Dump picks the
 * words behind the address by the size asked for. EventWithPacket joins name and packet in one
 * buffer and lays a record map over it. The dump size in the fields and the dump's real length are
 * not compared, so the caller must keep them equal.
 */
#include "tests/layvex/ioerror/IOErrorPackets.h"

#include "layvex/ioerror/IOErrorlogMap.h"
#include "tests/layvex/support/RecordBytes.h"

std::vector<BYTE> Packet(const PacketFields& fields, const std::vector<BYTE>& dump)
{
    RecordBytes r;
    r.U8(fields.majorFunction)
        .U8(fields.retryCount)
        .U16(fields.dumpSize)
        .U16(1)     // one insertion string
        .U16(0x40)  // behind the dump
        .U16(3)     // category
        .U16(0)     // pad
        .U32(fields.errorCode)
        .U32(fields.uniqueValue)
        .U32(0xC0000185)
        .U32(7)
        .U32(0x2D1400)
        .U64(0x1000);
    for (BYTE b : dump)
        r.U8(b);
    return r.Take();
}

std::vector<BYTE> Dump(WORD size)
{
    RecordBytes r;
    r.U32(0).U32(5).U32(0);
    switch (size) {
    case 16:
        r.U32(1);  // bus parity
        break;
    case 20:
        r.U32(0x0402).U32(10);  // check condition / error, ten seconds
        break;
    case 24:
        r.U32(0xABCD).U32(0x0402).Bytes({0x00, 0x29, 0x06, 0x00});  // power on reset, unit attention
        break;
    default:
        break;
    }
    std::vector<BYTE> bytes = r.Take();
    // Cuts or zero-fills to the exact size: 8 keeps only path and target, 32 adds zeros behind the
    // address.
    bytes.resize(size);
    return bytes;
}

EventWithPacket::EventWithPacket(const std::string& source, const std::vector<BYTE>& packet)
    : m_bytes(RecordBytes().Text(source).Take())
{
    // The packet is appended before the map is made, because growing the vector later could move
    // the bytes the map was given.
    m_bytes.insert(m_bytes.end(), packet.begin(), packet.end());
    m_record = std::make_unique<LambdaMap>(m_bytes.data(), static_cast<DWORD>(m_bytes.size()), [](LambdaMap& m) {
        m.Add(16, "Source Name", DataFieldType::string);
        DataField* data = m.Add(20, "Event Data", DataFieldType::map);
        NewChildMap<CIOErrorlogMap>(data, &m);
        m.xlat(20, Layvex::dtDefault, nullptr, nullptr);
    });
}

Layvex* EventWithPacket::Packet() const
{
    DataField* data = m_record->GetField(static_cast<WORD>(20));
    return data ? data->GetMap() : nullptr;
}

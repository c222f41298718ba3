#include "port/eventlog/EvtLayout.h"

EvtFileHeader MakeEvtHeader()
{
    EvtFileHeader header{};
    header.HeaderSize = EVT_HEADER_SIZE;
    header.Signature = ELF_LOG_SIGNATURE;
    header.MajorVersion = 1;
    header.MinorVersion = 1;
    header.StartOffset = EVT_HEADER_SIZE;
    header.EndOffset = EVT_HEADER_SIZE;
    header.CurrentRecordNumber = 1;
    header.OldestRecordNumber = 0;
    header.EndHeaderSize = EVT_HEADER_SIZE;
    return header;
}

EvtEofRecord MakeEvtEofRecord()
{
    EvtEofRecord eof{};
    eof.RecordSizeBeginning = EVT_EOF_SIZE;
    eof.One = 0x11111111;
    eof.Two = 0x22222222;
    eof.Three = 0x33333333;
    eof.Four = 0x44444444;
    eof.BeginRecord = EVT_HEADER_SIZE;
    eof.EndRecord = EVT_HEADER_SIZE;
    eof.CurrentRecordNumber = 1;
    eof.RecordSizeEnd = EVT_EOF_SIZE;
    return eof;
}

bool IsEvtHeader(const EvtFileHeader& header)
{
    return header.HeaderSize == EVT_HEADER_SIZE && header.Signature == ELF_LOG_SIGNATURE && header.MajorVersion == 1 &&
           header.MinorVersion == 1 && header.EndHeaderSize == EVT_HEADER_SIZE;
}

bool IsEvtEofRecord(const EvtEofRecord& eof)
{
    return eof.RecordSizeBeginning == EVT_EOF_SIZE && eof.One == 0x11111111 && eof.Two == 0x22222222 &&
           eof.Three == 0x33333333 && eof.Four == 0x44444444 && eof.RecordSizeEnd == EVT_EOF_SIZE;
}

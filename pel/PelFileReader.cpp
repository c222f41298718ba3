// CPEL::Read: the chunks of a file one after the other, each content or description chunk
// attached to the event most recently opened by an "EVENT   " chunk.
#include "pel/PortableEventLog.h"

#include "pel/PelChunk.h"
#include "pel/PelChunkReader.h"
#include "pel/PelChunkTypes.h"
#include "pel/PelRecordCheck.h"
#include "pel/PelStream.h"

#include <cstring>
#include <memory>
#include <new>

class CPelFileReader {
public:
    CPelFileReader(CPEL& pel, CPelStream& stream, LONG fileSize) : m_Pel(pel), m_Stream(stream), m_nFileSize(fileSize)
    {
    }

    int ReadChunks();

private:
    int ReadChunk(bool& atEnd);
    int ReadDescription(DWORD length);
    // Closes the open event: its record is its content chunks' bytes in file order, and must be whole.
    int FinishEvent();

    CPEL& m_Pel;
    CPelStream& m_Stream;
    LONG m_nFileSize;
    std::unique_ptr<CPelEvent> m_pOpen;
};

int CPelFileReader::ReadChunks()
{
    for (;;) {
        bool atEnd = false;
        const int rc = ReadChunk(atEnd);
        if (rc != PEL_OK)
            return rc;
        if (atEnd)
            return FinishEvent();
    }
}

int CPelFileReader::ReadChunk(bool& atEnd)
{
    char tag[PEL_TAG_LENGTH];
    const int got = m_Stream.Read(tag, PEL_TAG_LENGTH);
    if (got == 0 && m_Stream.AtEnd()) {
        atEnd = true;
        return PEL_OK;
    }
    DWORD length = 0;
    if (got != PEL_TAG_LENGTH || m_Stream.Read32(length) != 4) {
        // The chunks of the open event before this header were whole: keep it.
        const int rc = FinishEvent();
        return rc != PEL_OK ? rc : PelShortRead(m_Stream);
    }
    const LONG here = m_Stream.Tell();
    if (here < 0)
        return PEL_READ_FAILED;
    const DWORD remaining = here < m_nFileSize ? static_cast<DWORD>(m_nFileSize - here) : 0;
    const bool fits = length <= remaining;

    const int id = PelFindChunkType(tag)->id;
    if (id == PEL_ID_EVENT) {
        if (int rc = FinishEvent())
            return rc;
        if (!fits)
            return PEL_READ_TRUNCATED;
        m_pOpen.reset(new (std::nothrow) CPelEvent);
        return m_pOpen ? PEL_OK : PEL_READ_NO_MEMORY;
    }
    int rc = PEL_READ_TRUNCATED;
    if (fits && id == PEL_ID_BRFDESC) {
        rc = ReadDescription(length);
    } else if (fits) {
        CPelChunk* chunk = nullptr;
        rc = PelReadContentChunk(m_Stream, tag, length, m_Pel.m_Scratch, chunk);
        if (rc == PEL_OK) {
            if (m_pOpen)
                m_pOpen->AddChunk(chunk);
            else
                delete chunk;
        }
    }
    // A chunk that could not be read leaves its event incomplete.
    if (rc != PEL_OK)
        m_pOpen.reset();
    return rc;
}

int CPelFileReader::ReadDescription(DWORD length)
{
    if (!m_pOpen || m_pOpen->m_pszDescription) {
        const LONG next = m_Stream.Tell() + static_cast<LONG>(length);
        return m_Stream.SeekFromStart(next) ? PEL_OK : PEL_READ_FAILED;
    }
    char* text = new (std::nothrow) char[static_cast<size_t>(length) + 1];
    if (!text)
        return PEL_READ_NO_MEMORY;
    m_pOpen->m_pszDescription = text;
    text[length] = '\0';
    return PelReadBytes(m_Stream, text, length);
}

int CPelFileReader::FinishEvent()
{
    std::unique_ptr<CPelEvent> event = std::move(m_pOpen);
    if (!event || !event->m_pFirstChunk)
        return PEL_OK;
    ULONGLONG total = 0;
    for (const CPelChunk* chunk = event->m_pFirstChunk; chunk; chunk = chunk->m_pNext)
        total += chunk->m_dwLength;
    if (total > 0xFFFFFFFFull)
        return PEL_READ_FORMAT;
    const DWORD size = static_cast<DWORD>(total);
    event->m_pRecord = new (std::nothrow) BYTE[size ? size : 1];
    if (!event->m_pRecord)
        return PEL_READ_NO_MEMORY;
    event->m_dwFlags |= PEL_EVENT_OWNS_RECORD;
    event->m_dwLength = size;
    DWORD at = 0;
    for (const CPelChunk* chunk = event->m_pFirstChunk; chunk; chunk = chunk->m_pNext) {
        if (chunk->m_dwLength)
            std::memcpy(event->m_pRecord + at, chunk->m_pData, chunk->m_dwLength);
        at += chunk->m_dwLength;
    }
    if (!PelRecordIsWhole(event->m_pRecord, size))
        return PEL_READ_FORMAT;
    m_Pel.Append(event.release());
    return PEL_OK;
}

int CPEL::Read(const char* path)
{
    DelEvtList();
    CPelStream stream(path);
    if (stream.Open(PEL_STREAM_READ) != PEL_STREAM_OPENED)
        return PEL_READ_CANNOT_OPEN;
    LONG fileSize = -1;
    if (!stream.SeekFromEnd(0) || (fileSize = stream.Tell()) < 0 || !stream.SeekFromStart(0))
        return PEL_READ_FAILED;
    char magic[PEL_MAGIC_LENGTH];
    if (stream.Read(magic, PEL_MAGIC_LENGTH) != PEL_MAGIC_LENGTH)
        return PEL_READ_FAILED;
    if (std::memcmp(magic, PEL_MAGIC, PEL_MAGIC_LENGTH) != 0)
        return PEL_READ_BAD_MAGIC;

    CPelFileReader reader(*this, stream, fileSize);
    const int rc = reader.ReadChunks();
    stream.Close();
    if (rc == PEL_OK)
        m_pCurrent = m_pFirst;
    return rc;
}

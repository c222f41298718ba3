// CPEL::Write: the magic, then for each event its "EVENT   " chunk, its content chunks and its
// description, each length written back once the chunk's bytes are out.
#include "pel/PortableEventLog.h"

#include "pel/PelChunk.h"
#include "pel/PelChunkTypes.h"
#include "pel/PelChunkWriter.h"
#include "pel/PelStream.h"

#include <cstring>

namespace {

bool WriteEvent(CPelStream& stream, const CPelEvent& event)
{
    const DWORD zero = 0;
    if (!PelWriteBytes(stream, "EVENT   ", PEL_TAG_LENGTH))
        return false;
    const LONG lengthAt = stream.Tell();
    if (lengthAt < 0 || stream.Write32(zero) != 4)
        return false;

    DWORD declared = 0;
    for (const CPelChunk* chunk = event.m_pFirstChunk; chunk; chunk = chunk->m_pNext) {
        DWORD chunkDeclared = 0;
        if (!PelWriteChunk(stream, *chunk, chunkDeclared))
            return false;
        declared += PEL_CHUNK_HEADER_LENGTH + chunkDeclared;
    }
    if (event.m_pszDescription) {
        const DWORD length = static_cast<DWORD>(std::strlen(event.m_pszDescription));
        if (!PelWriteBytes(stream, "BRFDESC ", PEL_TAG_LENGTH) || stream.Write32(length) != 4 ||
            !PelWriteBytes(stream, event.m_pszDescription, length))
            return false;
        declared += PEL_CHUNK_HEADER_LENGTH + length;
    }
    return PelPatchLength(stream, lengthAt, declared);
}

}  // namespace

int CPEL::Write(const char* path)
{
    CPelStream stream(path);
    if (stream.Open(PEL_STREAM_WRITE | PEL_STREAM_CREATE) != PEL_STREAM_OPENED)
        return PEL_WRITE_CANNOT_CREATE;
    if (!PelWriteBytes(stream, PEL_MAGIC, PEL_MAGIC_LENGTH))
        return PEL_WRITE_FAILED;
    for (const CPelEvent* event = m_pFirst; event; event = event->m_pNext) {
        if (!WriteEvent(stream, *event))
            return PEL_WRITE_FAILED;
    }
    // The last bytes reach the file only when it closes; a failure there is a failed write.
    return stream.Close() ? PEL_OK : PEL_WRITE_FAILED;
}

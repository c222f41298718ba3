#include "pel/PelChunkWriter.h"

#include "pel/PelChunk.h"
#include "pel/PelLayout.h"
#include "pel/PelStream.h"
#include "util/Bytes.h"

namespace {

constexpr DWORD kWritePiece = 1u << 20;

bool WriteIntegers(CPelStream& stream, const BYTE* at, DWORD length, int size)
{
    const bytes::Span items(at, length);
    for (DWORD done = 0; done + static_cast<DWORD>(size) <= length; done += static_cast<DWORD>(size)) {
        const BYTE* item = at + done;
        bool whole = false;
        switch (size) {
        case 2:
            whole = stream.Write16(bytes::Le16(items, done).value_or(0)) == 2;
            break;
        case 4:
            whole = stream.Write32(bytes::Le32(items, done).value_or(0)) == 4;
            break;
        case 8:
            whole = stream.Write64(bytes::Le64(items, done).value_or(0)) == 8;
            break;
        default:
            whole = PelWriteBytes(stream, item, static_cast<DWORD>(size));
            break;
        }
        if (!whole)
            return false;
    }
    return true;
}

// The sub-chunks of one list: a "SUBCHUNK" chunk with their number, then each of them raw,
// as the reader takes them straight into the parent's bytes.
bool WriteSubChunks(CPelStream& stream, const CPelChunkList& list, DWORD& declared)
{
    const DWORD number = list.Count();
    const DWORD payload = sizeof number;
    if (!PelWriteBytes(stream, "SUBCHUNK", PEL_TAG_LENGTH) || stream.Write32(payload) != 4 ||
        stream.Write32(number) != 4)
        return false;
    declared = 0;
    for (const CPelChunk* sub = list.m_pFirst; sub; sub = sub->m_pNext) {
        if (!PelWriteBytes(stream, sub->m_szTag, PEL_TAG_LENGTH) || stream.Write32(sub->m_dwLength) != 4 ||
            !PelWriteBytes(stream, sub->m_pData, sub->m_dwLength))
            return false;
        declared += sub->m_dwLength;
    }
    return true;
}

bool WriteByFields(CPelStream& stream, const PEL_FIELD_DESC* fields, const CPelChunk& chunk, DWORD& declared)
{
    PelLayout layout;
    if (!PelLayOut(fields, chunk.m_pData, chunk.m_dwLength, &chunk, layout))
        return false;
    const BYTE* data = chunk.m_pData;
    const CPelChunkList* list = chunk.m_pFirstSubList;
    declared = 0;
    for (int i = 0; i < layout.elements; ++i) {
        const PelElementSpan& span = layout.span[i];
        if (!PelWriteBytes(stream, data + span.gapStart, span.start - span.gapStart))
            return false;
        declared += span.start - span.gapStart;
        if (span.hasCount) {
            if (stream.Write32(static_cast<DWORD>(span.count)) != 4)
                return false;
            declared += 4;
        }
        const DWORD bytes = span.end - span.start;
        switch (PelKindOf(fields[i].type)) {
        case PelElementKind::Raw:
        case PelElementKind::Strings:
            if (!PelWriteBytes(stream, data + span.start, bytes))
                return false;
            declared += bytes;
            break;
        case PelElementKind::Integers:
            if (!WriteIntegers(stream, data + span.start, bytes, fields[i].size))
                return false;
            declared += bytes;
            break;
        case PelElementKind::SubChunks: {
            DWORD subDeclared = 0;
            if (!list || !WriteSubChunks(stream, *list, subDeclared))
                return false;
            declared += subDeclared;
            list = list->m_pNext;
            break;
        }
        }
    }
    const DWORD tail = chunk.m_dwLength - layout.end;
    if (!PelWriteBytes(stream, data + layout.end, tail))
        return false;
    declared += tail;
    return true;
}

}  // namespace

bool PelWriteBytes(CPelStream& stream, const void* data, DWORD count)
{
    const BYTE* at = static_cast<const BYTE*>(data);
    while (count > 0) {
        const DWORD piece = count < kWritePiece ? count : kWritePiece;
        if (stream.Write(at, static_cast<int>(piece)) != static_cast<int>(piece))
            return false;
        at += piece;
        count -= piece;
    }
    return true;
}

bool PelPatchLength(CPelStream& stream, LONG at, DWORD value)
{
    return stream.SeekFromStart(at) && stream.Write32(value) == 4 && stream.SeekFromEnd(0);
}

bool PelWriteChunk(CPelStream& stream, const CPelChunk& chunk, DWORD& declared)
{
    const DWORD zero = 0;
    if (!PelWriteBytes(stream, chunk.m_szTag, PEL_TAG_LENGTH))
        return false;
    const LONG lengthAt = stream.Tell();
    if (lengthAt < 0 || stream.Write32(zero) != 4)
        return false;
    const PEL_FIELD_DESC* fields = PelFieldsOf(chunk.m_pType);
    if (fields) {
        if (!WriteByFields(stream, fields, chunk, declared))
            return false;
    } else {
        if (!PelWriteBytes(stream, chunk.m_pData, chunk.m_dwLength))
            return false;
        declared = chunk.m_dwLength;
    }
    return PelPatchLength(stream, lengthAt, declared);
}

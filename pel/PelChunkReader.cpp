/*
 * Rebuilds the in-memory bytes of a content chunk from its form in the stream. PelReadContentChunk
 * looks up the tag and sizes the buffer; a type without fields is read raw, while one with fields
 * goes element by element through ReadByFields and its helpers. Count words exist only in the
 * stream, so the buffer is smaller than the declared length by four bytes for each. A failure
 * returns an error code and leaves the stream wherever it stopped.
 */
#include "pel/PelChunkReader.h"

#include "pel/PelChunk.h"
#include "pel/PelLayout.h"
#include "pel/PelResults.h"
#include "pel/PelStream.h"
#include "util/Bytes.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

// Keeps each request well within the int that CPelStream::Read takes.
constexpr DWORD kReadPiece = 1u << 20;

// Does no bounds check of its own: the caller must have made sure that count * size bytes fit at
// the target. Sizes other than 2, 4 and 8 are copied in stream order.
int ReadIntegers(CPelStream& stream, BYTE* at, ULONGLONG count, int size)
{
    for (ULONGLONG i = 0; i < count; ++i, at += size) {
        switch (size) {
        case 2: {
            WORD v = 0;
            if (stream.Read16(v) != 2)
                return PEL_READ_BAD_INTEGER;
            // An integer may start at an odd offset in the chunk, so it is copied rather than
            // stored through a typed pointer.
            std::memcpy(at, &v, sizeof v);
            break;
        }
        case 4: {
            DWORD v = 0;
            if (stream.Read32(v) != 4)
                return PEL_READ_BAD_INTEGER;
            std::memcpy(at, &v, sizeof v);
            break;
        }
        case 8: {
            ULONGLONG v = 0;
            if (stream.Read64(v) != 8)
                return PEL_READ_BAD_INTEGER;
            std::memcpy(at, &v, sizeof v);
            break;
        }
        default:
            if (stream.Read(at, size) != size)
                return PEL_READ_BAD_INTEGER;
            break;
        }
    }
    return PEL_OK;
}

// Strings byte by byte up to their NUL, none of them past `length`.
int ReadStrings(CPelStream& stream, BYTE* data, DWORD length, DWORD start, ULONGLONG count, DWORD& end)
{
    DWORD pos = start;
    for (ULONGLONG i = 0; i < count; ++i) {
        for (;;) {
            // Tested before each byte, so a string whose NUL is missing ends as a format error at
            // the buffer's end instead of running past it.
            if (pos >= length)
                return PEL_READ_FORMAT;
            if (stream.Read(data + pos, 1) != 1)
                return PelShortRead(stream);
            if (data[pos++] == 0)
                break;
        }
    }
    end = pos;
    return PEL_OK;
}

// A "SUBCHUNK" chunk with the number of sub-chunks, then the sub-chunks themselves, read straight
// into the parent's bytes from `start` on.
int ReadSubChunks(CPelStream& stream, CPelChunk& parent, DWORD start, BYTE* scratch, DWORD& end)
{
    char tag[PEL_TAG_LENGTH];
    DWORD declared = 0;
    if (stream.Read(tag, PEL_TAG_LENGTH) != PEL_TAG_LENGTH || stream.Read32(declared) != 4)
        return PelShortRead(stream);
    if (PelFindChunkType(tag)->id != PEL_ID_SUBCHUNK)
        return PEL_READ_FORMAT;
    // The content must hold the number and fit into scratch. All of it is read, though only the
    // first four bytes are used, so that the stream then stands at the first sub-chunk.
    if (declared < sizeof(DWORD) || declared > PEL_SCRATCH_SIZE)
        return PEL_READ_FORMAT;
    if (int rc = PelReadBytes(stream, scratch, declared))
        return rc;
    const DWORD number = bytes::Be32({scratch, declared}, 0).value_or(0);

    // The list hangs on the parent before it is filled, so an early return leaves it for the
    // parent's destructor to free.
    CPelChunkList* list = parent.AddSubList();
    if (!list)
        return PEL_READ_NO_MEMORY;
    CPelChunk* last = nullptr;
    DWORD pos = start;
    for (DWORD i = 0; i < number; ++i) {
        DWORD length = 0;
        if (stream.Read(tag, PEL_TAG_LENGTH) != PEL_TAG_LENGTH || stream.Read32(length) != 4)
            return PelShortRead(stream);
        // Subtracting avoids the wrap that pos + length could have, and needs pos to stay within
        // the parent. With 100 bytes and pos at 60, a length of 40 passes and 41 fails.
        if (length > parent.m_dwLength - pos)
            return PEL_READ_FORMAT;
        CPelChunk* sub = new (std::nothrow) CPelChunk(tag, PelFindChunkType(tag));
        if (!sub)
            return PEL_READ_NO_MEMORY;
        // The sub-chunk only points into the parent's buffer; without PEL_CHUNK_OWNS_DATA its
        // destructor leaves these bytes alone.
        sub->m_pData = parent.m_pData + pos;
        sub->m_dwLength = length;
        list->Append(sub, last);
        last = sub;
        if (int rc = PelReadBytes(stream, parent.m_pData + pos, length))
            return rc;
        pos += length;
    }
    end = pos;
    return PEL_OK;
}

// Reverses the layout: gaps raw, count words read and checked against the element that gives
// the count, integers from big-endian, strings up to their NUL, bytes by count or size.
int ReadByFields(CPelStream& stream, const PEL_FIELD_DESC* fields, CPelChunk& chunk, BYTE* scratch)
{
    BYTE* data = chunk.m_pData;
    const DWORD length = chunk.m_dwLength;
    PelLayout layout;
    DWORD pos = 0;
    for (int i = 0; fields[i].type != PEL_FT_END; ++i) {
        // Must come before layout.span[i] is touched.
        if (i >= PEL_MAX_ELEMENTS)
            return PEL_READ_FORMAT;
        const PEL_FIELD_DESC& field = fields[i];
        PelElementSpan& span = layout.span[i];
        span.gapStart = pos;
        if (!PelElementStart(fields, layout, data, i, pos, length, span.start))
            return PEL_READ_FORMAT;
        if (int rc = PelReadBytes(stream, data + pos, span.start - pos))
            return rc;
        if (field.countFrom != 0) {
            DWORD word = 0;
            // The word is checked and kept in the span but never stored in data, as the length
            // already excludes it.
            if (stream.Read32(word) != 4)
                return PEL_READ_BAD_INTEGER;
            ULONGLONG expected = 0;
            if (!PelReferencedValue(fields, layout, data, i, field.countFrom, expected) || expected != word)
                return PEL_READ_FORMAT;
            span.hasCount = true;
            span.count = word;
        }
        const DWORD room = length - span.start;
        DWORD end = span.start;
        switch (PelKindOf(field.type)) {
        case PelElementKind::Raw: {
            // A count word wins over the field's own size, and PEL_SIZE_REST takes what is left:
            // with length 50 and start 20 that is 30 bytes.
            const ULONGLONG bytes = span.hasCount                 ? span.count
                                    : field.size > 0              ? static_cast<ULONGLONG>(field.size)
                                    : field.size == PEL_SIZE_REST ? room
                                                                  : 0;
            if (bytes > room)
                return PEL_READ_FORMAT;
            if (int rc = PelReadBytes(stream, data + span.start, static_cast<DWORD>(bytes)))
                return rc;
            end = span.start + static_cast<DWORD>(bytes);
            break;
        }
        case PelElementKind::Strings:
            if (int rc = ReadStrings(stream, data, length, span.start, span.hasCount ? span.count : 1, end))
                return rc;
            break;
        case PelElementKind::Integers: {
            const ULONGLONG count = span.hasCount ? span.count : 1;
            // Testing count against room first keeps the 64-bit product from overflowing. With
            // room 16 and size 8, a count of 2 passes and 3 needs 24 bytes and fails.
            if (field.size <= 0 || count > room || count * static_cast<ULONGLONG>(field.size) > room)
                return PEL_READ_FORMAT;
            if (int rc = ReadIntegers(stream, data + span.start, count, field.size))
                return rc;
            end = span.start + static_cast<DWORD>(count * static_cast<ULONGLONG>(field.size));
            break;
        }
        case PelElementKind::SubChunks:
            if (int rc = ReadSubChunks(stream, chunk, span.start, scratch, end))
                return rc;
            break;
        }
        span.end = end;
        pos = end;
        // Raised only once the span is complete, so that lookups for later elements can rely on
        // it.
        layout.elements = i + 1;
    }
    // Bytes after the last element are taken raw; when none remain this reads nothing and
    // succeeds.
    return PelReadBytes(stream, data + pos, length - pos);
}

}  // namespace

// Call it right after a read that fell short, while the stream's end state still tells a cut-off
// file from a read error.
int PelShortRead(CPelStream& stream)
{
    return stream.AtEnd() ? PEL_READ_TRUNCATED : PEL_READ_FAILED;
}

// A count of 2500000 takes three reads: twice 1048576, then 402848. A count of zero succeeds
// without a read.
int PelReadBytes(CPelStream& stream, void* data, DWORD count)
{
    BYTE* at = static_cast<BYTE*>(data);
    while (count > 0) {
        const DWORD piece = count < kReadPiece ? count : kReadPiece;
        if (stream.Read(at, static_cast<int>(piece)) != static_cast<int>(piece))
            return PelShortRead(stream);
        at += piece;
        count -= piece;
    }
    return PEL_OK;
}

// Sets chunk only on success, and the caller then owns it; on failure the partly built chunk is
// freed here.
int PelReadContentChunk(CPelStream& stream, const char* tag, DWORD declared, BYTE* scratch, CPelChunk*& chunk)
{
    const PEL_CHUNK_TYPE* type = PelFindChunkType(tag);
    const PEL_FIELD_DESC* fields = PelFieldsOf(type);
    const DWORD countWords = fields ? 4 * static_cast<DWORD>(PelCountWords(fields)) : 0;
    if (declared < countWords)
        return PEL_READ_FORMAT;
    std::unique_ptr<CPelChunk> made(new (std::nothrow) CPelChunk(tag, type));
    if (!made)
        return PEL_READ_NO_MEMORY;
    // A declared length of 40 with two count words leaves 32 bytes of data.
    made->m_dwLength = declared - countWords;
    made->m_pData = new (std::nothrow) BYTE[made->m_dwLength ? made->m_dwLength : 1];
    if (!made->m_pData)
        return PEL_READ_NO_MEMORY;
    // Set once the buffer exists, so that the destructor frees it on the error path as well.
    made->m_dwFlags |= PEL_CHUNK_OWNS_DATA;
    const int rc =
        fields ? ReadByFields(stream, fields, *made, scratch) : PelReadBytes(stream, made->m_pData, made->m_dwLength);
    if (rc != PEL_OK)
        return rc;
    chunk = made.release();
    return PEL_OK;
}

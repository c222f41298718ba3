#include "pel/PelLayout.h"

#include "pel/PelChunk.h"
#include "util/Bytes.h"

#include <cstring>

namespace {

// Bytes the fixed-size elements after `index` take.
ULONGLONG FixedTail(const PEL_FIELD_DESC* fields, int index)
{
    ULONGLONG tail = 0;
    for (const PEL_FIELD_DESC* field = fields + index + 1; field->type != PEL_FT_END; ++field) {
        if (field->size > 0 && field->countFrom == 0)
            tail += static_cast<ULONGLONG>(field->size);
    }
    return tail;
}

bool StringsEnd(const BYTE* data, DWORD length, DWORD start, ULONGLONG count, DWORD& end)
{
    DWORD pos = start;
    for (ULONGLONG i = 0; i < count; ++i) {
        if (pos >= length)
            return false;
        const void* nul = std::memchr(data + pos, 0, length - pos);
        if (!nul)
            return false;
        pos = static_cast<DWORD>(static_cast<const BYTE*>(nul) - data) + 1;
    }
    end = pos;
    return true;
}

}  // namespace

bool PelReferencedValue(
    const PEL_FIELD_DESC* fields, const PelLayout& layout, const BYTE* data, int index, int reference, ULONGLONG& value)
{
    const int referenced = index + reference;
    if (reference >= 0 || referenced < 0 || referenced >= layout.elements)
        return false;
    // An element referenced lies before this one, so it was laid out inside the data.
    const int size = fields[referenced].size;
    if (size <= 0)
        return false;
    const std::optional<ULONGLONG> read = bytes::LeN(
        {data + layout.span[referenced].start, static_cast<std::size_t>(size)}, 0, static_cast<std::size_t>(size));
    if (!read)
        return false;
    value = *read;
    return true;
}

bool PelElementStart(const PEL_FIELD_DESC* fields,
                     const PelLayout& layout,
                     const BYTE* data,
                     int index,
                     DWORD pos,
                     DWORD length,
                     DWORD& start)
{
    const PEL_FIELD_DESC& field = fields[index];
    ULONGLONG at = pos;
    if (field.offsetFrom != 0) {
        ULONGLONG offset = 0;
        if (!PelReferencedValue(fields, layout, data, index, field.offsetFrom, offset))
            return false;
        if (offset > at)
            at = offset;
    } else if (field.alignment > 0) {
        const ULONGLONG alignment = static_cast<ULONGLONG>(field.alignment);
        at = (at + alignment - 1) / alignment * alignment;
    }
    if (at > length)
        return false;
    start = static_cast<DWORD>(at);
    return true;
}

bool PelLayOut(const PEL_FIELD_DESC* fields, const BYTE* data, DWORD length, const CPelChunk* chunk, PelLayout& layout)
{
    layout = PelLayout{};
    const CPelChunkList* list = chunk ? chunk->m_pFirstSubList : nullptr;
    DWORD pos = 0;
    for (int i = 0; fields[i].type != PEL_FT_END; ++i) {
        if (i >= PEL_MAX_ELEMENTS)
            return false;
        const PEL_FIELD_DESC& field = fields[i];
        PelElementSpan& span = layout.span[i];
        span.gapStart = pos;
        if (!PelElementStart(fields, layout, data, i, pos, length, span.start))
            return false;
        if (field.countFrom != 0) {
            if (!PelReferencedValue(fields, layout, data, i, field.countFrom, span.count))
                return false;
            span.hasCount = true;
        }
        const ULONGLONG room = length - span.start;
        ULONGLONG bytes = 0;
        switch (PelKindOf(field.type)) {
        case PelElementKind::Raw:
            bytes = span.hasCount                 ? span.count
                    : field.size > 0              ? static_cast<ULONGLONG>(field.size)
                    : field.size == PEL_SIZE_REST ? room
                                                  : 0;
            break;
        case PelElementKind::Strings: {
            DWORD end = 0;
            if (!StringsEnd(data, length, span.start, span.hasCount ? span.count : 1, end))
                return false;
            bytes = end - span.start;
            break;
        }
        case PelElementKind::Integers:
            if (field.size <= 0 || (span.hasCount && span.count > room))
                return false;
            bytes = (span.hasCount ? span.count : 1) * static_cast<ULONGLONG>(field.size);
            break;
        case PelElementKind::SubChunks:
            if (chunk) {
                if (!list)
                    return false;
                for (const CPelChunk* sub = list->m_pFirst; sub; sub = sub->m_pNext)
                    bytes += sub->m_dwLength;
                list = list->m_pNext;
            } else {
                const ULONGLONG tail = FixedTail(fields, i);
                if (tail > room)
                    return false;
                bytes = room - tail;
            }
            break;
        }
        if (bytes > room)
            return false;
        span.end = span.start + static_cast<DWORD>(bytes);
        pos = span.end;
        layout.elements = i + 1;
    }
    layout.end = pos;
    return true;
}

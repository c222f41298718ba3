/*
 * Holds events in a doubly linked list, each with its own copy of the record, an optional
 * description and the chunks built over the record. AddEvent checks and copies the caller's bytes,
 * completes a record that lacks its trailing length, has BuildContent attach the chunks, and only
 * then links the event. GetFirstEvent and GetNextEvent move one shared cursor, so a CPEL supports
 * a single walk at a time.
 */
#include "pel/PortableEventLog.h"

#include "pel/PelChunk.h"
#include "pel/PelChunkTypes.h"
#include "pel/PelLayout.h"
#include "pel/PelRecordCheck.h"
#include "util/Bytes.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

namespace {

void StoreDword(BYTE* at, DWORD value)
{
    std::memcpy(at, &value, sizeof value);
}

// A record made from a storage-console event ends with its data: it has neither padding nor
// the trailing copy of its length.
bool EndsWithItsData(bytes::Span record, DWORD length)
{
    const EVENTLOGRECORD fixed = bytes::LoadLayout<EVENTLOGRECORD>(record, 0).value_or(EVENTLOGRECORD{});
    // The sum is taken in 64 bits: an offset of 0xFFFFFFFF plus a length of 101 would wrap to 100
    // in 32 bits and match a record of 100 bytes. If the fixed part cannot be loaded, the zeros
    // put in its place fail the offset test.
    return fixed.DataOffset >= sizeof(EVENTLOGRECORD) && ULONGLONG{fixed.DataOffset} + fixed.DataLength == length;
}

char* CopyText(const char* text)
{
    const size_t length = std::strlen(text);
    char* copy = new (std::nothrow) char[length + 1];
    if (copy)
        std::memcpy(copy, text, length + 1);
    return copy;
}

}  // namespace

CPEL::CPEL(DWORD flags) : m_nOsKind(PEL_OS_WINNT), m_dwFlags(flags)
{
    static_assert(sizeof m_Scratch == PEL_SCRATCH_SIZE);
}

CPEL::~CPEL()
{
    DelEvtList();
}

int CPEL::AddEvent(EVENTLOGRECORD* record, int length, const char* description)
{
    // The cast keeps the comparison signed, so a negative length is refused too. The minimum also
    // keeps givenLength - sizeof(DWORD) below from wrapping.
    if (!record || length < static_cast<int>(sizeof(EVENTLOGRECORD) + sizeof(DWORD)))
        return PEL_ADD_BAD_RECORD;
    const BYTE* given = reinterpret_cast<const BYTE*>(record);
    const DWORD givenLength = static_cast<DWORD>(length);
    const bytes::Span whole(given, givenLength);
    if (bytes::Le32(whole, offsetof(EVENTLOGRECORD, Length)) != givenLength)
        return PEL_ADD_BAD_RECORD;

    DWORD size = givenLength;
    if (bytes::Le32(whole, givenLength - sizeof(DWORD)) != givenLength) {
        if (!EndsWithItsData(whole, givenLength))
            return PEL_ADD_BAD_RECORD;
        // Rounds up to a whole word and adds one more: 101 bytes become 104 + 4 = 108, with zeros
        // at 101 to 103 and the length at 104.
        size = (givenLength + 3) / 4 * 4 + sizeof(DWORD);
    }

    std::unique_ptr<CPelEvent> event(new (std::nothrow) CPelEvent);
    if (!event)
        return PEL_ADD_NO_MEMORY;
    event->m_pRecord = new (std::nothrow) BYTE[size];
    if (!event->m_pRecord)
        return PEL_ADD_NO_MEMORY;
    event->m_dwFlags |= PEL_EVENT_OWNS_RECORD;
    event->m_dwLength = size;
    std::memcpy(event->m_pRecord, given, givenLength);
    if (size != givenLength) {
        // Pad the data to a whole word and write the trailing length the record lacks.
        std::memset(event->m_pRecord + givenLength, 0, size - givenLength);
        // Length is the first field of the record; it and the trailing copy must both carry the
        // grown size.
        StoreDword(event->m_pRecord, size);
        StoreDword(event->m_pRecord + size - sizeof(DWORD), size);
    }
    // Checks the copy, not the caller's bytes, because only the copy has the padding and trailing
    // length by now.
    if (!PelRecordIsWhole(event->m_pRecord, size))
        return PEL_ADD_BAD_RECORD;

    if (description) {
        event->m_pszDescription = CopyText(description);
        if (!event->m_pszDescription)
            return PEL_ADD_NO_MEMORY;
    }
    if (int rc = BuildContent(*event))
        return rc;
    // The list owns the event from here on. Until this point each early return lets the unique_ptr
    // delete it and leaves the list untouched.
    Append(event.release());
    return PEL_OK;
}

// Raw mode: one raw chunk over the whole record. Normal mode: an "OSHDR NT" chunk over the record
// whose sub-chunk list holds one raw chunk from the data on, up to the trailing length.
int CPEL::BuildContent(CPelEvent& event)
{
    // The chunks point into the event's record instead of copying it, so that buffer must stay in
    // place as long as they are used.
    const PEL_CHUNK_TYPE* rawType = PelFindChunkTypeById(PelRawChunkIdFor(m_nOsKind));
    if (m_dwFlags & PEL_RAW_MODE) {
        CPelChunk* chunk = new (std::nothrow) CPelChunk(rawType->tag, rawType);
        if (!chunk)
            return PEL_ADD_NO_MEMORY;
        chunk->m_pData = event.m_pRecord;
        chunk->m_dwLength = event.m_dwLength;
        event.AddChunk(chunk);
        return PEL_OK;
    }

    const PEL_CHUNK_TYPE* headerType = PelFindChunkTypeById(PEL_ID_OSHDR_NT);
    const PEL_FIELD_DESC* fields = PelFieldsOf(headerType);
    PelLayout layout;
    // The fields must end exactly where the record does; a remainder or a shortfall refuses the
    // record.
    if (!PelLayOut(fields, event.m_pRecord, event.m_dwLength, nullptr, layout) || layout.end != event.m_dwLength)
        return PEL_ADD_BAD_RECORD;

    CPelChunk* header = new (std::nothrow) CPelChunk(headerType->tag, headerType);
    if (!header)
        return PEL_ADD_NO_MEMORY;
    header->m_pData = event.m_pRecord;
    header->m_dwLength = event.m_dwLength;
    event.AddChunk(header);
    for (int i = 0; i < layout.elements; ++i) {
        if (PelKindOf(fields[i].type) != PelElementKind::SubChunks)
            continue;
        CPelChunkList* list = header->AddSubList();
        CPelChunk* raw = list ? new (std::nothrow) CPelChunk(rawType->tag, rawType) : nullptr;
        if (!raw)
            return PEL_ADD_NO_MEMORY;
        // A span from 80 to 96 gives a chunk that starts at byte 80 of the record and is 16 bytes
        // long.
        raw->m_pData = event.m_pRecord + layout.span[i].start;
        raw->m_dwLength = layout.span[i].end - layout.span[i].start;
        list->Append(raw, nullptr);
    }
    return PEL_OK;
}

void CPEL::Append(CPelEvent* event)
{
    event->m_pPrev = m_pLast;
    if (m_pLast)
        m_pLast->m_pNext = event;
    else
        m_pFirst = event;
    m_pLast = event;
}

EVENTLOGRECORD* CPEL::Hand(CPelEvent* event, char** description)
{
    if (!event)
        return nullptr;
    if (event->m_pszDescription && description)
        *description = event->m_pszDescription;
    return reinterpret_cast<EVENTLOGRECORD*>(event->m_pRecord);
}

EVENTLOGRECORD* CPEL::GetFirstEvent(char** description)
{
    m_pCurrent = m_pFirst;
    return Hand(m_pCurrent, description);
}

EVENTLOGRECORD* CPEL::GetNextEvent(char** description)
{
    if (!m_pCurrent)
        return nullptr;
    // After the last event the cursor is null and stays so until GetFirstEvent. An event added
    // while the cursor is still on the last one is reached by the next call.
    m_pCurrent = m_pCurrent->m_pNext;
    return Hand(m_pCurrent, description);
}

int CPEL::GetNumEvents()
{
    int count = 0;
    // No count is stored, so each call walks the whole list.
    for (const CPelEvent* event = m_pFirst; event; event = event->m_pNext)
        ++count;
    return count;
}

void CPEL::DelEvtList()
{
    while (m_pFirst) {
        CPelEvent* next = m_pFirst->m_pNext;
        delete m_pFirst;
        m_pFirst = next;
    }
    m_pLast = nullptr;
    // Left alone, the cursor would point to a deleted event. With all three pointers null,
    // AddEvent can start a new list.
    m_pCurrent = nullptr;
}

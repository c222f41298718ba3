/*
 * Links events, chunks and sub-chunk lists into a tree and frees it from the top down. Chunk and
 * list destructors call each other, so deleting an event releases whatever hangs below it. Byte
 * buffers are freed only where an ownership flag is set, because a chunk's data may lie inside
 * another's buffer.
 */
#include "pel/PelChunk.h"

#include <cstring>
#include <new>

CPelChunk::CPelChunk(const char* tag, const PEL_CHUNK_TYPE* type) : m_pType(type)
{
    // Copies exactly PEL_TAG_LENGTH bytes and adds no NUL, so m_szTag must be compared by length.
    std::memcpy(m_szTag, tag, PEL_TAG_LENGTH);
}

CPelChunk::~CPelChunk()
{
    while (m_pFirstSubList) {
        CPelChunkList* next = m_pFirstSubList->m_pNext;
        delete m_pFirstSubList;
        m_pFirstSubList = next;
    }
    if (m_dwFlags & PEL_CHUNK_OWNS_DATA)
        delete[] m_pData;
}

CPelChunkList* CPelChunk::AddSubList()
{
    CPelChunkList* list = new (std::nothrow) CPelChunkList(this);
    if (!list)
        return nullptr;
    if (!m_pFirstSubList) {
        m_pFirstSubList = list;
        return list;
    }
    // The chunk keeps no pointer to its last list, so the end is found by walking.
    CPelChunkList* last = m_pFirstSubList;
    while (last->m_pNext)
        last = last->m_pNext;
    last->m_pNext = list;
    list->m_pPrev = last;
    return list;
}

CPelChunkList::~CPelChunkList()
{
    while (m_pFirst) {
        CPelChunk* next = m_pFirst->m_pNext;
        delete m_pFirst;
        m_pFirst = next;
    }
}

// A null last on a list that is not empty would overwrite m_pFirst and lose the chunks already
// there.
void CPelChunkList::Append(CPelChunk* chunk, CPelChunk* last)
{
    chunk->m_pList = this;
    chunk->m_pPrev = last;
    if (last)
        last->m_pNext = chunk;
    else
        m_pFirst = chunk;
}

DWORD CPelChunkList::Count() const
{
    DWORD count = 0;
    for (const CPelChunk* chunk = m_pFirst; chunk; chunk = chunk->m_pNext)
        ++count;
    return count;
}

CPelEvent::~CPelEvent()
{
    while (m_pFirstChunk) {
        CPelChunk* next = m_pFirstChunk->m_pNext;
        delete m_pFirstChunk;
        m_pFirstChunk = next;
    }
    if (m_dwFlags & PEL_EVENT_OWNS_RECORD)
        delete[] m_pRecord;
    delete[] m_pszDescription;
}

void CPelEvent::AddChunk(CPelChunk* chunk)
{
    chunk->m_pPrev = m_pLastChunk;
    if (m_pLastChunk)
        m_pLastChunk->m_pNext = chunk;
    else
        m_pFirstChunk = chunk;
    m_pLastChunk = chunk;
}

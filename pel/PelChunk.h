// The in-memory form of a portable event-log file: events, their content chunks and sub-chunk lists.
#pragma once

#include "pel/PelChunkTypes.h"
#include "port/win32/WinTypes.h"

struct CPelChunkList;

constexpr DWORD PEL_CHUNK_OWNS_DATA = 1;
constexpr DWORD PEL_EVENT_OWNS_RECORD = 1;

struct CPelChunk {
    CPelChunk(const char* tag, const PEL_CHUNK_TYPE* type);
    ~CPelChunk();
    CPelChunk(const CPelChunk&) = delete;
    CPelChunk& operator=(const CPelChunk&) = delete;

    // Appends an empty sub-chunk list; null when memory runs out.
    CPelChunkList* AddSubList();

    BYTE* m_pData = nullptr;
    DWORD m_dwLength = 0;
    DWORD m_dwFlags = 0;
    char m_szTag[PEL_TAG_LENGTH];
    const PEL_CHUNK_TYPE* m_pType;
    CPelChunkList* m_pFirstSubList = nullptr;
    CPelChunkList* m_pList = nullptr;
    CPelChunk* m_pPrev = nullptr;
    CPelChunk* m_pNext = nullptr;
};

struct CPelChunkList {
    explicit CPelChunkList(CPelChunk* owner) : m_pOwner(owner) {}
    ~CPelChunkList();
    CPelChunkList(const CPelChunkList&) = delete;
    CPelChunkList& operator=(const CPelChunkList&) = delete;

    // Takes the chunk over and appends it after `last` (the list's last chunk, null while empty).
    void Append(CPelChunk* chunk, CPelChunk* last);
    DWORD Count() const;

    CPelChunk* m_pFirst = nullptr;
    CPelChunk* m_pOwner;
    CPelChunkList* m_pPrev = nullptr;
    CPelChunkList* m_pNext = nullptr;
};

struct CPelEvent {
    CPelEvent() = default;
    ~CPelEvent();
    CPelEvent(const CPelEvent&) = delete;
    CPelEvent& operator=(const CPelEvent&) = delete;

    // Takes the chunk over and appends it to the content chunks.
    void AddChunk(CPelChunk* chunk);

    BYTE* m_pRecord = nullptr;
    DWORD m_dwFlags = 0;
    DWORD m_dwLength = 0;
    char* m_pszDescription = nullptr;
    CPelChunk* m_pFirstChunk = nullptr;
    CPelChunk* m_pLastChunk = nullptr;
    CPelEvent* m_pPrev = nullptr;
    CPelEvent* m_pNext = nullptr;
};

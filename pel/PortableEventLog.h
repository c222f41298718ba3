// CPEL: a portable event-log file in memory, an ordered list of NT event-log records, each with
// an optional description, read from or written to a file of tagged, length-prefixed chunks.
//
// Records and descriptions handed out stay owned by the CPEL until DelEvtList, Read or its
// destruction; callers that keep them copy them and never free them.
#pragma once

#include "pel/PelResults.h"
#include "port/win32/EventLogRecord.h"
#include "port/win32/WinTypes.h"

struct CPelEvent;

// Flag of the constructor: each record is written unchanged as one raw chunk.
constexpr DWORD PEL_RAW_MODE = 1;

class CPEL {
public:
    explicit CPEL(DWORD flags);
    ~CPEL();
    CPEL(const CPEL&) = delete;
    CPEL& operator=(const CPEL&) = delete;

    // Appends a copy of `length` bytes of the record and of the description (null for none).
    // PEL_OK, PEL_ADD_NO_MEMORY or PEL_ADD_BAD_RECORD; nothing is added unless PEL_OK.
    int AddEvent(EVENTLOGRECORD* record, int length, const char* description);
    // PEL_OK, PEL_WRITE_CANNOT_CREATE or PEL_WRITE_FAILED (a partial file is left behind).
    int Write(const char* path);
    // Replaces the list with the events of the file: PEL_OK or a PEL_READ_ result, keeping the
    // events read whole before a failure.
    int Read(const char* path);

    // The first record, made current; null for an empty list. When the event has a description,
    // *description points to it, otherwise *description is left as it was.
    EVENTLOGRECORD* GetFirstEvent(char** description);
    // The record after the current one, as GetFirstEvent; null after the last or before a walk.
    EVENTLOGRECORD* GetNextEvent(char** description);
    int GetNumEvents();
    void DelEvtList();

private:
    int BuildContent(CPelEvent& event);
    void Append(CPelEvent* event);
    EVENTLOGRECORD* Hand(CPelEvent* event, char** description);

    CPelEvent* m_pFirst = nullptr;
    CPelEvent* m_pLast = nullptr;
    CPelEvent* m_pCurrent = nullptr;
    int m_nOsKind = 0;
    DWORD m_dwFlags = 0;
    BYTE m_Scratch[2048];

    friend class CPelFileReader;
};

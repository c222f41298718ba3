// The file stream through which portable event-log files are read and written.
// Integers go to and come from the file most significant byte first, whatever the host's order.
#pragma once

#include "port/win32/WinTypes.h"

#include <cstdio>
#include <string>

// Open flags.
constexpr int PEL_STREAM_READ = 1;
constexpr int PEL_STREAM_WRITE = 2;
constexpr int PEL_STREAM_APPEND = 4;
constexpr int PEL_STREAM_CREATE = 8;

// Open results.
constexpr int PEL_STREAM_OPENED = 0;
constexpr int PEL_STREAM_NO_NAME = 2;
constexpr int PEL_STREAM_CANNOT_OPEN = 3;
constexpr int PEL_STREAM_NO_DIRECTION = 7;
constexpr int PEL_STREAM_ALREADY_OPEN = 8;

class CPelStream {
public:
    explicit CPelStream(const char* name);
    ~CPelStream();
    CPelStream(const CPelStream&) = delete;
    CPelStream& operator=(const CPelStream&) = delete;

    int Open(int flags);
    bool Close();

    int Read(void* buffer, int count);
    int Read16(WORD& value);
    int Read32(DWORD& value);
    int Read64(ULONGLONG& value);

    int Write(const void* buffer, int count);
    int Write16(const WORD& value);
    int Write32(const DWORD& value);
    int Write64(const ULONGLONG& value);

    bool AtEnd();
    bool SeekFromStart(LONG offset);
    bool SeekFromEnd(LONG offset);
    // -1 when the position cannot be told or lies beyond what a LONG holds.
    LONG Tell();

private:
    enum { LAST_NONE, LAST_READ = 1, LAST_WRITE = 2 };

    void TurnTo(int direction);
    int ReadBigEndian(ULONGLONG& value, int bytes);
    int WriteBigEndian(ULONGLONG value, int bytes);

    std::FILE* m_pFile = nullptr;
    std::string m_strName;  // empty: the stream has no name
    BYTE m_bOpen = 0;
    int m_nFlags = 0;
    int m_nLastOp = LAST_NONE;
};

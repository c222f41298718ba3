/*
 * Wraps one C FILE in a stream that is named at construction and opened later with a set of flags.
 * Open turns the flags into an fopen mode and keeps them, and Read and Write check them before
 * each transfer. The integer methods go through those two with a small byte array. The last
 * direction of transfer is shared state: TurnTo updates it, while opening, closing and a
 * successful seek reset it.
 */
#include "pel/PelStream.h"

#include <climits>

namespace {

const char* ModeFor(int flags)
{
    if (!(flags & PEL_STREAM_WRITE))
        return "rb";
    // Without the create flag a missing file makes the open fail. With it, "wb" and "wb+" empty an
    // existing file, while "ab+" keeps its content.
    if (!(flags & PEL_STREAM_CREATE))
        return "rb+";
    if (flags & PEL_STREAM_APPEND)
        return "ab+";
    return (flags & PEL_STREAM_READ) ? "wb+" : "wb";
}

}  // namespace

CPelStream::CPelStream(const char* name)
{
    if (name)
        m_strName = name;
}

CPelStream::~CPelStream()
{
    Close();
}

int CPelStream::Open(int flags)
{
    if (m_bOpen)
        return PEL_STREAM_ALREADY_OPEN;
    if (!(flags & (PEL_STREAM_READ | PEL_STREAM_WRITE)))
        return PEL_STREAM_NO_DIRECTION;
    if (m_strName.empty())
        return PEL_STREAM_NO_NAME;
    m_pFile = std::fopen(m_strName.c_str(), ModeFor(flags));
    if (!m_pFile)
        return PEL_STREAM_CANNOT_OPEN;
    m_bOpen = 1;
    m_nFlags = flags;
    m_nLastOp = LAST_NONE;
    return PEL_STREAM_OPENED;
}

bool CPelStream::Close()
{
    if (!m_bOpen)
        return true;
    // The state is reset even when fclose fails, because the FILE may not be used again either
    // way; false then tells that buffered bytes may not have reached the file.
    const bool closed = std::fclose(m_pFile) == 0;
    m_pFile = nullptr;
    m_bOpen = 0;
    m_nFlags = 0;
    m_nLastOp = LAST_NONE;
    return closed;
}

// The C library requires a positioning call between a read and a write on one stream.
void CPelStream::TurnTo(int direction)
{
    if (m_nLastOp != LAST_NONE && m_nLastOp != direction)
        std::fseek(m_pFile, 0, SEEK_CUR);
    m_nLastOp = direction;
}

int CPelStream::Read(void* buffer, int count)
{
    if (!m_bOpen || !(m_nFlags & PEL_STREAM_READ) || count <= 0)
        return 0;
    TurnTo(LAST_READ);
    return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(count), m_pFile));
}

int CPelStream::ReadBigEndian(ULONGLONG& value, int bytes)
{
    BYTE raw[8];
    const int got = Read(raw, bytes);
    ULONGLONG built = 0;
    // A short read still yields a number: if only the first of the bytes 0x12 0x34 arrives, the
    // value is 0x0012 and the result 1, so callers must compare the count.
    for (int i = 0; i < got; ++i)
        built = (built << 8) | raw[i];
    value = built;
    return got;
}

int CPelStream::Read16(WORD& value)
{
    ULONGLONG wide = 0;
    const int got = ReadBigEndian(wide, 2);
    value = static_cast<WORD>(wide);
    return got;
}

int CPelStream::Read32(DWORD& value)
{
    ULONGLONG wide = 0;
    const int got = ReadBigEndian(wide, 4);
    value = static_cast<DWORD>(wide);
    return got;
}

int CPelStream::Read64(ULONGLONG& value)
{
    return ReadBigEndian(value, 8);
}

int CPelStream::Write(const void* buffer, int count)
{
    if (!m_bOpen || !(m_nFlags & PEL_STREAM_WRITE) || count <= 0)
        return 0;
    TurnTo(LAST_WRITE);
    // Needed for a file opened with "rb+", where the C library does not move writes to the end by
    // itself.
    if ((m_nFlags & PEL_STREAM_APPEND) && std::fseek(m_pFile, 0, SEEK_END) != 0)
        return 0;
    return static_cast<int>(std::fwrite(buffer, 1, static_cast<size_t>(count), m_pFile));
}

int CPelStream::WriteBigEndian(ULONGLONG value, int bytes)
{
    BYTE raw[8];
    for (int i = bytes - 1; i >= 0; --i) {
        raw[i] = static_cast<BYTE>(value);
        value >>= 8;
    }
    return Write(raw, bytes);
}

int CPelStream::Write16(const WORD& value)
{
    return WriteBigEndian(value, 2);
}
int CPelStream::Write32(const DWORD& value)
{
    return WriteBigEndian(value, 4);
}
int CPelStream::Write64(const ULONGLONG& value)
{
    return WriteBigEndian(value, 8);
}

bool CPelStream::AtEnd()
{
    // Turns true only after a read has tried to go past the last byte, not when the position
    // merely reaches it.
    return m_bOpen && std::feof(m_pFile) != 0;
}

bool CPelStream::SeekFromStart(LONG offset)
{
    if (!m_bOpen || std::fseek(m_pFile, offset, SEEK_SET) != 0)
        return false;
    // A successful fseek is itself the positioning call that TurnTo would make, so either
    // direction may follow.
    m_nLastOp = LAST_NONE;
    return true;
}

bool CPelStream::SeekFromEnd(LONG offset)
{
    if (!m_bOpen || std::fseek(m_pFile, offset, SEEK_END) != 0)
        return false;
    m_nLastOp = LAST_NONE;
    return true;
}

LONG CPelStream::Tell()
{
    if (!m_bOpen)
        return -1;
    const long position = std::ftell(m_pFile);
    if (position < 0 || position > INT32_MAX)
        return -1;
    return static_cast<LONG>(position);
}

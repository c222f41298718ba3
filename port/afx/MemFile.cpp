/*
 * Keeps a file's contents in one block of memory, with reads, writes and seeks sharing a single
 * position. Write and SetLength call Grow before they touch any byte, so length stays within
 * capacity. The block is either the file's own, released with free, or a caller's taken in by
 * Attach, which stays the caller's until Grow has to reallocate it.
 */
#include "port/afx/Files.h"

#include "port/win32/WinError.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT growBytes) : grow(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT size, UINT growBytes) : grow(0)
{
    Attach(buffer, size, growBytes);
}

CMemFile::~CMemFile()
{
    FreeBuffer();
}

void CMemFile::FreeBuffer()
{
    if (ownsData)
        std::free(data);
    data = nullptr;
    capacity = length = position = 0;
    ownsData = true;
}

void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes)
{
    FreeBuffer();
    data = buffer;
    capacity = size;
    // A fixed buffer holds data already; a growable one starts empty, as at home.
    length = growBytes == 0 ? size : 0;
    grow = growBytes;
    ownsData = false;
}

// Empties the file without freeing the block, so releasing it passes to the caller. With data null
// and ownsData true, the file can allocate afresh on a later Grow.
BYTE* CMemFile::Detach()
{
    BYTE* buffer = data;
    data = nullptr;
    capacity = length = position = 0;
    ownsData = true;
    return buffer;
}

void CMemFile::Grow(DWORD needed)
{
    if (needed <= capacity)
        return;
    // With no growth step the size is fixed, and a write past the end throws before any byte or
    // the position changes.
    if (grow == 0)
        AfxThrowFileException(CFileException::diskFull, static_cast<LONG>(ERROR_DISK_FULL), m_strFileName);
    // Rounds up to a whole number of growth steps: needed 1025 with grow 1024 gives 2048. The sum
    // is done in 64 bits so that it cannot wrap before the range check.
    std::uint64_t rounded = (static_cast<std::uint64_t>(needed) + grow - 1) / grow * grow;
    if (rounded > UINT32_MAX)
        AfxThrowFileException(CFileException::diskFull, static_cast<LONG>(ERROR_DISK_FULL), m_strFileName);
    // A failed realloc leaves the old block intact, so the throw below leaves the file as it was.
    auto* bigger = static_cast<BYTE*>(std::realloc(data, static_cast<std::size_t>(rounded)));
    if (bigger == nullptr)
        throw std::bad_alloc();
    // A caller's growable buffer came from malloc; from here on it is this file's.
    data = bigger;
    ownsData = true;
    capacity = static_cast<DWORD>(rounded);
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    if (position >= length)
        return 0;
    UINT available = std::min<UINT>(count, length - position);
    std::memcpy(buffer, data + position, available);
    position += available;
    return available;
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    std::uint64_t endAt = static_cast<std::uint64_t>(position) + count;
    if (endAt > UINT32_MAX)
        AfxThrowFileException(CFileException::diskFull, static_cast<LONG>(ERROR_DISK_FULL), m_strFileName);
    Grow(static_cast<DWORD>(endAt));
    // A seek may have put the position past the end. With length 10 and position 15, bytes 10 to
    // 14 are zeroed first, so old block contents never show up as file data.
    if (position > length)
        std::memset(data + length, 0, position - length);
    std::memcpy(data + position, buffer, count);
    position = static_cast<DWORD>(endAt);
    if (position > length)
        length = position;
}

LONG CMemFile::Seek(LONG offset, UINT from)
{
    std::int64_t base = from == begin ? 0 : from == current ? position : from == end ? length : -1;
    if (base < 0)
        AfxThrowFileException(CFileException::badSeek, static_cast<LONG>(ERROR_INVALID_PARAMETER), m_strFileName);
    std::int64_t target = base + offset;
    if (target < 0 || target > INT32_MAX) {
        AfxThrowFileException(CFileException::badSeek, static_cast<LONG>(ERROR_INVALID_PARAMETER), m_strFileName);
    }
    position = static_cast<DWORD>(target);
    return static_cast<LONG>(target);
}

DWORD CMemFile::GetPosition() const
{
    return position;
}

DWORD CMemFile::GetLength() const
{
    return length;
}

void CMemFile::SetLength(DWORD newLength)
{
    // Shrinking keeps the capacity and pulls the position back to the new end.
    Grow(newLength);
    if (newLength > length)
        std::memset(data + length, 0, newLength - length);
    length = newLength;
    if (position > length)
        position = length;
}

void CMemFile::Flush() {}

void CMemFile::Close()
{
    FreeBuffer();
}

void CMemFile::Abort()
{
    FreeBuffer();
}

BOOL CMemFile::GetStatus(CFileStatus& status) const
{
    status = CFileStatus{};
    status.m_size = length > INT32_MAX ? INT32_MAX : static_cast<LONG>(length);
    return TRUE;
}

#include "common/RawEventScanner.h"

#include "port/win32/EventLogRecord.h"
#include "util/Bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

// Large reads keep the scan at memory speed; a window holds the largest record a few times over.
constexpr std::size_t ScanWindow = 16u << 20;
constexpr BYTE Signature[4] = {'L', 'f', 'L', 'e'};

// Reads as much of the window as the file holds; the count of bytes read.
std::size_t ReadWindow(int fd, BYTE* into, std::size_t size, std::uint64_t at)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = pread(fd, into + done, size - done, static_cast<off_t>(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

bool ReadFully(int fd, BYTE* into, std::size_t size, std::uint64_t at)
{
    return ReadWindow(fd, into, size, at) == size;
}

bool LengthInBounds(DWORD length)
{
    return length > RAW_RECORD_MIN_EXCLUDED && length < RAW_RECORD_MAX_EXCLUDED;
}

}  // namespace

bool IsWholeRawRecord(const BYTE* record, DWORD length)
{
    if (!record || !LengthInBounds(length))
        return false;
    const bytes::Span whole(record, length);
    return bytes::Le32(whole, offsetof(EVENTLOGRECORD, Length)) == length &&
           bytes::Le32(whole, offsetof(EVENTLOGRECORD, Reserved)) == ELF_LOG_SIGNATURE &&
           bytes::Le32(whole, length - sizeof(DWORD)) == length;
}

CRawEventScanner::CRawEventScanner(const char* path, bool newestFirst) : m_newestFirst(newestFirst)
{
    // Non-blocking, so that a pipe or a device name cannot hold the open; only regular files are kept.
    m_fd = path ? open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
    struct stat st {};
    if (m_fd >= 0 && (fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_fd >= 0)
        m_fileSize = static_cast<std::uint64_t>(st.st_size);
    Index();
}

CRawEventScanner::~CRawEventScanner()
{
    Close();
}

void CRawEventScanner::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_index.clear();
    m_index.shrink_to_fit();
    m_cursor = 0;
}

int CRawEventScanner::Index()
{
    if (!m_indexed && m_fd >= 0) {
        BuildIndex();
        m_indexed = true;
        if (m_newestFirst)
            std::reverse(m_index.begin(), m_index.end());
        m_cursor = 0;
    }
    return static_cast<int>(m_index.size());
}

// One pass over the file in large windows. A candidate is the signature with a length word in bounds
// before it and the same length as the record's last word; a record taken resumes the search behind it,
// a candidate refused resumes it right behind its signature.
void CRawEventScanner::BuildIndex()
{
    // A small file is read whole; a large one in windows.
    const std::size_t windowSize = static_cast<std::size_t>(std::min<std::uint64_t>(ScanWindow, m_fileSize));
    std::unique_ptr<BYTE[]> window(new BYTE[windowSize]);
    std::uint64_t pos = 0;  // where the search goes on
    while (pos + sizeof(Signature) <= m_fileSize) {
        // The window begins 4 bytes before the search, so the length word of a candidate is in it.
        const std::uint64_t base = pos >= 4 ? pos - 4 : 0;
        const std::size_t got = ReadWindow(m_fd, window.get(), windowSize, base);
        if (got < sizeof(Signature))
            return;
        const BYTE* data = window.get();
        std::size_t at = static_cast<std::size_t>(pos - base);
        for (;;) {
            const void* hit =
                at + sizeof(Signature) <= got ? memmem(data + at, got - at, Signature, sizeof(Signature)) : nullptr;
            if (!hit) {
                // The end of the file, or a read that failed before it, ends the index.
                if (base + got >= m_fileSize || got < windowSize)
                    return;
                // A signature may straddle the end of the window: search its last three bytes again.
                pos = std::max<std::uint64_t>(pos, base + got - (sizeof(Signature) - 1));
                break;
            }
            const std::size_t sig = static_cast<std::size_t>(static_cast<const BYTE*>(hit) - data);
            const std::uint64_t sigAt = base + sig;
            if (sigAt < 4) {
                pos = sigAt + 4;
                at = static_cast<std::size_t>(pos - base);
                continue;
            }
            const std::uint64_t start = sigAt - 4;
            const DWORD length = bytes::Le32({data, got}, start - base).value_or(0);
            bool taken = false;
            if (LengthInBounds(length) && start + length <= m_fileSize) {
                const std::uint64_t tailAt = start + length - 4;
                DWORD tail = 0;
                if (tailAt + 4 <= base + got) {
                    tail = bytes::Le32({data, got}, tailAt - base).value_or(0);
                } else {
                    BYTE word[4];
                    tail = ReadFully(m_fd, word, sizeof(word), tailAt) ? bytes::Le32(word, 0).value_or(0) : 0;
                }
                taken = tail == length;
            }
            if (taken) {
                m_index.push_back({start, length});
                pos = start + length;
            } else {
                pos = start + 8;
            }
            if (pos + sizeof(Signature) > base + got)
                break;
            at = static_cast<std::size_t>(pos - base);
        }
    }
}

std::unique_ptr<BYTE[]> CRawEventScanner::ReadEntry(std::size_t at)
{
    if (m_fd < 0 || at >= m_index.size())
        return nullptr;
    const CRawRecordEntry& entry = m_index[at];
    std::unique_ptr<BYTE[]> record(new (std::nothrow) BYTE[entry.length]);
    // The file may have changed since it was indexed: only a whole record is handed out.
    if (!record || !ReadFully(m_fd, record.get(), entry.length, entry.offset) ||
        !IsWholeRawRecord(record.get(), entry.length))
        return nullptr;
    return record;
}

std::unique_ptr<BYTE[]> CRawEventScanner::GetFirst()
{
    m_cursor = 0;
    return ReadEntry(m_cursor);
}

std::unique_ptr<BYTE[]> CRawEventScanner::GetNext()
{
    if (m_cursor < m_index.size())
        ++m_cursor;
    return ReadEntry(m_cursor);
}

/*
 * Implements a file object over a C stdio stream, either opened by Open through a descriptor or
 * handed in ready-made. Read and Write pass bytes unchanged, while in text mode the string methods
 * turn CR LF into LF. Stream errors become file exceptions built from errno; Open instead reports
 * failure by FALSE and an optional error object. Close and Abort both return the object to the
 * closed state, in which reading, writing and seeking throw invalidFile, and ownsStream decides
 * whether they also close the stream.
 */
#include "port/afx/Files.h"

#include "port/win32/ErrorText.h"
#include "port/win32/WinError.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace {

[[noreturn]] void ThrowStreamError(const CString& fileName)
{
    // Several callers clear errno first, so a stream that fails without setting it is reported as
    // EIO, not as a stale error.
    int cause = errno != 0 ? errno : EIO;
    LONG osError = static_cast<LONG>(Win32ErrorFromErrno(cause));
    AfxThrowFileException(CFileException::OsErrorToException(osError), osError, fileName);
}

}  // namespace

CStdioFile::CStdioFile() : m_pStream(nullptr) {}

CStdioFile::CStdioFile(FILE* stream) : m_pStream(stream)
{
    if (stream != nullptr)
        m_hFile = static_cast<UINT>(::fileno(stream));
}

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags) : m_pStream(nullptr)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, fileName);
}

// Uses Abort because Close can throw, which a destructor must not do. A failed final flush goes
// unnoticed here; call Close to learn of it.
CStdioFile::~CStdioFile()
{
    if (m_pStream != nullptr && ownsStream)
        Abort();
}

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    // Reopening drops the earlier stream first, so a failed Open leaves the object closed, not on
    // its old file.
    if (m_pStream != nullptr)
        Abort();
    int descriptor = OpenDescriptor(fileName, openFlags, error);
    if (descriptor < 0)
        return FALSE;
    // The mode must agree with the access the descriptor was opened with. In fdopen "w" does not
    // truncate, so an existing file keeps its contents at this step.
    const char* mode = (openFlags & 3) == modeRead ? "r" : (openFlags & 3) == modeWrite ? "w" : "r+";
    FILE* stream = ::fdopen(descriptor, mode);
    if (stream == nullptr) {
        // Saved before close, which may overwrite errno. The descriptor is closed by hand because
        // no stream has taken it over.
        int cause = errno;
        ::close(descriptor);
        LONG osError = static_cast<LONG>(Win32ErrorFromErrno(cause));
        if (error != nullptr) {
            error->m_cause = CFileException::OsErrorToException(osError);
            error->m_lOsError = osError;
            error->m_strFileName = fileName;
        }
        return FALSE;
    }
    m_pStream = stream;
    m_hFile = static_cast<UINT>(descriptor);
    m_bCloseOnDelete = TRUE;
    m_strFileName = fileName;
    textMode = (openFlags & typeBinary) == 0;
    ownsStream = true;
    return TRUE;
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    if (m_pStream == nullptr)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    errno = 0;
    std::size_t got = std::fread(buffer, 1, count, m_pStream);
    // A short count alone is not a failure: at end of file the caller simply gets fewer bytes,
    // possibly 0.
    if (got < count && std::ferror(m_pStream))
        ThrowStreamError(m_strFileName);
    return static_cast<UINT>(got);
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    if (m_pStream == nullptr)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    errno = 0;
    if (std::fwrite(buffer, 1, count, m_pStream) != count)
        ThrowStreamError(m_strFileName);
}

LONG CStdioFile::Seek(LONG offset, UINT from)
{
    if (m_pStream == nullptr)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : from == end ? SEEK_END : -1;
    if (whence < 0 || std::fseek(m_pStream, offset, whence) != 0) {
        AfxThrowFileException(CFileException::badSeek, static_cast<LONG>(ERROR_INVALID_PARAMETER), m_strFileName);
    }
    long position = std::ftell(m_pStream);
    // The result must fit a signed 32-bit LONG, so a position above 2147483647 is reported as
    // badSeek.
    if (position < 0 || position > INT32_MAX) {
        AfxThrowFileException(CFileException::badSeek, static_cast<LONG>(ERROR_INVALID_PARAMETER), m_strFileName);
    }
    return static_cast<LONG>(position);
}

DWORD CStdioFile::GetPosition() const
{
    if (m_pStream == nullptr)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    long position = std::ftell(m_pStream);
    if (position < 0)
        ThrowStreamError(m_strFileName);
    return static_cast<DWORD>(position);
}

DWORD CStdioFile::GetLength() const
{
    if (m_pStream == nullptr)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    std::fflush(m_pStream);  // buffered writes count
    struct stat info;
    if (::fstat(::fileno(m_pStream), &info) != 0)
        ThrowStreamError(m_strFileName);
    // Sizes beyond 32 bits are capped: a file of 5000000000 bytes gives 4294967295.
    return info.st_size > UINT32_MAX ? UINT32_MAX : static_cast<DWORD>(info.st_size);
}

void CStdioFile::Flush()
{
    if (m_pStream != nullptr && std::fflush(m_pStream) != 0)
        ThrowStreamError(m_strFileName);
}

void CStdioFile::Close()
{
    if (m_pStream == nullptr)
        return;
    // The members are cleared before fclose, which ends the stream even when it fails. If the
    // throw below happens, the object is already closed and the destructor does not close the
    // stream twice.
    FILE* stream = m_pStream;
    m_pStream = nullptr;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    bool owned = ownsStream;
    ownsStream = false;
    if (owned && std::fclose(stream) != 0)
        ThrowStreamError(m_strFileName);
}

void CStdioFile::Abort()
{
    if (m_pStream != nullptr && ownsStream)
        std::fclose(m_pStream);
    m_pStream = nullptr;
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    ownsStream = false;
}

LPTSTR CStdioFile::ReadString(LPTSTR buffer, UINT maxCount)
{
    if (m_pStream == nullptr)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    if (buffer == nullptr || maxCount == 0)
        return nullptr;
    // fgets takes an int, so larger counts are capped to keep the cast from turning negative.
    if (maxCount > INT_MAX)
        maxCount = INT_MAX;
    errno = 0;
    if (std::fgets(buffer, static_cast<int>(maxCount), m_pStream) == nullptr) {
        if (std::ferror(m_pStream))
            ThrowStreamError(m_strFileName);
        return nullptr;
    }
    if (textMode) {
        std::size_t length = std::strlen(buffer);
        // The line end shrinks in place: "ab\r\n" has length 4, index 2 becomes LF and index 3 the
        // terminator, giving "ab\n".
        if (length >= 2 && buffer[length - 2] == '\r' && buffer[length - 1] == '\n') {
            buffer[length - 2] = '\n';
            buffer[length - 1] = '\0';
        }
    }
    return buffer;
}

BOOL CStdioFile::ReadString(CString& line)
{
    if (m_pStream == nullptr)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    std::string text;
    // Tells an empty line from the end of the file: "\n" yields an empty text and TRUE, while no
    // character at all yields FALSE. A last line without LF still counts.
    bool any = false;
    errno = 0;
    for (int c; (c = std::fgetc(m_pStream)) != EOF;) {
        any = true;
        if (c == '\n')
            break;
        text.push_back(static_cast<char>(c));
    }
    if (std::ferror(m_pStream))
        ThrowStreamError(m_strFileName);
    if (textMode && !text.empty() && text.back() == '\r')
        text.pop_back();
    line = CString(text.data(), static_cast<int>(text.size()));
    return any ? TRUE : FALSE;
}

void CStdioFile::WriteString(LPCTSTR text)
{
    if (m_pStream == nullptr)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    if (text == nullptr)
        return;
    errno = 0;
    // Runs of text between the CRs that text mode drops go out whole.
    const char* run = text;
    for (const char* p = text;; ++p) {
        // The terminator ends the test before p[1] is read. A CR without LF after it is kept.
        bool dropped = textMode && p[0] == '\r' && p[1] == '\n';
        if (*p != '\0' && !dropped)
            continue;
        auto size = static_cast<std::size_t>(p - run);
        if (size > 0 && std::fwrite(run, 1, size, m_pStream) != size)
            ThrowStreamError(m_strFileName);
        if (*p == '\0')
            return;
        // The next run starts at the LF after the dropped CR: "a\r\nb" is written as "a", then
        // "\nb".
        run = p + 1;
    }
}

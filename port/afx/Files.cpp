#include "port/afx/Files.h"

#include "port/win32/ErrorText.h"
#include "port/win32/WinError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

std::string NativePath(LPCTSTR name)
{
    std::string path(name != nullptr ? name : "");
    for (char& c : path) {
        if (c == '\\')
            c = '/';
    }
    return path;
}

// Where the last component of a path begins ('/' and '\' both separate).
int LastComponentStart(const CString& path)
{
    int slash = path.ReverseFind('/');
    int backslash = path.ReverseFind('\\');
    return std::max(slash, backslash) + 1;
}

void FillError(CFileException* error, int cause, LONG osError, LPCTSTR fileName)
{
    if (error == nullptr)
        return;
    error->m_cause = cause;
    error->m_lOsError = osError;
    error->m_strFileName = fileName;
}

void FillErrno(CFileException* error, int errnoValue, LPCTSTR fileName)
{
    LONG osError = static_cast<LONG>(Win32ErrorFromErrno(errnoValue));
    FillError(error, CFileException::OsErrorToException(osError), osError, fileName);
}

LONG ClampedSize(off_t size)
{
    return size > INT32_MAX ? INT32_MAX : static_cast<LONG>(size);
}

void FillStatus(const struct stat& info, LPCTSTR fileName, CFileStatus& status)
{
    status.m_ctime = CTime(info.st_ctime);
    status.m_mtime = CTime(info.st_mtime);
    status.m_atime = CTime(info.st_atime);
    status.m_size = ClampedSize(info.st_size);
    BYTE attribute = S_ISDIR(info.st_mode) ? CFile::directory : CFile::archive;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        attribute |= CFile::readOnly;
    status.m_attribute = attribute;
    std::size_t length = std::min<std::size_t>(std::strlen(fileName), MAX_PATH - 1);
    std::memcpy(status.m_szFullName, fileName, length);
    status.m_szFullName[length] = '\0';
}

}  // namespace

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::CFile(int descriptor) : m_hFile(static_cast<UINT>(descriptor)), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCTSTR fileName, UINT openFlags) : CFile()
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, fileName);
}

CFile::~CFile()
{
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        Abort();
}

int CFile::OpenDescriptor(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    if (fileName == nullptr || *fileName == '\0') {
        FillError(error, CFileException::badPath, static_cast<LONG>(ERROR_PATH_NOT_FOUND), fileName);
        return -1;
    }
    int flags = O_CLOEXEC;
    switch (openFlags & 3) {
    case modeRead:
        flags |= O_RDONLY;
        break;
    case modeWrite:
        flags |= O_WRONLY;
        break;
    case modeReadWrite:
        flags |= O_RDWR;
        break;
    default:
        FillError(error, CFileException::generic, static_cast<LONG>(ERROR_INVALID_PARAMETER), fileName);
        return -1;
    }
    if (openFlags & modeCreate)
        flags |= (openFlags & modeNoTruncate) ? O_CREAT : (O_CREAT | O_TRUNC);
    std::string path = NativePath(fileName);
    int descriptor;
    do {
        descriptor = ::open(path.c_str(), flags, 0666);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        FillErrno(error, errno, fileName);
        return -1;
    }
    struct stat info;
    if (::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode)) {  // the home platform opens no directory as a file
        ::close(descriptor);
        FillError(error, CFileException::accessDenied, static_cast<LONG>(ERROR_ACCESS_DENIED), fileName);
        return -1;
    }
    UINT share = openFlags & 0x70;
    if (share != shareDenyNone) {
        int lock = (share == shareExclusive || share == shareCompat) ? LOCK_EX : LOCK_SH;
        if (::flock(descriptor, lock | LOCK_NB) != 0) {
            int cause = errno;
            ::close(descriptor);
            if (cause == EWOULDBLOCK) {
                FillError(
                    error, CFileException::sharingViolation, static_cast<LONG>(ERROR_SHARING_VIOLATION), fileName);
            } else {
                FillErrno(error, cause, fileName);
            }
            return -1;
        }
    }
    return descriptor;
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    if (m_hFile != hFileNull)
        Abort();
    int descriptor = OpenDescriptor(fileName, openFlags, error);
    if (descriptor < 0)
        return FALSE;
    m_hFile = static_cast<UINT>(descriptor);
    m_bCloseOnDelete = TRUE;
    m_strFileName = fileName;
    return TRUE;
}

void CFile::ThrowErrno(int errnoValue) const
{
    LONG osError = static_cast<LONG>(Win32ErrorFromErrno(errnoValue));
    AfxThrowFileException(CFileException::OsErrorToException(osError), osError, m_strFileName);
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_hFile == hFileNull)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    auto* bytes = static_cast<char*>(buffer);
    UINT done = 0;
    while (done < count) {
        ssize_t got = ::read(static_cast<int>(m_hFile), bytes + done, count - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        if (got == 0)
            break;
        done += static_cast<UINT>(got);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (m_hFile == hFileNull)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    const auto* bytes = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count) {
        ssize_t put = ::write(static_cast<int>(m_hFile), bytes + done, count - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        if (put == 0)
            AfxThrowFileException(CFileException::diskFull, static_cast<LONG>(ERROR_DISK_FULL), m_strFileName);
        done += static_cast<UINT>(put);
    }
}

LONG CFile::Seek(LONG offset, UINT from)
{
    if (m_hFile == hFileNull)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : from == end ? SEEK_END : -1;
    if (whence < 0)
        AfxThrowFileException(CFileException::badSeek, static_cast<LONG>(ERROR_INVALID_PARAMETER), m_strFileName);
    off_t position = ::lseek(static_cast<int>(m_hFile), offset, whence);
    if (position < 0)
        AfxThrowFileException(CFileException::badSeek, static_cast<LONG>(Win32ErrorFromErrno(errno)), m_strFileName);
    if (position > INT32_MAX)
        AfxThrowFileException(CFileException::badSeek, static_cast<LONG>(ERROR_INVALID_PARAMETER), m_strFileName);
    return static_cast<LONG>(position);
}

DWORD CFile::GetPosition() const
{
    if (m_hFile == hFileNull)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    off_t position = ::lseek(static_cast<int>(m_hFile), 0, SEEK_CUR);
    if (position < 0)
        ThrowErrno(errno);
    return static_cast<DWORD>(position);
}

DWORD CFile::GetLength() const
{
    if (m_hFile == hFileNull)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    struct stat info;
    if (::fstat(static_cast<int>(m_hFile), &info) != 0)
        ThrowErrno(errno);
    return info.st_size > UINT32_MAX ? UINT32_MAX : static_cast<DWORD>(info.st_size);
}

void CFile::SetLength(DWORD newLength)
{
    if (m_hFile == hFileNull)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    if (::ftruncate(static_cast<int>(m_hFile), static_cast<off_t>(newLength)) != 0)
        ThrowErrno(errno);
}

void CFile::Flush()
{
    if (m_hFile == hFileNull)
        return;
    if (::fdatasync(static_cast<int>(m_hFile)) != 0 && errno != EINVAL)
        ThrowErrno(errno);
}

void CFile::Close()
{
    if (m_hFile == hFileNull)
        return;
    int descriptor = static_cast<int>(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (::close(descriptor) != 0 && errno != EINTR)
        ThrowErrno(errno);
}

void CFile::Abort()
{
    if (m_hFile == hFileNull)
        return;
    ::close(static_cast<int>(m_hFile));
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}

BOOL CFile::GetStatus(CFileStatus& status) const
{
    struct stat info;
    if (m_hFile == hFileNull || ::fstat(static_cast<int>(m_hFile), &info) != 0)
        return FALSE;
    FillStatus(info, m_strFileName, status);
    return TRUE;
}

BOOL CFile::GetStatus(LPCTSTR fileName, CFileStatus& status)
{
    struct stat info;
    if (fileName == nullptr || ::stat(NativePath(fileName).c_str(), &info) != 0)
        return FALSE;
    FillStatus(info, fileName, status);
    return TRUE;
}

CString CFile::GetFilePath() const
{
    return m_strFileName;
}

CString CFile::GetFileName() const
{
    return m_strFileName.Mid(LastComponentStart(m_strFileName));
}

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

void CFile::SetFilePath(LPCTSTR newName)
{
    m_strFileName = newName;
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName)
{
    if (::rename(NativePath(oldName).c_str(), NativePath(newName).c_str()) != 0) {
        LONG osError = static_cast<LONG>(Win32ErrorFromErrno(errno));
        AfxThrowFileException(CFileException::OsErrorToException(osError), osError, oldName);
    }
}

void CFile::Remove(LPCTSTR fileName)
{
    if (::unlink(NativePath(fileName).c_str()) != 0) {
        LONG osError = static_cast<LONG>(Win32ErrorFromErrno(errno));
        AfxThrowFileException(CFileException::OsErrorToException(osError), osError, fileName);
    }
}

/*
 * Raises the library's exceptions and turns their cause codes into messages. Errors from errno are
 * first converted to Win32 codes, then to a file cause, and thrown with the code and file name.
 * Exceptions are thrown as pointers to heap objects, so a handler catches the pointer and ends
 * with Delete. For display, ReportError asks GetErrorMessage, which picks a text by cause and puts
 * in the file name.
 */
#include "port/afx/Exceptions.h"

#include "port/win32/ErrorText.h"
#include "port/win32/WinError.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {

// Copies text into the caller's buffer with %1 replaced by the file name (or "an unnamed file").
BOOL CopyMessage(const char* text, const CString& fileName, LPTSTR error, UINT maxError, UINT* helpContext)
{
    // Cleared before the buffer check, so the caller gets a defined value even when the call
    // fails.
    if (helpContext != nullptr)
        *helpContext = 0;
    if (error == nullptr || maxError == 0)
        return FALSE;
    CString message(text);
    message.Replace("%1", fileName.IsEmpty() ? "an unnamed file" : static_cast<LPCTSTR>(fileName));
    // Leaves one byte for the terminator; the check above keeps maxError - 1 from wrapping. A
    // longer message is cut and still counts as success: a buffer of 512 receives at most 511
    // characters.
    std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(message.GetLength()), maxError - 1);
    std::memcpy(error, static_cast<LPCTSTR>(message), length);
    error[length] = '\0';
    return TRUE;
}

// Indexed by m_cause, so the order must match the cause values of CArchiveException. Entry 1 must
// stay the general message, because MessageOf falls back to it.
const char* const archiveMessages[] = {
    "No error occurred.",
    "An unknown error occurred while accessing %1.",
    "An attempt was made to write to %1 while it was being read.",
    "An attempt was made to access %1 beyond its end.",
    "An attempt was made to read from %1 while it was being written.",
    "%1 has an unexpected format.",
    "%1 contains an unexpected object.",
    "%1 contains an object of an unsupported version.",
};

// Indexed by the causes of CFileException, under the same rules as the table above.
const char* const fileMessages[] = {
    "No error occurred.",
    "An unknown error occurred while accessing %1.",
    "%1 was not found.",
    "%1 contains an incorrect path.",
    "%1 could not be opened because there are too many open files.",
    "Access to %1 was denied.",
    "An incorrect file handle was associated with %1.",
    "%1 could not be removed because it is the current directory.",
    "%1 could not be created because the directory is full.",
    "Seek failed on %1.",
    "A hardware I/O error was reported while accessing %1.",
    "A sharing violation occurred while accessing %1.",
    "A locking violation occurred while accessing %1.",
    "Disk full while accessing %1.",
    "An attempt was made to access %1 past its end.",
};

// N comes from the array itself, so the bound follows the table when entries are added. With the 8
// archive messages, causes 0 to 7 select their own text, while 8 or -1 gives entry 1.
template <std::size_t N>
const char* MessageOf(const char* const (&messages)[N], int cause)
{
    return (cause >= 0 && static_cast<std::size_t>(cause) < N) ? messages[cause] : messages[1];
}

}  // namespace

// m_bAutoDelete may be set only for objects made with new. The object may be gone afterwards, so
// the caller must not touch it again.
void CException::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

// Has no text to offer: it leaves an empty string in the buffer and returns FALSE, which sends
// ReportError to its fallbacks.
BOOL CException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const
{
    if (helpContext != nullptr)
        *helpContext = 0;
    if (error != nullptr && maxError > 0)
        *error = '\0';
    return FALSE;
}

int CException::ReportError(UINT type, UINT messageId) const
{
    char text[512];
    // The exception's own message comes first, then the caller's messageId, and the fixed text
    // only when there is neither.
    if (GetErrorMessage(text, sizeof text))
        return AfxMessageBox(text, type);
    if (messageId != 0)
        return AfxMessageBox(messageId, type);
    return AfxMessageBox("An unsupported operation was attempted.", type);
}

BOOL CArchiveException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const
{
    return CopyMessage(MessageOf(archiveMessages, m_cause), m_strFileName, error, maxError, helpContext);
}

BOOL CFileException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const
{
    return CopyMessage(MessageOf(fileMessages, m_cause), m_strFileName, error, maxError, helpContext);
}

// Several codes may share one cause, so the mapping cannot be reversed: an existing file reports
// accessDenied, just like a refused access. Codes not listed become generic.
int CFileException::OsErrorToException(LONG osError)
{
    switch (static_cast<DWORD>(osError)) {
    case ERROR_SUCCESS:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return lockViolation;
    case ERROR_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
        return hardIO;
    default:
        return generic;
    }
}

// Returns normally for 0, so a caller can pass on a result without testing it. Otherwise it throws
// with both values: code 32, a sharing violation, gives the cause sharingViolation and keeps 32 as
// the system error.
void CFileException::ThrowOsError(LONG osError, LPCTSTR fileName)
{
    if (osError != 0)
        AfxThrowFileException(OsErrorToException(osError), osError, fileName);
}

void CFileException::ThrowErrno(int errnoValue, LPCTSTR fileName)
{
    // Going through the Win32 code keeps a single mapping to causes for both kinds of error.
    ThrowOsError(static_cast<LONG>(Win32ErrorFromErrno(errnoValue)), fileName);
}

void AfxThrowResourceException()
{
    throw new CResourceException;
}

void AfxThrowArchiveException(int cause, LPCTSTR archiveName)
{
    throw new CArchiveException(cause, archiveName);
}

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName)
{
    throw new CFileException(cause, osError, fileName);
}

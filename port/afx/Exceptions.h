// The class library's exceptions. As at home they are thrown by pointer (throw new CFileException(...))
// and the handler that catches one frees it with Delete():
//
//   try { ... } catch (CArchiveException* e) { e->Delete(); }
#pragma once

#include "port/afx/CString.h"
#include "port/afx/MessageBox.h"
#include "port/afx/Object.h"
#include "port/win32/WinTypes.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}
    ~CException() override = default;

    // Frees an exception that was made on the heap to be thrown (the usual case); a no-op otherwise.
    void Delete();
    // Copies the message, cut to maxError - 1 characters; FALSE (and an empty text) when there is none.
    virtual BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const;

    // Shows the message in the message box (or the text of string messageId when there is none); the answer.
    virtual int ReportError(UINT type = MB_ICONEXCLAMATION, UINT messageId = 0) const;

    BOOL m_bAutoDelete;
};

// A system object (an event, a mutex, a thread) could not be made.
class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

    explicit CArchiveException(int cause = none, LPCTSTR archiveName = nullptr)
        : m_cause(cause), m_strFileName(archiveName)
    {
    }
    BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const override;

    int m_cause;
    CString m_strFileName;
};

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {
    }
    BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const override;

    // The cause that stands for a home error number (m_lOsError holds such numbers).
    static int OsErrorToException(LONG osError);
    static void ThrowOsError(LONG osError, LPCTSTR fileName = nullptr);
    // The same for a Linux errno value, which is turned into the home error number first.
    static void ThrowErrno(int errnoValue, LPCTSTR fileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR archiveName = nullptr);
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);

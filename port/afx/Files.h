// Files of the class library: CFile over a descriptor, CStdioFile over a C stream, CMemFile in memory,
// and CFileFind for directory searches.
//
// Paths may use '\' as the home platform does: it is taken as a separator. Share modes are kept among
// the openers that ask for them with flock: shareExclusive (and the default shareCompat) takes the file
// alone, the other share modes open it shared, so an exclusive opener and any other exclude each other.
// Failures throw CFileException* (Open reports them through its CFileException* instead).
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Exceptions.h"
#include "port/afx/Object.h"
#include "port/afx/Time.h"
#include "port/win32/WinTypes.h"

#include <cstdio>
#include <vector>

struct CFileStatus {
    CTime m_ctime;  // creation (Linux: the last status change)
    CTime m_mtime;  // last write
    CTime m_atime;  // last access
    LONG m_size;    // bytes (files beyond 2 GB report 0x7FFFFFFF)
    BYTE m_attribute;
    char m_szFullName[MAX_PATH];
};

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum Attribute : BYTE {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20
    };
    enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };
    static constexpr UINT hFileNull = 0xFFFFFFFF;

    CFile();
    // Takes an open descriptor (not closed by the destructor, as at home).
    explicit CFile(int descriptor);
    // Opens or throws CFileException*.
    CFile(LPCTSTR fileName, UINT openFlags);
    ~CFile() override;

    // FALSE on failure, with the cause in *error when it is given.
    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    // Reads up to count bytes; fewer only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    // The new position from the start; a position before the start throws (badSeek).
    virtual LONG Seek(LONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    DWORD SeekToEnd() { return static_cast<DWORD>(Seek(0, end)); }
    virtual DWORD GetPosition() const;
    virtual DWORD GetLength() const;
    virtual void SetLength(DWORD newLength);
    virtual void Flush();
    virtual void Close();
    // Closes without throwing, whatever the state.
    virtual void Abort();

    virtual BOOL GetStatus(CFileStatus& status) const;
    static BOOL GetStatus(LPCTSTR fileName, CFileStatus& status);
    // The path the file was opened by (as given), its last component, and that without its extension.
    virtual CString GetFilePath() const;
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;
    virtual void SetFilePath(LPCTSTR newName);

    static void Rename(LPCTSTR oldName, LPCTSTR newName);
    static void Remove(LPCTSTR fileName);

    UINT m_hFile;
    BOOL m_bCloseOnDelete;
    CString m_strFileName;

protected:
    // Opens the descriptor as Open does, taking the share lock; -1 with *error filled on failure.
    static int OpenDescriptor(LPCTSTR fileName, UINT openFlags, CFileException* error);
    [[noreturn]] void ThrowErrno(int errnoValue) const;
};

class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    // Takes an open stream (not closed by the destructor).
    explicit CStdioFile(FILE* stream);
    CStdioFile(LPCTSTR fileName, UINT openFlags);
    ~CStdioFile() override;

    // In text mode (the default for this class; typeBinary turns it off) ReadString takes CR LF as a line end
    // and WriteString writes CR LF as LF, since text files on Linux end their lines with LF alone. Read and
    // Write move bytes unchanged in either mode.
    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    LONG Seek(LONG offset, UINT from) override;
    DWORD GetPosition() const override;
    DWORD GetLength() const override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    // One line of at most maxCount - 1 characters, keeping its LF; null at the end of the file.
    virtual LPTSTR ReadString(LPTSTR buffer, UINT maxCount);
    // One line without its line end; FALSE at the end of the file.
    virtual BOOL ReadString(CString& line);
    virtual void WriteString(LPCTSTR text);

    FILE* m_pStream;

private:
    bool textMode = true;
    bool ownsStream = false;
};

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    // An empty file that grows in steps of growBytes.
    explicit CMemFile(UINT growBytes = 1024);
    // Over the caller's buffer; with growBytes 0 it cannot grow (a write beyond it throws diskFull),
    // otherwise the buffer must come from malloc, as it is reallocated to grow.
    CMemFile(BYTE* buffer, UINT size, UINT growBytes = 0);
    ~CMemFile() override;

    void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
    // Gives the buffer to the caller (who frees it with free() when it was the file's own) and empties the file.
    BYTE* Detach();

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    LONG Seek(LONG offset, UINT from) override;
    DWORD GetPosition() const override;
    DWORD GetLength() const override;
    void SetLength(DWORD newLength) override;
    void Flush() override;
    void Close() override;
    void Abort() override;
    BOOL GetStatus(CFileStatus& status) const override;

private:
    void Grow(DWORD needed);
    void FreeBuffer();

    BYTE* data = nullptr;
    DWORD capacity = 0;
    DWORD length = 0;
    DWORD position = 0;
    UINT grow;
    bool ownsData = true;
};

// A directory search whose wildcards (* and ?) ignore letter case: "*.krs" finds "A.KRS". Names come in
// the order of their case-blind sort, as the home file system lists them.
//
//   CFileFind find;
//   for (BOOL more = find.FindFile("dir\\*.log"); more;) { more = find.FindNextFile(); use(find.GetFilePath()); }
class CFileFind : public CObject {
    DECLARE_DYNAMIC(CFileFind)
public:
    CFileFind();
    ~CFileFind() override;

    // Starts a search ("*.*" by default); FALSE when nothing matches or the directory cannot be read.
    virtual BOOL FindFile(LPCTSTR name = nullptr, DWORD unused = 0);
    // Moves to the next match; FALSE when that one is the last.
    virtual BOOL FindNextFile();
    void Close();

    CString GetFileName() const;
    CString GetFilePath() const;
    CString GetFileTitle() const;
    CString GetRoot() const;
    DWORD GetLength() const;
    BOOL GetLastWriteTime(CTime& time) const;
    BOOL IsDirectory() const;
    BOOL IsDots() const;
    BOOL IsReadOnly() const;
    BOOL IsHidden() const;
    BOOL IsArchived() const;
    BOOL MatchesMask(DWORD mask) const;

private:
    struct Found {
        CString name;
        bool directory = false;
        bool readOnly = false;
        DWORD length = 0;
        time_t written = 0;
    };
    const Found* Current() const;

    CString root;  // the directory searched, ending with its separator
    std::vector<Found> found;
    std::size_t next = 0;  // one past the current match; 0 before FindNextFile
};

// Whether name matches a pattern of * and ? without regard to letter case; "*.*" matches every name.
bool WildcardMatchNoCase(const char* pattern, const char* name);

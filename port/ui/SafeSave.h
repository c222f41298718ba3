// Saving a document without risking the file it replaces: the new content goes to a temporary file made
// exclusively beside the target (never through a link that stands in its place), which Commit renames
// over the target. A save that is not committed removes its temporary file and leaves the target as it was.
#pragma once

#include "port/afx/CString.h"
#include "port/win32/WinTypes.h"

class CSafeSave {
public:
    explicit CSafeSave(LPCTSTR target);
    // Removes the temporary file unless it was committed.
    ~CSafeSave();
    CSafeSave(const CSafeSave&) = delete;
    CSafeSave& operator=(const CSafeSave&) = delete;

    // The open temporary file (-1 when it could not be made) and its name.
    int Descriptor() const { return m_fd; }
    const CString& TemporaryPath() const { return m_strTemporary; }
    // Closes the descriptor (a writer that opens the file by name may do so first).
    bool CloseDescriptor();
    // Flushes the file to the disk and renames it over the target: FALSE when either fails.
    BOOL Commit();

private:
    CString m_strTarget;
    CString m_strTemporary;
    int m_fd = -1;
    bool m_bCommitted = false;
};

// CStateDbPaths: where the analysis engine's files are. The install directory is not writable, so the
// class library and the shipped state database are copied from the analysis directory (shared with
// Marlet, common/AnalysisFiles.h) into a working directory of the user's own, once, when missing: the
// options sheet and "ks" enroll rule sets into that "orvel.ins", which is kept. The class library's
// lock file and each document's temporary state database lie there too.
#pragma once

#include "port/afx/CString.h"

class CStateDbPaths {
public:
    // Builds the paths; Directory() is empty (and Error() says why) when the working directory cannot
    // be made safe.
    CStateDbPaths();

    // Copies the class library and the state database into the working directory where they are
    // missing; FALSE when a copy failed or there is no working directory.
    BOOL Prepare();

    const CString& Directory() const { return m_strDirectory; }
    const CString& Error() const { return m_strError; }
    const CString& ClassLibrary() const { return m_strClassLibrary; }
    const CString& StateDb() const { return m_strStateDb; }
    const CString& LocalStateDb() const { return m_strLocalStateDb; }
    // A temporary state database named after the time (seconds since 1970, lower-case hexadecimal).
    CString TemporaryStateDb(long long now) const;
    // Ours, the one text of a box when another program holds the class library: what is refused ("The
    // analysis cannot start"), why, and the class library.
    CString ClassLibraryInUse(const char* refused) const;

private:
    CString m_strDirectory;
    CString m_strError;
    CString m_strClassLibrary;
    CString m_strStateDb;
    CString m_strLocalStateDb;
};

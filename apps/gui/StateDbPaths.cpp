/*
 * Builds the paths of the engine's files in the user's working directory and puts the shipped
 * files there. The constructor only forms names; Prepare does the copying and must succeed before
 * the files are relied on.
 */
#include "apps/gui/StateDbPaths.h"

#include "apps/gui/Resource.h"
#include "common/AnalysisFiles.h"

#include <string>

namespace {

// The string resource is itself the format and must take exactly one string, the directory.
CString Formatted(UINT id, const CString& directory)
{
    CString format;
    format.LoadString(id);
    CString path;
    path.Format(static_cast<LPCTSTR>(format), static_cast<LPCTSTR>(directory));
    return path;
}

}  // namespace

CStateDbPaths::CStateDbPaths()
{
    std::string error;
    m_strDirectory = analysisfiles::WorkingDirectory("gui", error).c_str();
    m_strError = error.c_str();
    // Without a directory the file paths stay empty too, and Prepare refuses.
    if (m_strDirectory.IsEmpty())
        return;
    m_strClassLibrary = Formatted(IDS_CLASS_LIBRARY, m_strDirectory);
    m_strStateDb = Formatted(IDS_STATE_DB, m_strDirectory);
    m_strLocalStateDb = Formatted(IDS_LOCAL_STATE_DB, m_strDirectory);
}

BOOL CStateDbPaths::Prepare()
{
    if (m_strDirectory.IsEmpty())
        return FALSE;
    const std::string source = analysisfiles::AnalysisDirectory();
    // The second copy is not tried when the first fails.
    return analysisfiles::CopyIfMissing(source + "/orvel.cls", static_cast<LPCTSTR>(m_strClassLibrary)) &&
                   analysisfiles::CopyIfMissing(source + "/orvel.ins", static_cast<LPCTSTR>(m_strStateDb))
               ? TRUE
               : FALSE;
}

CString CStateDbPaths::TemporaryStateDb(long long now) const
{
    CString path;
    // A time of 255 gives "localff.ins".
    path.Format("%s/local%llx.ins", static_cast<LPCTSTR>(m_strDirectory), now);
    return path;
}

CString CStateDbPaths::ClassLibraryInUse(const char* refused) const
{
    CString text;
    text.Format(
        "%s: its class library is in use by another program.\n%s", refused, static_cast<LPCTSTR>(m_strClassLibrary));
    return text;
}

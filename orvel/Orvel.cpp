#include "orvel/Orvel.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

#include "orvel/engine/ConstructFiles.h"
#include "orvel/engine/Engine.h"
#include "orvel/engine/EngineLifecycle.h"
#include "orvel/engine/EngineReport.h"
#include "orvel/engine/UserFunctions.h"
#include "port/afx/MessageBox.h"

CCriticalSection Orvel::m_CritSect;
int Orvel::m_bFacilitated = 0;
Orvel* Orvel::m_pStaticOrvel = nullptr;

namespace {

void showInterfaceError(const char* title, const char* line)
{
    MessageBox(nullptr, line, title, MB_OK | MB_ICONERROR);
}

// The class library's path with its file name's extension replaced by ".lck". Only a dot in the file
// name counts: one in a directory name, or none at all, must not move the lock out of that directory.
CString lockFilePath(const char* classFile)
{
    CString path(classFile);
    const int dot = path.ReverseFind('.');
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return (dot > slash ? path.Left(dot) : path) + ".lck";
}

}  // namespace

Orvel::Orvel()
{
    engine::SetUserFuncs(engine::DefineUserFunctions);
}

Orvel::~Orvel()
{
    Hibernate();
    if (this == m_pStaticOrvel) {
        if (GetRefCnt() != 0)
            AfxMessageBox("Deleting Static Orvel with Refcnt", MB_OK | MB_ICONINFORMATION);
        m_pStaticOrvel = nullptr;
    }
    CloseFiles();
    CloseLockFile();
    for (POSITION pos = m_errorMap.GetStartPosition(); pos;) {
        void* key;
        void* text;
        m_errorMap.GetNextAssoc(pos, key, text);
        delete static_cast<CString*>(text);
    }
}

Orvel& Orvel::GetStaticOrvel()
{
    CSingleLock lock(&m_CritSect, TRUE);
    if (!m_pStaticOrvel)
        m_pStaticOrvel = new Orvel;
    m_pStaticOrvel->AddRef();
    return *m_pStaticOrvel;
}

int Orvel::Initiate(
    void (*userInit)(void*), const char* classFile, const char* stateFile, UINT watchFlags, void* userData)
{
    m_eState = Initiated;
    if (!classFile || !stateFile)
        return 0;
    struct stat st {};
    if (stat(stateFile, &st) != 0 && errno == ENOENT && !engine::CreateQVM(stateFile))
        return 0;

    // A file lock: a crashed holder leaves none behind, a living one keeps everyone else out.
    // A link in the lock's place is refused, so that the create can never make or lock a file elsewhere.
    CString lockPath = lockFilePath(classFile);
    int fd = open(lockPath, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return -1;
    }
    CloseLockFile();
    m_lockFile = fd;

    if (!m_bFilesOpen) {
        // The state file is reached by its path from now on (saves replace it whole); here
        // it only has to be readable and writable.
        m_pClassFile = std::fopen(classFile, "rb");
        std::FILE* state = std::fopen(stateFile, "rb+");
        if (!m_pClassFile || !state) {
            if (state)
                std::fclose(state);
            CloseFiles();
            CloseLockFile();
            return 0;
        }
        std::fclose(state);
        m_statePath = stateFile;
        m_bFilesOpen = 1;
    }

    {
        CSingleLock lock(&m_CritSect, TRUE);
        if (!m_bFacilitated) {
            engine::SetInterfaceErrorHandler(showInterfaceError);
            if (engine::Facilitate(userInit,
                                   userData,
                                   m_bManualMode != 0,
                                   watchFlags,
                                   m_pClassFile,
                                   static_cast<LPCTSTR>(m_statePath)) != 1) {
                CloseFiles();
                CloseLockFile();
                return 0;
            }
            m_bFacilitated = 1;
        }
    }
    m_bEnvLoaded = engine::LoadEnvironment(m_pClassFile, static_cast<LPCTSTR>(m_statePath)) ? 1 : 0;
    return 1;
}

void Orvel::Hibernate()
{
    if (m_bEnvLoaded) {
        engine::HibernateEngine();
        m_bEnvLoaded = 0;
        m_eState = Idle;
    }
    CloseLockFile();
}

void Orvel::ManualMode()
{
    m_bManualMode = 1;
}

int Orvel::IsFacilitated()
{
    CSingleLock lock(&m_CritSect, TRUE);
    return m_bFacilitated;
}

void Orvel::SetFacilitated()
{
    CSingleLock lock(&m_CritSect, TRUE);
    m_bFacilitated = 1;
    m_eState = Facilitated;
}

void Orvel::ClearFacilitated()
{
    CSingleLock lock(&m_CritSect, TRUE);
    m_bFacilitated = 0;
    m_eState = Idle;
}

void Orvel::CloseLockFile()
{
    if (m_lockFile >= 0)
        close(m_lockFile);  // the lock goes with the descriptor
    m_lockFile = -1;
}

void Orvel::CloseFiles()
{
    if (m_pClassFile)
        std::fclose(m_pClassFile);
    m_pClassFile = nullptr;
    m_bFilesOpen = 0;
}

unsigned char AddCLIPSRouter(char* name,
                             int priority,
                             int (*query)(void*, const char*),
                             int (*print)(void*, const char*, const char*),
                             int (*getc)(void*, const char*),
                             int (*ungetc)(void*, int, const char*),
                             int (*exit)(void*, int))
{
    return engine::AddRouter(name, priority, query, print, getc, ungetc, exit) ? 1 : 0;
}

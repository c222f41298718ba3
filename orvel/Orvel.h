// Orvel: the rule-inference manager. One object owns the files of one engine database
// (class library, state file, lock file); the engine environment itself is one per process.
#pragma once

#include <cstdio>

#include "orvel/RefCountedObject.h"
#include "orvel/Svp.h"
#include "port/afx/CString.h"
#include "port/afx/Lists.h"
#include "port/afx/Map.h"
#include "port/afx/Position.h"
#include "port/afx/Sync.h"
#include "port/win32/WinTypes.h"

class CEvtInfo;

class Orvel : public CRefCountedObject {
public:
    enum EState { Idle = 0, Facilitated = 1, Initiated = 2, Inferring = 3 };
    enum EClean { ReleaseLockFile = 1, BlankStateHead = 2, DeleteTransients = 4 };

    Orvel();
    ~Orvel() override;

    static Orvel& GetStaticOrvel();

    // 1 done (also when the files did not load: later calls are refused), 0 failed,
    // -1 the class library is in use by another holder of its lock file.
    int Initiate(
        void (*userInit)(void*), const char* classFile, const char* stateFile, UINT watchFlags, void* userData);
    void Hibernate();
    // Whether the last Initiate loaded the class and state files: after a failed load it still returns 1.
    bool IsEnvironmentLoaded() const { return m_bEnvLoaded != 0; }
    void ManualMode();
    EState GetState() const { return m_eState; }
    int IsFacilitated();
    void SetFacilitated();
    void ClearFacilitated();

    // Rule sets.
    int EnrollRuleSet(CString file);
    int Enroll(CString file);
    int WithdrawRuleSet(CString file);
    int Withdraw(CString file);
    int WithdrawAllRuleSets();
    int CallRoll(void (*cb)(const char* fileName, void* user), void* user);
    int GetEnrollees();
    int WalkEnrollees(CString& name, POSITION& pos);
    void AddEnrollee(CString file);
    CString RemoveEnrollee(CString file);

    // Instances. AddEvent makes one for the event and one for each field meant for
    // analysis: 1 done or nothing to add, 0 when the event's instance could not be made (or
    // the event has no display fields); it reads the suite's version from the registry once
    // for the events of a batch, which ends at CleanAndSave. CreateEntry stores every value
    // as text (a string); pairs of one slot name go into that slot together.
    int AddEvent(CEvtInfo& info);
    int CreateEntry(svp* list, CString& name, const char* className);

    // Inference and reports.
    int Inference(int& count, const char* className);
    int Communicate(CommunicateCallback cb, const char* className, void* user);
    int Communicate(CommunicateCallback cb, const char* className, void* user, int& block);
    int CleanAndSave(const int* count, int bits);
    void StopInference();
    int IsAbortedInference();
    void ResetAbortInference();
    static bool WaitForInference(DWORD seconds);
    int Replicate(CString& path);

    // Messages and the console.
    int ErrorCheck(CString& op, int result, int code);
    CString GetErrMsg(DWORD threadId);
    void CommandLoop();
    void FinishInteractive();
    int ThreadIsActive();

    static CCriticalSection m_CritSect;
    static int m_bFacilitated;
    static Orvel* m_pStaticOrvel;

protected:
    int RuleSetNameIsUnique(CString& file);
    // Makes the items of the fields from pos on under the instance parent, down into groups;
    // returns at the end of parent's group or of the fields.
    int AddChildren(CEvtInfo& info, CString parent, POSITION& pos);

private:
    void CloseLockFile();
    void CloseFiles();

    int m_bInteractive = 0;
    int m_lockFile = -1;  // descriptor holding the lock file's flock
    std::FILE* m_pClassFile = nullptr;
    BYTE m_bEnvLoaded = 0;
    BYTE m_bFilesOpen = 0;
    int m_bAbort = 0;
    CCriticalSection m_abortLock;
    int m_bManualMode = 0;
    CStringList m_enrollees{10};
    CString m_statePath;
    CMutex m_enrolleeLock;
    CMapPtrToPtr m_errorMap{10};
    CCriticalSection m_errorLock;
    EState m_eState = Idle;
    int m_nFieldPhase = 0;     // AddChildren: 0 on the display fields, 1 on the analysis fields
    CString m_strEventSource;  // SourceModule of the events up to the next CleanAndSave
};

// Adds a router with the engine's router signatures; nonzero when it was added.
unsigned char AddCLIPSRouter(char* name,
                             int priority,
                             int (*query)(void*, const char*),
                             int (*print)(void*, const char*, const char*),
                             int (*getc)(void*, const char*),
                             int (*ungetc)(void*, int, const char*),
                             int (*exit)(void*, int));

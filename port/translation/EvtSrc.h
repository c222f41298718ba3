// CEvtSrc: one event source with its events, oldest first: a live log of a computer, a backup log file, a
// file whose events the caller adds, or a copy of another source. The source owns its events.
#pragma once

#include "port/afx/Archive.h"
#include "port/afx/CString.h"
#include "port/afx/Lists.h"
#include "port/afx/Object.h"
#include "port/afx/Position.h"
#include "port/translation/EvtStruct.h"
#include "port/translation/TranslationApi.h"
#include "port/win32/WinTypes.h"

// The progress control of a read, kept abstract: the GUI adapts its own control to it.
class TRANSLATION_API CReadProgress {
public:
    virtual ~CReadProgress() = default;
    virtual void SetRange32(int lower, int upper) = 0;
    virtual int SetPos(int position) = 0;
    virtual int StepIt() = 0;
};

// What ReadLog tells its callback about each event it adds.
class TRANSLATION_API CEvtReadNotice : public CObject {
public:
    CEvtReadNotice(CString sourceKey, POSITION position, BOOL step, CReadProgress* progress)
        : m_strSourceKey(sourceKey), m_Position(position), m_bStep(step), m_pProgress(progress)
    {
    }

    CString m_strSourceKey;      // the source's GetEventSourceName
    POSITION m_Position;         // where the event lies in the source (GetEvent reads it)
    BOOL m_bStep;                // advance the progress control by one step
    CReadProgress* m_pProgress;  // may be null
};

using EVTREAD_CALLBACK = void (*)(CEvtReadNotice* notice);

class TRANSLATION_API CEvtSrc {
public:
    // An empty source without names.
    CEvtSrc();
    // A live log of a computer (an empty server is this computer), or a file of the local computer whose
    // events come through AddNewEvent.
    CEvtSrc(LPCTSTR server, LPCTSTR logName);
    // A backup log file: liveLog 0.
    CEvtSrc(LPCTSTR server, LPCTSTR fileName, BOOL liveLog);
    // Copies the names and every event; the copy has no open log.
    CEvtSrc(const CEvtSrc& other);
    CEvtSrc& operator=(const CEvtSrc& other);
    virtual ~CEvtSrc();

    // Open the live log or the backup file: 0, or the Win32 error.
    DWORD OpenLog();
    DWORD OpenBackupLog();
    void CloseLog();
    // The number of records of the open log; 0 when there are none or no log is open.
    DWORD GetEventLogSize();
    // Reads every record not read yet from the open log, oldest first, and adds it. The progress control
    // gets the range of the records the log holds; each event added is told to the callback, which steps
    // the control when the notice asks; without a callback the read steps the control itself. 0 when the
    // log was read to its end, else the Win32 error that stopped it (the events read so far stay).
    DWORD ReadLog(EVTREAD_CALLBACK callback = nullptr, CReadProgress* progress = nullptr);

    // Walk oldest first: GetEvent gives the event at position and moves position on (null after the last).
    POSITION GetOldestEventPosition() const;
    CEvtStruct* GetEvent(POSITION& position) const;
    int GetEventCount() const { return m_Events.GetCount(); }
    // Appends an event and takes it over.
    void AddNewEvent(CEvtStruct* event);
    // Removes and deletes this very event; FALSE when the source does not hold it.
    BOOL RemoveEvent(CEvtStruct* event);

    const CString& GetServerName() const { return m_strServer; }
    const CString& GetLogName() const { return m_strLogName; }
    // The source's key, unique among the sources of a process: "\\SERVER\LOG" in upper case.
    CString GetEventSourceName() const;

    // Names, kind and every event.
    void Serialize(CArchive& ar);

private:
    void CopyEvents(const CEvtSrc& other);

    CString m_strServer;
    CString m_strLogName;
    BOOL m_bBackup = FALSE;
    HANDLE m_hLog = nullptr;
    CPtrList m_Events;
};

// The archive form of sources, as the documents keep them in their lists.
TRANSLATION_API void SerializeElements(CArchive& ar, CEvtSrc* sources, int count);

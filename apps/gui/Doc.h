// CDoc: the events one window shows, as a list of event sources (live logs of the local or of remote
// computers, and files), each owning its events. It opens live logs with progress and refuses one that
// is already open, walks and removes events, and is the source part of the document archive.
#pragma once

#include "port/afx/List.h"
#include "port/translation/EvtSrc.h"
#include "port/ui/Document.h"

class CDoc : public CDocument {
    DECLARE_SERIAL(CDoc)
public:
    // The hint that tells the views of one event read from a live log (the object: a CEvtReadNotice).
    static constexpr LPARAM HINT_EVENT_READ = 2;

    using EVENT_CALLBACK = void (*)(CEvtStruct* event, void* context);

    CDoc();
    // Copies the computer name and every source with its events.
    CDoc(const CDoc& other);
    CDoc& operator=(const CDoc& other);
    ~CDoc() override;

    // Reads a live log (an empty server is this computer); FALSE with a message when it is already open,
    // cannot be opened or is empty. The views hear of each event as it is read (HINT_EVENT_READ).
    BOOL OpenEventLog(LPCTSTR server, LPCTSTR logName, CReadProgress* progress);

    // Every event, sources in list order, each from its oldest; FALSE when there are no sources.
    BOOL ForEachEvent(EVENT_CALLBACK callback, void* context) const;
    // The same for the sources of one server (compared in upper case).
    BOOL ForEachServerEvent(LPCTSTR server, EVENT_CALLBACK callback, void* context) const;
    // The event at position in each source whose key is sourceKey (in upper case).
    BOOL NotifyNewEvent(LPCTSTR sourceKey, POSITION position, EVENT_CALLBACK callback, void* context) const;

    // Appends a copy of the source with its events.
    BOOL AddSource(const CEvtSrc& source);
    // Appends a new empty source of the names given and returns it.
    CEvtSrc* AddNewSource(LPCTSTR server, LPCTSTR logName);
    CEvtSrc* GetLastSource() const;
    int GetSourceCount() const { return m_Sources.GetCount(); }
    // Removes this very event from the source holding it; a source left empty goes too.
    BOOL RemoveEvent(CEvtStruct* event);
    int GetEventCount() const;

    const CString& GetComputerName() const { return m_strComputerName; }

    // The sources (count, then each) and the archive's item list (written empty).
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;

    // Events dropped by the last read because their record was damaged.
    int GetSkippedCount() const { return m_nSkipped; }

protected:
    void RemoveAllSources();
    void RemoveLastSource();
    // Drops events whose record did not hold together; their number goes to the skipped count.
    void DropDamagedEvents();

    CString m_strComputerName;
    CList<CEvtSrc*, CEvtSrc*> m_Sources;
    int m_nSkipped = 0;
};

/*
 * Keeps a document's event logs as a list of sources that it owns, and opens, walks, edits and
 * archives them. OpenEventLog adds a source, takes it out again if it cannot be opened or is
 * empty, and otherwise reads it while readingDocument points to this document, so that EventRead
 * can pass each notice on to the views. Names given by callers are put in upper case before they
 * are compared with those of the sources. Loading ends with DropDamagedEvents, which counts what
 * it removes.
 */
#include "apps/gui/Doc.h"

#include "apps/gui/Resource.h"
#include "port/afx/Archive.h"
#include "port/afx/MessageBox.h"
#include "port/ui/Wnd.h"
#include "port/win32/ErrorText.h"
#include "port/win32/System.h"

#include <memory>

// VERSIONABLE_SCHEMA leaves the judgement of a differing schema number to Serialize instead of
// having the archive refuse it.
IMPLEMENT_SERIAL(CDoc, CDocument, VERSIONABLE_SCHEMA | 1)

namespace {

// The document whose live log is being read: the read's callback tells its views.
CDoc* readingDocument = nullptr;

// The callback receives only the notice, so the document has to come from readingDocument. The
// null sender means that no view is left out.
void EventRead(CEvtReadNotice* notice)
{
    if (readingDocument != nullptr)
        readingDocument->UpdateAllViews(nullptr, CDoc::HINT_EVENT_READ, notice);
}

CString LocalComputerName()
{
    // Room for the 15 characters of a NetBIOS computer name and the closing null.
    char name[16];
    DWORD size = sizeof name;
    return GetComputerNameA(name, &size) ? CString(name) : CString();
}

void DeleteSources(CList<CEvtSrc*, CEvtSrc*>& sources)
{
    for (POSITION p = sources.GetHeadPosition(); p != nullptr;)
        delete sources.GetNext(p);
    // The loop deletes the sources but leaves their pointers in the list, so the list is emptied
    // at once.
    sources.RemoveAll();
}

}  // namespace

CDoc::CDoc() : m_strComputerName(LocalComputerName()) {}

CDoc::CDoc(const CDoc& other) : CDocument()
{
    *this = other;
}

CDoc& CDoc::operator=(const CDoc& other)
{
    // Without this test a self-assignment would delete the very sources it is about to copy.
    if (this == &other)
        return *this;
    m_strComputerName = other.m_strComputerName;
    RemoveAllSources();
    for (POSITION p = other.m_Sources.GetHeadPosition(); p != nullptr;)
        AddSource(*other.m_Sources.GetNext(p));
    return *this;
}

CDoc::~CDoc()
{
    // Keeps EventRead from reaching a document that is gone.
    if (readingDocument == this)
        readingDocument = nullptr;
    DeleteSources(m_Sources);
}

void CDoc::DeleteContents()
{
    RemoveAllSources();
}

void CDoc::RemoveAllSources()
{
    DeleteSources(m_Sources);
}

void CDoc::RemoveLastSource()
{
    // Undoes AddNewSource, which appends at the tail, so nothing may be added between the two.
    if (!m_Sources.IsEmpty())
        delete m_Sources.RemoveTail();
}

BOOL CDoc::OpenEventLog(LPCTSTR server, LPCTSTR logName, CReadProgress* progress)
{
    CWaitCursor wait;
    // A null or empty server means the document's own computer.
    CString serverName = server != nullptr && *server != '\0' ? CString(server) : m_strComputerName;
    CString log = logName;
    serverName.MakeUpper();
    log.MakeUpper();
    for (POSITION p = m_Sources.GetHeadPosition(); p != nullptr;) {
        const CEvtSrc* source = m_Sources.GetNext(p);
        // With both sides in upper case, "alpha" and "system" are found to be open already as
        // "ALPHA" and "SYSTEM".
        if (source->GetServerName() == serverName && source->GetLogName() == log) {
            CString text;
            text.Format(IDS_LOG_ALREADY_OPEN, serverName, log);
            AfxMessageBox(text);
            return FALSE;
        }
    }
    // The source joins the list before it is opened, so each failure below has to remove it again.
    CEvtSrc* source = AddNewSource(serverName, log);
    if (DWORD error = source->OpenLog(); error != 0) {
        CString text;
        text.Format(IDS_CANNOT_OPEN_LOG, serverName, log, SystemMessageText(error));
        AfxMessageBox(text);
        RemoveLastSource();
        return FALSE;
    }
    if (source->GetEventLogSize() == 0) {
        CString text;
        text.Format(IDS_LOG_EMPTY, serverName, log);
        AfxMessageBox(text);
        RemoveLastSource();
        return FALSE;
    }
    // The former value is put back after the read, so a read started during another document's
    // read does not cut off that document's notices.
    CDoc* previous = readingDocument;
    readingDocument = this;
    source->ReadLog(EventRead, progress);
    readingDocument = previous;
    return TRUE;
}

// FALSE means that there are no sources; sources without events still give TRUE. GetEvent moves
// the position on, which is why the inner loop has no step of its own.
BOOL CDoc::ForEachEvent(EVENT_CALLBACK callback, void* context) const
{
    if (m_Sources.IsEmpty())
        return FALSE;
    for (POSITION p = m_Sources.GetHeadPosition(); p != nullptr;) {
        const CEvtSrc* source = m_Sources.GetNext(p);
        for (POSITION e = source->GetOldestEventPosition(); e != nullptr;)
            callback(source->GetEvent(e), context);
    }
    return TRUE;
}

// TRUE says only that the document has sources, not that one of them belongs to the server.
BOOL CDoc::ForEachServerEvent(LPCTSTR server, EVENT_CALLBACK callback, void* context) const
{
    if (m_Sources.IsEmpty())
        return FALSE;
    CString name = server;
    name.MakeUpper();
    for (POSITION p = m_Sources.GetHeadPosition(); p != nullptr;) {
        const CEvtSrc* source = m_Sources.GetNext(p);
        if (source->GetServerName() != name)
            continue;
        for (POSITION e = source->GetOldestEventPosition(); e != nullptr;)
            callback(source->GetEvent(e), context);
    }
    return TRUE;
}

BOOL CDoc::NotifyNewEvent(LPCTSTR sourceKey, POSITION position, EVENT_CALLBACK callback, void* context) const
{
    if (m_Sources.IsEmpty())
        return FALSE;
    CString key = sourceKey;
    key.MakeUpper();
    for (POSITION p = m_Sources.GetHeadPosition(); p != nullptr;) {
        const CEvtSrc* source = m_Sources.GetNext(p);
        if (source->GetEventSourceName() != key)
            continue;
        // GetEvent changes the position it is given, so each matching source starts from a fresh
        // copy of the caller's.
        POSITION at = position;
        if (CEvtStruct* event = source->GetEvent(at))
            callback(event, context);
    }
    return TRUE;
}

BOOL CDoc::AddSource(const CEvtSrc& source)
{
    // The pointer owns the copy until the list holds it, so the copy is freed if AddTail throws.
    auto copy = std::make_unique<CEvtSrc>(source);
    m_Sources.AddTail(copy.get());
    copy.release();
    return TRUE;
}

CEvtSrc* CDoc::AddNewSource(LPCTSTR server, LPCTSTR logName)
{
    auto source = std::make_unique<CEvtSrc>(server, logName);
    m_Sources.AddTail(source.get());
    return source.release();
}

CEvtSrc* CDoc::GetLastSource() const
{
    return m_Sources.IsEmpty() ? nullptr : m_Sources.GetTail();
}

int CDoc::GetEventCount() const
{
    int count = 0;
    for (POSITION p = m_Sources.GetHeadPosition(); p != nullptr;)
        count += m_Sources.GetNext(p)->GetEventCount();
    return count;
}

// Removing a source's last event deletes the source too, so a caller must not go on using a
// pointer to that source.
BOOL CDoc::RemoveEvent(CEvtStruct* event)
{
    POSITION holder = nullptr;
    BOOL removed = FALSE;
    for (POSITION p = m_Sources.GetHeadPosition(); p != nullptr && !removed;) {
        // GetNext moves p past the source being searched, so its position is kept here for the
        // removal below.
        holder = p;
        CEvtSrc* source = m_Sources.GetNext(p);
        removed = source->RemoveEvent(event);
    }
    // The source where the search stopped goes when it is left empty.
    if (holder != nullptr && m_Sources.GetAt(holder)->GetEventCount() == 0) {
        delete m_Sources.GetAt(holder);
        m_Sources.RemoveAt(holder);
    }
    return removed;
}

void CDoc::DropDamagedEvents()
{
    for (POSITION p = m_Sources.GetHeadPosition(); p != nullptr;) {
        CEvtSrc* source = m_Sources.GetNext(p);
        // Damaged events are collected first and removed after the walk, since removing one during
        // it could invalidate the position e. A length of zero marks an event as damaged.
        std::vector<CEvtStruct*> damaged;
        for (POSITION e = source->GetOldestEventPosition(); e != nullptr;) {
            CEvtStruct* event = source->GetEvent(e);
            if (event->GetEventLength() == 0)
                damaged.push_back(event);
        }
        for (CEvtStruct* event : damaged)
            source->RemoveEvent(event);
        m_nSkipped += static_cast<int>(damaged.size());
    }
}

void CDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The count comes first because loading relies on it: two sources are stored as 2, both
        // sources, then the closing 0.
        ar.WriteCount(static_cast<DWORD>(m_Sources.GetCount()));
        for (POSITION p = m_Sources.GetHeadPosition(); p != nullptr;)
            m_Sources.GetNext(p)->Serialize(ar);
        // The item list of embedded objects: this program embeds none.
        ar.WriteCount(0);
        return;
    }
    const UINT schema = ar.GetObjectSchema();
    auto readSources = [&] {
        for (DWORD count = ar.ReadCount(); count > 0; --count) {
            // A source enters the list only after it has been read whole. If reading throws, the
            // partial one is freed and those before it remain.
            auto source = std::make_unique<CEvtSrc>();
            source->Serialize(ar);
            m_Sources.AddTail(source.get());
            source.release();
        }
    };
    if (schema == static_cast<UINT>(-1)) {
        // An archive without header: its sources alone.
        ar.SetObjectSchema(static_cast<UINT>(-2));
        try {
            readSources();
        } catch (CException* e) {
            // The caught exception is deleted before another replaces it: whatever went wrong in a
            // file without header is reported as a bad schema.
            e->Delete();
            AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
        }
    } else if (schema == 1) {
        readSources();
        // Embedded objects of older archives cannot be shown here: their list and what follows it are
        // left unread, the sources before them kept.
    } else {
        // Any other schema, such as 2, is refused before a single source is read.
        AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    }
    // Reached only when loading, since storing has returned above.
    DropDamagedEvents();
}

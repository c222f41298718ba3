/*
 * Opens event-log documents and serializes their archive form. OnOpenDocument chooses a reader by
 * the form that the file's name implies, and a reader that cannot use the content gives way to a
 * scan for raw records. Readers count unusable records in m_nSkipped, which OnOpenDocument reports
 * once at the end.
 */
#include "apps/gui/SorvikDoc.h"

#include "apps/gui/FileForms.h"
#include "pel/PelResults.h"
#include "pel/PortableEventLog.h"
#include "port/afx/Archive.h"
#include "port/afx/Files.h"
#include "port/afx/MessageBox.h"
#include "port/ui/FrameWnd.h"
#include "port/ui/WinApp.h"

#include <sys/stat.h>
#include <cstdio>
#include <cstring>
#include <memory>

IMPLEMENT_SERIAL(CSorvikDoc, CDoc, VERSIONABLE_SCHEMA | 2)

namespace {

constexpr DWORD kArchiveVersion = 2;

// Whether the file begins with the archive's first class record.
bool IsArchive(LPCTSTR pathName)
{
    // Has to equal what WriteClass puts first in Serialize, or a saved ".log" archive would go to
    // the raw scan. The literal is split because C is a hexadecimal digit and would otherwise be
    // read as part of the escape before it.
    static const char header[] =
        "\xFF\xFF\x02\x00\x0A\x00"
        "CSorvikDoc";
    // One less than the literal's size, as its closing zero is not in the file. A shorter file
    // fails the count that fread returns.
    char start[sizeof header - 1] = {};
    std::FILE* file = std::fopen(pathName, "rb");
    if (file == nullptr)
        return false;
    bool archive =
        std::fread(start, 1, sizeof start, file) == sizeof start && std::memcmp(start, header, sizeof start) == 0;
    std::fclose(file);
    return archive;
}

bool FileExists(LPCTSTR pathName)
{
    struct stat status {};
    return ::stat(pathName, &status) == 0;
}

}  // namespace

CSorvikDoc::CSorvikDoc() = default;
CSorvikDoc::~CSorvikDoc() = default;

// Null when the main window is no MDI frame, when no child is active or when the active document
// is of another kind, so callers have to test the result.
CSorvikDoc* CSorvikDoc::GetDocument()
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* child = frame != nullptr ? frame->MDIGetActive() : nullptr;
    CDocument* doc = child != nullptr ? child->GetActiveDocument() : nullptr;
    return doc != nullptr && doc->IsKindOf(RUNTIME_CLASS(CSorvikDoc)) ? static_cast<CSorvikDoc*>(doc) : nullptr;
}

BOOL CSorvikDoc::OnNewDocument()
{
    return CDoc::OnNewDocument();
}

void CSorvikDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The order written here is the format: class record, version, base class record, sources.
        // The loading branch must take them in the same order.
        ar.WriteClass(RUNTIME_CLASS(CSorvikDoc));
        ar << kArchiveVersion;
        ar.WriteClass(RUNTIME_CLASS(CDoc));
        CDoc::Serialize(ar);
        return;
    }
    int version = -1;
    try {
        ar.ReadClass(RUNTIME_CLASS(CSorvikDoc));
        DWORD stored = 0;
        ar >> stored;
        version = static_cast<int>(stored);
    } catch (CArchiveException* e) {
        // No header: the archive is its sources alone, read again from the start.
        e->Delete();
        // Drops what the archive has buffered before the file moves back; otherwise reading would
        // go on from the old buffer.
        ar.Flush();
        ar.GetFile()->SeekToBegin();
        ar.SetObjectSchema(static_cast<UINT>(-1));
        version = -1;
    }
    // The base class record is expected for version 2 alone. With no header the sources follow
    // directly.
    if (version == static_cast<int>(kArchiveVersion))
        ar.ReadClass(RUNTIME_CLASS(CDoc));
    CDoc::Serialize(ar);
}

BOOL CSorvikDoc::StartFileDocument(LPCTSTR pathName)
{
    DeleteContents();
    if (!OnNewDocument())
        return FALSE;
    // Readers call GetLastSource right after this method to get the source added here and fill it.
    AddNewSource(m_strComputerName, pathName);
    return TRUE;
}

BOOL CSorvikDoc::OnOpenDocument(LPCTSTR pathName)
{
    if (pathName == nullptr || *pathName == '\0')
        return FALSE;
    m_nSkipped = 0;
    if (!FileExists(pathName)) {
        CString text;
        text.Format("File Not Found: \"%s\"", pathName);
        MessageBox(nullptr, text, "I/O Error", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    BOOL opened = FALSE;
    switch (FileFormOfName(pathName)) {
    case FileForm::portable:
    case FileForm::portableRaw:
        opened = ReadPortable(pathName);
        break;
    case FileForm::supportLog:
        // A ".log" document is saved as an archive: such a file opens as one, not by the raw scan.
        opened = ReadVSTCHdr(pathName) || (IsArchive(pathName) ? ReadArchive(pathName) : ReadRawNT(pathName));
        break;
    case FileForm::backupLog:
        // A failed backup read has already emptied the document; the scan starts it anew once it
        // finds a first record.
        opened = ReadNTBackupEventLog(pathName) || ReadRawNT(pathName);
        break;
    default:
        opened = ReadArchive(pathName);
        break;
    }
    if (opened && m_nSkipped > 0) {
        CString text;
        // A count of 1 gives "1 damaged event record was skipped.", and 3 gives "3 damaged event
        // records were skipped."
        text.Format("%d damaged event record%s skipped.", m_nSkipped, m_nSkipped == 1 ? " was" : "s were");
        AfxMessageBox(text, MB_ICONEXCLAMATION);
    }
    return opened;
}

BOOL CSorvikDoc::ReadArchive(LPCTSTR pathName)
{
    if (CDoc::OnOpenDocument(pathName))
        return TRUE;
    // Keeps anything the failed archive read has counted out of the scan's total.
    m_nSkipped = 0;
    MessageBox(nullptr, "Scanning File for Raw Events...", "File Scan", MB_OK | MB_ICONINFORMATION);
    return ReadRawNT(pathName);
}

BOOL CSorvikDoc::ReadPortable(LPCTSTR pathName)
{
    CPEL pel(0);
    if (pel.Read(pathName) != PEL_OK) {
        MessageBox(
            nullptr, "Unknown File Format.  Scanning for Raw Events...", "File Scan", MB_OK | MB_ICONINFORMATION);
        return ReadRawNT(pathName);
    }
    if (!StartFileDocument(pathName))
        return FALSE;
    CEvtSrc* source = GetLastSource();
    char* description = nullptr;
    // The description is set to null before each fetch, so an event without one cannot take over
    // the text of the event before it.
    for (EVENTLOGRECORD* record = pel.GetFirstEvent(&description); record != nullptr;
         description = nullptr, record = pel.GetNextEvent(&description)) {
        auto event = std::make_unique<CEvtStruct>(record, record->Length);
        // A length of zero marks a record that gave no usable event. It is counted, and the
        // unique_ptr frees it.
        if (event->GetEventLength() == 0) {
            ++m_nSkipped;
            continue;
        }
        if (description != nullptr)
            event->SetTranslation(description);
        source->AddNewEvent(event.release());
    }
    // Filling the document from its file is no edit, so closing it should not ask to save.
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Saving the event-log document in each file form. Every form writes a temporary file beside the target
// and renames it over the target, so a failed save leaves the old file as it was.
#include "apps/gui/SorvikDoc.h"

#include "apps/gui/FileForms.h"
#include "pel/PelResults.h"
#include "pel/PortableEventLog.h"
#include "port/afx/MessageBox.h"
#include "port/ui/SafeSave.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>

namespace {

bool WriteAll(int descriptor, const BYTE* bytes, DWORD length)
{
    while (length > 0) {
        ssize_t written = ::write(descriptor, bytes, length);
        if (written <= 0)
            return false;
        bytes += written;
        length -= static_cast<DWORD>(written);
    }
    return true;
}

}  // namespace

BOOL CSorvikDoc::OnSaveDocument(LPCTSTR pathName)
{
    if (pathName == nullptr || *pathName == '\0')
        return FALSE;
    CString name = pathName;
    FileForm form = FileFormOfName(name);
    if (form == FileForm::portableSaveAs || form == FileForm::portableRawSaveAs) {
        // The portable file goes under the name without ".QZT", which the document then takes.
        name = name.Left(name.GetLength() - 4);
        SetSavedName(name);
        form = form == FileForm::portableSaveAs ? FileForm::portable : FileForm::portableRaw;
    }
    BOOL saved;
    switch (form) {
    case FileForm::backupLog:
        saved = SaveBackupLog(name);
        break;
    case FileForm::portable:
        saved = SavePortable(name, 0);
        break;
    case FileForm::portableRaw:
        saved = SavePortable(name, PEL_RAW_MODE);
        break;
    default:
        return CDoc::OnSaveDocument(name);
    }
    if (saved)
        SetModifiedFlag(FALSE);
    return saved;
}

BOOL CSorvikDoc::SaveBackupLog(LPCTSTR pathName)
{
    CSafeSave save(pathName);
    const int descriptor = save.Descriptor();
    if (descriptor < 0) {
        CString text;
        text.Format("Error opening \"%s\" for output", pathName);
        MessageBox(nullptr, text, "I/O Error", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The records back to back; a short write fails the save, the other events are still written.
    bool whole = true;
    for (POSITION p = m_Sources.GetHeadPosition(); p != nullptr;) {
        const CEvtSrc* source = m_Sources.GetNext(p);
        for (POSITION e = source->GetOldestEventPosition(); e != nullptr;) {
            const CEvtStruct* event = source->GetEvent(e);
            if (event->GetEventLength() != 0)
                whole =
                    WriteAll(descriptor, reinterpret_cast<const BYTE*>(event->GetEvent()), event->GetEventLength()) &&
                    whole;
        }
    }
    return whole && save.Commit();
}

BOOL CSorvikDoc::SavePortable(LPCTSTR pathName, DWORD mode)
{
    CPEL pel(mode);
    int added = 0;
    for (POSITION p = m_Sources.GetHeadPosition(); p != nullptr;) {
        const CEvtSrc* source = m_Sources.GetNext(p);
        for (POSITION e = source->GetOldestEventPosition(); e != nullptr;) {
            CEvtStruct* event = source->GetEvent(e);
            if (event->GetEventLength() == 0)
                continue;
            if (pel.AddEvent(event->GetEvent(), static_cast<int>(event->GetEventLength()), event->GetTranslation()) ==
                PEL_OK)
                ++added;
        }
    }
    // Without events nothing is written and the save fails.
    if (added == 0)
        return FALSE;
    // The portable writer opens the file by its name, made and held exclusively here.
    CSafeSave save(pathName);
    if (save.Descriptor() < 0 || !save.CloseDescriptor())
        return FALSE;
    return pel.Write(save.TemporaryPath()) == PEL_OK && save.Commit();
}

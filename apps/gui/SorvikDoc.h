// CSorvikDoc: the event-log document. It opens and saves every file form by the file name (FileForms.h):
// its own archive, portable event-log files, NT backup logs, storage-console support logs and, as the
// last resort for any file, the raw record scan.
#pragma once

#include "apps/gui/Doc.h"

class CSorvikDoc : public CDoc {
    DECLARE_SERIAL(CSorvikDoc)
public:
    CSorvikDoc();
    ~CSorvikDoc() override;

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR pathName) override;
    BOOL OnSaveDocument(LPCTSTR pathName) override;
    // The class records and version, then the sources.
    void Serialize(CArchive& ar) override;

    BOOL ReadVSTCHdr(LPCTSTR pathName);
    BOOL ReadRawNT(LPCTSTR pathName);
    BOOL ReadNTBackupEventLog(LPCTSTR pathName);

    // The document of the main frame's active child window when it is an event-log document.
    static CSorvikDoc* GetDocument();

private:
    BOOL ReadPortable(LPCTSTR pathName);
    BOOL ReadArchive(LPCTSTR pathName);
    BOOL SaveBackupLog(LPCTSTR pathName);
    BOOL SavePortable(LPCTSTR pathName, DWORD mode);
    // Starts a document read from a file: empty, new, with one source named after the file.
    BOOL StartFileDocument(LPCTSTR pathName);
};

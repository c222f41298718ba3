// The file forms of event-log documents, told by the end of the file name without regard to case.
#pragma once

#include "port/afx/CString.h"

enum class FileForm {
    archive,            // the document archive (".qzt" and any other name)
    portable,           // ".pel": portable event-log file, normal mode
    portableRaw,        // ".rvt": portable event-log file, raw mode
    portableSaveAs,     // ".pel.QZT": opened as an archive, saved as ".pel" under the name without ".QZT"
    portableRawSaveAs,  // ".rvt.QZT": the same for ".rvt"
    backupLog,          // ".evt": NT backup log; saved as its records back to back
    supportLog,         // ".log": storage-console support log; saved as an archive
};

// Names shorter than 5 characters are archives.
FileForm FileFormOfName(const CString& name);

/*
 * Maps a file name's ending to its form; names matching no ending are archives.
 */
#include "apps/gui/FileForms.h"

namespace {

bool EndsWith(const CString& name, const char* tail)
{
    CString end(tail);
    return name.GetLength() >= end.GetLength() && name.Right(end.GetLength()).CompareNoCase(end) == 0;
}

}  // namespace

FileForm FileFormOfName(const CString& name)
{
    // The bare name ".pel" has 4 characters and is an archive, while "a.pel" with 5 is portable.
    // The double endings need their own tests, since their last part alone would mean an archive.
    if (name.GetLength() < 5)
        return FileForm::archive;
    if (EndsWith(name, ".pel.QZT"))
        return FileForm::portableSaveAs;
    if (EndsWith(name, ".rvt.QZT"))
        return FileForm::portableRawSaveAs;
    if (EndsWith(name, ".pel"))
        return FileForm::portable;
    if (EndsWith(name, ".rvt"))
        return FileForm::portableRaw;
    if (EndsWith(name, ".evt"))
        return FileForm::backupLog;
    if (EndsWith(name, ".log"))
        return FileForm::supportLog;
    return FileForm::archive;
}

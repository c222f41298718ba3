/*
 * Expands a mixed list of files and directories into one flat list that keeps the order of the
 * arguments and any duplicates. Directories are searched one level deep.
 */
#include "apps/gui/RuleSetFiles.h"

#include "port/afx/Files.h"

#include <sys/stat.h>

std::vector<CString> RuleSetFiles(const std::vector<CString>& paths)
{
    std::vector<CString> files;
    for (const CString& path : paths) {
        struct stat status {};
        if (::stat(path, &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode)) {
            CString directory = path;
            // The separator of this platform's paths, where the home one appends a backslash.
            if (directory.Right(1) != "\\" && directory.Right(1) != "/")
                directory += "/";
            CFileFind find;
            for (BOOL more = find.FindFile(directory + "*.krs"); more;) {
                // FindNextFile loads the entry that the getters below describe and tells whether
                // another follows, so the last entry is still handled after it returns FALSE.
                more = find.FindNextFile();
                if (!find.IsDirectory())
                    files.push_back(find.GetFilePath());
            }
            continue;
        }
        CString tail = path.Right(3);
        tail.MakeLower();
        if (tail == "krs")
            files.push_back(path);
    }
    return files;
}

#include "apps/applet/ServiceExecutable.h"

#include "parameters/ParameterManager.h"

#include <sys/stat.h>
#include <unistd.h>

CString ServiceExecutable()
{
    const char* directory = PMGetSorvikDir();
    if (directory == nullptr || directory[0] != '/')
        return CString();
    const CString path = CString(directory) + "/Vigilon";
    struct stat file {};
    if (stat(path, &file) != 0 || !S_ISREG(file.st_mode) || access(path, X_OK) != 0)
        return CString();
    return path;
}

/*
 * Looks the handle up among the live objects and drops its reference, which deletes the object
 * unless someone else holds one.
 */
#include "port/win32/Handles.h"

#include "port/win32/KernelObject.h"
#include "port/win32/LastError.h"
#include "port/win32/WinError.h"

BOOL CloseHandle(HANDLE handle)
{
    KernelObject* object = KernelObject::Reference(handle);
    if (object == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    object->Release();  // the reference just taken
    object->Release();  // the handle's own
    return TRUE;
}

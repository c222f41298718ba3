/*
 * Print writes the exception's text and then its code, leaving out a zero; ServiceException shows
 * the specific code in place of ERROR_SERVICE_SPECIFIC_ERROR itself.
 */
#include "apps/service/ServiceExceptions.h"

#include "port/win32/WinError.h"

void NTException::Print(std::ostream& out) const
{
    out << what();
    if (GetErrorCode() != 0)
        out << " (Error " << GetErrorCode() << ")";
}

void ServiceException::Print(std::ostream& out) const
{
    out << what();
    if (GetErrorCode() == ERROR_SERVICE_SPECIFIC_ERROR)
        out << " (Service specific error " << GetServiceSpecificCode() << ")";
    else if (GetErrorCode() != 0)
        out << " (Error " << GetErrorCode() << ")";
}

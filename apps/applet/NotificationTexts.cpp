#include "apps/applet/NotificationTexts.h"

#include "parameters/ParameterManager.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

CString ToEditLineEnds(const char* text, size_t length)
{
    std::string converted;
    converted.reserve(length + length / 8);
    char kept = '\0';  // the last character seen that is not a line feed
    for (size_t i = 0; i < length; ++i) {
        if (text[i] == '\n') {
            if (kept != '\r')
                converted += '\r';
        } else {
            kept = text[i];
        }
        converted += text[i];
    }
    return CString(converted.data(), static_cast<int>(converted.size()));
}

CString LoadCustomerInfo()
{
    const DWORD size = PMQIRLCustInfoSize();
    if (size == 0)
        return CString();
    // Zeroed, so that a short read can never show bytes nobody wrote.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<size_t>(size) + 1]());
    if (buffer == nullptr || !PMQIRLGetCustInfo(buffer.get(), size))
        return CString();
    return ToEditLineEnds(buffer.get(), strnlen(buffer.get(), size));
}

bool IsUsableAckMailAddress(const CString& address)
{
    const int length = address.GetLength();
    if (length == 0 || length > 254)
        return false;
    int ats = 0;
    for (int i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        if (c <= ' ' || c == 0x7F)
            return false;
        if (c == '@')
            ++ats;
    }
    return ats == 1;
}

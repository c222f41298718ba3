// Decoders of the NT record's display lines.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "layvex/headers/NTHdr.h"
#include "port/win32/Accounts.h"

namespace {

constexpr DWORD SID_HEAD_BYTES = 8;
constexpr DWORD ACCOUNT_BUFFER = 128;

const char* const NOT_AVAILABLE = "N/A";

// Gives the line one value that it owns; no value when the copy cannot be made.
void SetOwnedValue(Xlate* line, const char* text)
{
    if (!line->AllocValueArray(1))
        return;
    line->values[0] = Xlate::NewText(text);
    if (line->values[0])
        line->flags |= XLATE_OWNS_VALUES;
}

}  // namespace

void DecodeEventId(Xlate* line, DataField* field)
{
    if (!line || !field || !field->IsValid())
        return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<INT>(field->GetInt() & 0xFFFF));
    SetOwnedValue(line, text);
}

void DecodeEventType(Xlate* line, DataField* field)
{
    if (!line || !field || !line->AllocValueArray(1))
        return;
    switch (field->GetInt()) {
    case 1:
        line->values[0] = "Error";
        break;
    case 2:
        line->values[0] = "Warning";
        break;
    case 4:
        line->values[0] = "Informational";
        break;
    case 8:
        line->values[0] = "Success Audit";
        break;
    case 16:
        line->values[0] = "Failure Audit";
        break;
    default:
        line->values[0] = "???";
        break;
    }
}

void DecodeEventTime(Xlate* line, DataField* field)
{
    if (!line || !field || !line->AllocValueArray(1) || !field->IsValid())
        return;
    const std::time_t seconds = static_cast<std::time_t>(field->GetInt() & 0x7FFFFFFF);
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return;
    char text[64];
    std::snprintf(text,
                  sizeof text,
                  "%02d:%02d:%02d %02d/%02d/%d",
                  local.tm_hour,
                  local.tm_min,
                  local.tm_sec,
                  local.tm_mon + 1,
                  local.tm_mday,
                  local.tm_year + 1900);
    SetOwnedValue(line, text);
}

// The account of the record's SID on this computer. The SID's head is checked (revision, at most 15
// sub-authorities, all of them inside the field) before anything reads it.
void DecodeUserSid(Xlate* line, DataField* field)
{
    if (!line)
        return;
    line->name = "User Name";
    if (!line->AllocValueArray(1))
        return;
    line->values[0] = NOT_AVAILABLE;
    if (!field || !field->IsValid() || !field->GetData())
        return;
    const DWORD size = field->GetSize();
    const BYTE* sid = field->GetData();
    if (size < 2 || sid[0] != SID_REVISION || sid[1] > SID_MAX_SUB_AUTHORITIES)
        return;
    const DWORD sidBytes = SID_HEAD_BYTES + 4 * DWORD{sid[1]};
    if (sidBytes > size)
        return;
    DWORD copy[(SID_HEAD_BYTES + 4 * SID_MAX_SUB_AUTHORITIES) / 4];
    std::memcpy(copy, sid, sidBytes);

    char name[ACCOUNT_BUFFER];
    char domain[ACCOUNT_BUFFER];
    DWORD nameSize = ACCOUNT_BUFFER;
    DWORD domainSize = ACCOUNT_BUFFER;
    SID_NAME_USE use = SidTypeUnknown;
    if (!LookupAccountSidA(nullptr, copy, name, &nameSize, domain, &domainSize, &use))
        return;
    line->values[0] = Xlate::NewText(name);
    if (line->values[0])
        line->flags |= XLATE_OWNS_VALUES;
}

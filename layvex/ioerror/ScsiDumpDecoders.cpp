#include "layvex/ioerror/ScsiDumpDecoders.h"

#include <bit>
#include <cstdio>
#include <new>
#include <string>

#include "layvex/framework/DataField.h"
#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/Layvex.h"
#include "layvex/framework/LineValues.h"
#include "layvex/ioerror/DriverErrorCodeTables.h"
#include "layvex/ioerror/ScsiSenseCodeTables.h"
#include "layvex/ioerror/SenseCodeLookup.h"
#include "util/Bytes.h"

namespace {

constexpr WORD PathIdField = 1;
constexpr WORD TargetIdField = 2;
constexpr WORD LunField = 3;

bool AddressByte(Layvex* record, WORD id, unsigned& byte)
{
    DWORD value = 0;
    if (!record || !FieldValue32(record->GetField(id), value))
        return false;
    byte = value & 0xFF;
    return true;
}

std::string HexByte(BYTE value)
{
    char text[sizeof "xff"];
    std::snprintf(text, sizeof text, "x%02x", value);
    return text;
}

// Gives the tag line one owned value; false when that cannot be allocated.
bool TagValue(Xlate* line, BYTE value)
{
    ShowCopies(line, HexByte(value));
    return line->valueCount == 1;
}

}  // namespace

void DecodeScsiAddress(Xlate* line, DataField* field)
{
    Layvex* record = field ? field->GetParent() : nullptr;
    unsigned path = 0;
    unsigned target = 0;
    unsigned lun = 0;
    if (!AddressByte(record, PathIdField, path) || !AddressByte(record, TargetIdField, target) ||
        !AddressByte(record, LunField, lun))
        return;
    char text[sizeof "SCSI-Path:ffff SCSI-ID:ffff SCSI-LUN:ffff"];
    std::snprintf(text, sizeof text, "SCSI-Path:%04x SCSI-ID:%04x SCSI-LUN:%04x", path, target, lun);
    ShowCopies(line, text);
}

void DecodePortErrorName(Xlate* line, DataField* field)
{
    DWORD value = 0;
    if (FieldValue32(field, value))
        ShowCopies(line, ScsiPortErrorNames::Lookup(value));
}

void DecodeSrbStatus(Xlate* line, DataField* field)
{
    const BYTE* bytes = FieldBytes(field, 2);
    if (bytes)
        ShowTexts(line, ScsiStatusTexts::Lookup(bytes[0]), SrbStatusTexts::Lookup(bytes[1]));
}

void DecodeSenseData(Xlate* line, DataField* field)
{
    const BYTE* data = FieldBytes(field, 3);
    if (!data)
        return;
    const WORD code = bytes::LoadUnchecked<WORD, std::endian::little>(data);
    ShowCopies(line, LookupAscAscq(code), SenseKeyTexts::Lookup(data[2]));
}

void TagSenseData(Xlate* line, DataField* field)
{
    const BYTE* bytes = FieldBytes(field, 3);
    if (!line || !bytes)
        return;
    line->name = "ASCQ";
    if (!TagValue(line, bytes[0]))
        return;
    Xlate* tail = line;
    static const char* const Names[] = {"ASC", "SenseKey"};
    for (int i = 0; i < 2; ++i) {
        Xlate* tag = new (std::nothrow) Xlate;
        if (!tag)
            return;
        tag->name = Names[i];
        TagValue(tag, bytes[i + 1]);
        tag->next = tail->next;
        tail->next = tag;
        tail = tag;
    }
}

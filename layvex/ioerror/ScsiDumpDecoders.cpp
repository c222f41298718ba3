/*
 * Renders the SCSI address, status bytes and sense bytes of a driver's dump record as line values
 * or analysis tags. Each decoder first makes sure that the bytes or fields it needs are there and
 * leaves the line alone if they are not. Table texts that live as long as the program are shown by
 * pointer through ShowTexts, while composed or looked-up strings go through ShowCopies. The field
 * ids used here must agree with those in the record maps.
 */
#include "layvex/ioerror/ScsiDumpDecoders.h"

#include <bit>
#include <new>
#include <string_view>

#include "layvex/framework/DataField.h"
#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/HexText.h"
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
    // Higher bytes are dropped: a field value of 0x00000103 is shown as 0003.
    byte = value & 0xFF;
    return true;
}

// Gives the tag line one owned value, the byte as "x%02x"; false when that cannot be allocated.
bool TagValue(Xlate* line, BYTE value)
{
    char text[3] = {'x'};
    PutHex(text + 1, value, 2);
    // The three characters carry no terminator, so the length is passed with them.
    ShowCopies(line, std::string_view(text, sizeof text));
    // ShowCopies reports nothing itself, so the value count tells whether the value arrived.
    // `line` must not be null here.
    return line->valueCount == 1;
}

}  // namespace

void DecodeScsiAddress(Xlate* line, DataField* field)
{
    // The line belongs to one field, but the address takes three, so the siblings are reached
    // through the parent record. If one of them cannot be read, no partial address is shown.
    Layvex* record = field ? field->GetParent() : nullptr;
    unsigned path = 0;
    unsigned target = 0;
    unsigned lun = 0;
    if (!AddressByte(record, PathIdField, path) || !AddressByte(record, TargetIdField, target) ||
        !AddressByte(record, LunField, lun))
        return;
    // "SCSI-Path:%04x SCSI-ID:%04x SCSI-LUN:%04x" of three bytes.
    char text[sizeof "SCSI-Path:ffff SCSI-ID:ffff SCSI-LUN:ffff"];
    // Each call returns the position after what it wrote, where the next one continues. Path 0,
    // target 3 and LUN 1 give "SCSI-Path:0000 SCSI-ID:0003 SCSI-LUN:0001".
    char* at = PutHex(PutText(text, "SCSI-Path:"), path, 4);
    at = PutHex(PutText(at, " SCSI-ID:"), target, 4);
    at = PutHex(PutText(at, " SCSI-LUN:"), lun, 4);
    ShowCopies(line, std::string_view(text, static_cast<std::size_t>(at - text)));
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
    // Bytes 02 04 give "Check Condition" and "Error". The time-out record and the class driver
    // record both use this decoder, so they must keep the same byte order.
    if (bytes)
        ShowTexts(line, ScsiStatusTexts::Lookup(bytes[0]), SrbStatusTexts::Lookup(bytes[1]));
}

void DecodeSenseData(Xlate* line, DataField* field)
{
    const BYTE* data = FieldBytes(field, 3);
    if (!data)
        return;
    // The load does no bounds check of its own and relies on the three-byte test above. Bytes 01
    // 04 02 give code 0x0401, a unit becoming ready, and sense key 2, "Not Ready".
    const WORD code = bytes::LoadUnchecked<WORD, std::endian::little>(data);
    ShowCopies(line, LookupAscAscq(code), SenseKeyTexts::Lookup(data[2]));
}

void TagSenseData(Xlate* line, DataField* field)
{
    const BYTE* bytes = FieldBytes(field, 3);
    if (!line || !bytes)
        return;
    line->name = "ASCQ";
    // Without a value for the first tag, the other two are not added.
    if (!TagValue(line, bytes[0]))
        return;
    Xlate* tail = line;
    static const char* const Names[] = {"ASC", "SenseKey"};
    for (int i = 0; i < 2; ++i) {
        // If this allocation fails, the tags linked so far remain a complete chain.
        Xlate* tag = new (std::nothrow) Xlate;
        if (!tag)
            return;
        tag->name = Names[i];
        TagValue(tag, bytes[i + 1]);
        // Linking behind the tail keeps both the tag order and the lines that already followed.
        // Bytes 01 04 02 give ASCQ x01, ASC x04, SenseKey x02, then the former next line.
        tag->next = tail->next;
        tail->next = tag;
        tail = tag;
    }
}

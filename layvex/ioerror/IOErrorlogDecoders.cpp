/*
 * Turns the "Unique Error Value" of an error-log packet into one line of text. Each decoder reads
 * the field as a 32-bit word, returns without touching the line when that fails, and otherwise
 * hands its text to ShowCopies. UniqueValueDecoder and UniqueDrvCodes in the packet map choose
 * which decoder runs.
 */
#include "layvex/ioerror/IOErrorlogDecoders.h"

#include <cstdio>
#include <string>

#include "layvex/framework/FieldBytes.h"
#include "layvex/framework/LineValues.h"
#include "layvex/ioerror/DriverErrorLookup.h"

namespace {

std::string UnknownError(DWORD value)
{
    // The sample literal sizes the buffer, terminator included. The mask below keeps the number to
    // four digits, so the text fits exactly: 0x00010203 gives "unknown error:0203".
    char text[sizeof "unknown error:ffff"];
    std::snprintf(text, sizeof text, "unknown error:%04x", static_cast<unsigned>(value & 0xFFFF));
    return text;
}

}  // namespace

void DecodeSeekError(Xlate* line, DataField* field)
{
    DWORD value = 0;
    if (!FieldValue32(field, value))
        return;
    // Only the low half decides: 0x00050102 counts as 0x0102. The conditional yields a temporary
    // string, so the line must get a copy and not a pointer.
    ShowCopies(
        line, (value & 0xFFFF) == 0x0102 ? std::string("Recovered Error occurred. See ASC/ASCQ") : UnknownError(value));
}

void DecodeBadBlock(Xlate* line, DataField* field)
{
    DWORD value = 0;
    if (!FieldValue32(field, value))
        return;
    ShowCopies(line,
               (value & 0xFFFF) == 0x0100 ? std::string("Medium Error (unreadable block of data). See ASC/ASCQ")
                                          : UnknownError(value));
}

void DecodeUniqueValueHalves(Xlate* line, DataField* field)
{
    DWORD value = 0;
    if (!FieldValue32(field, value))
        return;
    // 0x00120034 is shown as "Byte0-1:0034 Byte2-3:0012", low half first. Each half has at most
    // four digits, which is what the buffer is sized for.
    char text[sizeof "Byte0-1:ffff Byte2-3:ffff"];
    std::snprintf(text,
                  sizeof text,
                  "Byte0-1:%04x Byte2-3:%04x",
                  static_cast<unsigned>(value & 0xFFFF),
                  static_cast<unsigned>(value >> 16));
    ShowCopies(line, text);
}

void DecodeAic78xxError(Xlate* line, DataField* field)
{
    DWORD value = 0;
    if (FieldValue32(field, value))
        ShowCopies(line, LookupAic78xxError(value));
}

void DecodePtlfcalmError(Xlate* line, DataField* field)
{
    DWORD value = 0;
    if (FieldValue32(field, value))
        ShowCopies(line, PtlfcalmErrorTexts::Lookup(value));
}

void DecodePtl32fs2Error(Xlate* line, DataField* field)
{
    DWORD value = 0;
    if (FieldValue32(field, value))
        ShowCopies(line, Ptl32fs2ErrorTexts::Lookup(value));
}

#include "layvex/ioerror/AscAscqDecoders.h"

#include <string>

#include "layvex/framework/DataField.h"
#include "layvex/framework/DataList.h"
#include "layvex/framework/HexText.h"
#include "layvex/framework/Layvex.h"
#include "layvex/framework/LineValues.h"
#include "layvex/ioerror/ScsiSenseCodeTables.h"
#include "layvex/ioerror/SenseCodeLookup.h"

namespace {

const char* const UnknownCombination = "Unknown ASC ASCQ combination";

// Bytes that may be read at the field's data: its own and those of the valid fields that follow it
// without a gap in its map, so that a pair split over two one-byte fields is read inside the buffer.
DWORD ReadableBytes(DataField* field, DWORD wanted)
{
    if (!field->IsValid() || !field->GetData())
        return 0;
    DWORD size = field->GetSize();
    Layvex* map = field->GetParent();
    if (size >= wanted || !map)
        return size;

    DataList* node = map->GetFieldList();
    while (node && node->field != field)
        node = node->next;
    for (node = node ? node->next : nullptr; node && size < wanted; node = node->next) {
        DataField* behind = node->field;
        if (!behind->IsValid() || behind->GetData() != field->GetData() + size)
            break;
        size += behind->GetSize();
    }
    return size;
}

void ShowAscAscq(Xlate* line, BYTE asc, BYTE ascq)
{
    const WORD code = static_cast<WORD>((asc << 8) | ascq);
    std::string text = ControllerSenseTexts::Lookup(code);
    if (text == "Invalid")
        text = LookupAscAscq(code);
    if (text == "Invalid")
        text = UnknownCombination;

    // "ASC:%02x ASCQ:%02x " and the text.
    std::string shown;
    shown.reserve(sizeof "ASC:xx ASCQ:xx " - 1 + text.size());
    shown = "ASC:xx ASCQ:xx ";
    PutHex(shown.data() + 4, asc, 2);
    PutHex(shown.data() + 12, ascq, 2);
    shown += text;
    ShowCopies(line, shown);
}

}  // namespace

void DecodeAscAscq(Xlate* line, DataField* field)
{
    if (!line || !field || ReadableBytes(field, 2) < 2)
        return;
    const BYTE* data = field->GetData();
    ShowAscAscq(line, data[0], data[1]);
}

void DecodeAscqAsc(Xlate* line, DataField* field)
{
    if (!line || !field || ReadableBytes(field, 2) < 2)
        return;
    const BYTE* data = field->GetData();
    ShowAscAscq(line, data[1], data[0]);
}

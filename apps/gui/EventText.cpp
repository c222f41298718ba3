/*
 * Builds the two long texts of an event. TranslateEventText runs the translator over the event,
 * then walks the fields it left in a CEvtInfo and formats each by the group its id falls in.
 * HexDumpEventText writes a heading and chooses which bytes to dump; DumpData maps those bytes,
 * has the map turned into a chain of Xlate lines, and AppendDumpLine lays out each line. The text
 * is only appended to, and the column padding relies on its last line being the one under
 * construction.
 */
#include "apps/gui/EventText.h"

#include "apps/gui/Resource.h"
#include "layvex/framework/Xlate.h"
#include "layvex/headers/EventRecogniser.h"
#include "port/afx/MessageBox.h"
#include "port/translation/EvtInfo.h"
#include "rules/toolkit/Toolkit.h"

#include <memory>
#include <new>

namespace {

constexpr DWORD kHexDumpLine = 0xB0;
constexpr DWORD kBriefDescription = 0xC0;
constexpr DWORD kFreeText = 0xD0;
constexpr DWORD kHeading = 0xE0;
constexpr DWORD kGroupStart = 0xF0;
constexpr DWORD kGroupEnd = 0x100;
constexpr int kDotColumn = 45;
constexpr DWORD kStorageConsoleMarker = 0xFFFFFFFD;

// Sets the display-only pass flag for a translation and clears it on every exit.
class DisplayPass {
public:
    DisplayPass() { DoTrans(); }
    ~DisplayPass() { EndTrans(); }
    DisplayPass(const DisplayPass&) = delete;
    DisplayPass& operator=(const DisplayPass&) = delete;
};

CString Formatted(UINT formatId, LPCTSTR first, LPCTSTR second = nullptr)
{
    CString piece;
    if (second == nullptr)
        piece.Format(formatId, first);
    else
        piece.Format(formatId, first, second);
    return piece;
}

const char* Text(const char* text)
{
    return text != nullptr ? text : "";
}

// Counts the characters after the last LF: "ab\r\ncde" gives 3. Without an LF, ReverseFind returns
// -1 and the whole text counts as the line.
int LineLength(const CString& text)
{
    int lineStart = text.ReverseFind('\n') + 1;
    return text.GetLength() - lineStart;
}

void AppendDumpLine(const Xlate& line, CString& text)
{
    if ((line.flags & XLATE_MAP_HEADER) != 0) {
        text += CString("\r\n          ** ") + Text(line.name) + " **\r\n";
        text += "EvtOffset PacOffset Len     value\r\n";
        return;
    }
    // Up to three bit texts go before the name; any others follow the values.
    const int leading = line.bitTextCount < 3 ? line.bitTextCount : 3;
    for (int i = 0; i < leading; ++i)
        text += CString(Text(line.bitTexts[i])) + " ";
    text += CString("  ") + Text(line.name) + "   ";
    for (int i = 0; i < line.valueCount; ++i) {
        // Dots fill the line up to column 45, so a line of 20 characters gets 25 dots. Each value
        // ends its line, so a second value starts from an empty line and gets all 45. A line
        // already at 45 or beyond gets none.
        int filled = LineLength(text);
        if (filled < kDotColumn)
            text += CString('.', kDotColumn - filled);
        text += CString(Text(line.values[i])) + "\r\n";
    }
    for (int i = leading; i < line.bitTextCount; ++i)
        text += Text(line.bitTexts[i]);
    if ((line.flags & XLATE_LAST_OF_MAP) != 0)
        text += "\r\n";
}

}  // namespace

CString TranslateEventText(CEvtStruct& event, CTrans& translator)
{
    CString text;
    CEvtInfo info;
    {
        // The inner scope ends the display pass right after the translation, also when Translate
        // throws, so the flag is not set while the fields are formatted.
        DisplayPass pass;
        translator.Translate(&event, info, "");
    }
    POSITION position = nullptr;
    if (!info.GetFirstFieldPosition(position))
        return text;
    text = "\r\n";
    bool inDump = false;
    CField* field = nullptr;
    while (info.GetField(field, position)) {
        CString value;
        CString label;
        CField::OUTFORMAT format;
        field->GetTrans(value, format, label);
        value.TrimLeft();
        value.TrimRight();
        CString piece;
        // The low four bits are masked off, so ids 0xB0 to 0xBF all count as hex dump lines.
        switch (field->GetId() & ~0xFu) {
        case kHexDumpLine:
            // The heading goes before the first dump line only. A brief description resets the
            // flag; dump lines that resume after any other field get no new heading.
            if (!inDump) {
                CString heading;
                heading.LoadString(IDS_TRANS_DUMP);
                piece = heading;
            }
            inDump = true;
            piece += CString("\t\t\t") + value + "\r\n";
            break;
        case kBriefDescription:
            piece = Formatted(IDS_TRANS_BRIEF, value);
            inDump = false;
            break;
        case kFreeText:
            piece = Formatted(IDS_TRANS_FREE_TEXT, "", value);
            break;
        case kHeading:
            piece = Formatted(IDS_TRANS_HEADING, label);
            break;
        case kGroupStart:
        case kGroupEnd:
            break;
        default:
            piece = Formatted(IDS_TRANS_LINE, label, value);
            break;
        }
        // Replacing after the formatting also catches tabs from the format strings; the three tabs
        // before a dump line become three spaces.
        piece.Replace('\t', ' ');
        text += piece;
    }
    CString separator;
    separator.LoadString(IDS_TRANS_SEPARATOR);
    text += separator + "\r\n";
    return text;
}

void DumpData(BYTE* buffer, DWORD length, CString& text)
{
    if (buffer == nullptr || length == 0)
        return;
    // A failed allocation gives a null map and ends in the same message as unrecognised data. The
    // map stays alive until the function returns, because header was reached through its first
    // field.
    std::unique_ptr<MAP_Data> map(new (std::nothrow) MAP_Data(buffer, length));
    DataField* first = map ? map->FirstField(0) : nullptr;
    Layvex* header = first != nullptr ? first->GetMap() : nullptr;
    if (header == nullptr) {
        AfxMessageBox("Unable to map data");
        return;
    }
    header->ComputeMapOffset(0);
    Xlate* chain = header->TranslateBitToHex(nullptr);
    for (const Xlate* line = chain; line != nullptr; line = line->next)
        AppendDumpLine(*line, text);
    // The chain can go now, since AppendDumpLine copied its strings into text.
    BitBucket(chain);
}

CString HexDumpEventText(CEvtStruct& event)
{
    CString text;
    text.Format("\r\n\r\nEvent:%d\t EventId:%d\tNode:%s\tSource:%s\r\n\r\n",
                static_cast<int>(event.GetRecordNumber()),
                static_cast<int>(event.GetEventId()),
                static_cast<LPCTSTR>(event.GetComputerNameA()),
                static_cast<LPCTSTR>(event.GetSourceName()));
    BYTE* data = event.GetData();
    const DWORD length = event.GetDataLength();
    if (data == nullptr || length == 0)
        return text;
    text += "\r\n\r\n Dump of Event Body \r\n\r\n";
    // The first data word is read only when the data holds one.
    DWORD first = 0;
    // The word is put together from the lowest byte up, whatever the alignment of data: the bytes
    // FD FF FF FF give 0xFFFFFFFD, the marker that selects dumping the data alone.
    if (length >= 4)
        first = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<DWORD>(data[3]) << 24);
    if (first == kStorageConsoleMarker)
        DumpData(data, length, text);
    else
        DumpData(reinterpret_cast<BYTE*>(event.GetEvent()), event.GetEventLength(), text);
    return text;
}

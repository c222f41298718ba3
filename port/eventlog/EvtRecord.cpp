#include "port/eventlog/EvtRecord.h"

#include "port/eventlog/EvtLayout.h"
#include "util/Bytes.h"

#include <cstring>

namespace {

void AppendBytes(std::vector<BYTE>& out, const void* bytes, std::size_t len)
{
    if (len == 0)
        return;
    const auto* from = static_cast<const BYTE*>(bytes);
    out.insert(out.end(), from, from + len);
}

void AppendUtf16(std::vector<BYTE>& out, std::u16string_view text)
{
    for (const char16_t unit : text) {
        out.push_back(static_cast<BYTE>(unit & 0xFF));
        out.push_back(static_cast<BYTE>(unit >> 8));
    }
    out.push_back(0);
    out.push_back(0);
}

void PadTo4(std::vector<BYTE>& out)
{
    while (out.size() % 4 != 0)
        out.push_back(0);
}

void StoreDword(std::vector<BYTE>& out, std::size_t at, DWORD value)
{
    std::memcpy(out.data() + at, &value, 4);
}

// Finds the terminator of the UTF-16 text at offset, before limit (inside the record); offset moves past it.
bool SkipUtf16(bytes::Span record, DWORD& offset, DWORD limit)
{
    for (DWORD at = offset; at <= limit && limit - at >= 2; at += 2) {
        if (bytes::Le16(record, at) == 0) {
            offset = at + 2;
            return true;
        }
    }
    return false;
}

// Appends the narrowed text from offset from to its terminator, which ends at to, and a terminator.
// Characters outside Latin-1 become '?'.
void AppendNarrowed(std::vector<BYTE>& out, bytes::Span record, DWORD from, DWORD to)
{
    for (DWORD at = from; at + 2 < to; at += 2) {
        const char16_t unit = bytes::Le16(record, at).value_or(0);
        if (unit <= 0xFF) {
            out.push_back(static_cast<BYTE>(unit));
            continue;
        }
        out.push_back('?');
        // A surrogate pair is one character.
        const char16_t next = at + 4 < to ? bytes::Le16(record, at + 2).value_or(0) : 0;
        if (unit >= 0xD800 && unit < 0xDC00 && next >= 0xDC00 && next < 0xE000)
            at += 2;
    }
    out.push_back(0);
}

bool InsideRecord(DWORD offset, DWORD length, DWORD limit)
{
    return offset >= sizeof(EVENTLOGRECORD) && offset <= limit && length <= limit - offset;
}

}  // namespace

std::u16string WidenLatin1(std::string_view text)
{
    std::u16string wide;
    wide.reserve(text.size());
    for (const char c : text)
        wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return wide;
}

std::vector<BYTE> BuildEvtRecord(const EvtRecordFields& fields)
{
    std::vector<BYTE> out(sizeof(EVENTLOGRECORD));
    AppendUtf16(out, fields.source);
    AppendUtf16(out, fields.computer);
    PadTo4(out);
    const auto sidOffset = static_cast<DWORD>(out.size());
    AppendBytes(out, fields.sid.data(), fields.sid.size());
    const auto stringOffset = static_cast<DWORD>(out.size());
    for (const auto& text : fields.strings)
        AppendUtf16(out, text);
    const auto dataOffset = static_cast<DWORD>(out.size());
    AppendBytes(out, fields.data.data(), fields.data.size());
    PadTo4(out);
    out.resize(out.size() + 4);
    const auto length = static_cast<DWORD>(out.size());
    StoreDword(out, out.size() - 4, length);

    EVENTLOGRECORD fixed{};
    fixed.Length = length;
    fixed.Reserved = ELF_LOG_SIGNATURE;
    fixed.RecordNumber = fields.recordNumber;
    fixed.TimeGenerated = fields.timeGenerated;
    fixed.TimeWritten = fields.timeWritten;
    fixed.EventID = fields.eventId;
    fixed.EventType = fields.eventType;
    fixed.NumStrings = static_cast<WORD>(fields.strings.size());
    fixed.EventCategory = fields.eventCategory;
    fixed.StringOffset = stringOffset;
    fixed.UserSidLength = static_cast<DWORD>(fields.sid.size());
    fixed.UserSidOffset = sidOffset;
    fixed.DataLength = static_cast<DWORD>(fields.data.size());
    fixed.DataOffset = dataOffset;
    std::memcpy(out.data(), &fixed, sizeof fixed);
    return out;
}

bool NarrowEvtRecord(const BYTE* stored, DWORD length, std::vector<BYTE>& narrowed)
{
    const bytes::Span record(stored, length);
    const std::optional<EVENTLOGRECORD> loaded = bytes::LoadLayout<EVENTLOGRECORD>(record, 0);
    if (!loaded || length < sizeof(EVENTLOGRECORD) + 4)
        return false;
    const EVENTLOGRECORD& fixed = *loaded;
    const DWORD limit = length - 4;  // the trailing length is no part of the contents
    const DWORD sourceAt = sizeof(EVENTLOGRECORD);
    DWORD computerAt = sourceAt;
    if (!SkipUtf16(record, computerAt, limit))
        return false;
    DWORD namesEnd = computerAt;
    if (!SkipUtf16(record, namesEnd, limit))
        return false;
    if (fixed.UserSidLength != 0 && !InsideRecord(fixed.UserSidOffset, fixed.UserSidLength, limit))
        return false;
    if (fixed.DataLength != 0 && !InsideRecord(fixed.DataOffset, fixed.DataLength, limit))
        return false;
    DWORD stringsEnd = fixed.StringOffset;
    if (fixed.NumStrings != 0) {
        if (!InsideRecord(fixed.StringOffset, 0, limit))
            return false;
        for (WORD i = 0; i < fixed.NumStrings; ++i)
            if (!SkipUtf16(record, stringsEnd, limit))
                return false;
    }

    narrowed.assign(sizeof(EVENTLOGRECORD), 0);
    narrowed.reserve(length);
    AppendNarrowed(narrowed, record, sourceAt, computerAt);
    AppendNarrowed(narrowed, record, computerAt, namesEnd);
    PadTo4(narrowed);
    EVENTLOGRECORD out = fixed;
    out.UserSidOffset = static_cast<DWORD>(narrowed.size());
    if (fixed.UserSidLength != 0)
        AppendBytes(narrowed, stored + fixed.UserSidOffset, fixed.UserSidLength);
    out.StringOffset = static_cast<DWORD>(narrowed.size());
    for (DWORD at = fixed.StringOffset, i = 0; i < fixed.NumStrings; ++i) {
        const DWORD from = at;
        SkipUtf16(record, at, limit);
        AppendNarrowed(narrowed, record, from, at);
    }
    out.DataOffset = static_cast<DWORD>(narrowed.size());
    if (fixed.DataLength != 0)
        AppendBytes(narrowed, stored + fixed.DataOffset, fixed.DataLength);
    PadTo4(narrowed);
    narrowed.resize(narrowed.size() + 4);
    out.Length = static_cast<DWORD>(narrowed.size());
    StoreDword(narrowed, narrowed.size() - 4, out.Length);
    std::memcpy(narrowed.data(), &out, sizeof out);
    return true;
}

DWORD EvtSidLength(const void* sid)
{
    if (sid == nullptr)
        return 0;
    const auto* bytes = static_cast<const BYTE*>(sid);
    if (bytes[0] != 1 || bytes[1] > 15)
        return 0;
    return 8 + 4 * DWORD{bytes[1]};
}

/*
 * Lays out event-log records in their stored UTF-16 form and converts stored records to the 8-bit
 * form. BuildEvtRecord appends the variable parts to a growing vector and fills in the fixed part
 * last, once the offsets are known. In the other direction NarrowedRoom checks that the parts lie
 * inside the record and gives an upper bound for the output, and NarrowEvtRecordInto writes into a
 * buffer of at least that size. NarrowEvtRecord joins the two for callers that want a vector. The
 * functions share no state.
 */
#include "port/eventlog/EvtRecord.h"

#include "port/eventlog/EvtLayout.h"
#include "util/Bytes.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

void AppendBytes(std::vector<BYTE>& out, const void* bytes, std::size_t len)
{
    // An empty vector's data() may be null, so nothing is done with the pointer then.
    if (len == 0)
        return;
    const auto* from = static_cast<const BYTE*>(bytes);
    out.insert(out.end(), from, from + len);
}

// Low byte first, then a two-byte terminator: "A" becomes 41 00 00 00, and an empty text still
// takes two bytes.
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

// Overwrites four bytes that must already exist in out; it does not grow the vector.
void StoreDword(std::vector<BYTE>& out, std::size_t at, DWORD value)
{
    std::memcpy(out.data() + at, &value, 4);
}

// Writes the narrowed text at offset at and a terminator, and moves at past the text's terminator; null
// when the text has no terminator before limit (inside the record). Characters outside Latin-1
// become '?'.
BYTE* NarrowText(BYTE* out, const BYTE* record, DWORD& at, DWORD limit)
{
    // at changes only when a terminator is found, so p does the walking.
    DWORD p = at;
    static_assert(std::endian::native == std::endian::little, "the units are read as stored");
#if defined(__SSE2__)
    // Eight Latin-1 characters at a time, then four, until a terminator or a wider character is near.
    // A terminator among them ends the text here when every unit before it is Latin-1.
    const __m128i zero = _mm_setzero_si128();
    // p <= limit comes first because the subtraction is unsigned and would wrap to a huge count.
    while (p <= limit && limit - p >= 16) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(record + p));
        // Both masks hold two bits for each unit: narrow has them set where the high byte is zero,
        // ends where the whole unit is zero.
        const auto narrow = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_srli_epi16(units, 8), zero)));
        const auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(units, zero)));
        if (ends != 0) {
            // With three characters before the terminator, the lowest set bit of ends is bit 6, so
            // before is 0x3F and count is 3. The text then takes 4 bytes of output and at moves 8
            // bytes on.
            const unsigned before = (1u << std::countr_zero(ends)) - 1;  // the bytes of the units before it
            if ((narrow & before) != before)
                break;
            // Packed on the stack first, so that out receives only the count characters and the
            // terminator. Units behind the terminator belong to something else and may be wide;
            // what they pack to is not copied.
            alignas(16) BYTE packed[16];
            _mm_store_si128(reinterpret_cast<__m128i*>(packed), _mm_packus_epi16(units, units));
            const unsigned count = static_cast<unsigned>(std::countr_zero(ends)) / 2;
            for (unsigned k = 0; k < count; ++k)
                out[k] = packed[k];
            out[count] = 0;
            at = p + 2 * count + 2;
            return out + count + 1;
        }
        if (narrow != 0xFFFF)
            break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
        out += 8;
        p += 16;
    }
#endif
    // Four Latin-1 characters at a time, until a terminator or a wider character is near.
    while (p <= limit && limit - p >= 8) {
        std::uint64_t units;
        std::memcpy(&units, record + p, sizeof units);
        const bool wide = (units & 0xFF00FF00FF00FF00u) != 0;
        // Subtracting 1 from a zero unit sets its top bit, and ~units drops the units whose top
        // bit was set before. A borrow can flag the unit above a zero one too, which does no harm
        // as the group holds a terminator anyway.
        const bool ends = ((units - 0x0001000100010001u) & ~units & 0x8000800080008000u) != 0;
        if (wide || ends)
            break;
        out[0] = static_cast<BYTE>(units);
        out[1] = static_cast<BYTE>(units >> 16);
        out[2] = static_cast<BYTE>(units >> 32);
        out[3] = static_cast<BYTE>(units >> 48);
        out += 4;
        p += 8;
    }
    // Takes what the wider loops left: the tail, the terminator and characters outside Latin-1.
    // Once here, the rest of the text goes unit by unit.
    for (; p <= limit && limit - p >= 2; p += 2) {
        // Put together from bytes, since the string offset in a record is not checked for
        // alignment.
        const auto unit = static_cast<char16_t>(record[p] | record[p + 1] << 8);
        if (unit == 0) {
            *out++ = 0;
            at = p + 2;
            return out;
        }
        if (unit <= 0xFF) {
            *out++ = static_cast<BYTE>(unit);
            continue;
        }
        *out++ = '?';
        // A surrogate pair is one character.
        if (unit >= 0xD800 && unit < 0xDC00 && limit - p >= 4) {
            // D83D DE00 gives one '?', as p skips the second unit here and the first in the loop
            // header. D83D before an "A" gives '?' and then "A".
            const auto next = static_cast<char16_t>(record[p + 2] | record[p + 3] << 8);
            if (next >= 0xDC00 && next < 0xE000)
                p += 2;
        }
    }
    // Output may already have been written by now, so the caller has to drop the whole record.
    return nullptr;
}

BYTE* WriteBytes(BYTE* out, const BYTE* from, DWORD len)
{
    if (len != 0)
        std::memcpy(out, from, len);
    return out + len;
}

// Pads by the distance from the record's start and not by the address, so the buffer itself may
// lie anywhere.
BYTE* PadTo4(BYTE* begin, BYTE* out)
{
    while ((out - begin) % 4 != 0)
        *out++ = 0;
    return out;
}

// Compares with what is left after offset instead of adding, so a huge length cannot wrap round.
// With a limit of 100, offset 96 takes a length of 4 but not 5.
bool InsideRecord(DWORD offset, DWORD length, DWORD limit)
{
    return offset >= sizeof(EVENTLOGRECORD) && offset <= limit && length <= limit - offset;
}

}  // namespace

std::u16string WidenLatin1(std::string_view text)
{
    std::u16string wide;
    wide.reserve(text.size());
    // Goes through unsigned char, as a signed char 0xE9 would widen to 0xFFE9 instead of 0x00E9.
    for (const char c : text)
        wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return wide;
}

// For source "App", computer "PC", one string "x" and no SID or data, the names end at 56 + 8 + 6
// = 70 and are padded to 72. SID and strings both get offset 72, the data offset is 76, and the
// trailing length makes the record 80 bytes.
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
    // The length counts its own trailing copy, so the room for it is added before the size is
    // taken.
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

std::size_t NarrowedRoom(const BYTE* stored, DWORD length)
{
    const std::optional<EVENTLOGRECORD> loaded = bytes::LoadLayout<EVENTLOGRECORD>(bytes::Span(stored, length), 0);
    // The shortest record is the fixed part and the trailing length; this also keeps length - 4
    // from wrapping.
    if (!loaded || length < sizeof(EVENTLOGRECORD) + 4)
        return 0;
    const EVENTLOGRECORD& fixed = *loaded;
    const DWORD limit = length - 4;  // the trailing length is no part of the contents
    // A part of length 0 is not checked, because its offset is then never used for reading.
    if (fixed.UserSidLength != 0 && !InsideRecord(fixed.UserSidOffset, fixed.UserSidLength, limit))
        return 0;
    if (fixed.DataLength != 0 && !InsideRecord(fixed.DataOffset, fixed.DataLength, limit))
        return 0;
    // Only the start can be checked here. Where the strings end is known once NarrowText has found
    // each terminator.
    if (fixed.NumStrings != 0 && !InsideRecord(fixed.StringOffset, 0, limit))
        return 0;
    // The names and the strings each lie inside the record and narrow to at most half their bytes; the
    // pads add at most 3 bytes each.
    return std::size_t{limit} + 3 + fixed.UserSidLength + fixed.DataLength + 3 + 4;
}

// Checks the record again, so it can be called without NarrowedRoom's result at hand. The 80-byte
// example of BuildEvtRecord shrinks to 72: names to 63, padding to 64, the string to 66, padding
// to 68, and the length. NarrowedRoom allows 86 for it.
DWORD NarrowEvtRecordInto(const BYTE* stored, DWORD length, BYTE* const begin)
{
    if (NarrowedRoom(stored, length) == 0)
        return 0;
    EVENTLOGRECORD fixed;
    std::memcpy(&fixed, stored, sizeof fixed);
    const DWORD limit = length - 4;
    DWORD at = sizeof(EVENTLOGRECORD);
    // at starts behind the fixed part and is moved past each terminator, so the second call finds
    // the computer name right after the source name.
    BYTE* out = NarrowText(begin + sizeof(EVENTLOGRECORD), stored, at, limit);
    if (out == nullptr || (out = NarrowText(out, stored, at, limit)) == nullptr)
        return 0;
    out = PadTo4(begin, out);
    EVENTLOGRECORD result = fixed;
    result.UserSidOffset = static_cast<DWORD>(out - begin);
    if (fixed.UserSidLength != 0)
        out = WriteBytes(out, stored + fixed.UserSidOffset, fixed.UserSidLength);
    result.StringOffset = static_cast<DWORD>(out - begin);
    // The strings are read from their own offset, since a SID or padding may lie between them and
    // the names.
    at = fixed.StringOffset;
    for (WORD i = 0; i < fixed.NumStrings; ++i)
        if ((out = NarrowText(out, stored, at, limit)) == nullptr)
            return 0;
    result.DataOffset = static_cast<DWORD>(out - begin);
    if (fixed.DataLength != 0)
        out = WriteBytes(out, stored + fixed.DataOffset, fixed.DataLength);
    out = PadTo4(begin, out);
    result.Length = static_cast<DWORD>(out - begin) + 4;
    std::memcpy(out, &result.Length, 4);
    std::memcpy(begin, &result, sizeof result);
    return result.Length;
}

bool NarrowEvtRecord(const BYTE* stored, DWORD length, std::vector<BYTE>& narrowed)
{
    const std::size_t room = NarrowedRoom(stored, length);
    if (room == 0)
        return false;
    narrowed.resize(room);
    // Cuts the vector from the upper bound to the real length. A refused record returns 0 and
    // leaves it empty, which is the false result below.
    narrowed.resize(NarrowEvtRecordInto(stored, length, narrowed.data()));
    return !narrowed.empty();
}

DWORD EvtSidLength(const void* sid)
{
    if (sid == nullptr)
        return 0;
    const auto* bytes = static_cast<const BYTE*>(sid);
    if (bytes[0] != 1 || bytes[1] > 15)
        return 0;
    // Eight fixed bytes and four for each sub-authority: S-1-5-18 has one and takes 12, and the
    // longest takes 68. Only the first two bytes of the SID are read.
    return 8 + 4 * DWORD{bytes[1]};
}

#include "tests/support/evt/EvtFixture.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace evtfixture {

void PutDword(Bytes& out, std::size_t at, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<BYTE>(value >> (8 * i));
}

namespace {

DWORD GetDword(const BYTE* p)
{
    return DWORD{p[0]} | DWORD{p[1]} << 8 | DWORD{p[2]} << 16 | DWORD{p[3]} << 24;
}
WORD GetWord(const BYTE* p)
{
    return static_cast<WORD>(p[0] | p[1] << 8);
}

void AppendDword(Bytes& out, DWORD value)
{
    out.resize(out.size() + 4);
    PutDword(out, out.size() - 4, value);
}

void AppendText(Bytes& out, const std::string& text, bool utf16)
{
    for (const char c : text) {
        out.push_back(static_cast<BYTE>(c));
        if (utf16)
            out.push_back(0);
    }
    out.push_back(0);
    if (utf16)
        out.push_back(0);
}

bool IsUtf16(const BYTE* record)
{
    return record[57] == 0;
}

// The text at offset in the record's form, and the offset past its terminator.
std::string TextAt(const BYTE* record, std::size_t& at, bool utf16)
{
    std::string text;
    const std::size_t length = GetDword(record);
    const std::size_t step = utf16 ? 2 : 1;
    while (at + step <= length - 4) {
        const unsigned unit = utf16 ? GetWord(record + at) : record[at];
        at += step;
        if (unit == 0)
            return text;
        text.push_back(static_cast<char>(unit & 0xFF));
    }
    throw std::runtime_error("text without terminator");
}

Bytes Header(DWORD start, DWORD end, DWORD current, DWORD oldest, DWORD maxSize, DWORD flags)
{
    Bytes header;
    for (const DWORD word : {0x30u, 0x654c664cu, 1u, 1u, start, end, current, oldest, maxSize, flags, 0u, 0x30u})
        AppendDword(header, word);
    return header;
}

Bytes Eof(DWORD begin, DWORD end, DWORD current, DWORD oldest)
{
    Bytes eof;
    for (const DWORD word :
         {0x28u, 0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u, begin, end, current, oldest, 0x28u})
        AppendDword(eof, word);
    return eof;
}

DWORD FirstNumber(const std::vector<Bytes>& records)
{
    return records.empty() ? 0 : RecordNumber(records.front().data());
}
DWORD NextNumber(const std::vector<Bytes>& records)
{
    return records.empty() ? 1 : RecordNumber(records.back().data()) + 1;
}

}  // namespace

Bytes BuildRecord(const RecordBlueprint& blueprint)
{
    Bytes out(56);
    AppendText(out, blueprint.source, blueprint.utf16);
    AppendText(out, blueprint.computer, blueprint.utf16);
    while (out.size() % 4)
        out.push_back(0);
    const auto sidOffset = static_cast<DWORD>(out.size());
    out.insert(out.end(), blueprint.sid.begin(), blueprint.sid.end());
    const auto stringOffset = static_cast<DWORD>(out.size());
    for (const auto& text : blueprint.strings)
        AppendText(out, text, blueprint.utf16);
    const auto dataOffset = static_cast<DWORD>(out.size());
    out.insert(out.end(), blueprint.data.begin(), blueprint.data.end());
    while (out.size() % 4)
        out.push_back(0);
    AppendDword(out, 0);
    const auto length = static_cast<DWORD>(out.size());
    PutDword(out, out.size() - 4, length);
    PutDword(out, 0, length);
    PutDword(out, 4, 0x654c664c);
    PutDword(out, 8, blueprint.number);
    PutDword(out, 12, blueprint.timeGenerated);
    PutDword(out, 16, blueprint.timeWritten);
    PutDword(out, 20, blueprint.eventId);
    out[24] = static_cast<BYTE>(blueprint.type);
    out[25] = static_cast<BYTE>(blueprint.type >> 8);
    out[26] = static_cast<BYTE>(blueprint.strings.size());
    out[27] = static_cast<BYTE>(blueprint.strings.size() >> 8);
    out[28] = static_cast<BYTE>(blueprint.category);
    out[29] = static_cast<BYTE>(blueprint.category >> 8);
    PutDword(out, 36, stringOffset);
    PutDword(out, 40, static_cast<DWORD>(blueprint.sid.size()));
    PutDword(out, 44, sidOffset);
    PutDword(out, 48, static_cast<DWORD>(blueprint.data.size()));
    PutDword(out, 52, dataOffset);
    return out;
}

Bytes MakeSid(BYTE authority, const std::vector<DWORD>& subAuthorities)
{
    Bytes sid{1, static_cast<BYTE>(subAuthorities.size()), 0, 0, 0, 0, 0, authority};
    for (const DWORD sub : subAuthorities)
        AppendDword(sid, sub);
    return sid;
}

Bytes BuildLog(const std::vector<Bytes>& records, const LogOptions& options)
{
    Bytes body;
    for (const auto& record : records)
        body.insert(body.end(), record.begin(), record.end());
    const auto end = static_cast<DWORD>(0x30 + body.size());
    const DWORD size = end + (options.withEof ? 0x28 : 0) + static_cast<DWORD>(options.trailingSpace);
    Bytes out = options.dirty ? Header(0x30, 0x30, 1, 0, size, 1)
                              : Header(0x30, end, NextNumber(records), FirstNumber(records), size, 0);
    out.insert(out.end(), body.begin(), body.end());
    if (options.withEof) {
        const Bytes eof = Eof(0x30, end, NextNumber(records), FirstNumber(records));
        out.insert(out.end(), eof.begin(), eof.end());
    }
    out.resize(out.size() + options.trailingSpace, 0);
    return out;
}

Bytes BuildWrappedLog(const std::vector<Bytes>& records, const WrapOptions& options)
{
    const DWORD size = options.fileSize;
    Bytes out(size, options.junk);
    DWORD at = options.startOffset;
    const auto put = [&](const Bytes& bytes) {
        for (const BYTE b : bytes) {
            if (at == size)
                at = 0x30;
            out[at++] = b;
        }
        if (at == size)
            at = 0x30;
    };
    for (const auto& record : records)
        put(record);
    const DWORD eofAt = at;
    put(Eof(options.startOffset, eofAt, NextNumber(records), FirstNumber(records)));
    const DWORD next = NextNumber(records);
    const Bytes header = options.dirty ? Header(0x30, 0x30, 1, 0, size, 1 | 2)
                                       : Header(options.startOffset, eofAt, next, FirstNumber(records), size, 2);
    std::memcpy(out.data(), header.data(), header.size());
    return out;
}

DWORD RecordNumber(const BYTE* record)
{
    return GetDword(record + 8);
}
DWORD RecordLength(const BYTE* record)
{
    return GetDword(record);
}
DWORD RecordEventId(const BYTE* record)
{
    return GetDword(record + 20);
}

std::string RecordSource(const BYTE* record)
{
    std::size_t at = 56;
    return TextAt(record, at, IsUtf16(record));
}

std::string RecordComputer(const BYTE* record)
{
    std::size_t at = 56;
    TextAt(record, at, IsUtf16(record));
    return TextAt(record, at, IsUtf16(record));
}

std::vector<std::string> RecordStrings(const BYTE* record)
{
    std::vector<std::string> strings;
    std::size_t at = GetDword(record + 36);
    for (WORD i = 0; i < GetWord(record + 26); ++i)
        strings.push_back(TextAt(record, at, IsUtf16(record)));
    return strings;
}

Bytes RecordData(const BYTE* record)
{
    const BYTE* from = record + GetDword(record + 52);
    return Bytes(from, from + GetDword(record + 48));
}

Bytes RecordSid(const BYTE* record)
{
    const BYTE* from = record + GetDword(record + 44);
    return Bytes(from, from + GetDword(record + 40));
}

void WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace evtfixture

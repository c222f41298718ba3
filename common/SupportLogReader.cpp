#include "common/SupportLogReader.h"

#include "layvex/headers/StorageHdr.h"
#include "layvex/ioerror/TLVMap.h"
#include "port/afx/Time.h"
#include "port/win32/EventLogRecord.h"
#include "util/Bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>
#include <new>
#include <optional>
#include <vector>

namespace {

std::string Describe(const char* what, LONG offset)
{
    char text[160];
    std::snprintf(text, sizeof(text), "%s at offset %ld", what, static_cast<long>(offset));
    return text;
}

// The words of a record's header: the marker, the header length and the record's total length.
constexpr DWORD MarkerOffset = 0;
constexpr DWORD LengthOffset = 8;

// What the three header words at an offset say about the record there.
enum class HeaderCheck { Whole, NoMarker, BelowHeader, PastEnd, OutOfReach };

HeaderCheck CheckHeader(const BYTE* header, LONG offset, unsigned long long fileSize)
{
    const bytes::Span words(header, 12);
    if (bytes::Le32(words, MarkerOffset) != CSupportLogReader::RecordMarker)
        return HeaderCheck::NoMarker;
    const DWORD length = bytes::Le32(words, LengthOffset).value_or(0);
    if (length < CSupportLogReader::HeaderBytes)
        return HeaderCheck::BelowHeader;
    if (static_cast<unsigned long long>(offset) + length > fileSize)
        return HeaderCheck::PastEnd;
    if (static_cast<unsigned long long>(offset) + length > static_cast<unsigned long long>(LONG_MAX))
        return HeaderCheck::OutOfReach;
    return HeaderCheck::Whole;
}

// The copy of an NT record's length that ends the record.
constexpr DWORD TrailingLengthBytes = 4;

// Item types of the console record's items that become parts of the NT record.
constexpr WORD TimeItem = 2;
constexpr WORD SourceItem = 7;
constexpr WORD ComputerItem = 9;
constexpr std::size_t TimeDigits = 14;

// The array controller's event header (the body of major class 1, minor class 0): field ids and, for
// a body that has no map of its own, their byte offsets and widths.
struct BodyField {
    WORD id;
    DWORD offset;
    DWORD width;
};
constexpr BodyField BodyEventType{2, 1, 1};
constexpr BodyField BodySequence{3, 2, 2};
constexpr BodyField BodyMonth{4, 4, 1};
constexpr BodyField BodyDate{5, 5, 1};
constexpr BodyField BodyYear{6, 6, 1};
constexpr BodyField BodyHours{7, 7, 1};
constexpr BodyField BodyMinutes{8, 8, 1};
constexpr BodyField BodySeconds{9, 9, 1};
constexpr DWORD BodyHeaderBytes = 10;

// A span of bytes known to lie inside the record.
struct Span {
    const BYTE* data = nullptr;
    DWORD size = 0;
};

class RecordView {
public:
    RecordView(const BYTE* data, DWORD size) : m_data(data), m_size(size) {}
    // The part of [p, p + want) that lies inside the record.
    Span Clip(const BYTE* p, ULONGLONG want) const
    {
        if (!p || p < m_data || p > m_data + m_size)
            return {};
        const ULONGLONG room = static_cast<ULONGLONG>(m_data + m_size - p);
        return {p, static_cast<DWORD>(std::min(room, want))};
    }

private:
    const BYTE* m_data;
    DWORD m_size;
};

// An integer field of a map, read only when it lies inside the record.
bool FieldValue(Layvex* map, WORD id, ULONGLONG& value)
{
    DataField* field = map ? map->GetField(id) : nullptr;
    if (!field || !field->IsValid())
        return false;
    value = field->GetInt();
    return true;
}

DWORD LocalSeconds(int year, int month, int day, int hour, int minute, int second)
{
    const std::time_t seconds = CTime(year, month, day, hour, minute, second).GetTime();
    return seconds < 0 || seconds > static_cast<std::time_t>(UINT_MAX) ? 0 : static_cast<DWORD>(seconds);
}

int Digits(const BYTE* p, int n)
{
    int value = 0;
    for (int i = 0; i < n; ++i)
        value = value * 10 + (p[i] - '0');
    return value;
}

// A time item: 14 digits, year, month, day, hour, minute and second; anything shorter is no time.
bool TimeFromItem(Span value, DWORD& seconds)
{
    if (value.size < TimeDigits)
        return false;
    for (std::size_t i = 0; i < TimeDigits; ++i)
        if (value.data[i] < '0' || value.data[i] > '9')
            return false;
    const BYTE* d = value.data;
    seconds = LocalSeconds(
        Digits(d, 4), Digits(d + 4, 2), Digits(d + 6, 2), Digits(d + 8, 2), Digits(d + 10, 2), Digits(d + 12, 2));
    return true;
}

// One field of the controller's event header: through the body's map when it has one, else from the
// body's bytes by the header's layout.
bool BodyValue(DataField* body, const RecordView& view, const BodyField& field, DWORD& value)
{
    if (Layvex* map = body->GetMap()) {
        ULONGLONG v = 0;
        if (!FieldValue(map, field.id, v))
            return false;
        value = static_cast<DWORD>(v);
        return true;
    }
    const Span raw = view.Clip(body->GetData() + field.offset, field.width);
    const std::optional<ULONGLONG> read = bytes::LeN({raw.data, raw.size}, 0, field.width);
    if (!body->GetData() || !read)
        return false;
    value = static_cast<DWORD>(*read);
    return true;
}

struct EventHeaderValues {
    DWORD eventId = 0;
    DWORD recordNumber = 0;
    DWORD timeGenerated = 0;
};

bool ControllerEventHeader(DataField* body, const RecordView& view, EventHeaderValues& out)
{
    if (!body || !body->GetData() || view.Clip(body->GetData(), BodyHeaderBytes).size < BodyHeaderBytes)
        return false;
    DWORD type = 0, sequence = 0, month = 0, date = 0, year = 0, hours = 0, minutes = 0, seconds = 0;
    if (!BodyValue(body, view, BodyEventType, type) || !BodyValue(body, view, BodySequence, sequence) ||
        !BodyValue(body, view, BodyMonth, month) || !BodyValue(body, view, BodyDate, date) ||
        !BodyValue(body, view, BodyYear, year) || !BodyValue(body, view, BodyHours, hours) ||
        !BodyValue(body, view, BodyMinutes, minutes) || !BodyValue(body, view, BodySeconds, seconds))
        return false;
    out.eventId = type;
    out.recordNumber = sequence;
    out.timeGenerated = LocalSeconds(static_cast<int>(year) + 1900,
                                     static_cast<int>(month),
                                     static_cast<int>(date),
                                     static_cast<int>(hours),
                                     static_cast<int>(minutes),
                                     static_cast<int>(seconds));
    return true;
}

}  // namespace

CSupportLogReader::CSupportLogReader(const char* path)
{
    // Non-blocking, so that a pipe or a device name cannot hold the open; only regular files are kept.
    const int fd = path ? open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
    struct stat st {};
    if (fd < 0)
        return;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !(m_file = fdopen(fd, "rb"))) {
        ::close(fd);
        return;
    }
    m_fileSize = static_cast<unsigned long long>(st.st_size);
}

CSupportLogReader::~CSupportLogReader()
{
    Close();
}

void CSupportLogReader::Close()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
}

DWORD CSupportLogReader::ProbeAt(LONG offset)
{
    m_problem.clear();
    m_noRecord = false;
    if (!m_file || offset < 0)
        return 0;
    if (static_cast<unsigned long long>(offset) >= m_fileSize)
        return 0;
    BYTE header[HeaderBytes];
    if (fseeko(m_file, offset, SEEK_SET) != 0)
        return 0;
    const std::size_t got = std::fread(header, 1, sizeof(header), m_file);
    if (got < sizeof(header)) {
        m_problem = Describe("storage-console record header cut short by the end of the file", offset);
        return 0;
    }
    const HeaderCheck check = CheckHeader(header, offset, m_fileSize);
    m_noRecord = check == HeaderCheck::NoMarker || check == HeaderCheck::BelowHeader;
    switch (check) {
    case HeaderCheck::Whole:
        return bytes::Le32(header, LengthOffset).value_or(0);
    case HeaderCheck::NoMarker:
        if (offset != 0)
            m_problem = Describe("no storage-console record marker", offset);
        return 0;
    case HeaderCheck::BelowHeader:
        m_problem = Describe("storage-console record length below its header", offset);
        return 0;
    case HeaderCheck::PastEnd:
        m_problem = Describe("storage-console record runs past the end of the file", offset);
        return 0;
    case HeaderCheck::OutOfReach:
        m_problem = Describe("storage-console record lies beyond the offsets this reader can reach", offset);
        return 0;
    }
    return 0;
}

LONG CSupportLogReader::FindNextRecord(LONG offset)
{
    if (!m_file || offset < 0)
        return -1;
    const off_t position = ftello(m_file);
    // Read in blocks that overlap by a header less one byte, so that no header is missed at a seam.
    std::vector<BYTE> block(64 * 1024);
    long long found = -1;
    for (unsigned long long start = static_cast<unsigned long long>(offset) + 1;
         found < 0 && start + HeaderBytes <= m_fileSize && start <= static_cast<unsigned long long>(LONG_MAX);) {
        if (fseeko(m_file, static_cast<off_t>(start), SEEK_SET) != 0)
            break;
        const std::size_t got = std::fread(block.data(), 1, block.size(), m_file);
        if (got < HeaderBytes)
            break;
        for (std::size_t at = 0; at + HeaderBytes <= got; ++at) {
            const unsigned long long candidate = start + at;
            if (candidate > static_cast<unsigned long long>(LONG_MAX))
                break;
            if (CheckHeader(block.data() + at, static_cast<LONG>(candidate), m_fileSize) == HeaderCheck::Whole) {
                found = static_cast<long long>(candidate);
                break;
            }
        }
        start += got - (HeaderBytes - 1);
    }
    if (position >= 0)
        fseeko(m_file, position, SEEK_SET);
    return static_cast<LONG>(found);
}

std::unique_ptr<BYTE[]> CSupportLogReader::ReadFirst(LONG& offset)
{
    offset = 0;
    return ReadAt(offset);
}

std::unique_ptr<BYTE[]> CSupportLogReader::ReadAt(LONG& offset)
{
    const DWORD length = ProbeAt(offset);
    if (!length)
        return nullptr;
    std::unique_ptr<BYTE[]> record(new (std::nothrow) BYTE[length]);
    if (!record) {
        m_problem = Describe("no memory for the storage-console record", offset);
        return nullptr;
    }
    if (fseeko(m_file, offset, SEEK_SET) != 0 || std::fread(record.get(), 1, length, m_file) != length) {
        m_problem = Describe("storage-console record cut short while reading", offset);
        return nullptr;
    }
    // The file may have changed since it was probed: the record must still be the one probed.
    const bytes::Span read(record.get(), length);
    if (bytes::Le32(read, MarkerOffset) != RecordMarker || bytes::Le32(read, LengthOffset) != length) {
        m_problem = Describe("storage-console record changed while reading", offset);
        return nullptr;
    }
    offset += static_cast<LONG>(length);
    return record;
}

int CSupportLogReader::Count()
{
    if (m_count || !m_file)
        return m_count;
    const off_t position = ftello(m_file);
    const std::string problem = m_problem;
    const bool noRecord = m_noRecord;
    int count = 0;
    for (LONG offset = 0;;) {
        const DWORD length = ProbeAt(offset);
        if (!length || count == INT_MAX)
            break;
        offset += static_cast<LONG>(length);
        ++count;
    }
    m_count = count;
    m_problem = problem;
    m_noRecord = noRecord;
    if (position >= 0)
        fseeko(m_file, position, SEEK_SET);
    return m_count;
}

std::unique_ptr<BYTE[]> CSupportLogReader::MakeEventRecord(const BYTE* record)
{
    if (!record)
        return nullptr;
    const DWORD length = bytes::Le32({record, HeaderBytes}, LengthOffset).value_or(0);
    if (length < HeaderBytes || length > 0x7FFFFFFF - sizeof(EVENTLOGRECORD) - 2 * 0xFFFF - 8)
        return nullptr;
    // A map only reads a record it is laid over; what it must fill it fills in a copy of its own.
    MAP_StorageHdr map(const_cast<BYTE*>(record), length);
    // The map's fields lie in the bytes it laid out: its own copy for a record without its marker.
    const RecordView view(map.GetData() ? map.GetData() : record, length);

    EVENTLOGRECORD fixed{};
    fixed.DataLength = length;
    Span source, computer;
    ULONGLONG items = 0;
    if (FieldValue(&map, MAP_StorageHdr::idTlvCount, items)) {
        for (ULONGLONG i = 0; i < items && MAP_StorageHdr::idFirstTlv + i <= 0xFFFF; ++i) {
            DataField* item = map.GetField(static_cast<WORD>(MAP_StorageHdr::idFirstTlv + i));
            if (!item)
                break;
            Layvex* tlv = item->GetMap();
            ULONGLONG tag = 0, size = 0;
            if (!tlv || !FieldValue(tlv, MAP_TLV::idTag, tag) || !FieldValue(tlv, MAP_TLV::idLength, size))
                continue;
            DataField* value = tlv->GetField(static_cast<WORD>(MAP_TLV::idValue));
            // A value that claims more than the record holds is taken as far as the record goes.
            const Span bytes = value ? view.Clip(value->GetData(), size) : Span{};
            switch ((tag & 0xFFFF) >> 5) {
            case TimeItem:
                TimeFromItem(bytes, fixed.TimeWritten);
                break;
            case SourceItem:
                source = bytes;
                break;
            case ComputerItem:
                computer = bytes;
                break;
            default:
                break;
            }
        }
    }

    ULONGLONG major = 0, minor = 0;
    FieldValue(&map, MAP_StorageHdr::idMajorClass, major);
    FieldValue(&map, MAP_StorageHdr::idMinorClass, minor);
    EventHeaderValues header;
    if ((major & 0xFFFF) == 1 && (minor & 0xFFFF) == 0 &&
        ControllerEventHeader(map.GetField(static_cast<WORD>(MAP_StorageHdr::idEventBody)), view, header)) {
        fixed.EventID = header.eventId;
        fixed.RecordNumber = header.recordNumber;
        fixed.TimeGenerated = header.timeGenerated;
    }
    fixed.EventType = EVENTLOG_INFORMATION_TYPE;

    const DWORD names = sizeof(EVENTLOGRECORD) + source.size + computer.size;
    const DWORD filler = names % 4;
    fixed.DataOffset = names + filler;
    // Every NT record ends with a second copy of its length: without it a reader takes the last four
    // bytes of the data for that copy.
    fixed.Length = fixed.DataOffset + length + TrailingLengthBytes;

    std::unique_ptr<BYTE[]> made(new (std::nothrow) BYTE[fixed.Length]());
    if (!made)
        return nullptr;
    std::memcpy(made.get(), &fixed, sizeof(fixed));
    if (source.size)
        std::memcpy(made.get() + sizeof(EVENTLOGRECORD), source.data, source.size);
    if (computer.size)
        std::memcpy(made.get() + sizeof(EVENTLOGRECORD) + source.size, computer.data, computer.size);
    std::memcpy(made.get() + fixed.DataOffset, record, length);
    std::memcpy(made.get() + fixed.Length - TrailingLengthBytes, &fixed.Length, TrailingLengthBytes);
    return made;
}

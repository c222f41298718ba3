#include "orvel/engine/EngineFile.h"

#include "util/Bytes.h"

#include <sys/stat.h>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>

namespace engine {
namespace {

void put32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint64_t streamSize(std::FILE* stream)
{
    struct stat st {};
    if (fstat(fileno(stream), &st) != 0 || st.st_size < 0)
        return 0;
    return static_cast<std::uint64_t>(st.st_size);
}

}  // namespace

std::uint32_t Scramble(std::uint32_t seed, char* text, std::size_t length)
{
    std::uint32_t counter = seed;
    for (std::size_t i = 0; i < length; ++i, counter += kScrambleStep)
        text[i] = static_cast<char>(static_cast<std::uint8_t>(text[i]) + (counter & 0xFF));
    return counter;
}

std::uint32_t Unscramble(std::uint32_t seed, char* text, std::size_t length)
{
    std::uint32_t counter = seed;
    for (std::size_t i = 0; i < length; ++i, counter += kScrambleStep)
        text[i] = static_cast<char>(static_cast<std::uint8_t>(text[i]) - (counter & 0xFF));
    return counter;
}

std::array<std::uint8_t, kFileHeaderSize> EncodeHeader(const FileHeader& header)
{
    std::array<std::uint8_t, kFileHeaderSize> b{};
    put32(&b[0], header.signature);
    b[4] = header.nameSeed;
    b[6] = header.version;
    b[7] = 'V';
    char name[kNameFieldSize] = {};
    std::memcpy(name, header.name.data(), std::min<std::size_t>(header.name.size(), kNameFieldSize - 1));
    std::memcpy(&b[40], name, kNameFieldSize);
    Scramble(header.nameSeed, name, kScrambledNameBytes);
    std::memcpy(&b[8], name, kNameFieldSize);
    put32(&b[72], header.timeWritten);
    b[76] = 5, b[77] = 0, b[78] = 1, b[79] = 'V';
    b[80] = 'M', b[81] = 'S';
    put32(&b[84], header.recordCount);
    put32(&b[88], header.firstRecord);
    put32(&b[92], header.longestRecord);
    return b;
}

HeaderCheck DecodeHeader(const std::uint8_t* raw, FileHeader& header)
{
    const bytes::Span b(raw, kFileHeaderSize);
    header.signature = bytes::Le32(b, 0).value_or(0);
    header.nameSeed = b[4];
    header.version = b[6];
    header.timeWritten = bytes::Le32(b, 72).value_or(0);
    header.recordCount = bytes::Le32(b, 84).value_or(0);
    header.firstRecord = bytes::Le32(b, 88).value_or(0);
    header.longestRecord = bytes::Le32(b, 92).value_or(0);
    char plain[kNameFieldSize + 1] = {};
    std::memcpy(plain, &b[40], kNameFieldSize);
    header.name = plain;
    if (header.signature != kFileSignature)
        return HeaderCheck::Signature;
    if (header.version != kFileVersion)
        return HeaderCheck::Version;
    char name[kNameFieldSize];
    std::memcpy(name, &b[8], kNameFieldSize);
    Unscramble(header.nameSeed, name, kScrambledNameBytes);
    if (std::memcmp(name, &b[40], kScrambledNameBytes) != 0)
        return HeaderCheck::Name;
    return HeaderCheck::Ok;
}

std::array<std::uint8_t, kRecordHeaderSize> EncodeRecordHeader(const RecordHeader& r)
{
    std::array<std::uint8_t, kRecordHeaderSize> b{};
    put32(&b[0], r.check);
    put32(&b[4], r.seed);
    put32(&b[8], r.length);
    put32(&b[12], r.revision);
    return b;
}

RecordHeader DecodeRecordHeader(const std::uint8_t* raw)
{
    const bytes::Span b(raw, kRecordHeaderSize);
    return {bytes::Le32(b, 0).value_or(0),
            bytes::Le32(b, 4).value_or(0),
            bytes::Le32(b, 8).value_or(0),
            bytes::Le32(b, 12).value_or(0)};
}

std::uint64_t TextBufferSize(std::uint32_t longest)
{
    return (static_cast<std::uint64_t>(longest) + 1) / 8 * 8 + 8;
}

std::uint32_t CurrentFileTime()
{
    std::time_t now = std::time(nullptr);
    return now == static_cast<std::time_t>(-1) ? 0 : static_cast<std::uint32_t>(now);
}

EngineFileWriter::EngineFileWriter(std::FILE* stream, std::string name, std::uint32_t revision)
    : m_stream(stream), m_revision(revision)
{
    m_header.name = std::move(name);
}

bool EngineFileWriter::Begin()
{
    m_header.timeWritten = CurrentFileTime();
    auto bytes = EncodeHeader(m_header);
    if (!m_stream || std::fseek(m_stream, 0, SEEK_SET) != 0 ||
        std::fwrite(bytes.data(), 1, bytes.size(), m_stream) != bytes.size()) {
        m_fault = Fault::Header;
        return false;
    }
    return true;
}

bool EngineFileWriter::Add(std::string_view text)
{
    if (text.size() > UINT32_MAX - kRecordHeaderSize) {
        m_fault = Fault::Record;
        return false;
    }
    m_buffer.assign(text);
    RecordHeader r;
    r.seed = m_header.recordCount + 1;
    r.length = static_cast<std::uint32_t>(text.size());
    r.revision = m_revision;
    r.check = Scramble(r.seed, m_buffer.data(), m_buffer.size());
    auto head = EncodeRecordHeader(r);
    if (std::fwrite(head.data(), 1, head.size(), m_stream) != head.size() ||
        std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_stream) != m_buffer.size()) {
        m_fault = Fault::Record;
        return false;
    }
    ++m_header.recordCount;
    m_header.longestRecord = std::max(m_header.longestRecord, r.length);
    return true;
}

bool EngineFileWriter::Finish()
{
    auto bytes = EncodeHeader(m_header);
    if (std::fseek(m_stream, 0, SEEK_SET) != 0 ||
        std::fwrite(bytes.data(), 1, bytes.size(), m_stream) != bytes.size()) {
        m_fault = Fault::FinalHeader;
        return false;
    }
    if (std::fflush(m_stream) != 0) {
        m_fault = Fault::Flush;
        return false;
    }
    return true;
}

bool ReadEngineFile(std::FILE* stream,
                    const std::function<void(ReadFault)>& onFault,
                    const std::function<bool(std::string_view)>& onRecord)
{
    std::uint8_t head[kFileHeaderSize];
    std::rewind(stream);
    if (std::fread(head, 1, sizeof head, stream) != sizeof head) {
        onFault(ReadFault::HeaderRead);
        return false;
    }
    FileHeader header;
    switch (DecodeHeader(head, header)) {
    case HeaderCheck::Signature:
        onFault(ReadFault::Signature);
        return false;
    case HeaderCheck::Version:
        onFault(ReadFault::Version);
        return false;
    case HeaderCheck::Name:
        onFault(ReadFault::Name);
        return false;
    case HeaderCheck::Ok:
        break;
    }
    // No record can be longer than the file, whatever the header claims.
    std::uint64_t fileSize = streamSize(stream);
    std::uint32_t longest = header.longestRecord;
    if (fileSize < longest)
        longest = static_cast<std::uint32_t>(fileSize);
    std::uint64_t bufferSize = TextBufferSize(longest);
    std::unique_ptr<char[]> text(new (std::nothrow) char[bufferSize]);
    if (!text) {
        onFault(ReadFault::Alloc);
        return false;
    }
    if (std::fseek(stream, static_cast<long>(header.firstRecord), SEEK_SET) != 0) {
        onFault(ReadFault::Seek);
        return false;
    }
    bool ok = true;
    for (std::uint32_t n = 0; n < header.recordCount; ++n) {
        std::uint8_t rh[kRecordHeaderSize];
        if (std::fread(rh, 1, sizeof rh, stream) != sizeof rh) {
            onFault(ReadFault::RecordHeaderRead);  // nothing further can be read
            return false;
        }
        RecordHeader r = DecodeRecordHeader(rh);
        if (r.length >= bufferSize) {
            onFault(ReadFault::TooLong);
            return false;
        }
        if (std::fread(text.get(), 1, r.length, stream) != r.length) {
            onFault(ReadFault::RecordRead);
            return false;
        }
        text[r.length] = '\0';
        if (Unscramble(r.seed, text.get(), r.length) != r.check) {
            onFault(ReadFault::Check);
            ok = false;
            continue;
        }
        if (!onRecord(std::string_view(text.get(), r.length)))
            ok = false;
    }
    return ok;
}

}  // namespace engine

// The engine's file format for class libraries, rule sets and state databases: a 96-byte
// header, then records of a 16-byte header and one scrambled construct or instance text.
// All integers little-endian. Nothing here touches the engine.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

constexpr std::uint32_t kFileSignature = 0x5555AAAA;
constexpr std::uint8_t kFileVersion = 2;
constexpr std::uint32_t kFileHeaderSize = 96;
constexpr std::uint32_t kRecordHeaderSize = 16;
constexpr std::uint32_t kNameFieldSize = 32;
constexpr std::uint32_t kScrambledNameBytes = 31;
constexpr std::uint32_t kScrambleStep = 0x0000A3B1;  // odd: the low byte runs through all 256 values
constexpr std::uint8_t kNameSeed = 0x5D;
constexpr const char* kStateFileName = "OrvelInstFile";

struct FileHeader {
    std::uint32_t signature = kFileSignature;
    std::uint8_t nameSeed = kNameSeed;
    std::uint8_t version = kFileVersion;
    std::string name;
    std::uint32_t timeWritten = 0;
    std::uint32_t recordCount = 0;
    std::uint32_t firstRecord = kFileHeaderSize;
    std::uint32_t longestRecord = 0;
};

struct RecordHeader {
    std::uint32_t check = 0;
    std::uint32_t seed = 0;
    std::uint32_t length = 0;
    std::uint32_t revision = 0;
};

// Scrambles in place and returns the counter after the last byte (the check value).
std::uint32_t Scramble(std::uint32_t seed, char* text, std::size_t length);
std::uint32_t Unscramble(std::uint32_t seed, char* text, std::size_t length);

std::array<std::uint8_t, kFileHeaderSize> EncodeHeader(const FileHeader& header);
enum class HeaderCheck { Ok, Signature, Version, Name };
HeaderCheck DecodeHeader(const std::uint8_t* bytes, FileHeader& header);

std::array<std::uint8_t, kRecordHeaderSize> EncodeRecordHeader(const RecordHeader& record);
RecordHeader DecodeRecordHeader(const std::uint8_t* bytes);

// The text buffer a reader allocates for the longest record: room for its terminator,
// rounded up to the next multiple of 8 (always at least one byte more).
std::uint64_t TextBufferSize(std::uint32_t longest);

std::uint32_t CurrentFileTime();

// Writes a whole file: provisional header, records, final header. Every step reports its
// own failure, so that a caller can name the step that failed.
class EngineFileWriter {
public:
    enum class Fault { None, Header, Record, FinalHeader, Flush };
    EngineFileWriter(std::FILE* stream, std::string name, std::uint32_t revision);
    bool Begin();
    bool Add(std::string_view text);  // seed: the record's ordinal number
    bool Finish();
    Fault LastFault() const { return m_fault; }

private:
    std::FILE* m_stream;
    FileHeader m_header;
    std::uint32_t m_revision;
    std::string m_buffer;
    Fault m_fault = Fault::None;
};

// Reads a whole file. Each fault is handed to onFault; each record that passes its check
// to onRecord, which returns false when the text could not be used. A bad record does not
// stop the read; a fault that leaves the rest unreadable does. True when nothing failed.
enum class ReadFault {
    HeaderRead,
    Signature,
    Version,
    Name,
    Alloc,
    Seek,
    TooLong,
    RecordHeaderRead,
    RecordRead,
    Check
};
bool ReadEngineFile(std::FILE* stream,
                    const std::function<void(ReadFault)>& onFault,
                    const std::function<bool(std::string_view)>& onRecord);

}  // namespace engine

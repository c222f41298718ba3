/*
 * Keeps, for each log, the newest record time seen and the ranges of record numbers that carry it,
 * and stores this state in two alternating files. Add and Has work on the map in memory, while
 * Serialize and Parse turn it into bytes and back, closed by a CRC-32. Save raises the sequence
 * number and overwrites the file that its parity selects, leaving the other untouched. Load parses
 * both and returns the valid state with the higher sequence, so one damaged file leaves the other
 * to fall back on.
 */
#include "apps/service/AnalysedRecords.h"

#include "util/Bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace {

constexpr char Magic[4] = {'V', 'G', 'S', 'T'};
constexpr DWORD Version = 1;
constexpr std::size_t LongestName = 64;
// Far more than a service watches or a second holds; a count beyond them is damage, not data.
constexpr DWORD MostLogs = 16;
// 4 MiB, checked while reading so that an oversized file is never loaded whole.
constexpr std::size_t LargestFile = 1 << 22;

// Built at compile time: entry i is the remainder of byte i after eight shifts of the reflected
// CRC-32 polynomial.
constexpr std::array<std::uint32_t, 256> CrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) != 0 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
        table[i] = value;
    }
    return table;
}();

std::uint32_t Crc32(std::span<const std::uint8_t> bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes)
        crc = CrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::string ErrnoText(int error)
{
    return std::strerror(error);
}

// Writes the low byte first whatever the host's byte order, matching the Le32 that Cursor reads
// with.
void Put32(std::vector<std::uint8_t>& out, DWORD value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void Put64(std::vector<std::uint8_t>& out, std::uint64_t value)
{
    Put32(out, static_cast<DWORD>(value));
    Put32(out, static_cast<DWORD>(value >> 32));
}

// Reads the file's words in order, remembering the first place where it ends too soon.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    // On failure neither the value nor the position changes, so callers can chain reads with ||
    // and stop at the first one that fails.
    bool Word(DWORD& value)
    {
        const std::optional<std::uint32_t> word = bytes::Le32(m_bytes, m_at);
        if (!word)
            return false;
        value = *word;
        m_at += 4;
        return true;
    }
    bool Text(std::string& text, std::size_t length)
    {
        if (!bytes::Fits(m_bytes.size(), m_at, length))
            return false;
        text.assign(reinterpret_cast<const char*>(m_bytes.data() + m_at), length);
        m_at += length;
        return true;
    }
    bool Byte(std::size_t& value)
    {
        if (m_at >= m_bytes.size())
            return false;
        value = m_bytes[m_at++];
        return true;
    }
    std::size_t At() const { return m_at; }
    std::size_t Left() const { return m_bytes.size() - m_at; }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

}  // namespace

namespace {

// A state file's bytes read: none without a file, or with problem saying why it cannot be had.
std::optional<AnalysedRecords> ReadState(const std::string& path, std::string& problem)
{
    // O_NOFOLLOW makes the open fail when the last path component is a symbolic link.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is normal before the first saves, so it leaves problem empty; Load relies
        // on that to tell absence from damage.
        if (errno != ENOENT)
            problem = "it cannot be opened: " + ErrnoText(errno);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[4096];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0 && bytes.size() <= LargestFile)
        bytes.insert(bytes.end(), buffer, buffer + got);
    // Saved at once because close may overwrite errno.
    const int error = errno;
    close(fd);
    if (got < 0) {
        problem = "it cannot be read: " + ErrnoText(error);
        return std::nullopt;
    }
    if (bytes.size() > LargestFile) {
        problem = "it is larger than any state file";
        return std::nullopt;
    }
    return AnalysedRecords::Parse(bytes, problem);
}

}  // namespace

const AnalysedRecords::LogPosition* AnalysedRecords::Find(const std::string& log) const
{
    const auto found = logs.find(log);
    return found != logs.end() ? &found->second : nullptr;
}

// Only the newest time is remembered, so a record with an earlier or later time yields false even
// if its number lies in a range.
bool AnalysedRecords::Has(const std::string& log, DWORD number, DWORD time) const
{
    const LogPosition* position = Find(log);
    if (position == nullptr || position->time != time)
        return false;
    return std::any_of(position->numbers.begin(), position->numbers.end(), [number](const auto& range) {
        return range.first <= number && number <= range.second;
    });
}

// An older time is ignored and a newer one discards the ranges collected so far. For an equal time
// the number is merged, keeping the ranges sorted and at least one number apart, which both the
// binary search here and Parse depend on.
void AnalysedRecords::Add(const std::string& log, DWORD number, DWORD time)
{
    const auto [found, added] = logs.try_emplace(log);
    LogPosition& position = found->second;
    if (!added && time < position.time)
        return;
    if (added || time > position.time) {
        position.time = time;
        position.numbers.assign(1, {number, number});
        return;
    }
    auto& ranges = position.numbers;
    // The first range that ends no more than one before the number: the number lies in it, extends it,
    // or comes before it.
    const auto at = std::lower_bound(ranges.begin(), ranges.end(), number, [](const auto& range, DWORD n) {
        // Widened to 64 bits because a range ending at 0xFFFFFFFF would otherwise wrap to 0.
        return std::uint64_t{range.second} + 1 < n;
    });
    if (at == ranges.end()) {
        ranges.emplace_back(number, number);
    } else if (at->first <= number) {
        if (number <= at->second)
            return;
        at->second = number;
        // Growing upwards may close the gap to the next range: with 5-8 and 10-12, adding 9 makes
        // 5-9, which then joins to 5-12.
        if (const auto next = std::next(at); next != ranges.end() && next->first == std::uint64_t{number} + 1) {
            at->second = next->second;
            ranges.erase(next);
        }
    } else if (std::uint64_t{number} + 1 == at->first) {
        // No join with the range before is needed: had that one ended at number - 1, the search
        // would have stopped there.
        at->first = number;
    } else {
        ranges.insert(at, {number, number});
    }
}

std::vector<std::uint8_t> AnalysedRecords::Serialize() const
{
    std::vector<std::uint8_t> out(Magic, Magic + sizeof Magic);
    Put32(out, Version);
    Put64(out, sequence);
    Put32(out, stamp);
    Put32(out, static_cast<DWORD>(logs.size()));
    for (const auto& [name, position] : logs) {
        out.push_back(static_cast<std::uint8_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        Put32(out, position.time);
        Put32(out, static_cast<DWORD>(position.numbers.size()));
        for (const auto& [first, last] : position.numbers) {
            Put32(out, first);
            Put32(out, last);
        }
    }
    // The checksum is computed over everything written so far, before its own four bytes are
    // appended. A state without logs takes 28 bytes: 24 of header and 4 of checksum.
    Put32(out, Crc32(out));
    return out;
}

std::optional<AnalysedRecords> AnalysedRecords::Parse(std::span<const std::uint8_t> bytes, std::string& why)
{
    if (bytes.size() < sizeof Magic + 4 || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) {
        why = "not a state file of the service";
        return std::nullopt;
    }
    Cursor cursor(bytes);
    std::string magic;
    // Only steps over the magic, already compared above. The size check there also guarantees the
    // four bytes of the version word.
    cursor.Text(magic, sizeof Magic);
    AnalysedRecords records;
    DWORD version = 0, low = 0, high = 0, count = 0;
    cursor.Word(version);
    if (version != Version) {
        why = "unknown version " + std::to_string(version);
        return std::nullopt;
    }
    if (!cursor.Word(low) || !cursor.Word(high) || !cursor.Word(records.stamp) || !cursor.Word(count)) {
        why = "it ends inside its header";
        return std::nullopt;
    }
    records.sequence = std::uint64_t{high} << 32 | low;
    if (count > MostLogs) {
        why = "it claims " + std::to_string(count) + " logs";
        return std::nullopt;
    }
    for (DWORD log = 0; log < count; ++log) {
        std::size_t length = 0;
        std::string name;
        LogPosition position;
        DWORD ranges = 0;
        // The last test bounds the range count by the bytes left, at eight per range, so the reads
        // in the loop below cannot fail and a false count cannot make the list grow. The product
        // is 64-bit because 0x20000000 * 8 would wrap to 0 in 32 bits.
        if (!cursor.Byte(length) || length == 0 || length > LongestName || !cursor.Text(name, length) ||
            !cursor.Word(position.time) || !cursor.Word(ranges) || ranges == 0 ||
            std::uint64_t{ranges} * 8 > cursor.Left()) {
            why = "log entry " + std::to_string(log + 1) + " is cut short or empty";
            return std::nullopt;
        }
        for (DWORD range = 0; range < ranges; ++range) {
            DWORD first = 0, last = 0;
            cursor.Word(first);
            cursor.Word(last);
            // Touching ranges are refused as well as overlapping ones: after 5-7, a range starting
            // at 8 fails and one starting at 9 passes, the same form that Add produces.
            const bool apart = position.numbers.empty() || std::uint64_t{position.numbers.back().second} + 1 < first;
            if (first > last || !apart) {
                why = "the record numbers of " + name + " are out of order";
                return std::nullopt;
            }
            position.numbers.emplace_back(first, last);
        }
        if (!records.logs.emplace(name, std::move(position)).second) {
            why = "the log " + name + " is named twice";
            return std::nullopt;
        }
    }
    // Taken before the checksum is read, so that it covers only the bytes ahead of it. Anything
    // after the checksum is ignored, which matters because Save does not truncate a file that was
    // longer before.
    const std::size_t end = cursor.At();
    DWORD crc = 0;
    if (!cursor.Word(crc) || crc != Crc32(bytes.first(end))) {
        why = "its checksum does not match its content";
        return std::nullopt;
    }
    return records;
}

AnalysedRecordsFile::AnalysedRecordsFile(std::string path) : m_paths{path, path.empty() ? path : path + ".1"} {}

AnalysedRecordsFile::~AnalysedRecordsFile()
{
    for (const int fd : m_fds)
        if (fd >= 0)
            close(fd);
}

// With no usable state, why stays empty if neither file exists and otherwise lists each file's
// problem. When one file is usable, the other's damage is not reported.
std::optional<AnalysedRecords> AnalysedRecordsFile::Load(std::string& why)
{
    why.clear();
    std::optional<AnalysedRecords> newest;
    std::string damage;
    for (const std::string& path : m_paths) {
        std::string problem;
        std::optional<AnalysedRecords> state = ReadState(path, problem);
        if (state && (!newest || state->sequence > newest->sequence))
            newest = std::move(state);
        else if (!problem.empty())
            damage += (damage.empty() ? "" : "; ") + path + ": " + problem;
    }
    if (!newest)
        why = damage;
    return newest;
}

bool AnalysedRecordsFile::Save(AnalysedRecords& records, std::string& why)
{
    ++records.sequence;
    // The caller's sequence has already been raised: going from 6 to 7 selects slot 1, the ".1"
    // file, while state 6 stays in slot 0. The descriptor stays open for later saves until the
    // destructor closes it.
    const std::size_t slot = records.sequence & 1;
    int& fd = m_fds[slot];
    if (fd < 0)
        fd = open(m_paths[slot].c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = "cannot open " + m_paths[slot] + ": " + ErrnoText(errno);
        return false;
    }
    const std::vector<std::uint8_t> bytes = records.Serialize();
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Writes at explicit offsets from 0, so the reused descriptor needs no seek and a short
        // write resumes where it stopped.
        const ssize_t wrote = pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (wrote < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, since retrying without progress could loop forever.
        if (wrote <= 0) {
            why = "cannot write " + m_paths[slot] + ": " + (wrote < 0 ? ErrnoText(errno) : "nothing written");
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

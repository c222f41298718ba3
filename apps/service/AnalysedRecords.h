// What the worker has analysed, kept in the service's own state file beside the engine files, so that a
// restart takes up exactly where the last record was analysed. The stored time stamp alone cannot: it
// has whole seconds, and many records share one. For each log the file holds the generation time of
// the newest record analysed and the record numbers of that second analysed so far (the backlog's order
// within a second is not the order of the numbers), with the time stamp that the file goes with.
//
// The file, little-endian: "VGST", version 1, the time stamp, the number of logs, then for each log its
// name (a length byte and 1 to 64 bytes), the time, the number of ranges and each range's first and last
// record number (ascending, apart); last a CRC-32 of everything before it. It is written whole to a
// temporary file and renamed over the old one, so a process killed at any moment leaves one or the other.
#pragma once

#include "port/win32/WinTypes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class AnalysedRecords {
public:
    struct LogPosition {
        DWORD time = 0;
        // Ranges of record numbers, first and last, ascending and apart.
        std::vector<std::pair<DWORD, DWORD>> numbers;
    };

    // The time stamp stored with the file: the service's cutoff when it was written.
    DWORD stamp = 0;
    std::map<std::string, LogPosition> logs;

    // The log's position, or none when nothing of it was analysed.
    const LogPosition* Find(const std::string& log) const;
    // Whether the record of that log, number and time is among the analysed ones of the log's newest second.
    bool Has(const std::string& log, DWORD number, DWORD time) const;
    // A record analysed: a newer second starts the log's list again, an older one changes nothing.
    void Add(const std::string& log, DWORD number, DWORD time);

    std::vector<std::uint8_t> Serialize() const;
    // The state in the file's bytes, or none with the reason in why.
    static std::optional<AnalysedRecords> Parse(std::span<const std::uint8_t> bytes, std::string& why);
};

// Reads the state file: none without a file (why stays empty) or with a damaged one (why says how).
std::optional<AnalysedRecords> LoadAnalysedRecords(const std::string& path, std::string& why);
// Writes the file whole and renames it over the old one; false with the reason in why.
bool SaveAnalysedRecords(const std::string& path, const AnalysedRecords& records, std::string& why);

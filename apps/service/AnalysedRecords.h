// What the worker has analysed, kept in the service's own state file beside the engine files, so that a
// restart takes up exactly where the last record was analysed. The stored time stamp alone cannot: it
// has whole seconds, and many records share one. For each log the file holds the generation time of
// the newest record analysed and the record numbers of that second analysed so far (the backlog's order
// within a second is not the order of the numbers), with the time stamp that the file goes with.
//
// A state, little-endian: "VGST", version 1, its sequence number (64 bits), the time stamp, the number of
// logs, then for each log its name (a length byte and 1 to 64 bytes), the time, the number of ranges and
// each range's first and last record number (ascending, apart); last a CRC-32 of everything before it.
// Bytes after it are not read. It is written after every record, so it goes in place, by turns into two
// files (the path, and the path with ".1"): a rename per record would wait for the disk on ext4, and a
// write torn by a crash spoils only the newer state, leaving the one before it.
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

    // Counts the states written: the newer of the two files has the higher number.
    std::uint64_t sequence = 0;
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

// The two files of one state path; they stay open from the first save on.
class AnalysedRecordsFile {
public:
    explicit AnalysedRecordsFile(std::string path = {});
    AnalysedRecordsFile(const AnalysedRecordsFile&) = delete;
    AnalysedRecordsFile& operator=(const AnalysedRecordsFile&) = delete;
    ~AnalysedRecordsFile();

    const std::string& Path() const { return m_paths[0]; }
    // The newer sound state of the two files: none without either (why stays empty) or when neither is
    // sound (why says how for each).
    std::optional<AnalysedRecords> Load(std::string& why);
    // Gives the state the next sequence number and writes it over the older file; false with the reason.
    bool Save(AnalysedRecords& records, std::string& why);

private:
    std::string m_paths[2];
    int m_fds[2] = {-1, -1};
};

// Reads the support-log files of the storage management console: records back to back, each beginning
// with the marker 0xFFFFFFFD, the header length and the record's total length. Turns a record into an
// NT-style event record whose data is the console record itself, so that the rest of the system treats
// console events like any other event.
#pragma once

#include "port/win32/WinTypes.h"

#include <cstdio>
#include <memory>
#include <string>

class CSupportLogReader {
public:
    static constexpr DWORD RecordMarker = 0xFFFFFFFD;
    static constexpr DWORD HeaderWords = 3;
    static constexpr DWORD HeaderBytes = HeaderWords * 4;

    // Opens the file for binary reading; only a regular file is read, anything else has no records.
    explicit CSupportLogReader(const char* path);
    ~CSupportLogReader();
    CSupportLogReader(const CSupportLogReader&) = delete;
    CSupportLogReader& operator=(const CSupportLogReader&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    // Sets the offset to 0 and reads there.
    std::unique_ptr<BYTE[]> ReadFirst(LONG& offset);
    // The whole record at the offset, which then moves past it; null at the end of the file, at bytes
    // that are no record, and at a record whose length is below its header or runs past the end of the
    // file. Problem() then tells why reading stopped.
    std::unique_ptr<BYTE[]> ReadAt(LONG& offset);
    // The number of records that can be read one after another from offset 0; remembered once it is not
    // 0. The file position stays where it was.
    int Count();
    void Close();

    // Why the last read gave no record, empty when it stopped at the end of the file.
    const std::string& Problem() const { return m_problem; }
    // Whether the last read stopped at bytes that are no record: no marker, or a length below the header.
    // Not at the end of the file, nor at a record not yet whole, nor where the file could not be read.
    bool AtBytesThatAreNoRecord() const { return m_noRecord; }
    // The offset of the first marker after the offset at which a whole record lies, or -1 when there is
    // none: where reading goes on after bytes that are no record. The file position and Problem() stay.
    LONG FindNextRecord(LONG offset);

    // An NT-style record (source and computer names from the record's string items, times from its time
    // item and, for an array controller event, from its event header; type information) whose data is
    // the whole console record, ending with its length again. The input stays the caller's; null for a
    // null record.
    static std::unique_ptr<BYTE[]> MakeEventRecord(const BYTE* record);
    static std::unique_ptr<BYTE[]> ToEventRecord(const BYTE* record) { return MakeEventRecord(record); }

private:
    // The record length at the offset when a whole record lies there, else 0 with the problem noted.
    DWORD ProbeAt(LONG offset);

    std::FILE* m_file = nullptr;
    unsigned long long m_fileSize = 0;
    int m_count = 0;
    std::string m_problem;
    bool m_noRecord = false;
};

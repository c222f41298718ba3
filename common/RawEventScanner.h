// Finds NT event-log records anywhere inside a file (a damaged log, a disk or memory image, a file of
// unknown format) by their signature and length words, indexes them in one pass and hands them out in
// file order or newest first.
#pragma once

#include "port/win32/WinTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

// Bounds of a record length the scanner accepts, both excluded.
constexpr DWORD RAW_RECORD_MIN_EXCLUDED = 56;
constexpr DWORD RAW_RECORD_MAX_EXCLUDED = 0x80000;

// One indexed record: where it starts in the file and how long it is.
struct CRawRecordEntry {
    std::uint64_t offset;
    DWORD length;
};

class CRawEventScanner {
public:
    // Opens the file and indexes it at once. Only a regular file is read; anything else (a missing file,
    // a directory, a pipe) behaves as a file without records.
    CRawEventScanner(const char* path, bool newestFirst);
    ~CRawEventScanner();
    CRawEventScanner(const CRawEventScanner&) = delete;
    CRawEventScanner& operator=(const CRawEventScanner&) = delete;

    // Whether the file could be opened for reading.
    bool IsOpen() const { return m_fd >= 0; }
    // The number of records found; indexes on the first call only.
    int Index();
    // The record at the head of the index, or the one after the record handed out last; null at the end,
    // when the read fails or when the bytes read are no longer a whole record. The caller owns it.
    std::unique_ptr<BYTE[]> GetFirst();
    std::unique_ptr<BYTE[]> GetNext();
    // Closes the file and releases the index.
    void Close();

    const std::vector<CRawRecordEntry>& Entries() const { return m_index; }

private:
    void BuildIndex();
    std::unique_ptr<BYTE[]> ReadEntry(std::size_t at);

    int m_fd = -1;
    std::uint64_t m_fileSize = 0;
    bool m_newestFirst;
    bool m_indexed = false;
    std::vector<CRawRecordEntry> m_index;
    std::size_t m_cursor = 0;
};

// Whether `length` bytes at `record` hold one whole record as the platform writes it: a length word
// within the scanner's bounds that equals `length`, the signature, and the trailing copy of the length.
bool IsWholeRawRecord(const BYTE* record, DWORD length);

// Reading a whole log through the event-log calls, for the tests.
#pragma once

#include "port/eventlog/EventLog.h"
#include "port/win32/LastError.h"
#include "tests/support/evt/EvtFixture.h"

#include <vector>

struct ReadOutcome {
    std::vector<evtfixture::Bytes> records;
    DWORD error = 0;  // the error that ended the reading
};

// Reads with a buffer of bufferSize until a read fails, splitting each buffer into its records.
inline ReadOutcome ReadUntilFailure(HANDLE log, DWORD flags, bool narrow = false, DWORD bufferSize = 64 * 1024)
{
    ReadOutcome outcome;
    std::vector<BYTE> buffer(bufferSize);
    for (int guard = 0; guard < 1000000; ++guard) {
        DWORD read = 0;
        DWORD needed = 0;
        const BOOL ok = narrow ? ReadEventLogA(log, flags, 0, buffer.data(), bufferSize, &read, &needed)
                               : ReadEventLogW(log, flags, 0, buffer.data(), bufferSize, &read, &needed);
        if (!ok) {
            outcome.error = GetLastError();
            break;
        }
        for (DWORD at = 0; at < read;) {
            const DWORD length = evtfixture::RecordLength(buffer.data() + at);
            if (length == 0 || length > read - at) {
                outcome.error = 0xFFFFFFFF;  // a read that handed out something that is no record
                return outcome;
            }
            outcome.records.emplace_back(buffer.begin() + at, buffer.begin() + at + length);
            at += length;
        }
    }
    return outcome;
}

inline std::vector<DWORD> NumbersOf(const ReadOutcome& outcome)
{
    std::vector<DWORD> numbers;
    for (const auto& record : outcome.records)
        numbers.push_back(evtfixture::RecordNumber(record.data()));
    return numbers;
}

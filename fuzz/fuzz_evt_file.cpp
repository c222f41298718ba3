// A backup .evt file, read through the event-log calls as the programs read one: forwards in the 8-bit
// form through a buffer that starts too small, backwards as stored, and by record number.
#include "fuzz/support/InputFile.h"
#include "fuzz/support/RecordCheck.h"
#include "port/eventlog/EventLog.h"
#include "port/win32/LastError.h"
#include "port/win32/WinError.h"
#include "util/Bytes.h"

#include <cstddef>

#include <vector>

namespace {

// Walks the records a read handed out; 8-bit ones must be whole.
void CheckRecords(const std::vector<BYTE>& buffer, DWORD bytesRead, bool narrow)
{
    DWORD at = 0;
    while (at < bytesRead) {
        FUZZ_REQUIRE(bytesRead - at >= sizeof(EVENTLOGRECORD));
        const DWORD length = bytes::Le32({buffer.data(), bytesRead}, at + offsetof(EVENTLOGRECORD, Length)).value_or(0);
        FUZZ_REQUIRE(length >= sizeof(EVENTLOGRECORD) && length <= bytesRead - at);
        if (narrow)
            fuzzcheck::RequireWholeRecord(buffer.data() + at, length);
        else
            fuzzcheck::Touch(buffer.data() + at, length);
        at += length;
    }
}

// Reads to the end of the log in one direction; every successful read hands out at least one record.
void ReadThrough(HANDLE log, DWORD direction, bool narrow)
{
    std::vector<BYTE> buffer(64);
    for (;;) {
        DWORD bytesRead = 0;
        DWORD needed = 0;
        const DWORD flags = EVENTLOG_SEQUENTIAL_READ | direction;
        const BOOL ok =
            narrow
                ? ReadEventLogA(log, flags, 0, buffer.data(), static_cast<DWORD>(buffer.size()), &bytesRead, &needed)
                : ReadEventLogW(log, flags, 0, buffer.data(), static_cast<DWORD>(buffer.size()), &bytesRead, &needed);
        if (!ok) {
            if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
                return;
            FUZZ_REQUIRE(needed > buffer.size());
            buffer.resize(needed);
            continue;
        }
        FUZZ_REQUIRE(bytesRead > 0 && bytesRead <= buffer.size());
        CheckRecords(buffer, bytesRead, narrow);
    }
}

void ReadNumber(HANDLE log, DWORD number)
{
    std::vector<BYTE> buffer(0x10000);
    DWORD bytesRead = 0;
    DWORD needed = 0;
    if (ReadEventLogA(log,
                      EVENTLOG_SEEK_READ | EVENTLOG_FORWARDS_READ,
                      number,
                      buffer.data(),
                      static_cast<DWORD>(buffer.size()),
                      &bytesRead,
                      &needed))
        CheckRecords(buffer, bytesRead, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static InputFile file;
    file.Hold(data, size);

    HANDLE forwards = OpenBackupEventLogA(nullptr, file.Path());
    if (forwards == nullptr)
        return 0;
    DWORD count = 0;
    DWORD oldest = 0;
    GetNumberOfEventLogRecords(forwards, &count);
    GetOldestEventLogRecord(forwards, &oldest);
    ReadThrough(forwards, EVENTLOG_FORWARDS_READ, true);
    ReadNumber(forwards, oldest);
    ReadNumber(forwards, oldest + count / 2);
    ReadNumber(forwards, oldest + count);
    CloseEventLog(forwards);

    if (HANDLE backwards = OpenBackupEventLogA(nullptr, file.Path())) {
        ReadThrough(backwards, EVENTLOG_BACKWARDS_READ, false);
        CloseEventLog(backwards);
    }
    return 0;
}

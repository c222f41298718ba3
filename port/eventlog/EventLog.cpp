#include "port/eventlog/EventLog.h"

#include "port/eventlog/EventLogStore.h"
#include "port/eventlog/EventLogWatch.h"
#include "port/eventlog/EvtFileReader.h"
#include "port/eventlog/EvtFileWriter.h"
#include "port/eventlog/EvtRecord.h"
#include "port/win32/KernelObject.h"
#include "port/win32/LastError.h"
#include "port/win32/WinError.h"

#include <cstring>
#include <ctime>
#include <mutex>
#include <new>
#include <vector>

namespace {

class EventLogHandle : public KernelObject {
public:
    ~EventLogHandle() override
    {
        for (const EventLogWatchId id : watches)
            UnwatchEventLog(id);
    }

    std::mutex mutex;
    EvtFileReader reader;
    bool positioned = false;
    std::size_t last = 0;  // index of the record handed out last
    std::vector<EventLogWatchId> watches;
};

class EventSourceHandle : public KernelObject {
public:
    std::string path;
    std::u16string source;
};

template <typename T>
T* HandleAs(HANDLE handle)
{
    return dynamic_cast<T*>(KernelObject::FromHandle(handle));
}

BOOL Fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

HANDLE OpenLogFile(const std::string& path, bool live)
{
    auto* handle = new (std::nothrow) EventLogHandle;
    if (handle == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (const DWORD opened = handle->reader.Open(path, live); opened != ERROR_SUCCESS) {
        handle->Release();
        SetLastError(opened);
        return nullptr;
    }
    return handle->AsHandle();
}

// Where a read starts, or the error that ends it before any record.
DWORD FirstToRead(EventLogHandle& log, DWORD flags, DWORD recordNumber, std::size_t& index)
{
    EvtFileReader& reader = log.reader;
    const bool backwards = (flags & EVENTLOG_BACKWARDS_READ) != 0;
    if (flags & EVENTLOG_SEEK_READ) {
        auto found = reader.Find(recordNumber);
        if (!found) {
            const DWORD all = reader.ReachAll();
            found = reader.Find(recordNumber);
            if (!found)
                return all == ERROR_SUCCESS ? ERROR_INVALID_PARAMETER : all;
        }
        index = *found;
        return ERROR_SUCCESS;
    }
    if (!backwards) {
        index = log.positioned ? log.last + 1 : 0;
        return ERROR_SUCCESS;
    }
    if (log.positioned) {
        if (log.last == 0)
            return ERROR_HANDLE_EOF;
        index = log.last - 1;
        return ERROR_SUCCESS;
    }
    if (const DWORD all = reader.ReachAll(); all != ERROR_SUCCESS)
        return all;
    if (reader.Known() == 0)
        return ERROR_HANDLE_EOF;
    index = reader.Known() - 1;
    return ERROR_SUCCESS;
}

BOOL ReadRecords(HANDLE handle,
                 DWORD flags,
                 DWORD recordNumber,
                 LPVOID buffer,
                 DWORD bytesToRead,
                 DWORD* bytesRead,
                 DWORD* minBytesNeeded,
                 bool narrow)
{
    auto* log = HandleAs<EventLogHandle>(handle);
    if (log == nullptr)
        return Fail(ERROR_INVALID_HANDLE);
    const DWORD mode = flags & (EVENTLOG_SEQUENTIAL_READ | EVENTLOG_SEEK_READ);
    const DWORD direction = flags & (EVENTLOG_FORWARDS_READ | EVENTLOG_BACKWARDS_READ);
    if (bytesRead == nullptr || minBytesNeeded == nullptr || (buffer == nullptr && bytesToRead != 0) ||
        (mode != EVENTLOG_SEQUENTIAL_READ && mode != EVENTLOG_SEEK_READ) ||
        (direction != EVENTLOG_FORWARDS_READ && direction != EVENTLOG_BACKWARDS_READ) || (flags & ~DWORD{0xF}) != 0)
        return Fail(ERROR_INVALID_PARAMETER);
    *bytesRead = 0;
    *minBytesNeeded = 0;
    std::lock_guard guard(log->mutex);
    EvtFileReader& reader = log->reader;
    // A cleared log is reported at once, as at home, not after the records the handle could still read.
    if (const DWORD replaced = reader.CheckReplaced(); replaced != ERROR_SUCCESS)
        return Fail(replaced);
    std::size_t index = 0;
    if (const DWORD first = FirstToRead(*log, flags, recordNumber, index); first != ERROR_SUCCESS)
        return Fail(first);
    const bool backwards = direction == EVENTLOG_BACKWARDS_READ;
    auto* out = static_cast<BYTE*>(buffer);
    DWORD used = 0;
    std::size_t delivered = 0;
    std::vector<BYTE> stored;
    std::vector<BYTE> narrowed;
    for (;;) {
        // A failure after some records were handed out is reported by the next read.
        const DWORD reached = reader.Reach(index);
        if (reached != ERROR_SUCCESS) {
            if (delivered > 0)
                break;
            return Fail(reached);
        }
        const auto known = reader.At(index);
        if (!known) {
            if (delivered > 0)
                break;
            return Fail(ERROR_EVENTLOG_FILE_CORRUPT);
        }
        const EvtFileReader::Entry& entry = *known;
        const BYTE* record = nullptr;
        DWORD length = entry.length;
        if (narrow) {
            const BYTE* wide = reader.RecordBytes(entry, stored);
            const std::size_t room = wide != nullptr ? NarrowedRoom(wide, entry.length) : 0;
            // Narrowed straight into the buffer when the most it can take fits there; else aside, for its
            // exact length.
            length = 0;
            if (room != 0 && room <= bytesToRead - used) {
                length = NarrowEvtRecordInto(wide, entry.length, out + used);
                record = out + used;
            } else if (room != 0 && NarrowEvtRecord(wide, entry.length, narrowed)) {
                length = static_cast<DWORD>(narrowed.size());
                record = narrowed.data();
            }
            if (length == 0) {
                if (delivered > 0)
                    break;
                return Fail(ERROR_EVENTLOG_FILE_CORRUPT);
            }
        }
        if (length > bytesToRead - used) {
            if (delivered > 0)
                break;
            *minBytesNeeded = length;
            return Fail(ERROR_INSUFFICIENT_BUFFER);
        }
        if (record != nullptr) {
            if (record != out + used)
                std::memcpy(out + used, record, length);
        } else if (!reader.CopyRecord(entry, out + used)) {
            if (delivered > 0)
                break;
            return Fail(ERROR_EVENTLOG_FILE_CORRUPT);
        }
        used += length;
        ++delivered;
        log->positioned = true;
        log->last = index;
        if (backwards) {
            if (index == 0)
                break;
            --index;
        } else {
            ++index;
        }
    }
    *bytesRead = used;
    return TRUE;
}

}  // namespace

HANDLE OpenEventLogA(LPCSTR server, LPCSTR logName)
{
    std::string path;
    if (const DWORD resolved = ResolveEventLog(server, logName, path); resolved != ERROR_SUCCESS) {
        SetLastError(resolved);
        return nullptr;
    }
    return OpenLogFile(path, true);
}

HANDLE OpenBackupEventLogA(LPCSTR server, LPCSTR fileName)
{
    if (fileName == nullptr || *fileName == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The file name is a path of this machine; a named computer must still be one the store knows.
    if (!IsLocalComputer(server)) {
        std::string unused;
        if (const DWORD resolved = ResolveEventLog(server, "Application", unused); resolved != ERROR_SUCCESS) {
            SetLastError(resolved);
            return nullptr;
        }
    }
    return OpenLogFile(fileName, false);
}

BOOL CloseEventLog(HANDLE eventLog)
{
    auto* log = HandleAs<EventLogHandle>(eventLog);
    if (log == nullptr)
        return Fail(ERROR_INVALID_HANDLE);
    log->Release();
    return TRUE;
}

BOOL ReadEventLogA(HANDLE eventLog,
                   DWORD readFlags,
                   DWORD recordOffset,
                   LPVOID buffer,
                   DWORD bytesToRead,
                   DWORD* bytesRead,
                   DWORD* minBytesNeeded)
{
    return ReadRecords(eventLog, readFlags, recordOffset, buffer, bytesToRead, bytesRead, minBytesNeeded, true);
}

BOOL ReadEventLogW(HANDLE eventLog,
                   DWORD readFlags,
                   DWORD recordOffset,
                   LPVOID buffer,
                   DWORD bytesToRead,
                   DWORD* bytesRead,
                   DWORD* minBytesNeeded)
{
    return ReadRecords(eventLog, readFlags, recordOffset, buffer, bytesToRead, bytesRead, minBytesNeeded, false);
}

BOOL GetNumberOfEventLogRecords(HANDLE eventLog, DWORD* numberOfRecords)
{
    auto* log = HandleAs<EventLogHandle>(eventLog);
    if (log == nullptr)
        return Fail(ERROR_INVALID_HANDLE);
    if (numberOfRecords == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    std::lock_guard guard(log->mutex);
    // Counts what can be read: the records before a malformed one.
    const DWORD all = log->reader.ReachAll();
    if (all == ERROR_EVENTLOG_FILE_CHANGED)
        return Fail(all);
    *numberOfRecords = static_cast<DWORD>(log->reader.Known());
    return TRUE;
}

BOOL GetOldestEventLogRecord(HANDLE eventLog, DWORD* oldestRecord)
{
    auto* log = HandleAs<EventLogHandle>(eventLog);
    if (log == nullptr)
        return Fail(ERROR_INVALID_HANDLE);
    if (oldestRecord == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    std::lock_guard guard(log->mutex);
    const DWORD first = log->reader.Reach(0);
    if (first != ERROR_SUCCESS && first != ERROR_HANDLE_EOF)
        return Fail(first);
    const auto oldest = log->reader.At(0);
    *oldestRecord = oldest ? oldest->number : 0;
    return TRUE;
}

BOOL NotifyChangeEventLog(HANDLE eventLog, HANDLE event)
{
    auto* log = HandleAs<EventLogHandle>(eventLog);
    if (log == nullptr)
        return Fail(ERROR_INVALID_HANDLE);
    std::lock_guard guard(log->mutex);
    DWORD error = ERROR_SUCCESS;
    const EventLogWatchId id = WatchEventLog(log->reader.Path(), event, error);
    if (id == 0)
        return Fail(error);
    log->watches.push_back(id);
    return TRUE;
}

BOOL BackupEventLogA(HANDLE eventLog, LPCSTR backupFileName)
{
    auto* log = HandleAs<EventLogHandle>(eventLog);
    if (log == nullptr)
        return Fail(ERROR_INVALID_HANDLE);
    if (backupFileName == nullptr || *backupFileName == '\0')
        return Fail(ERROR_INVALID_PARAMETER);
    const DWORD saved = BackupEvtFile(log->reader.Path(), backupFileName);
    return saved == ERROR_SUCCESS ? TRUE : Fail(saved);
}

BOOL ClearEventLogA(HANDLE eventLog, LPCSTR backupFileName)
{
    auto* log = HandleAs<EventLogHandle>(eventLog);
    // A backup log is only read.
    if (log == nullptr || !log->reader.Live())
        return Fail(ERROR_INVALID_HANDLE);
    if (backupFileName != nullptr && *backupFileName == '\0')
        backupFileName = nullptr;
    const DWORD cleared = ClearEvtFile(log->reader.Path(), backupFileName);
    return cleared == ERROR_SUCCESS ? TRUE : Fail(cleared);
}

HANDLE RegisterEventSourceA(LPCSTR server, LPCSTR sourceName)
{
    if (sourceName == nullptr || *sourceName == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string path;
    if (const DWORD resolved = ResolveEventLog(server, "Application", path); resolved != ERROR_SUCCESS) {
        SetLastError(resolved);
        return nullptr;
    }
    auto* source = new (std::nothrow) EventSourceHandle;
    if (source == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    source->path = path;
    source->source = WidenLatin1(sourceName);
    return source->AsHandle();
}

BOOL DeregisterEventSource(HANDLE eventSource)
{
    auto* source = HandleAs<EventSourceHandle>(eventSource);
    if (source == nullptr)
        return Fail(ERROR_INVALID_HANDLE);
    source->Release();
    return TRUE;
}

BOOL ReportEventA(HANDLE eventSource,
                  WORD type,
                  WORD category,
                  DWORD eventId,
                  PSID userSid,
                  WORD numStrings,
                  DWORD dataSize,
                  LPCSTR* strings,
                  LPVOID rawData)
{
    auto* source = HandleAs<EventSourceHandle>(eventSource);
    if (source == nullptr)
        return Fail(ERROR_INVALID_HANDLE);
    if ((numStrings != 0 && strings == nullptr) || (dataSize != 0 && rawData == nullptr))
        return Fail(ERROR_INVALID_PARAMETER);
    EvtRecordFields fields;
    fields.timeGenerated = fields.timeWritten = static_cast<DWORD>(std::time(nullptr));
    fields.eventId = eventId;
    fields.eventType = type;
    fields.eventCategory = category;
    fields.source = source->source;
    fields.computer = WidenLatin1(LocalComputerName());
    if (userSid != nullptr) {
        const DWORD sidLength = EvtSidLength(userSid);
        if (sidLength == 0)
            return Fail(ERROR_INVALID_SID);
        const auto* sid = static_cast<const BYTE*>(userSid);
        fields.sid.assign(sid, sid + sidLength);
    }
    for (WORD i = 0; i < numStrings; ++i) {
        if (strings[i] == nullptr)
            return Fail(ERROR_INVALID_PARAMETER);
        fields.strings.push_back(WidenLatin1(strings[i]));
    }
    // Bounded before anything is copied: a record never exceeds what the log accepts.
    if (dataSize > 0x7FFFF)
        return Fail(ERROR_INVALID_PARAMETER);
    const auto* data = static_cast<const BYTE*>(rawData);
    if (dataSize != 0)
        fields.data.assign(data, data + dataSize);
    DWORD number = 0;
    const DWORD appended = AppendEvtRecord(source->path, BuildEvtRecord(fields), number);
    return appended == ERROR_SUCCESS ? TRUE : Fail(appended);
}

// A support-log file of the storage management console, read record by record and each record turned
// into an NT-style event record. The records read one after another are as many as Count() says, each
// lies in an allocation of its length, and the event record made of one holds it whole as its data and
// ends with its own length.
#include "common/SupportLogReader.h"
#include "fuzz/support/InputFile.h"
#include "fuzz/support/Require.h"
#include "port/win32/EventLogRecord.h"
#include "util/Bytes.h"

#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static InputFile file;
    file.Hold(data, size);
    CSupportLogReader reader(file.Path());
    int records = 0;
    LONG offset = 0;
    for (std::unique_ptr<BYTE[]> record = reader.ReadFirst(offset); record != nullptr; record = reader.ReadAt(offset)) {
        ++records;
        const DWORD length = bytes::Le32({record.get(), CSupportLogReader::HeaderBytes}, 8).value_or(0);
        FUZZ_REQUIRE(length >= CSupportLogReader::HeaderBytes && length <= size);
        fuzzcheck::Touch(record.get(), length);

        const std::unique_ptr<BYTE[]> event = CSupportLogReader::MakeEventRecord(record.get());
        if (event == nullptr)
            continue;
        const EVENTLOGRECORD fixed =
            bytes::LoadLayout<EVENTLOGRECORD>({event.get(), sizeof(EVENTLOGRECORD)}, 0).value_or(EVENTLOGRECORD{});
        FUZZ_REQUIRE(fixed.DataLength == length && fixed.DataOffset >= sizeof fixed);
        FUZZ_REQUIRE(std::uint64_t{fixed.DataOffset} + fixed.DataLength + 4 == fixed.Length);
        fuzzcheck::Touch(event.get(), fixed.Length);
        FUZZ_REQUIRE(std::memcmp(event.get() + fixed.DataOffset, record.get(), length) == 0);
        FUZZ_REQUIRE(bytes::Le32({event.get(), fixed.Length}, fixed.Length - 4) == fixed.Length);
    }
    FUZZ_REQUIRE(reader.Count() == records);
    reader.Close();
    return 0;
}

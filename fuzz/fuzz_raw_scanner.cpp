// Any file searched for raw event records by the raw scanner, in file order or newest first (told by the
// last byte, so that the file is the whole input). Every record handed out is whole by the scanner's own
// test and lies in an allocation of its length.
#include "common/RawEventScanner.h"
#include "fuzz/support/InputFile.h"
#include "fuzz/support/Require.h"
#include "port/win32/EventLogRecord.h"
#include "util/Bytes.h"

#include <cstddef>
#include <memory>

namespace {

void Walk(const char* path, bool newestFirst)
{
    CRawEventScanner scanner(path, newestFirst);
    const int count = scanner.Index();
    FUZZ_REQUIRE(count >= 0 && static_cast<std::size_t>(count) == scanner.Entries().size());
    int handedOut = 0;
    for (std::unique_ptr<BYTE[]> record = scanner.GetFirst(); record != nullptr; record = scanner.GetNext()) {
        const DWORD length =
            bytes::Le32({record.get(), sizeof(EVENTLOGRECORD)}, offsetof(EVENTLOGRECORD, Length)).value_or(0);
        FUZZ_REQUIRE(IsWholeRawRecord(record.get(), length));
        fuzzcheck::Touch(record.get(), length);
        FUZZ_REQUIRE(++handedOut <= count);
    }
    FUZZ_REQUIRE(handedOut == count);
    scanner.Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static InputFile file;
    file.Hold(data, size);
    Walk(file.Path(), size != 0 && (data[size - 1] & 1) != 0);
    return 0;
}

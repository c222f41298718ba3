// An NT event record of any bytes, taken into a CEvtStruct and translated by CTrans with every rule
// library of this build loaded, as the front ends translate each event; then every text of the event
// and of its fields is read.
#include "fuzz/support/PrivateRoot.h"
#include "fuzz/support/Require.h"
#include "fuzz/support/TouchInfo.h"
#include "port/translation/EvtInfo.h"
#include "port/translation/EvtStruct.h"
#include "port/translation/Trans.h"

#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzroot::SetUp();
    // The rule libraries of this build, from the translation library's own directory.
    unsetenv("SORVIK_RULES_DIR");
    unsetenv("SORVIK_RULES");
    CTrans::GetTranslatorMap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0xFFFFFFFF)
        return 0;
    std::unique_ptr<BYTE[]> buffer(new BYTE[size != 0 ? size : 1]);
    if (size != 0)
        std::memcpy(buffer.get(), data, size);
    CEvtStruct event(reinterpret_cast<const EVENTLOGRECORD*>(buffer.get()), static_cast<DWORD>(size));
    buffer.reset();

    fuzzcheck::TouchText(event.GetSourceName());
    fuzzcheck::TouchText(event.GetComputerNameA());
    fuzzcheck::TouchText(event.GetUserString());
    fuzzcheck::Touch(event.GetTranslation(), std::strlen(event.GetTranslation()));
    FUZZ_REQUIRE(event.GetEventLength() <= size);
    if (event.GetEvent() != nullptr)
        fuzzcheck::Touch(event.GetEvent(), event.GetEventLength());
    if (event.GetData() != nullptr)
        fuzzcheck::Touch(event.GetData(), event.GetDataLength());

    CEvtInfo info;
    CTrans translator;
    translator.Translate(&event, info, "");
    fuzzcheck::TouchFields(info);
    return 0;
}

// Brannock's exported translators called directly on any bytes. Byte 0 picks the translator, byte 1 the
// instance and whether to run the self-test, bytes 2-3 the length (at most the bytes that follow); the
// data is a copy of exactly the rest, so a read past it is caught. Negative lengths other than -1 write
// into their data and are for self-tests only, so they are never passed.
#include "fuzz/support/TouchInfo.h"
#include "port/translation/EvtInfo.h"
#include "rules/kestral/Brannock.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

StructureTranslator* const kStructures[] = {
    &Translate_SW_ERR_FLAGS,
    &Translate_COMMON_QKEP_HEADER,
    &Translate_SERIAL_NUM,
    &Translate_MOD_SERIAL_NUM,
    &Translate_CA_SYS12_PALTEMPS,
};

FieldTranslator* const kFields[] = {
    &Translate_CA_ZQP_SYS12_SW_GEN_FLGS,
    &Translate_SYS12_ACT_CPUS,
    &Translate_SYS12_HW_REV,
    &Translate_SYS12_QKEP_SYS_REV,
    &Translate_SYS12_SYS_SN,
    &Translate_SYS12_MOD_SN,
    &Translate_SYS12_QKSB_NODES,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const std::size_t pick = data[0] % (std::size(kStructures) + std::size(kFields));
    const WORD instance = data[1] & 0xF;
    const bool selfTest = (data[1] & 0x80) != 0;
    const std::size_t rest = size - 4;
    const DWORD length = selfTest ? 0xFFFFFFFF : static_cast<DWORD>((data[2] | data[3] << 8) % (rest + 1));
    auto copy = std::make_unique<std::uint8_t[]>(rest);
    std::memcpy(copy.get(), data + 4, rest);
    CEvtInfo info;
    if (pick < std::size(kStructures)) {
        kStructures[pick](copy.get(), nullptr, length, info, instance, 0);
    } else {
        const DWORD fieldId = static_cast<DWORD>(data[2]) << 20;
        kFields[pick - std::size(kStructures)](copy.get(), length, info, instance, fieldId);
    }
    fuzzcheck::TouchFields(info);
    return 0;
}

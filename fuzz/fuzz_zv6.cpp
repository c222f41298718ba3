// Pellmont's exported translators called directly on any bytes. Byte 0 picks the translator (its low
// bits) and the length's sign (bit 7); byte 1 the instance. A positive length is all the bytes that
// follow, copied into a block of exactly that size, so a read past it is caught; a negative length
// (-1, -2 or another, by byte 1) gets a block of the structure's full size, as a pattern pass needs.
// The program compiles Pellmont in, with the real Brannock behind it.
#include "fuzz/support/TouchInfo.h"
#include "port/translation/EvtInfo.h"
#include "rules/zv6/Pellmont.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

struct Exported {
    StructureTranslator* translate;
    std::size_t size;
};

const Exported kExported[] = {
    {&Translate_SYS12_CORRECTABLE_LOG_FRAME, 240},
    {&Translate_SYS12_UNCORRECTABLE_LOG_FRAME, 384},
    {&Translate_SYS12_QKSB_HDR, 16},
    {&Translate_SYS12_QKEP_SUBPACKET, 128},
    {&Translate_CA_ZVR_MORAV_DLIST_HDR, 8},
    {&Translate_PCIA_ERROR_ENTRY_QK6, 464},
    {&Translate_SW_ERR_FLAGS, 24},
    {&Translate_CA_SYS12_COMMON_LOGOUT, 24},
    {&Translate_SYS12_ZV6_620_630_CPU_REGS, 64},
    {&Translate_SYS12_QK6_620_630_SYS_REGS, 56},
    {&Translate_SYS12_ZV6_660_670_CPU_REGS, 136},
    {&Translate_SYS12_QK6_660_670_SYS_REGS, 128},
    {&Translate_CA_SYS12_SUBPKT_HDR, 20},
    {&Translate_CA_SYS12_QK6_QKEP, 108},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const Exported& exported = kExported[(data[0] & 0x7F) % std::size(kExported)];
    const bool negative = (data[0] & 0x80) != 0;
    const WORD instance = data[1];
    const std::size_t rest = size - 2;
    const std::size_t blockSize = negative ? exported.size : rest;
    auto block = std::make_unique<std::uint8_t[]>(std::max<std::size_t>(blockSize, 1));
    std::memcpy(block.get(), data + 2, std::min(rest, blockSize));
    const DWORD negatives[] = {0xFFFFFFFF, 0xFFFFFFFE, 0x80000000};
    const DWORD length = negative ? negatives[instance % std::size(negatives)] : static_cast<DWORD>(rest);
    CEvtInfo info;
    exported.translate(block.get(), nullptr, length, info, instance, 0);
    fuzzcheck::TouchFields(info);
    return 0;
}

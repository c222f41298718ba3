// Quenby's exported translators called directly on any bytes. Byte 0 picks the translator; byte 1 holds
// the instance (bits 0-3), the platform selector (bit 4), the model flag (bit 5), the FRU header's second selector (bit
// 6) and the self-test (bit 7); bytes 2-3 the length (at most the bytes that follow). The data is a copy of exactly the
// rest, so a read past it is caught. Negative lengths other than -1 write into their data and are for self-tests only,
// so they are never passed.
#include "fuzz/support/TouchInfo.h"
#include "port/translation/EvtInfo.h"
#include "rules/config/Quenby.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

struct Call {
    BYTE selector;
    BYTE modelFlag;
    BYTE second;  // the FRU header's second selector
};

int TranslateFruHeader(void* data, DWORD length, CEvtInfo& info, WORD instance, Call call)
{
    return Translate_SWI_FRU_STD_SUBPKT_HDR(
        data, nullptr, length, info, instance, 0, call.selector, call.second, &call.modelFlag);
}
int TranslatePlatform(void* data, DWORD length, CEvtInfo& info, WORD instance, Call call)
{
    return Translate_PLATFORM_RESOURCE(data, nullptr, length, info, instance, 0, call.selector, &call.modelFlag);
}
int TranslateEnvironment(void* data, DWORD length, CEvtInfo& info, WORD instance, Call)
{
    DWORD consumed = 0;
    // The nominal 88 bytes: only the bytes given bound the strings.
    return Translate_PLATFORM_EV(
        data, nullptr, length == 0xFFFFFFFF ? length : 88, info, instance, 1, &consumed, length);
}
int TranslateStandardFru(void* data, DWORD length, CEvtInfo& info, WORD instance, Call call)
{
    return Translate_STANDARD_FRU(data, nullptr, length, info, instance, 0, call.selector, &call.modelFlag);
}
int TranslateMemoryFru(void* data, DWORD length, CEvtInfo& info, WORD instance, Call call)
{
    return Translate_MEMORY_FRU(data, nullptr, length, info, instance, 0, call.selector, &call.modelFlag);
}

int TranslatePciFru(void* data, DWORD length, CEvtInfo& info, WORD instance, Call call)
{
    return Translate_PCI_FRU(data, nullptr, length, info, instance, 0, &call.modelFlag);
}

int TranslateSystemBus(void* data, DWORD length, CEvtInfo& info, WORD instance, Call call)
{
    return Translate_SYS_BUS_RESOURCE(data, nullptr, length, info, instance, 0, call.selector);
}
int TranslateIodBridge(void* data, DWORD length, CEvtInfo& info, WORD instance, Call)
{
    return Translate_BUS_BRIDGE_SYS22_TYP2_LVL1_BLK(data, nullptr, length, info, instance, 0);
}
int TranslatePciResource(void* data, DWORD length, CEvtInfo& info, WORD instance, Call call)
{
    return Translate_PCI_RESOURCE(data, nullptr, length, info, instance, 0, call.selector);
}
// Any node length up to the bytes given, bounded by them.
int TranslateDeviceNode(void* data, DWORD length, CEvtInfo& info, WORD instance, Call)
{
    return Translate_DEVICE_PCI_DEVICE_NODE(data, nullptr, length, info, instance, 0, length);
}

using Special = int (*)(void*, DWORD, CEvtInfo&, WORD, Call);
const Special kSpecial[] = {&TranslateFruHeader,
                            &TranslatePlatform,
                            &TranslateEnvironment,
                            &TranslateStandardFru,
                            &TranslateMemoryFru,
                            &TranslatePciFru,
                            &TranslateSystemBus,
                            &TranslateIodBridge,
                            &TranslatePciResource,
                            &TranslateDeviceNode};

StructureTranslator* const kStructures[] = {
    &Translate_FRU_TABLE,
    &Translate_FRU_TABLE_22,
    &Translate_FRU_REVISION,
    &Translate_FRU_ANALYZE_HEADER,
    &Translate_SWI_CFG_FRU40_SUBPKT_HDR,
    &Translate_CPU_RESOURCE,
    &Translate_CACHE_RESOURCE,
    &Translate_MEMORY_RESOURCE,
    &Translate_POWER_RESOURCE,
    &Translate_ID_STATUS,
    &Translate_COOLING_RESOURCE,
    &Translate_COOL_STATUS,
    &Translate_POWERUP_LOG_RESOURCE,
    &Translate_BUS_BRIDGE_COMMON_DATA_BLOCK,
    &Translate_BUS_BRIDGE_SYS12_TYP1_LVL1_BLK,
    &Translate_BUS_BRIDGE_SYS12_TYP3_LVL2_BLK,
    &Translate_EISA_RESOURCE,
    &Translate_CDD_EISA_SUBPKT_ESC_B1,
    &Translate_CDD_EISA_SUBPKT_PCEB_B1,
    &Translate_CDD_EISA_SUBPKT_PCEB_B2,
    &Translate_CDD_EISA_SUBPKT_PCEB_B3,
    &Translate_CDD_EISA_DEVICE_ID_FRU40,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const std::size_t pick = data[0] % (std::size(kStructures) + std::size(kSpecial));
    const WORD instance = data[1] & 0xF;
    const Call call{static_cast<BYTE>((data[1] >> 4) & 1),
                    static_cast<BYTE>((data[1] >> 5) & 1),
                    static_cast<BYTE>((data[1] >> 6) & 1)};
    const bool selfTest = (data[1] & 0x80) != 0;
    const std::size_t rest = size - 4;
    const DWORD length = selfTest ? 0xFFFFFFFF : static_cast<DWORD>((data[2] | data[3] << 8) % (rest + 1));
    auto copy = std::make_unique<std::uint8_t[]>(rest);
    std::memcpy(copy.get(), data + 4, rest);
    CEvtInfo info;
    if (pick < std::size(kStructures))
        kStructures[pick](copy.get(), nullptr, length, info, instance, 0);
    else
        kSpecial[pick - std::size(kStructures)](copy.get(), length, info, instance, call);
    fuzzcheck::TouchFields(info);
    return 0;
}

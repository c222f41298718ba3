// Truncated and random frames through both walks and every subpacket translator, each on an exact-size
// heap copy so that the sanitizers catch any read past the bytes given.
#include "tests/config/QuenbyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

namespace quenbytest {
namespace {

using Translator = std::function<int(void*, DWORD, CEvtInfo&)>;

std::vector<std::pair<const char*, Translator>> Translators()
{
    const auto plain = [](StructureTranslator* translate) {
        return [translate](void* data, DWORD length, CEvtInfo& info) {
            return translate(data, nullptr, length, info, 0, 0);
        };
    };
    return {
        {"FRU_TABLE", plain(&Translate_FRU_TABLE)},
        {"FRU_TABLE_22", plain(&Translate_FRU_TABLE_22)},
        {"FRU_REVISION", plain(&Translate_FRU_REVISION)},
        {"FRU_ANALYZE_HEADER", plain(&Translate_FRU_ANALYZE_HEADER)},
        {"SWI_CFG_FRU40_SUBPKT_HDR", plain(&Translate_SWI_CFG_FRU40_SUBPKT_HDR)},
        {"SWI_FRU_STD_SUBPKT_HDR",
         [](void* data, DWORD length, CEvtInfo& info) {
             BYTE flag = 1;
             return Translate_SWI_FRU_STD_SUBPKT_HDR(data, nullptr, length, info, 0, 0, 1, 1, &flag);
         }},
        {"PLATFORM_RESOURCE",
         [](void* data, DWORD length, CEvtInfo& info) {
             BYTE flag = 0;
             return Translate_PLATFORM_RESOURCE(data, nullptr, length, info, 0, 0, 1, &flag);
         }},
        {"PLATFORM_EV",
         [](void* data, DWORD length, CEvtInfo& info) {
             DWORD consumed = 0;
             return Translate_PLATFORM_EV(data, nullptr, 88, info, 0, 1, &consumed, length);
         }},
        {"CPU_RESOURCE", plain(&Translate_CPU_RESOURCE)},
        {"CACHE_RESOURCE", plain(&Translate_CACHE_RESOURCE)},
        {"MEMORY_RESOURCE", plain(&Translate_MEMORY_RESOURCE)},
        {"POWER_RESOURCE", plain(&Translate_POWER_RESOURCE)},
        {"ID_STATUS", plain(&Translate_ID_STATUS)},
        {"COOLING_RESOURCE", plain(&Translate_COOLING_RESOURCE)},
        {"COOL_STATUS", plain(&Translate_COOL_STATUS)},
        {"POWERUP_LOG_RESOURCE", plain(&Translate_POWERUP_LOG_RESOURCE)},
        {"STANDARD_FRU",
         [](void* data, DWORD length, CEvtInfo& info) {
             return Translate_STANDARD_FRU(data, nullptr, length, info, 0, 0, 1, nullptr);
         }},
        {"MEMORY_FRU",
         [](void* data, DWORD length, CEvtInfo& info) {
             BYTE flag = 1;
             return Translate_MEMORY_FRU(data, nullptr, length, info, 0, 0, 1, &flag);
         }},
        {"BUS_BRIDGE_COMMON_DATA_BLOCK", plain(&Translate_BUS_BRIDGE_COMMON_DATA_BLOCK)},
        {"BUS_BRIDGE_SYS12_TYP1_LVL1_BLK", plain(&Translate_BUS_BRIDGE_SYS12_TYP1_LVL1_BLK)},
        {"BUS_BRIDGE_SYS12_TYP3_LVL2_BLK", plain(&Translate_BUS_BRIDGE_SYS12_TYP3_LVL2_BLK)},
        {"EISA_RESOURCE", plain(&Translate_EISA_RESOURCE)},
        {"CDD_EISA_SUBPKT_ESC_B1", plain(&Translate_CDD_EISA_SUBPKT_ESC_B1)},
        {"CDD_EISA_SUBPKT_PCEB_B1", plain(&Translate_CDD_EISA_SUBPKT_PCEB_B1)},
        {"CDD_EISA_SUBPKT_PCEB_B2", plain(&Translate_CDD_EISA_SUBPKT_PCEB_B2)},
        {"CDD_EISA_SUBPKT_PCEB_B3", plain(&Translate_CDD_EISA_SUBPKT_PCEB_B3)},
        {"CDD_EISA_DEVICE_ID_FRU40", plain(&Translate_CDD_EISA_DEVICE_ID_FRU40)},
        {"BUS_BRIDGE_SYS22_TYP2_LVL1_BLK", plain(&Translate_BUS_BRIDGE_SYS22_TYP2_LVL1_BLK)},
        {"SYS_BUS_RESOURCE Kestral",
         [](void* data, DWORD length, CEvtInfo& info) {
             return Translate_SYS_BUS_RESOURCE(data, nullptr, length, info, 0, 0, 0);
         }},
        {"SYS_BUS_RESOURCE Tamsel",
         [](void* data, DWORD length, CEvtInfo& info) {
             return Translate_SYS_BUS_RESOURCE(data, nullptr, length, info, 0, 0, 1);
         }},
        {"PCI_RESOURCE",
         [](void* data, DWORD length, CEvtInfo& info) {
             return Translate_PCI_RESOURCE(data, nullptr, length, info, 0, 0, 1);
         }},
        {"DEVICE_PCI_DEVICE_NODE",
         [](void* data, DWORD length, CEvtInfo& info) {
             return Translate_DEVICE_PCI_DEVICE_NODE(data, nullptr, std::min<DWORD>(length, 48), info, 0, 0, length);
         }},
        {"PCI_FRU",
         [](void* data, DWORD length, CEvtInfo& info) {
             BYTE flag = 1;
             return Translate_PCI_FRU(data, nullptr, length, info, 0, 0, &flag);
         }},
    };
}

// Every prefix of bytes, as its own allocation.
void TranslatePrefixes(const Bytes& bytes, const Translator& translate)
{
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        std::unique_ptr<BYTE[]> copy(new BYTE[length != 0 ? length : 1]);
        std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length), copy.get());
        CEvtInfo info;
        translate(copy.get(), static_cast<DWORD>(length), info);
    }
}

TEST(QuenbyRobustnessTest, TruncatedFramesAndSubpacketsReadNothingPastTheirEnd)
{
    const Bytes frame = configframe::Frame(configframe::EveryTranslatedKind());
    for (const auto& [name, translate] : Translators()) {
        SCOPED_TRACE(name);
        TranslatePrefixes(frame, translate);
        for (const configframe::Subpacket& subpacket : configframe::EveryTranslatedKind())
            TranslatePrefixes(configframe::Whole(subpacket.cls, subpacket.type, subpacket.body), translate);
    }
}

TEST(QuenbyRobustnessTest, RandomBytesReadNothingPastTheirEnd)
{
    std::mt19937 random(34);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::vector<std::pair<const char*, Translator>> translators = Translators();
    for (int round = 0; round < 60; ++round) {
        Bytes bytes(static_cast<std::size_t>(byte(random) + 16));
        for (BYTE& b : bytes)
            b = static_cast<BYTE>(byte(random));
        // Small lengths and classes 1 and 2, so that the walk reaches the subpacket translators.
        kestraltest::PutLe(bytes, 0, static_cast<ULONGLONG>(byte(random) % 64), 1);
        kestraltest::PutLe(bytes, 1, 0, 1);
        kestraltest::PutLe(bytes, 2, 1 + round % 2, 2);
        kestraltest::PutLe(bytes, 4, round % 12, 2);
        Bytes frame = configframe::Frame({{static_cast<WORD>(1 + round % 2), static_cast<WORD>(round % 12), 1, bytes}});
        for (const auto& [name, translate] : translators) {
            SCOPED_TRACE(name);
            TranslatePrefixes(bytes, translate);
            TranslatePrefixes(frame, translate);
        }
    }
}

}  // namespace
}  // namespace quenbytest

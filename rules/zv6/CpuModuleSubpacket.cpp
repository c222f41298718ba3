// The CPU-module (QKEP) node subpacket of the system-bus snapshot: its heading, the subpacket header
// that begins every node subpacket, and the QK6 CPU-module register set.
#include "rules/kestral/shared/ModuleRegisters.h"
#include "rules/zv6/BrannockCalls.h"
#include "rules/zv6/Pellmont.h"
#include "rules/zv6/PellmontNames.h"
#include "rules/zv6/PellmontStrings.h"
#include "rules/zv6/Record.h"
#include "rules/zv6/decoders/Qk6Registers.h"
#include "rules/zv6/decoders/SnapshotFields.h"

namespace pellmont {
namespace {

using namespace zv6;

constexpr Part kSubpacketParts[] = {
    Structure(0, 20, &Translate_CA_SYS12_SUBPKT_HDR),
    Structure(20, 108, &Translate_CA_SYS12_QK6_QKEP),
};

// The valid bits at 8 show nothing.
constexpr Part kHeaderParts[] = {
    Field(0, 8, 1, &kestral::Translate_NODE_BASE_PHYS_ADDR),
    Field(16, 4, 3, &CallDeviceType),
};

// The 28 bytes from 80 are reserved.
constexpr Part kRegisterParts[] = {
    Field(0, 4, 1, &Translate_ZQP_SYS12_QK6_QKBER),
    Field(4, 4, 2, &CallConfiguration),
    Field(8, 4, 3, &CallVirtualIds),
    Field(12, 4, 4, &Translate_ZQP_SYS12_QK6_QKESR0),
    Field(16, 4, 5, &Translate_ZQP_SYS12_QK6_QKESR1),
    Field(20, 4, 6, &Translate_ZQP_SYS12_QK6_QKESR2),
    Field(24, 4, 7, &Translate_ZQP_SYS12_QK6_QKESR3),
    Field(28, 4, 8, &Translate_ZQP_SYS12_QK6_QKMODCONFIG0),
    Field(32, 4, 9, &Translate_ZQP_SYS12_QK6_QKMODCONFIG1),
    Field(36, 4, 10, &Translate_ZQP_SYS12_QK6_TCCERR),
    Field(40, 4, 11, &Translate_ZQP_SYS12_QK6_TDIERR),
    Field(44, 4, 12, &Translate_ZQP_SYS12_QK6_QKINTRMASK0),
    Field(48, 4, 13, &Translate_ZQP_SYS12_QK6_QKINTRMASK1),
    Field(52, 4, 14, &Translate_ZQP_SYS12_QK6_QKINTRSUM0),
    Field(56, 4, 15, &Translate_ZQP_SYS12_QK6_QKINTRSUM1),
    Field(60, 4, 16, &Translate_ZQP_SYS12_QK6_QKEP_VMG),
    Field(64, 4, 17, &Translate_SYS12_QK6_QKEP_QKEPWERR0),
    Field(68, 4, 18, &Translate_SYS12_QK6_QKEP_QKEPWERR1),
    Field(72, 4, 19, &Translate_SYS12_QK6_QKEP_QKEPWERR2),
    Field(76, 4, 20, &Translate_SYS12_QK6_QKEP_QKEPWERR3),
};

// Its self-test runs the exact size over what the pattern pass left.
constexpr RecordForm kSubpacket{
    .name = "Translate_SYS12_QKEP_SUBPACKET",
    .size = 128,
    .table = TABLE_QKEP_SUBPACKET,
    .heading = IDS_KESTRAL_CPU_REGISTERS_HEADING,
    .parts = kSubpacketParts,
    .prepare = &KeepAll,
};

constexpr RecordForm kHeader{
    .name = "Translate_CA_SYS12_SUBPKT_HDR",
    .size = 20,
    .table = TABLE_SUBPKT_HDR,
    .heading = 0,
    .parts = kHeaderParts,
};

constexpr RecordForm kRegisters{
    .name = "Translate_CA_SYS12_QK6_QKEP",
    .size = 108,
    .table = TABLE_QK6_QKEP,
    .heading = 0,
    .parts = kRegisterParts,
};

}  // namespace
}  // namespace pellmont

extern "C" int Translate_SYS12_QKEP_SUBPACKET(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    return pellmont::TranslateRecord(
        pellmont::kSubpacket, &Translate_SYS12_QKEP_SUBPACKET, data, translatorMap, length, info, instance);
}

extern "C" int Translate_CA_SYS12_SUBPKT_HDR(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    return pellmont::TranslateRecord(
        pellmont::kHeader, &Translate_CA_SYS12_SUBPKT_HDR, data, translatorMap, length, info, instance);
}

extern "C" int Translate_CA_SYS12_QK6_QKEP(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    return pellmont::TranslateRecord(
        pellmont::kRegisters, &Translate_CA_SYS12_QK6_QKEP, data, translatorMap, length, info, instance);
}

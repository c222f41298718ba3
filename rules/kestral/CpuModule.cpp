// The CPU-module subpacket of the system-bus snapshot: 96 bytes of common node and CPU-module registers.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/BrannockNames.h"
#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/CpuModuleRegisters.h"
#include "rules/kestral/NodeSubpacket.h"
#include "rules/kestral/shared/ModuleRegisters.h"
#include "rules/kestral/shared/NodeRegisters.h"
#include "rules/toolkit/kit/RuleKit.h"

namespace {

using brannock::NodeField;

// The last row of kFields ends at byte 84, so bytes 84-95 count toward the size but have no row.
constexpr DWORD kSubpacketSize = 96;

// Offset, width, valid bit, table entry, translator.
constexpr NodeField kFields[] = {
    {16, 4, 0, 3, &kestral::Translate_SYS12_COMMON_LDEV},
    {20, 4, 1, 4, &kestral::Translate_SYS12_COMMON_QKBER},
    {24, 4, 2, 5, &kestral::Translate_SYS12_COMMON_QKCNR},
    {28, 4, 3, 6, &kestral::Translate_SYS12_COMMON_QKVID},
    {32, 16, brannock::kAlwaysValid, 7, nullptr},
    {48, 4, 8, 8, &brannock::Translate_QKEPAERR},
    {52, 4, 9, 9, &kestral::Translate_SYS12_COMMON_MODCONFIG},
    {56, 4, 10, 10, &brannock::Translate_QKEPMERR},
    {60, 4, 11, 11, &brannock::Translate_QKEPDERR},
    {64, 4, 12, 12, &kestral::Translate_SYS12_COMM_INTRMASK0},
    {68, 4, 13, 13, &kestral::Translate_SYS12_COMM_INTRSUM0},
    {72, 4, 14, 14, &kestral::Translate_SYS12_COMM_INTRMASK1},
    {76, 4, 15, 15, &kestral::Translate_SYS12_COMM_INTRSUM1},
    {80, 4, 16, 16, &brannock::Translate_SYS12_QKEP_VMG},
};

// Ties the rows to their name table. The row at offset 48, for example, covers bytes 48-51,
// depends on valid bit 8 and takes its name from entry 8 of TABLE_QKEP_SUBPACKET.
constexpr brannock::NodeLayout kLayout{TABLE_QKEP_SUBPACKET, kSubpacketSize, IDS_QKEP_HEADING, true, kFields};

}  // namespace

// Chooses between the self-test and the table walk; the register work itself is driven by kLayout.
extern "C" int Translate_QKEP_SUBPACKET(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        // The self-test gets this same function to call back with other lengths. 0x3FFFF has bits
        // 0-17 set, which takes in the numbered valid bits of kFields, 0-3 and 8-16; a row with a
        // higher bit would need a wider value.
        return brannock::RunNodeSelfTest(&Translate_QKEP_SUBPACKET,
                                         "Translate_QKEP_SUBPACKET",
                                         kSubpacketSize,
                                         17,
                                         0x3FFFF,
                                         translatorMap,
                                         info,
                                         instance);
    }
    // Any length but kSelfTestLength arrives here, the pattern pass included. The result goes back
    // to the caller unchanged.
    return brannock::TranslateNodeSubpacket(kLayout, data, length, info, instance);
}

// The memory-module subpacket of the system-bus snapshot: 88 bytes of common node and memory registers.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/BrannockNames.h"
#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/MemoryRegisters.h"
#include "rules/kestral/NodeSubpacket.h"
#include "rules/kestral/shared/ModuleRegisters.h"
#include "rules/kestral/shared/NodeRegisters.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

namespace {

using brannock::NodeField;

// Equals the end of the last entry in kFields: offset 84 plus width 4.
constexpr DWORD kSubpacketSize = 88;
// Also the key by which Admit recognises register 0, so the table entry must use this same
// constant.
constexpr DWORD kFailingAddress0 = 32;
constexpr DWORD kFailingAddress1 = 36;
// In little-endian order this is the lowest bit of byte 39, the last byte of register 1.
constexpr DWORD kShowsFailingAddress0 = 1u << 24;

// Offset, width, valid bit, table entry, translator.
constexpr NodeField kFields[] = {
    {16, 4, 0, 3, &kestral::Translate_SYS12_COMMON_LDEV},
    {20, 4, 1, 4, &kestral::Translate_SYS12_COMMON_QKBER},
    {24, 4, 2, 5, &kestral::Translate_SYS12_COMMON_QKCNR},
    {28, 4, 3, 6, &kestral::Translate_SYS12_COMMON_QKVID},
    {kFailingAddress0, 4, 4, 7, &brannock::Translate_SYS12_QKMEM_FADR0_MS},
    {kFailingAddress1, 4, 5, 8, &brannock::Translate_SYS12_QKMEM_FADR1},
    {40, 16, brannock::kAlwaysValid, 9, nullptr},
    {56, 4, 10, 10, &kestral::Translate_SYS12_QKMEM_QKMIR},
    {60, 4, 11, 11, &brannock::Translate_SYS12_QKMEM_QKMCR},
    {64, 4, 12, 12, &kestral::Translate_SYS12_QKMEM_QKMER},
    {68, 4, 13, 13, &brannock::Translate_SYS12_QKMEM_QKMDRA},
    {72, 4, 14, 14, &brannock::Translate_SYS12_QKMEM_QKDDR0},
    {76, 4, 15, 15, &brannock::Translate_SYS12_QKMEM_QKDDR1},
    {80, 4, 16, 16, &brannock::Translate_SYS12_QKMEM_QKDDR2},
    {84, 4, 17, 17, &brannock::Translate_SYS12_QKMEM_QKDDR3},
};

// Failing address register 0 is shown only when bit 24 of register 1 says so; a pattern pass sets that
// bit so that register 0 is tried too.
bool Admit(const NodeField& field, BYTE* data, bool pattern)
{
    // Register 0 is the one field that depends on another; the rest are admitted here without
    // touching data.
    if (field.offset != kFailingAddress0)
        return true;
    if (pattern) {
        // Writes the low byte first to match the read below: bytes 36-39 become 0, 0, 0, 1. All
        // four bytes are replaced, not just the one with the bit.
        for (DWORD i = 0; i < 4; ++i)
            data[kFailingAddress1 + i] = static_cast<BYTE>(kShowsFailingAddress0 >> (8 * i));
    }
    // A read that yields no value counts as 0, which leaves register 0 out.
    const DWORD register1 = bytes::Le32({data + kFailingAddress1, 4}, 0).value_or(0);
    return (register1 & kShowsFailingAddress0) != 0;
}

// A refused heading does not end the subpacket.
constexpr brannock::NodeLayout kLayout{
    TABLE_QKMEM_SUBPACKET, kSubpacketSize, IDS_QKMEM_HEADING, false, kFields, &Admit};

}  // namespace

// Chooses between the self-test and the shared node translation; everything specific to memory
// modules sits in kLayout.
extern "C" int Translate_QKMEM_SUBPACKET(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    // Declared first so that it lives through both paths and is released on return.
    CIDSResource resources(BrannockModule());
    // This length is a request, not a size, so it must be caught before length is used as one.
    if (length == kSelfTestLength) {
        // The mask 0x3FFFF sets bits 0-17, and 17 is the highest valid bit used in kFields.
        return brannock::RunNodeSelfTest(&Translate_QKMEM_SUBPACKET,
                                         "Translate_QKMEM_SUBPACKET",
                                         kSubpacketSize,
                                         19,
                                         0x3FFFF,
                                         translatorMap,
                                         info,
                                         instance);
    }
    return brannock::TranslateNodeSubpacket(kLayout, data, length, info, instance);
}

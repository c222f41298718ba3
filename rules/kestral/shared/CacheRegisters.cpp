// The cache, memory-management and external-interface registers of the ZV5 CPU register block. Lines
// stand in output order.
#include "rules/kestral/shared/CpuRegisters.h"
#include "rules/kestral/shared/RegisterDecoder.h"
#include "rules/kestral/shared/SyndromeTable.h"

namespace kestral {
namespace {

using enum LineKind;

// BitLines takes the first bit and the first text number and counts both up together: bits 11, 12
// and 13 get texts 6972, 6973 and 6974.
constexpr auto kIcPerrLines = BitLines<3>(11, 6972);
constexpr auto kIcPerrPatterns = BitPatterns<3>(11);
constexpr RegisterLayout kIcPerr{6971, 8, kIcPerrLines, kIcPerrPatterns};

// Bits 0 to 5 use texts 6976 to 6981. Widening the run would reach 6982, which already labels kVa.
constexpr auto kDcPerrLines = BitLines<6>(0, 6976);
constexpr auto kDcPerrPatterns = BitPatterns<6>(0);
constexpr RegisterLayout kDcPerr{6975, 8, kDcPerrLines, kDcPerrPatterns};

// "Opcode Field " ends in a blank of its own, so two stand before its value.
constexpr auto kMmStatLines =
    Join(BitLines<6>(0, 6984), std::array{RegisterLine{Hex, Bits(10, 6), 6990}, RegisterLine{Hex, Bits(16, 11), 6991}});
// Only the six flag bits have patterns; the two hex fields have none of their own.
constexpr auto kMmStatPatterns = BitPatterns<6>(0);
constexpr RegisterLayout kMmStat{6983, 8, kMmStatLines, kMmStatPatterns};

// The failing command; 17 and 25, 20 and 28 and so on share their texts under numbers of their own.
constexpr ULONGLONG kScCommand = Bits(15, 11);
// Codes are compared after the field is moved down to bit 0: 0x8800 holds command 17 and gives
// text 7008. A command not listed here gives no line.
constexpr RegisterCode kScCommands[] = {
    {1, 7005},
    {9, 7006},
    {11, 7007},
    {17, 7008},
    {20, 7009},
    {21, 7010},
    {22, 7011},
    {25, 7012},
    {28, 7013},
    {29, 7014},
    {30, 7015},
};
// Bits 0 to 10 take texts 6994 to 7004. The command line has label 0 because its text comes from
// kScCommands, and bit 16 follows with 7016, the number after the last command's.
constexpr auto kScStatLines =
    Join(BitLines<11>(0, 6994),
         std::array{RegisterLine{Code, kScCommand, 0, kScCommands}, RegisterLine{Set, Bit(16), 7016}});
// The patterns follow the order of the lines: eleven flags, each listed command, then bit 16. A
// command added to kScCommands gets its pattern through CodePatterns.
constexpr auto kScStatPatterns =
    Join(BitPatterns<11>(0), CodePatterns(kScCommands, kScCommand), std::array{RegisterPattern{Bit(16)}});
constexpr RegisterLayout kScStat{6993, 8, kScStatLines, kScStatPatterns};

// Bits 0 to 4 take texts 7018 to 7022. Bit 22 is listed before the hex field of bits 21 to 5, so
// its line comes first although it lies above that field.
constexpr auto kBcTagLines =
    Join(BitLines<5>(0, 7018), std::array{RegisterLine{Set, Bit(22), 7023}, RegisterLine{Hex, Bits(21, 5), 7024}});
constexpr auto kBcTagPatterns = Join(BitPatterns<5>(0), std::array{RegisterPattern{Bit(22)}});
constexpr RegisterLayout kBcTag{7017, 8, kBcTagLines, kBcTagPatterns};

// The low quadword's syndrome in bits 7:0, the high quadword's in bits 15:8.
constexpr RegisterLine kFilSynLines[] = {
    {Code, Bits(7, 0), 0, kLowSyndromes},
    {Code, Bits(15, 8), 0, kHighSyndromes},
};
// Builds two patterns for each known syndrome, one for each quadword, with the other byte left
// zero. The first half of the array tests the low byte and the second half the high byte.
constexpr std::array<RegisterPattern, 2 * kSyndromeCount> FilSynPatterns()
{
    std::array<RegisterPattern, 2 * kSyndromeCount> patterns{};
    for (std::size_t k = 0; k < kSyndromeCount; ++k) {
        patterns[k] = {kSyndromes[k]};
        // A syndrome of 0x23 would give 0x23 in the first half and 0x2300 here. The cast makes the
        // shift work on an unsigned 64-bit value.
        patterns[kSyndromeCount + k] = {static_cast<ULONGLONG>(kSyndromes[k]) << 8};
    }
    return patterns;
}
constexpr auto kFilSynPatterns = FilSynPatterns();
constexpr RegisterLayout kFilSyn{6571, 8, kFilSynLines, kFilSynPatterns};

// Decoded only for an ECC error (bit 31 correctable, bit 32 uncorrectable). Chip revision 15 reads as
// revision 1, and 0 and 1 give no line.
constexpr ULONGLONG kEiEccError = Bit(31) | Bit(32);
constexpr ULONGLONG kEiChipRevision = Bits(27, 24);
constexpr RegisterCode kEiChipRevisions[] = {
    {2, 6556},
    {3, 6557},
    {4, 6558},
    {5, 6559},
    {6, 6560},
    {7, 6561},
    {8, 6562},
    {9, 6563},
    {10, 6564},
    {11, 6565},
    {12, 6566},
    {13, 6567},
    {14, 6568},
    {15, 6569},
};
// The last member of each line is the condition: bit 31 or 32 must be set. So 0x82000000 (bit 31,
// revision 2) gives 6546, 6547, 6551 and 6556, while 0x42000000 gives no decoded line. Bits 30 and
// 34 have a text for either state, the clear ones first.
constexpr RegisterLine kEiStatLines[] = {
    {Clear, Bit(30), 6546, {}, kEiEccError},
    {Clear, Bit(34), 6547, {}, kEiEccError},
    {Set, Bit(28), 6548, {}, kEiEccError},
    {Set, Bit(29), 6549, {}, kEiEccError},
    {Set, Bit(30), 6550, {}, kEiEccError},
    {Set, Bit(31), 6551, {}, kEiEccError},
    {Set, Bit(32), 6552, {}, kEiEccError},
    {Set, Bit(33), 6553, {}, kEiEccError},
    {Set, Bit(34), 6554, {}, kEiEccError},
    {Set, Bit(35), 6555, {}, kEiEccError},
    {Code, kEiChipRevision, 0, kEiChipRevisions, kEiEccError},
};
// The first two patterns clear bit 30 or 34 but leave bits 31 and 32 set; without an ECC bit the
// texts for the clear states would not appear.
constexpr auto kEiStatPatterns =
    Join(std::array{RegisterPattern{Bits(39, 0) & ~Bit(30)}, RegisterPattern{Bits(39, 0) & ~Bit(34)}},
         BitPatterns<8>(28),
         CodePatterns(kEiChipRevisions, kEiChipRevision));
constexpr RegisterLayout kEiStat{6545, 8, kEiStatLines, kEiStatPatterns};

// These four layouts have no lines and no patterns of their own, so the register shows only its
// labelled value.
constexpr RegisterLayout kVa{6982, 8, {}, {}};
constexpr RegisterLayout kScAddr{6992, 8, {}, {}};
constexpr RegisterLayout kEiAddr{7025, 8, {}, {}};
constexpr RegisterLayout kLdLock{7026, 8, {}, {}};

}  // namespace

int Translate_IC_PERR_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kIcPerr, field, length, info, instance, fieldId);
}

int Translate_DC_PERR_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kDcPerr, field, length, info, instance, fieldId);
}

int Translate_SYS12_VA(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kVa, field, length, info, instance, fieldId);
}

int Translate_MM_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kMmStat, field, length, info, instance, fieldId);
}

int Translate_SYS12_SC_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kScAddr, field, length, info, instance, fieldId);
}

int Translate_SC_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kScStat, field, length, info, instance, fieldId);
}

int Translate_SYS12_BC_TAG(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kBcTag, field, length, info, instance, fieldId);
}

int Translate_EI_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kEiAddr, field, length, info, instance, fieldId);
}

int Translate_SYS12_COMM_FIL_SYN(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kFilSyn, field, length, info, instance, fieldId);
}

// A register without an ECC error still gets its value line; only the decoded lines depend on bits
// 31 and 32.
int Translate_EI_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kEiStat, field, length, info, instance, fieldId);
}

int Translate_SYS12_LD_LOCK_VLD(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslateRegister(kLdLock, field, length, info, instance, fieldId);
}

}  // namespace kestral

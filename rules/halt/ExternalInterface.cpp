// The external-interface registers of the ZV5-generation halt frame: EI STAT of a valid block (data
// source, fill kind, tag, ECC and bus errors, chip revision), EI STAT of a block that is not valid (four
// error bits and the chip revision, whose tables differ at codes 1 and 15 only in their numbers) and the
// bare fill syndrome of that block. Bits 40 to 63 of EI STAT add no line.
#include "rules/halt/Decoders.h"
#include "rules/halt/Layouts.h"

namespace halt {
namespace {

using zv6::BitRow;
using zv6::Bits;
using zv6::CodeRow;
using zv6::Codes;
using zv6::Group;

constexpr ULONGLONG kChipRevision = 0x000000000F000000;
// A clear row's pattern is bits 0 to 39 but its own.
constexpr ULONGLONG kStatusBits = 0x000000FFFFFFFFFF;

// Bits 30 and 34 print a line either way.
constexpr BitRow kValidStatus[] = {
    {30, {6880, "DATA SOURCE IS BCACHE"}, true},
    {34, {6881, "D-ref fill"}, true},
    {28, {6882, "BCACHE TAG PARITY ERROR"}},
    {29, {6883, "BCACHE TAG CONTROL PARITY ERROR"}},
    {30, {6884, "DATA SOURCE IS MEMORY OR SYSTEM"}},
    {31, {6885, "CORRECTABLE ECC ERROR"}},
    {32, {6886, "UNCORRECTABLE ECC ERROR"}},
    {33, {6887, "EXTERNAL INTERFACE ADDR/COMMAND PARITY ERROR"}},
    {34, {6888, "I-ref fill"}},
    {35, {6889, "SECOND EXTERNAL INTERFACE HARD ERROR"}},
};
// Codes 0 and 1 add no line; code 15 reads as revision 1.
constexpr CodeRow kValidRevisions[] = {
    {2, {6890, "ZV5 Chip Rev 2"}},
    {3, {6891, "ZV5 Chip Rev 3"}},
    {4, {6892, "ZV5 Chip Rev 4"}},
    {5, {6893, "ZV5 Chip Rev 5"}},
    {6, {6894, "ZV5 Chip Rev 6"}},
    {7, {6895, "ZV5 Chip Rev 7"}},
    {8, {6896, "ZV5 Chip Rev 8"}},
    {9, {6897, "ZV5 Chip Rev 9"}},
    {10, {6898, "ZV5 Chip Rev 10"}},
    {11, {6899, "ZV5 Chip Rev 11"}},
    {12, {6900, "ZV5 Chip Rev 12"}},
    {13, {6901, "ZV5 Chip Rev 13"}},
    {14, {6902, "ZV5 Chip Rev 14"}},
    {15, {6903, "ZV5 Chip Rev 1"}},
};
constexpr Group kValidGroups[] = {
    zv6::BitsIn(kStatusBits, kValidStatus),
    Codes(kChipRevision, kValidRevisions),
};

constexpr BitRow kInvalidStatus[] = {
    {28, {6908, "BCACHE TAG PARITY ERROR"}},
    {29, {6909, "BCACHE TAG CONTROL PARITY ERROR"}},
    {33, {6910, "EXTERNAL INTERFACE ADDR/COMMAND PARITY ERROR"}},
    {35, {6911, "SECOND EXTERNAL INTERFACE HARD ERROR"}},
};
// Code 0 adds no line.
constexpr CodeRow kInvalidRevisions[] = {
    {1, {6912, "ZV56 Chip Rev 1"}},
    {2, {6913, "ZV5 Chip Rev 2"}},
    {3, {6914, "ZV5 Chip Rev 3"}},
    {4, {6915, "ZV5 Chip Rev 4"}},
    {5, {6916, "ZV5 Chip Rev 5"}},
    {6, {6917, "ZV5 Chip Rev 6"}},
    {7, {6918, "ZV5 Chip Rev 7"}},
    {8, {6919, "ZV5 Chip Rev 8"}},
    {9, {6920, "ZV5 Chip Rev 9"}},
    {10, {6921, "ZV5 Chip Rev 10"}},
    {11, {6922, "ZV5 Chip Rev 11"}},
    {12, {6923, "ZV5 Chip Rev 12"}},
    {13, {6924, "ZV5 Chip Rev 13"}},
    {14, {6925, "ZV5 Chip Rev 14"}},
    {15, {6926, "ZV5 Chip Rev 1"}},
};
constexpr Group kInvalidGroups[] = {
    Bits(kInvalidStatus),
    Codes(kChipRevision, kInvalidRevisions),
};

}  // namespace

constexpr zv6::Register kEiStat{.label = {6879, "EI STAT"}, .width = 8, .groups = kValidGroups};
constexpr zv6::Register kEiStatInvalid{.label = {6907, "EI STAT"}, .width = 8, .groups = kInvalidGroups};
constexpr zv6::Register kFillSyndromeInvalid{.label = {6906, "FILL SYNDROME"}, .width = 8};

int Translate_SYS12_DEH_EI_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kEiStat, field, length, info, instance, fieldId);
}

int Translate_SYS12_DEH_EI_STAT_INVLD(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kEiStatInvalid, field, length, info, instance, fieldId);
}

int Translate_SYS12_DEH_FIL_SYN_INVLD(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kFillSyndromeInvalid, field, length, info, instance, fieldId);
}

}  // namespace halt

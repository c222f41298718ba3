// The 16-bit registers: the D-list disable mask and the processor's MISCR and WHAMI as the QK6
// system-register records carry them.
#include "rules/zv6/decoders/Layouts.h"
#include "rules/zv6/decoders/Zv6Registers.h"
#include "rules/zv6/decoders/Zv6Texts.h"

namespace zv6 {
namespace {

// Bits 1 to 14 add no line.
constexpr BitRow kDisableBits[] = {
    {0, Str(7174, "Disable cpu")},
    {15, Str(7175, "CPU not started")},
};
constexpr Group kDisableGroups[] = {Bits(kDisableBits)};

// Code 3 adds no line.
constexpr CodeRow kBcacheSizes[] = {
    {0, Str(6757, "1 Mbyte Bcache")},
    {1, Str(6759, "4 Mbyte Bcache")},
    {2, Str(6760, "16 Mbyte Bcache")},
};
// Every value adds one of the two processor lines; bit 5 and bits 15-8 add none.
constexpr BitRow kMiscrBits[] = {
    {2, Str(6750, "One Processor"), true},
    {2, Str(6751, "Two Processors")},
    {3, Str(6752, "QKSB Secure Signal")},
    {4, Str(6753, "QKSB RUN Signal")},
    {6, Str(6754, "CPU0 Running console")},
    {7, Str(6755, "CPU1 Running console")},
};
constexpr Group kMiscrGroups[] = {
    Codes(0x3, kBcacheSizes, Str(6761, "B-Cache Size")),
    BitsIn(0xFF, kMiscrBits),
};

// Bit 7 and bits 15-8 add no line.
constexpr BitRow kWhamiBits[] = {
    {0, Str(6740, "CPU0"), true},
    {0, Str(6741, "CPU1")},
    {4, Str(6742, "QKSB Bad Signal")},
    {5, Str(6743, "QKSB Console Win")},
    {6, Str(6744, "Manufacturing Mode")},
};
constexpr Group kWhamiGroups[] = {
    Value(0xE, Str(6739, "QKSB Node ID"), Radix::Decimal),
    BitsIn(0xFF, kWhamiBits),
};

}  // namespace

constexpr Register kDlistDisableMask{.label = Str(7173, "Disable mask"), .width = 2, .groups = kDisableGroups};
constexpr Register kMiscr{.label = Str(6745, "MISCR"), .width = 2, .groups = kMiscrGroups};
constexpr Register kWhami{.label = Str(6738, "WHAMI"), .width = 2, .groups = kWhamiGroups};

int Translate_CA_W_DLIST_DISABLE_MASK(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kDlistDisableMask, field, length, info, instance, fieldId);
}

int Translate_SYS12_ZV6_MISCR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kMiscr, field, length, info, instance, fieldId);
}

int Translate_SYS12_ZV6_WHAMI(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return Decode(kWhami, field, length, info, instance, fieldId);
}

}  // namespace zv6

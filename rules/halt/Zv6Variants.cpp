// Tessaly's own variants of four ZV6 register decoders: C_STAT with three more status codes, PCTX as its
// value alone, and the WHAMI and MISCR of the ZV5-generation frame's system area, WHAMI in its own
// spellings. The halt frames print the other ZV6 registers through the ZV6 decoders' copies.
#include "rules/halt/Decoders.h"
#include "rules/halt/Layouts.h"

namespace halt {
namespace {

using zv6::BitRow;
using zv6::Bits;
using zv6::CodeRow;
using zv6::Codes;
using zv6::Group;
using zv6::Radix;
using zv6::Value;

// Codes 8 to 10, 13 to 15, 22 to 24 and 29 to 31 add no line.
constexpr CodeRow kCacheStatus[] = {
    {0, {8683, "Bx00000  NO Error"}},
    {1, {8684, "Bx00001  BC_PERR (Bcache Parity Error)"}},
    {2, {8685, "Bx00010  DC_PERR (Duplicate Tag Parity Error)"}},
    {3, {8686, "Bx00011  DSTREAM_MEM_ERR"}},
    {4, {8687, "Bx00100  DSTREAM_BC_ERR"}},
    {5, {8688, "Bx00101  DSTREAM_DC_ERR"}},
    {6, {8689, "Bx00110  Probe Hit Single Bit Err on Bcache Read"}},
    {7, {8690, "Bx00111  PROBE_DC_ERROR"}},
    {11, {8691, "Bx01011  ISTREAM_MEM_ERR"}},
    {12, {8692, "Bx01100  ISTREAM_BC_ERR"}},
    {16, {8693, "Bx10000  Double Bit Fill Err Detected (NOT corrected)"}},
    {17, {8694, "Bx10001  Double Bit  BC_PERR (Bcache Parity Error)"}},
    {18, {8695, "Bx10010  Double Bit  DC_PERR (Duplicate Tag Parity Error)"}},
    {19, {8696, "Bx10011  Double Bit  DSTREAM_MEM_ERR"}},
    {20, {8697, "Bx10100  Double Bit  DSTREAM_BC_ERR"}},
    {21, {8698, "Bx10101  Double Bit  DSTREAM_DC_ERR"}},
    {25, {8699, "Bx11001  Reserved"}},
    {26, {8700, "Bx11010  Reserved"}},
    {27, {8701, "Bx11011  Double Bit  ISTREAM_MEM_ERR"}},
    {28, {8702, "Bx11100  Double Bit  ISTREAM_BC_ERR"}},
};
constexpr Group kCStatGroups[] = {Codes(0x1F, kCacheStatus, {8682, "Status Bits(04:00>"})};

// Bit 7 and bits 8 to 15 add no line; a clear row's pattern is bits 0 to 7 but its own.
constexpr BitRow kWhamiBits[] = {
    {0, {6929, "CPU0"}, true},
    {0, {6930, "CPU1"}},
    {4, {6931, "QKSB BAD Signal"}},
    {5, {6932, "QKSB Console Win"}},
    {6, {6933, "Manufracturing Mode"}},
};
constexpr Group kWhamiGroups[] = {
    Value(0x000E, {6928, "QKSB NODE ID"}, Radix::Decimal),
    zv6::BitsIn(0x00FF, kWhamiBits),
};

// Size code 3 adds no line; every value adds one of the two processor lines. Bit 5 adds no line.
constexpr auto kBcacheSizes = zv6::CodeRun(6936, {"1 Mbyte Bcache", "4 Mbyte Bcache", "16 Mbyte Bcache"});
constexpr BitRow kMiscrBits[] = {
    {2, {6939, "One Processor"}, true},
    {2, {6940, "Two Processors"}},
    {3, {6941, "QKSB Secure Signal"}},
    {4, {6942, "QKSB RUN Signal"}},
    {6, {6943, "CPU0 Running console"}},
    {7, {6944, "CPU1 Running console"}},
};
constexpr Group kMiscrGroups[] = {
    Codes(0x0003, kBcacheSizes, {6935, "B-Cache Size"}),
    zv6::BitsIn(0x00FF, kMiscrBits),
};

}  // namespace

constexpr zv6::Register kCStat{.label = {8681, "C_STAT"}, .width = 8, .groups = kCStatGroups};
constexpr zv6::Register kPctx{.label = {8827, "PCTX"}, .width = 8};
constexpr zv6::Register kWhami{.label = {6927, "WHAMI"}, .width = 2, .groups = kWhamiGroups};
constexpr zv6::Register kMiscr{.label = {6934, "MISCR"}, .width = 2, .groups = kMiscrGroups};

int Translate_DEH_ZV6_CPU_C_STAT(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kCStat, field, length, info, instance, fieldId);
}

int Translate_DEH_ZV6_CPU_PCTX(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kPctx, field, length, info, instance, fieldId);
}

int Translate_SYS12_660_WHAMI(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kWhami, field, length, info, instance, fieldId);
}

int Translate_SYS12_660_MISCR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kMiscr, field, length, info, instance, fieldId);
}

}  // namespace halt

// The four error syndrome registers of a QKESR block as the two block translators print them: each as
// its labelled value alone, or with the CPU that sourced the data of the failing transfer (bits 22 and
// 23).
#include "rules/halt/Decoders.h"
#include "rules/halt/Layouts.h"
#include "rules/halt/TessalyStrings.h"

namespace halt {
namespace {

// Neither row carries the flag that marks a clear-bit row, so a value with both bits clear adds no
// source line. A value of 0x00400000 has bit 22 alone and names CPU0; 0x00800000 has bit 23 and
// names CPU1.
constexpr zv6::BitRow kDataSources[] = {
    {22, {IDS_CPU0_DATA_SOURCE, "CPU0 is Data Source"}},
    {23, {IDS_CPU1_DATA_SOURCE, "CPU1 is Data Source"}},
};
// All four kQkesrDataSource entries refer to this one list, so a change here alters the lines of
// every QKESR in that block.
constexpr zv6::Group kDataSourceGroups[] = {zv6::Bits(kDataSources)};

}  // namespace

// With no groups, an entry prints its label and value alone. The index is the register number, and
// the text numbers run with it from 9102 to 9105; 9106 already belongs to the data-source labels,
// so this run cannot grow. TessalyTexts.cpp takes the address of each entry to register its label.
constexpr zv6::Register kQkesrUndecoded[] = {
    {.label = {IDS_QKESR0_UNDECODED, "QKESR0"}, .width = 4},
    {.label = {IDS_QKESR0_UNDECODED + 1, "QKESR1"}, .width = 4},
    {.label = {IDS_QKESR0_UNDECODED + 2, "QKESR2"}, .width = 4},
    {.label = {IDS_QKESR0_UNDECODED + 3, "QKESR3"}, .width = 4},
};
// The labels read the same as the undecoded ones but have numbers of their own, 9106 to 9109,
// directly below the two CPU texts at 9110 and 9111.
constexpr zv6::Register kQkesrDataSource[] = {
    {.label = {IDS_QKESR0_DATA_SOURCE, "QKESR0"}, .width = 4, .groups = kDataSourceGroups},
    {.label = {IDS_QKESR0_DATA_SOURCE + 1, "QKESR1"}, .width = 4, .groups = kDataSourceGroups},
    {.label = {IDS_QKESR0_DATA_SOURCE + 2, "QKESR2"}, .width = 4, .groups = kDataSourceGroups},
    {.label = {IDS_QKESR0_DATA_SOURCE + 3, "QKESR3"}, .width = 4, .groups = kDataSourceGroups},
};

// kUndecodedParts in QkesrBlocks.cpp binds this translator to offset 0 of the block and its three
// siblings to offsets 4, 8 and 12. Index times four is the offset, so the two must change
// together.
int Translate_MCK_QKESR0_UNDEC(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkesrUndecoded[0], field, length, info, instance, fieldId);
}

int Translate_MCK_QKESR1_UNDEC(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkesrUndecoded[1], field, length, info, instance, fieldId);
}

int Translate_MCK_QKESR2_UNDEC(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkesrUndecoded[2], field, length, info, instance, fieldId);
}

int Translate_MCK_QKESR3_UNDEC(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkesrUndecoded[3], field, length, info, instance, fieldId);
}

// Same pairing of index and offset as above, bound through kDataSourceParts; only the register
// array differs, and with it the extra CPU line.
int Translate_QKESR0_DEH_DAT_SRC(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkesrDataSource[0], field, length, info, instance, fieldId);
}

int Translate_QKESR1_DEH_DAT_SRC(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkesrDataSource[1], field, length, info, instance, fieldId);
}

int Translate_QKESR2_DEH_DAT_SRC(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkesrDataSource[2], field, length, info, instance, fieldId);
}

int Translate_QKESR3_DEH_DAT_SRC(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkesrDataSource[3], field, length, info, instance, fieldId);
}

}  // namespace halt

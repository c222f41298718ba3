// The D-list header: the D-list size, the disable mask and the CPU node id; its last byte is filler.
#include "rules/zv6/Pellmont.h"
#include "rules/zv6/PellmontNames.h"
#include "rules/zv6/Record.h"
#include "rules/zv6/decoders/SnapshotFields.h"
#include "rules/zv6/decoders/Zv6Registers.h"

namespace pellmont {
namespace {

constexpr Part kDlistParts[] = {
    Field(0, 4, 1, &zv6::Translate_CA_L_ZVR_MORAV_DLIST_SIZE),
    Field(4, 2, 2, &zv6::Translate_CA_W_DLIST_DISABLE_MASK),
    Field(6, 1, 3, &zv6::Translate_CA_B_DLIST_ID),
};

constexpr RecordForm kDlist{
    .name = "Translate_CA_ZVR_MORAV_DLIST_HDR",
    .size = 8,
    .table = TABLE_DLIST_HDR,
    .heading = 0,
    .parts = kDlistParts,
};

}  // namespace
}  // namespace pellmont

extern "C" int Translate_CA_ZVR_MORAV_DLIST_HDR(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    return pellmont::TranslateRecord(
        pellmont::kDlist, &Translate_CA_ZVR_MORAV_DLIST_HDR, data, translatorMap, length, info, instance);
}

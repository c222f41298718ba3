// The records that the ZV6 frames and the PCIA entry share: the software error flags and the common
// logout header.
#include "rules/kestral/shared/LogoutFields.h"
#include "rules/zv6/BrannockCalls.h"
#include "rules/zv6/Pellmont.h"
#include "rules/zv6/PellmontNames.h"
#include "rules/zv6/Record.h"
#include "rules/zv6/decoders/FrameHeader.h"

#include <algorithm>

namespace pellmont {
namespace {

// The packet revision and the two reserved fields show nothing.
constexpr Part kSoftwareFlagsParts[] = {
    Field(16, 8, 4, &CallSoftwareFlags),
};

// The frame size shows nothing; the status carries the id of the table's "End of Table" row.
constexpr Part kLogoutParts[] = {
    Field(4, 4, 6, &kestral::Translate_LOGOUT_FRAME_STATUS),
    Field(8, 4, 2, &zv6::Translate_SYS12_CPU_AREA_0FF),
    Field(12, 4, 3, &zv6::Translate_SYS12_SYS_AREA_0FF),
    Field(16, 4, 4, &zv6::Translate_SYS12_MCHK_REASON),
    Field(20, 4, 5, &zv6::Translate_SYS12_MCHK_FRAME_REV),
};

// The exact-size run of the self-test sees the status that the pattern pass left.
void KeepStatus(std::span<BYTE> buffer)
{
    std::fill(buffer.begin(), buffer.begin() + 4, BYTE{0});
    std::fill(buffer.begin() + 8, buffer.end(), BYTE{0});
}

constexpr RecordForm kSoftwareFlags{
    .name = "Translate_SW_ERR_FLAGS",
    .size = 24,
    .table = TABLE_SW_ERR_FLAGS,
    .heading = 0,
    .parts = kSoftwareFlagsParts,
    .prepare = &KeepAll,
};

constexpr RecordForm kCommonLogout{
    .name = "Translate_CA_SYS12_COMMON_LOGOUT",
    .size = 24,
    .table = TABLE_COMMON_LOGOUT,
    .heading = 0,
    .parts = kLogoutParts,
    .prepare = &KeepStatus,
};

}  // namespace
}  // namespace pellmont

extern "C" int Translate_SW_ERR_FLAGS(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    return pellmont::TranslateRecord(
        pellmont::kSoftwareFlags, &Translate_SW_ERR_FLAGS, data, translatorMap, length, info, instance);
}

extern "C" int Translate_CA_SYS12_COMMON_LOGOUT(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    return pellmont::TranslateRecord(
        pellmont::kCommonLogout, &Translate_CA_SYS12_COMMON_LOGOUT, data, translatorMap, length, info, instance);
}

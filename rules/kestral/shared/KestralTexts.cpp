#include "rules/kestral/shared/KestralTexts.h"

#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/shared/PciTexts.h"

#include <iterator>

namespace kestral {

const ModuleString kSharedTexts[] = {
    {IDS_PAL_SHADOW_REG_0 + 0, "PAL SHADOW REG 0"},
    {IDS_PAL_SHADOW_REG_0 + 1, "PAL SHADOW REG 1"},
    {IDS_PAL_SHADOW_REG_0 + 2, "PAL SHADOW REG 2"},
    {IDS_PAL_SHADOW_REG_0 + 3, "PAL SHADOW REG 3"},
    {IDS_PAL_SHADOW_REG_0 + 4, "PAL SHADOW REG 4"},
    {IDS_PAL_SHADOW_REG_0 + 5, "PAL SHADOW REG 5"},
    {IDS_PAL_SHADOW_REG_0 + 6, "PAL SHADOW REG 6"},
    {IDS_PAL_SHADOW_REG_0 + 7, "PAL SHADOW REG 7"},
    {IDS_PALTEMP_0 + 0, "PALTEMP0"},
    {IDS_PALTEMP_0 + 1, "PALTEMP1"},
    {IDS_PALTEMP_0 + 2, "PALTEMP2"},
    {IDS_PALTEMP_0 + 3, "PALTEMP3"},
    {IDS_PALTEMP_0 + 4, "PALTEMP4"},
    {IDS_PALTEMP_0 + 5, "PALTEMP5"},
    {IDS_PALTEMP_0 + 6, "PALTEMP6"},
    {IDS_PALTEMP_0 + 7, "PALTEMP7"},
    {IDS_PALTEMP_0 + 8, "PALTEMP8"},
    {IDS_PALTEMP_0 + 9, "PALTEMP9"},
    {IDS_PALTEMP_0 + 10, "PALTEMP10"},
    {IDS_PALTEMP_0 + 11, "PALTEMP11"},
    {IDS_PALTEMP_0 + 12, "PALTEMP12"},
    {IDS_PALTEMP_0 + 13, "PALTEMP13"},
    {IDS_PALTEMP_0 + 14, "PALTEMP14"},
    {IDS_PALTEMP_0 + 15, "PALTEMP15"},
    {IDS_PALTEMP_0 + 16, "PALTEMP16"},
    {IDS_PALTEMP_0 + 17, "PALTEMP17"},
    {IDS_PALTEMP_0 + 18, "PALTEMP18"},
    {IDS_PALTEMP_0 + 19, "PALTEMP19"},
    {IDS_PALTEMP_0 + 20, "PALTEMP20"},
    {IDS_PALTEMP_0 + 21, "PALTEMP21"},
    {IDS_PALTEMP_0 + 22, "PALTEMP22"},
    {IDS_PALTEMP_0 + 23, "PALTEMP23"},
};
const std::size_t kSharedTextCount = std::size(kSharedTexts);

namespace {

struct Group {
    const ModuleString* rows;
    const std::size_t& count;
};

const Group kGroups[] = {
    {kSharedTexts, kSharedTextCount},
    {kCpuRegisterTexts, kCpuRegisterTextCount},
    {kPciTexts, kPciTextCount},
};

std::vector<ModuleString> Shifted(UINT base)
{
    std::vector<ModuleString> rows;
    for (const Group& group : kGroups) {
        for (std::size_t k = 0; k < group.count; ++k)
            rows.push_back({group.rows[k].id + base, group.rows[k].text});
    }
    return rows;
}

}  // namespace

SharedTexts::SharedTexts(UINT base) : m_rows(Shifted(base)), m_table(m_rows.data(), m_rows.size()) {}

}  // namespace kestral

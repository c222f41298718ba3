// Tessaly's own texts, under the numbers its layouts give (TessalyStrings.h for the others), registered
// for the module that carries the decoders. The ZV6 decoders' copies register theirs beside them
// (rules/zv6/decoders/Zv6Texts.cpp).
#include "rules/halt/Layouts.h"
#include "rules/halt/TessalyModule.h"
#include "rules/halt/TessalyStrings.h"

#include <iterator>
#include <vector>

namespace halt {
namespace {

const zv6::Register* const kRegisters[] = {
    &kFrameByteCount,
    &kFrameClass,
    &kFrameType,
    &kFrameRevision,
    &kQkesr0,
    &kQkesr1,
    &kQkesr2,
    &kQkesr3,
    &kTccerr,
    &kQkmodconfig0,
    &kQkmodconfig1,
    &kQkesrUndecoded[0],
    &kQkesrUndecoded[1],
    &kQkesrUndecoded[2],
    &kQkesrUndecoded[3],
    &kQkesrDataSource[0],
    &kQkesrDataSource[1],
    &kQkesrDataSource[2],
    &kQkesrDataSource[3],
    &kQkdev,
    &kQkber,
    &kQkcnr,
    &kQkvid,
    &kQkesr,
    &kQkepaerr,
    &kModconfig,
    &kExcAddr,
    &kPalBase,
    &kBcTag,
    &kEiStat,
    &kEiStatInvalid,
    &kFillSyndromeInvalid,
    &kQkmcr,
    &kIccnse,
    &kIdpnse0,
    &kIdpnse1,
    &kIdpnse2,
    &kIdpnse3,
    &kQkfadr0,
    &kQkfadr1,
    &kQkvidCopy,
    &kCStat,
    &kPctx,
    &kWhami,
    &kMiscr,
    &kIctl,
    &kHaltCode,
    &kWatch,
    &kPciErrors[0],
    &kPciErrors[1],
    &kPciErrors[2],
};

// The lines of the halt frames that no register description holds: headings and the group name.
constexpr ModuleString kFrameTexts[] = {
    {IDS_CPU_REGISTERS_HEADING, "\r\n-- CPU REGISTERS --"},
    {IDS_SYSTEM_REGISTERS_HEADING, "\r\n-- SYSTEM REGISTERS --"},
    {IDS_NODE_HEADING, "\r\nQKSB Node: %d"},
    {IDS_PCI_HEADING, "\r\nIOP/PCI: %d"},
    {IDS_KESTRAL_HALT_HEADING, "\r\n-- KESTRAL DE HALT --"},
    {IDS_QKSB_SUBPACKET, "QKSB_SUBPACKET"},
    {IDS_QK6_HALT_HEADING, "\r\n-- QK6 DE HALT --"},
};

std::vector<ModuleString> AllTexts()
{
    std::vector<ModuleString> texts = zv6::CollectTexts(kRegisters);
    texts.insert(texts.end(), std::begin(kFrameTexts), std::end(kFrameTexts));
    return texts;
}

// The descriptions are constant-initialised, so they are complete before this runs at load.
const std::vector<ModuleString> g_texts = AllTexts();
const ModuleStringTable g_table(g_texts.data(), g_texts.size());

}  // namespace
}  // namespace halt

std::span<const ModuleString> TessalyTexts()
{
    return halt::g_texts;
}

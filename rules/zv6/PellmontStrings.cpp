// Pellmont's string table: the register decoders' texts (decoders/, at ZV6_TEXT_BASE 0) and the shared
// Kestral decoders' texts at text base 40000 plus Brannock's numbers, since Pellmont's own numbers meet
// Brannock's (6728 is a text of each). Pellmont carries every text it prints, so a number never falls
// through to another library's table.
#include "rules/zv6/PellmontStrings.h"
#include "port/afx/Modules.h"
#include "rules/kestral/shared/KestralTexts.h"
#include "rules/zv6/PellmontModule.h"

#include <iterator>

namespace kestral {
const UINT kTextBase = 40000;
}

namespace {

kestral::SharedTexts g_sharedTexts;

const ModuleString kRecordTexts[] = {
    {IDS_CPU_REGISTERS_HEADING, "\r\n*CPU Registers*"},
    {IDS_SYSTEM_REGISTERS_HEADING, "\r\n*System Registers*"},
    {IDS_KESTRAL_CPU_REGISTERS_HEADING, "\r\n*Kestral CPU Registers*"},
    {IDS_QKSB_SUBPACKET_GROUP, "QKSB_SUBPACKET"},
};
const ModuleStringTable g_recordTexts(kRecordTexts, std::size(kRecordTexts));

}  // namespace

const ModuleString* PellmontRecordTexts(std::size_t& count)
{
    count = std::size(kRecordTexts);
    return kRecordTexts;
}

HINSTANCE PellmontModule()
{
    static const HINSTANCE module = ModuleHandleOf(reinterpret_cast<const void*>(&PellmontModule));
    return module;
}

// The registers of the memory and I/O-port node subpackets that are the modules' own: the memory
// configuration register QKMCR (DRAM timing, module size, strings, DRAM size and speed, two switches)
// and eight registers printed as a labelled value alone.
#include "rules/halt/Decoders.h"
#include "rules/halt/Layouts.h"

namespace halt {
namespace {

using zv6::BitRow;
using zv6::Bits;
using zv6::CodeRow;
using zv6::Codes;
using zv6::Group;

// The blanks inside the timing texts are the register's own layout.
constexpr auto kDramTimings = zv6::CodeRun(7237,
                                           {"Bus Spd = 10.0-11.2          Refresh Cnt = 1360",
                                            "Reserved - Not Used",
                                            "Bus Spd = 11.3-12.9,         Refresh Cnt = 1088",
                                            "Bus Spd = 13.0-15.0,         Refresh Cnt = 1008"});
// Gathered from bits 0, 2 and 3; codes 1 and 6 add no line.
constexpr CodeRow kModuleSizes[] = {
    {0, {7241, "64MB Module (K8741-AA)"}},
    {2, {7242, "128MB Module (K8741-BA)"}},
    {3, {7243, "512MB Module (K8741-DA)"}},
    {4, {7244, "256MB Module (K8741-CA)"}},
    {5, {7245, "1024MB Module (K8741-EA)"}},
    {7, {7246, "2GB Module (K8742-AA)"}},
};
// Codes 0 to 3 take the texts 7248 to 7251, each count being 1 shifted left by the code. Bits 2
// and 3 also feed the module size: 0x00000008 gives string code 2, "4", and module code 4, the
// 256MB module.
constexpr auto kStrings = zv6::CodeRun(7248, {"1", "2", "4", "8"});
// Both rows test bit 0, the first when it is clear and the second when it is set, so one of them
// applies to any value. The same bit is the low bit of the module-size code.
constexpr BitRow kDramSize[] = {
    {0, {7252, "4 MB DRAM"}, true},
    {0, {7253, "16 MB DRAM"}},
};
// Set bits only: a clear bit 6 or 7 adds no line.
constexpr BitRow kMemorySwitches[] = {
    {6, {7254, "Default Power-up State"}},
    {7, {7255, "Assert Shared on Writes"}},
};
// A clear and a set row on the same bit, as for the DRAM size: 0x00000200 reads as 60ns, a value
// without bit 9 as 70ns.
constexpr BitRow kDramSpeed[] = {
    {9, {7256, "70ns DRAM"}, true},
    {9, {7257, "60ns DRAM"}},
};
// The DRAM-size pattern for a clear bit 0 sets bits 6 to 8. Bits 1, 8 and 10 to 31 add no line.
constexpr Group kQkmcrGroups[] = {
    Codes(0x00000030, kDramTimings, {7236, "DRAM timing: "}),
    Codes(0x0000000D, kModuleSizes),
    Codes(0x0000000C, kStrings, {7247, "Strings Installed = "}),
    zv6::BitsIn(0x000001C1, kDramSize),
    Bits(kMemorySwitches),
    Bits(kDramSpeed),
};

}  // namespace

// A value of 0x00000209 has bits 0, 3 and 9 set. Timing code 0 gives the first bus speed text,
// module code 5 the 1024MB module, string code 2 the text "4"; bit 0 adds "16 MB DRAM" and bit 9
// "60ns DRAM", while the two switches stay silent.
constexpr zv6::Register kQkmcr{.label = {7235, "QKMCR"}, .width = 4, .groups = kQkmcrGroups};
// From here on the registers have no groups, so they print label and value alone. Each is also
// listed in kRegisters in TessalyTexts.cpp, which is how its label gets into the string table; a
// new register needs a row there too.
constexpr zv6::Register kIccnse{.label = {7260, "ICCNSE"}, .width = 4};
constexpr zv6::Register kIdpnse0{.label = {7262, "IDPNSE0"}, .width = 4};
constexpr zv6::Register kIdpnse1{.label = {7263, "IDPNSE1"}, .width = 4};
constexpr zv6::Register kIdpnse2{.label = {7264, "IDPNSE2"}, .width = 4};
constexpr zv6::Register kIdpnse3{.label = {7265, "IDPNSE3"}, .width = 4};
constexpr zv6::Register kQkfadr0{.label = {7228, "QKFADR0"}, .width = 4};
constexpr zv6::Register kQkfadr1{.label = {7229, "QKFADR1"}, .width = 4};
// Separate from kQkvid, which kRegisters lists as well; this one has its own label number, 7230.
constexpr zv6::Register kQkvidCopy{.label = {7230, "QKVID"}, .width = 4};

// The name tables hold no row SYS12_DEH_QKMCR; the memory subpacket's row for this register is
// SYS12_QKMEM_QKMCR, so look it up by register and not by translator name.
int Translate_SYS12_DEH_QKMCR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkmcr, field, length, info, instance, fieldId);
}

// This and the four IDPNSE translators match rows of the I/O-port subpacket's name table, where
// the row name is the function name without "Translate_".
int Translate_CA_SYS12_DEH_QKIOP_ICCNSE_UNS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kIccnse, field, length, info, instance, fieldId);
}

int Translate_CA_SYS12_DEH_QKIOP_IDPNSE0_UNS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kIdpnse0, field, length, info, instance, fieldId);
}

int Translate_CA_SYS12_DEH_QKIOP_IDPNSE1_UNS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kIdpnse1, field, length, info, instance, fieldId);
}

int Translate_CA_SYS12_DEH_QKIOP_IDPNSE2_UNS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kIdpnse2, field, length, info, instance, fieldId);
}

int Translate_CA_SYS12_DEH_QKIOP_IDPNSE3_UNS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kIdpnse3, field, length, info, instance, fieldId);
}

// The two QKFADR translators and the QKVID one below match rows of the memory subpacket's name
// table in the same way.
int Translate_CA_SYS12_DEH_QKFADR0_UNS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkfadr0, field, length, info, instance, fieldId);
}

int Translate_CA_SYS12_DEH_QKFADR1_UNS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkfadr1, field, length, info, instance, fieldId);
}

int Translate_CA_SYS12_DEH_QKVID_UNS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return zv6::Decode(kQkvidCopy, field, length, info, instance, fieldId);
}

}  // namespace halt

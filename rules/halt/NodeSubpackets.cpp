// The node subpackets and PCI entries of the halt frames. Every 56-byte subpacket opens with the node's
// bus registers (QKDEV, QKBER, the four syndrome registers numbered 0 to 3), then the registers of its
// module: I/O port, memory, or CPU module of the QK5 (ZV5-generation frames) or QK6 generation (ZV6
// frames). A 12-byte PCI entry holds three PCI error registers. Each opens with a heading that shows the
// node or entry index.
#include "rules/halt/Decoders.h"
#include "rules/halt/Tessaly.h"
#include "rules/halt/TessalyModule.h"
#include "rules/halt/TessalyNames.h"
#include "rules/halt/TessalyStrings.h"
#include "rules/kestral/shared/LogoutFields.h"
#include "rules/kestral/shared/ModuleRegisters.h"
#include "rules/toolkit/kit/Structure.h"
#include "rules/zv6/decoders/Qk6Registers.h"

#include <array>
#include <cstddef>

namespace {

using namespace halt;

constexpr DWORD kSubpacketSize = 56;

// The bus registers, then the module's own (the words from offset 24).
template <std::size_t N>
constexpr std::array<StructurePart, 6 + N> NodeParts(const std::array<StructurePart, N>& module)
{
    std::array<StructurePart, 6 + N> parts{{
        {0, 4, 1, &Translate_SYS12_DEH_QKDEV},
        {4, 4, 2, &Translate_SYS12_DEH_QKBER},
        {8, 4, 3, &Translate_SYS12_DEH_QKESR, nullptr, 0},
        {12, 4, 3, &Translate_SYS12_DEH_QKESR, nullptr, 1},
        {16, 4, 3, &Translate_SYS12_DEH_QKESR, nullptr, 2},
        {20, 4, 3, &Translate_SYS12_DEH_QKESR, nullptr, 3},
    }};
    for (std::size_t i = 0; i < N; ++i)
        parts[6 + i] = module[i];
    return parts;
}

// The last 8 bytes are reserved.
constexpr auto kMemoryParts = NodeParts<6>({{
    {24, 4, 7, &Translate_CA_SYS12_DEH_QKFADR0_UNS},
    {28, 4, 8, &Translate_CA_SYS12_DEH_QKFADR1_UNS},
    {32, 4, 9, &Translate_CA_SYS12_DEH_QKVID_UNS},
    {36, 4, 10, &kestral::Translate_SYS12_QKMEM_QKMIR},
    {40, 4, 11, &Translate_SYS12_DEH_QKMCR},
    {44, 4, 12, &kestral::Translate_SYS12_QKMEM_QKMER},
}});
// The word at offset 28 (entry 8) and the last 8 bytes are not translated.
constexpr auto kIoPortParts = NodeParts<5>({{
    {24, 4, 7, &Translate_CA_SYS12_DEH_QKIOP_ICCNSE_UNS},
    {32, 4, 9, &Translate_CA_SYS12_DEH_QKIOP_IDPNSE0_UNS},
    {36, 4, 10, &Translate_CA_SYS12_DEH_QKIOP_IDPNSE1_UNS},
    {40, 4, 11, &Translate_CA_SYS12_DEH_QKIOP_IDPNSE2_UNS},
    {44, 4, 12, &Translate_CA_SYS12_DEH_QKIOP_IDPNSE3_UNS},
}});
// QKEPDERR before QKEPMERR here (the system area prints them the other way round); the last word is
// reserved.
constexpr auto kQk5CpuParts = NodeParts<7>({{
    {24, 4, 4, &Translate_SYS12_DEH_QKEPAERR},
    {28, 4, 5, &kestral::Translate_SYS12_660_QKEPDERR},
    {32, 4, 6, &kestral::Translate_SYS12_660_QKEPMERR},
    {36, 4, 7, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR0},
    {40, 4, 8, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR1},
    {44, 4, 9, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR2},
    {48, 4, 10, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR3},
}});
// The last 8 bytes are reserved.
constexpr auto kQk6CpuParts = NodeParts<6>({{
    {24, 4, 7, &Translate_ZQP_SYS12_QK6_TCCERR},
    {28, 4, 8, &zv6::Translate_ZQP_SYS12_QK6_TDIERR},
    {32, 4, 9, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR0},
    {36, 4, 10, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR1},
    {40, 4, 11, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR2},
    {44, 4, 12, &zv6::Translate_ZQP_SYS12_QK6_QKEPWERR3},
}});

constexpr StructurePart kPciParts[] = {
    {0, 4, 1, &Translate_SYS12_DEH_PCIA_ERR0_UNS},
    {4, 4, 2, &Translate_SYS12_DEH_PCIA_ERR1_UNS},
    {8, 4, 3, &Translate_SYS12_DEH_PCIA_ERR2_UNS},
};

constexpr StructureForm NodeForm(const char* name, DWORD table, std::span<const StructurePart> parts)
{
    return {name, kSubpacketSize, table, parts, true, nullptr, 0, IDS_NODE_HEADING, true};
}

constexpr StructureForm kMemory = NodeForm("Translate_DEH_MEMORY_SUBPKT", TABLE_DEH_MEMORY_SUBPKT, kMemoryParts);
constexpr StructureForm kIoPort = NodeForm("Translate_DEH_QKIOP_SUBPKT", TABLE_DEH_QKIOP_SUBPKT, kIoPortParts);
constexpr StructureForm kQk5Cpu =
    NodeForm("Translate_DEH_QKEP_QK5_SUBPACKET", TABLE_DEH_QKEP_QK5_SUBPACKET, kQk5CpuParts);
constexpr StructureForm kQk6Cpu = NodeForm("Translate_DEH_QKEP_SUBPKT", TABLE_DEH_QKEP_SUBPKT, kQk6CpuParts);
// TRUE once its three registers are handled, whatever the length beyond 12.
constexpr StructureForm kPci{
    "Translate_DEH_PCI_SUBPKT", 12, TABLE_DEH_PCI_SUBPKT, kPciParts, false, nullptr, 0, IDS_PCI_HEADING, true};

}  // namespace

extern "C" int Translate_DEH_MEMORY_SUBPKT(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kMemory, TessalyModule(), &Translate_DEH_MEMORY_SUBPKT, data, translatorMap, length, info, instance);
}

extern "C" int Translate_DEH_QKIOP_SUBPKT(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kIoPort, TessalyModule(), &Translate_DEH_QKIOP_SUBPKT, data, translatorMap, length, info, instance);
}

extern "C" int Translate_DEH_QKEP_QK5_SUBPACKET(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kQk5Cpu, TessalyModule(), &Translate_DEH_QKEP_QK5_SUBPACKET, data, translatorMap, length, info, instance);
}

extern "C" int Translate_DEH_QKEP_SUBPKT(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kQk6Cpu, TessalyModule(), &Translate_DEH_QKEP_SUBPKT, data, translatorMap, length, info, instance);
}

extern "C" int Translate_DEH_PCI_SUBPKT(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateStructure(
        kPci, TessalyModule(), &Translate_DEH_PCI_SUBPKT, data, translatorMap, length, info, instance);
}

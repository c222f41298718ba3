// The two halt frames that a double-error-halt entry holds: the 1280-byte frame of the ZV5-generation
// systems and the 1056-byte frame of the ZV6 systems. A walker marks the event for analysis, adds its
// heading and the frame header, hands each fixed area to its translator, each of the nine node
// subpackets to the translator of its device type and each of the twenty PCI entries that is present to
// the PCI entry translator.
#include "rules/halt/Tessaly.h"
#include "rules/halt/TessalyModule.h"
#include "rules/halt/TessalyStrings.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <span>

namespace {

struct FrameArea {
    DWORD offset;
    DWORD size;
    StructureTranslator* translate;
};

// The subpacket translator of a node's device type (the low 16 bits of its first word), or none.
using SubpacketChoice = StructureTranslator*(WORD deviceType);

struct FrameForm {
    const char* name;  // for the self-test's result line
    DWORD size;
    UINT heading;
    bool headerTakesInstance;  // the frame header gets the frame's instance, else 0
    std::span<const FrameArea> areas;
    DWORD nodes;  // offset of the nine 56-byte node subpackets
    SubpacketChoice* subpacket;
    bool nodeGroups;   // each node slot is framed by "QKSB_SUBPACKET" group lines
    DWORD pciEntries;  // offset of the twenty 12-byte PCI entries
};

constexpr DWORD kNodeCount = 9;
constexpr DWORD kSubpacketSize = 56;
constexpr DWORD kPciCount = 20;
constexpr DWORD kPciSize = 12;

// The 32-bit word at offset of the frame; 0 without data (a pattern pass run without a frame).
DWORD WordAt(const void* data, DWORD offset)
{
    if (data == nullptr)
        return 0;
    return bytes::LoadUnchecked<DWORD, std::endian::little>(static_cast<const BYTE*>(data) + offset);
}

void* At(void* data, DWORD offset)
{
    return data != nullptr ? static_cast<BYTE*>(data) + offset : nullptr;
}

int AddGroupLine(CEvtInfo& info, DWORD groupId, WORD instance)
{
    return AddILV(info, IDS_QKSB_SUBPACKET, groupId, instance, instance, CString(), CField::TEXT);
}

int WalkNodes(const FrameForm& form, void* data, void* map, DWORD length, CEvtInfo& info, WORD instance)
{
    for (WORD node = 0; node < kNodeCount; ++node) {
        const DWORD offset = form.nodes + kSubpacketSize * node;
        if (form.nodeGroups && !AddGroupLine(info, FID_GROUP_START, instance))
            return 0;
        StructureTranslator* subpacket = form.subpacket(static_cast<WORD>(WordAt(data, offset)));
        const DWORD subpacketLength = IsPatternPass(length) ? length : kSubpacketSize;
        if (subpacket != nullptr && !subpacket(At(data, offset), map, subpacketLength, info, node, 0))
            return 0;
        if (form.nodeGroups && !AddGroupLine(info, FID_GROUP_END, instance))
            return 0;
    }
    return 1;
}

int WalkPciEntries(const FrameForm& form, void* data, void* map, DWORD length, CEvtInfo& info)
{
    for (WORD entry = 0; entry < kPciCount; ++entry) {
        const DWORD offset = form.pciEntries + kPciSize * entry;
        if (WordAt(data, offset) == FIELD_NOT_PRESENT)
            continue;
        const DWORD entryLength = IsPatternPass(length) ? length : kPciSize;
        if (!Translate_DEH_PCI_SUBPKT(At(data, offset), map, entryLength, info, entry, 0))
            return 0;
    }
    return 1;
}

// The walker's whole call. Its self-test does not clear the block between the runs, so the second run's
// node dispatch reads what the pattern pass left.
int WalkFrame(
    const FrameForm& form, TRANSLATE_FUNC self, void* data, void* map, DWORD length, CEvtInfo& info, WORD instance)
{
    CIDSResource resources(TessalyModule());
    if (length == kSelfTestLength)
        return RunSelfTest(self, form.name, form.size, map, info, instance, {ByteRange{0, form.size}});
    if (!IsPatternPass(length) && (length < form.size || data == nullptr))
        return 0;
    info.SetOrvelClass("clsENT_Errlog");
    info.AddMatchKey("ZQP_SYS12_DblErrHalt");
    if (!AddHeadingLine(info, form.heading, 0))
        return 0;
    const DWORD headerLength = IsPatternPass(length) ? length : 8;
    if (!Translate_CA_SYS12_DEH_FRAME_HEADER(data, map, headerLength, info, form.headerTakesInstance ? instance : 0, 0))
        return 0;
    for (const FrameArea& area : form.areas) {
        const DWORD areaLength = IsPatternPass(length) ? length : area.size;
        if (!area.translate(At(data, area.offset), map, areaLength, info, instance, 0))
            return 0;
    }
    if (!WalkNodes(form, data, map, length, info, instance) || !WalkPciEntries(form, data, map, length, info))
        return 0;
    return IsPatternPass(length) || length == form.size;
}

bool IsIoPort(WORD type)
{
    return type == 0x2000 || type == 0x2020;
}

bool IsCpuModule(WORD type)
{
    return type == 0x8011 || type == 0x8014 || type == 0x8025 || type == 0x8027;
}

StructureTranslator* Zv5Subpacket(WORD type)
{
    if (IsIoPort(type))
        return &Translate_DEH_QKIOP_SUBPKT;
    if (type == 0x5000)
        return &Translate_DEH_MEMORY_SUBPKT;
    return IsCpuModule(type) ? &Translate_DEH_QKEP_QK5_SUBPACKET : nullptr;
}

StructureTranslator* Zv6Subpacket(WORD type)
{
    if (IsIoPort(type))
        return &Translate_DEH_QKIOP_SUBPKT;
    if (type == 0x5000)
        return &Translate_DEH_MEMORY_SUBPKT;
    return IsCpuModule(type) ? &Translate_DEH_QKEP_SUBPKT : nullptr;
}

constexpr FrameArea kZv5Areas[] = {
    {8, 16, &Translate_CA_SYS12_DEH_COMMON},
    {24, 24, &Translate_CA_SYS12_DEH_COMMON_LOGOUT},
    {48, 256, &Translate_CA_DEH_SYS12_PALTEMPS},
    {304, 104, &Translate_SYS12_DEH_660_CPU_REGS},
    {408, 32, &Translate_SYS12_DEH_VLD_EI_REGS},
    {440, 96, &Translate_SYS12_DEH_660_SYSTEM_AREA},
};
constexpr FrameArea kZv6Areas[] = {
    {8, 16, &Translate_CA_SYS12_DEH_COMMON},
    {24, 24, &Translate_CA_SYS12_COMMON_LOGOUT},
    {48, 136, &Translate_SYS12_ZV6_660_670_CPU_REGS},
    {184, 128, &Translate_SYS12_QK6_660_670_SYS_REGS},
};

constexpr FrameForm kZv5Frame{
    "Translate_KESTRAL_DEHALT_FRAME", 1280, IDS_KESTRAL_HALT_HEADING, false, kZv5Areas, 536, &Zv5Subpacket, true, 1040};
constexpr FrameForm kZv6Frame{
    "Translate_DEHalt_ZV6_Logout_Frame", 1056, IDS_QK6_HALT_HEADING, true, kZv6Areas, 312, &Zv6Subpacket, false, 816};

}  // namespace

extern "C" int Translate_KESTRAL_DEHALT_FRAME(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return WalkFrame(kZv5Frame, &Translate_KESTRAL_DEHALT_FRAME, data, translatorMap, length, info, instance);
}

extern "C" int Translate_DEHalt_ZV6_Logout_Frame(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return WalkFrame(kZv6Frame, &Translate_DEHalt_ZV6_Logout_Frame, data, translatorMap, length, info, instance);
}

// The Tamsel error entries: the correctable CPU/IOD entry, whose parts the machine-check code selects, and
// the uncorrectable CPU and IOD entries, which walk the IOD frames and PCI snapshots their flags announce.
// Every part is translated only where it lies inside the entry; one that does not ends the entry with 0,
// the lines before it kept.
#include "rules/tamsel/Decoders.h"
#include "rules/tamsel/Dunmarrow.h"
#include "rules/tamsel/DunmarrowModule.h"
#include "rules/tamsel/DunmarrowNames.h"
#include "rules/tamsel/DunmarrowStrings.h"
#include "rules/tamsel/EntryBytes.h"
#include "rules/zv6/decoders/FrameHeader.h"

namespace {

using namespace dunmarrow;

constexpr DWORD kFlagsSize = 16;
constexpr DWORD kFlagsOffset = 8;  // the software error flags in the flags packet
constexpr DWORD kLogoutFrameSize = 416;
constexpr DWORD kIodFrameSize = 96;
constexpr DWORD kSnapshotHeaderSize = 8;
constexpr DWORD kNodeQuantityOffset = 6;
constexpr DWORD kNodeSize = 76;
constexpr DWORD kNodeRegisterSizeOffset = 8;
constexpr DWORD kNodeFixedSize = 12;  // the configuration address and the register size word
constexpr DWORD kIodRegistersSize = 40;

constexpr ULONGLONG Flag(unsigned bit)
{
    return 1ULL << bit;
}
constexpr ULONGLONG IodPresent(unsigned n)
{
    return Flag(32 + n);
}
constexpr ULONGLONG SnapshotPresent(unsigned n)
{
    return Flag(36 + n);
}
constexpr ULONGLONG kEnvironmentalPresent = Flag(10);

// The analysis class and match key the rule sets look for in every Tamsel error event.
void MarkErrlog(CEvtInfo& info)
{
    info.SetOrvelClass("clsENT_Errlog");
    info.AddMatchKey("ZQP_SYS22_ZV5");
}

// "\r\n** IOD n Subpacket **" and its PCI namesake: headings with the IOD or bus number as instance.
int AddSubpacketHeading(CEvtInfo& info, UINT label, unsigned n)
{
    return AddILV(info, label, FID_PLAIN, n, CString(), CString(), CField::TEXT);
}

// One entry's call: its bytes, map, info and instance, and the parts it hands them to.
struct EntryWalk {
    const EntryBytes& bytes;
    void* translatorMap;
    CEvtInfo& info;
    WORD instance;

    int Field(FieldTranslator* decoder, DWORD offset, DWORD width, DWORD fieldId) const
    {
        if (!bytes.Pattern() && !bytes.Holds(offset, width))
            return 0;
        return decoder(bytes.Part(offset, width), bytes.LengthFor(width), info, instance, fieldId);
    }

    int Block(StructureTranslator* block, std::uint64_t offset, DWORD width) const
    {
        if (!bytes.Pattern() && !bytes.Holds(offset, width))
            return 0;
        return block(bytes.Part(offset, width), translatorMap, bytes.LengthFor(width), info, instance, 0);
    }

    // The hard-error frame at cursor; in a pattern pass it runs its own self-test.
    int IodFrame(std::uint64_t cursor) const
    {
        if (!bytes.Pattern())
            return Block(&Translate_SYS22_IOD_HE_FRAME, cursor, kIodFrameSize);
        return Translate_SYS22_IOD_HE_FRAME(
            bytes.Part(cursor, kIodFrameSize), translatorMap, kSelfTestLength, info, instance, 0);
    }

    // The snapshot at cursor: its header and, when nodes is set, its nodes. The cursor moves past the
    // snapshot's size word, which must cover the header and lie inside the entry, as must every node and
    // the start of the next.
    int Snapshot(std::uint64_t& cursor, bool nodes) const
    {
        if (!Block(&Translate_SYS12_PCI_HDR_BLOCK, cursor, kSnapshotHeaderSize))
            return 0;
        const std::uint64_t size = bytes.Dword(cursor);
        if (size < kSnapshotHeaderSize || !bytes.Holds(cursor, size))
            return 0;
        const std::uint64_t end = cursor + size;
        std::uint64_t node = cursor + kSnapshotHeaderSize;
        const WORD count = nodes ? bytes.Word(cursor + kNodeQuantityOffset) : 0;
        for (WORD k = 0; k < count; ++k) {
            if (node + kNodeSize > end || !Block(&Translate_SYS22_PCI_BLOCK, node, kNodeSize))
                return 0;
            node += kNodeFixedSize + bytes.Dword(node + kNodeRegisterSizeOffset);
            if (node > end)
                return 0;
        }
        cursor = end;
        return 1;
    }

    // IOD n's frame and PCI bus n's snapshot, each when the flags announce it, back to back from cursor.
    int Subpackets(std::uint64_t cursor, bool nodes) const
    {
        const ULONGLONG flags = bytes.Qword(kFlagsOffset);
        for (unsigned n = 0; n < 4; ++n) {
            if ((flags & IodPresent(n)) != 0) {
                if (!bytes.Pattern() && !bytes.Holds(cursor, kIodFrameSize))
                    return 0;
                if (!AddSubpacketHeading(info, IDS_IOD_SUBPACKET_HEADING, n) || !IodFrame(cursor))
                    return 0;
                cursor += kIodFrameSize;
            }
            if ((flags & SnapshotPresent(n)) != 0) {
                if (!bytes.Holds(cursor, kSnapshotHeaderSize))
                    return 0;
                if (!AddSubpacketHeading(info, IDS_PCI_SUBPACKET_HEADING, n) || !Snapshot(cursor, nodes))
                    return 0;
            }
        }
        return 1;
    }
};

constexpr DWORD kCorrectableSelfTestSize = 128;
constexpr DWORD kCorrectableMinimum = 36;  // through the machine-check code
constexpr DWORD kStatusOffset = 20;
constexpr DWORD kCodeOffset = 32;
constexpr DWORD kFrameRevOffset = 36;
constexpr DWORD kCpuRegistersOffset = 40;
constexpr DWORD kCpuRegistersLength = 40;  // handed 40, though the block reads 36
constexpr DWORD kEnvironmentalOffset = 76;
constexpr DWORD kIodRegistersOffset = 80;
constexpr DWORD kFromMemory = 1u << 30;  // of the CPU block's first word

constexpr DWORD kUncorrectableCpuSize = 616;
constexpr DWORD kCpuSubpacketsOffset = kFlagsSize + kLogoutFrameSize;
constexpr DWORD kUncorrectableIodSize = 112;

// The correctable entry's walk. Its self-test runs it without marking the event: the self-test leaves
// the analysis class and the match keys as they were.
int TranslateCorrectable(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance)
{
    const EntryBytes bytes(data, length, kCorrectableSelfTestSize);
    if (!bytes.Pattern() && !bytes.Holds(0, kCorrectableMinimum))
        return 0;
    const EntryWalk walk{bytes, translatorMap, info, instance};
    if (!walk.Block(&Translate_SYS22_ERR_FLGS, 0, kFlagsSize))
        return 0;
    if (!walk.Field(&Translate_LOGOUT_FRAME_STATUS,
                    kStatusOffset,
                    4,
                    MakeFieldId(TABLE_FRAME_HDR, FRAME_HDR_LOGOUT_FRAME_STATUS_ENTRY)))
        return 0;

    const DWORD code = bytes.Dword(kCodeOffset);
    const bool iodSubpackets = code == 0x204 || code == 0x208;
    const bool fromMemory =
        code == 0x86 && bytes.Holds(kCpuRegistersOffset, 4) && (bytes.Dword(kCpuRegistersOffset) & kFromMemory) != 0;
    if (!walk.Field(iodSubpackets || fromMemory ? &Translate_S22_MCHK_CODE_MEM : &Translate_S22_MCHK_CODE,
                    kCodeOffset,
                    4,
                    MakeFieldId(TABLE_FRAME_HDR, FRAME_HDR_MCHK_CODE_ENTRY)))
        return 0;
    if (code != 0x204 && !walk.Field(&zv6::Translate_SYS12_MCHK_FRAME_REV,
                                     kFrameRevOffset,
                                     4,
                                     MakeFieldId(TABLE_FRAME_HDR, FRAME_HDR_MCHK_FRAME_REV_ENTRY)))
        return 0;
    if (code == 0x86 && !walk.Block(&Translate_SYS22_SE_CPU_REGS, kCpuRegistersOffset, kCpuRegistersLength))
        return 0;

    // Read after the flags' decoder, which a self-test's pattern pass lets write into them.
    const ULONGLONG flags = bytes.Qword(kFlagsOffset);
    if ((flags & kEnvironmentalPresent) != 0 && code == 0x208 &&
        !walk.Field(&Translate_IIC_ENVIRONMENTAL_2,
                    kEnvironmentalOffset,
                    4,
                    MakeFieldId(TABLE_FRAME_HDR, FRAME_HDR_IIC_ENVIRONMENTAL_2_ENTRY)))
        return 0;
    if (iodSubpackets) {
        std::uint64_t cursor = kIodRegistersOffset;
        for (unsigned n = 0; n < 4; ++n) {
            if ((flags & IodPresent(n)) == 0)
                continue;
            if (!bytes.Pattern() && !bytes.Holds(cursor, kIodRegistersSize))
                return 0;
            if (!AddSubpacketHeading(info, IDS_IOD_SUBPACKET_HEADING, n) ||
                !walk.Block(&Translate_SYS22_SE_IOD_REGS, cursor, kIodRegistersSize))
                return 0;
            cursor += kIodRegistersSize;
        }
    }
    return 1;
}

int CorrectableSelfTestRun(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    return TranslateCorrectable(data, translatorMap, length, info, instance);
}

}  // namespace

extern "C" int Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(DunmarrowModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&CorrectableSelfTestRun,
                           "Translate_CORRECTABLE_CPU_IOD_ERROR_ENTRY",
                           kCorrectableSelfTestSize,
                           translatorMap,
                           info,
                           instance);
    }
    MarkErrlog(info);
    return TranslateCorrectable(data, translatorMap, length, info, instance);
}

extern "C" int Translate_UNCORRECTABLE_CPU_ERROR_ENTRY(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(DunmarrowModule());
    MarkErrlog(info);
    if (length == kSelfTestLength) {
        return RunSelfTest(&Translate_UNCORRECTABLE_CPU_ERROR_ENTRY,
                           "Translate_UNCORRECTABLE_CPU_ERROR_ENTRY",
                           kUncorrectableCpuSize,
                           translatorMap,
                           info,
                           instance);
    }
    const EntryBytes bytes(data, length, kUncorrectableCpuSize);
    if (!bytes.Pattern() && !bytes.Holds(0, kUncorrectableCpuSize))
        return 0;
    const EntryWalk walk{bytes, translatorMap, info, instance};
    if (!walk.Block(&Translate_SYS22_ERR_FLGS, 0, kFlagsSize) ||
        !walk.Block(&Translate_SYS22_ZV5_LOG_FRAME, kFlagsSize, kLogoutFrameSize))
        return 0;
    return walk.Subpackets(kCpuSubpacketsOffset, true);
}

// The subpackets lie back to back after the flags; the snapshots' nodes are not translated.
extern "C" int Translate_UNCORRECTABLE_IOD_ERROR_ENTRY(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*fieldId*/)
{
    CIDSResource resources(DunmarrowModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&Translate_UNCORRECTABLE_IOD_ERROR_ENTRY,
                           "Translate_UNCORRECTABLE_IOD_ERROR_ENTRY",
                           kUncorrectableIodSize,
                           translatorMap,
                           info,
                           instance);
    }
    const EntryBytes bytes(data, length, kUncorrectableIodSize);
    if (!bytes.Pattern() && !bytes.Holds(0, kUncorrectableIodSize))
        return 0;
    const EntryWalk walk{bytes, translatorMap, info, instance};
    if (!walk.Block(&Translate_SYS22_ERR_FLGS, 0, kFlagsSize))
        return 0;
    return walk.Subpackets(kFlagsSize, false);
}

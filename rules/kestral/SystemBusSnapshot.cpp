// The system-bus snapshot (QKSB): a header with the present-node mask and base address, then one
// subpacket for each present node, framed in a group and translated by the node's device type.
#include "rules/kestral/BasePhysAddr.h"
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/BrannockNames.h"
#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/RegisterDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <span>
#include <vector>

namespace {

constexpr DWORD kHeaderSize = 16;
constexpr DWORD kNodeMaskOffset = 4;
constexpr DWORD kBaseAddressOffset = 8;
constexpr DWORD kDeviceTypeOffset = 16;
constexpr DWORD kDeviceTypeWidth = 4;
constexpr unsigned kNodeCount = 9;
// Room for the header and one subpacket of each kind.
constexpr DWORD kSelfTestSize = 352;

constexpr kestral::RegisterLayout kBaseAddress{IDS_PHYS_ADDRESS, 8, {}, {}};

struct NodeKind {
    StructureTranslator* translate;
    DWORD size;
};

// The node's subpacket by the low 16 bits of its device-type register; null for any other type.
const NodeKind* KindOf(DWORD deviceType)
{
    static const NodeKind kIoPort{&Translate_QKIOP_SUBPACKET, 152};
    static const NodeKind kMemory{&Translate_QKMEM_SUBPACKET, 88};
    static const NodeKind kCpu{&Translate_QKEP_SUBPACKET, 96};
    int bytes = 0;
    const DWORD type = static_cast<DWORD>(bitslam(deviceType, 0xFFFF, bytes));
    if (type == 0x2000 || type == 0x2020)
        return &kIoPort;
    if (type == 0x5000)
        return &kMemory;
    if (type >= 0x8010 && type <= 0x8015)
        return &kCpu;
    return nullptr;
}

void PutLe32(BYTE* data, DWORD offset, DWORD value)
{
    for (DWORD i = 0; i < 4; ++i)
        data[offset + i] = static_cast<BYTE>(value >> (8 * i));
}

int AddGroupLine(CEvtInfo& info, DWORD id, WORD instance)
{
    return AddILV(info, IDS_QKSB_GROUP, id, instance, instance, CString(), CField::TEXT);
}

// Nodes 0, 2 and 4 as a memory module, a CPU module and an I/O port, back to back.
void WritePatternNodes(BYTE* data)
{
    PutLe32(data, kNodeMaskOffset, 0x15);
    PutLe32(data, 32, 0x5000);
    PutLe32(data, 120, 0x8010);
    PutLe32(data, 216, 0x2000);
}

int TranslateSnapshot(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance)
{
    const bool pattern = IsPatternPass(length);
    // A pattern pass writes its nodes, so it needs its data as well.
    if (data == nullptr || (!pattern && length < kHeaderSize))
        return 0;
    BYTE* bytes = static_cast<BYTE*>(data);
    if (!AddILV(info, IDS_QKSB_HEADING, FID_PLAIN, 0, CString(), CString(), CField::TEXT))
        return 0;
    if (!brannock::Translate_BASE_PHYS_ADDR(bytes + kBaseAddressOffset,
                                            brannock::MemberLength(length, 8),
                                            info,
                                            instance,
                                            MakeFieldId(TABLE_QKSB_SUBPACKET, 3)))
        return 0;
    if (pattern)
        WritePatternNodes(bytes);
    const DWORD mask = bytes::Le32({bytes + kNodeMaskOffset, 4}, 0).value_or(0);
    DWORD position = kHeaderSize;
    for (unsigned node = 0; node < kNodeCount; ++node) {
        if (((mask >> node) & 1) == 0)
            continue;
        // Nothing is read beyond the length: a node that does not fit ends the walk, and the snapshot.
        if (!pattern && !bytes::Fits(length, position + kDeviceTypeOffset, kDeviceTypeWidth))
            return 0;
        const DWORD deviceType = bytes::Le32({bytes + position + kDeviceTypeOffset, kDeviceTypeWidth}, 0).value_or(0);
        const NodeKind* kind = KindOf(deviceType);
        if (kind != nullptr && !pattern && !bytes::Fits(length, position, kind->size))
            return 0;
        if (!AddGroupLine(info, FID_GROUP_START, instance))
            return 0;
        // A node subpacket that fails does not end the walk.
        if (kind != nullptr) {
            kind->translate(bytes + position, translatorMap, pattern ? length : kind->size, info, node, 0);
            position += kind->size;
        }
        if (!AddGroupLine(info, FID_GROUP_END, instance))
            return 0;
    }
    return 1;
}

int RunSnapshotSelfTest(void* translatorMap, CEvtInfo& info, WORD instance)
{
    std::vector<BYTE> work(kSelfTestSize, 0);
    if (!TranslateSnapshot(work.data(), translatorMap, kPatternLength, info, 0))
        return 0;
    // Nodes 1, 3 and 4 over what the pattern pass left; the run covers the whole work area so that their
    // subpackets lie within its length.
    PutLe32(work.data(), 0, 0);
    PutLe32(work.data(), kNodeMaskOffset, 0x1A);
    std::fill_n(work.begin() + kBaseAddressOffset, 8, 0);
    const int result = TranslateSnapshot(work.data(), translatorMap, kSelfTestSize, info, 0);
    AddSelfTestLine(info, "Translate_QKSB_SUBPACKET", result, instance);
    return result;
}

}  // namespace

namespace brannock {

int Translate_BASE_PHYS_ADDR(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return kestral::TranslateRegister(kBaseAddress, field, length, info, instance, fieldId);
}

}  // namespace brannock

extern "C" int Translate_QKSB_SUBPACKET(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength)
        return RunSnapshotSelfTest(translatorMap, info, instance);
    return TranslateSnapshot(data, translatorMap, length, info, instance);
}

// The system-bus (QKSB) snapshot: a 16-byte header with the mask of the nodes present and the base
// address, then one subpacket for each present node, lowest node first, chosen by the low 16 bits of the
// device type at offset 16 of the node's subpacket header.
#include "rules/zv6/BrannockCalls.h"
#include "rules/zv6/Pellmont.h"
#include "rules/zv6/PellmontModule.h"
#include "rules/zv6/PellmontNames.h"
#include "rules/zv6/Record.h"
#include "rules/zv6/decoders/SnapshotFields.h"
#include "util/Bytes.h"

#include "port/translation/TransHelpers.h"

#include <cstdint>

namespace {

constexpr DWORD kHeaderSize = 16;
constexpr DWORD kNodeMaskOffset = 4;
constexpr DWORD kBaseAddressOffset = 8;
constexpr DWORD kDeviceTypeOffset = 16;
constexpr unsigned kNodeCount = 9;

struct NodeKind {
    StructureTranslator* translate;
    DWORD size;
};

// The node's subpacket by the low 16 bits of its device type; null for any other type.
const NodeKind* KindOf(DWORD deviceType)
{
    static const NodeKind kIoPort{&pellmont::CallIoPortSubpacket, 152};
    static const NodeKind kMemory{&pellmont::CallMemorySubpacket, 88};
    static const NodeKind kCpuModule{&Translate_SYS12_QKEP_SUBPACKET, 128};
    const DWORD type = deviceType & 0xFFFF;
    if (type == 0x2000 || type == 0x2020)
        return &kIoPort;
    if (type == 0x5000)
        return &kMemory;
    if ((type >= 0x8010 && type <= 0x8015) || type == 0x8024 || type == 0x8025)
        return &kCpuModule;
    return nullptr;
}

// The present nodes' subpackets, read only within the length: a node whose device type or subpacket does
// not fit ends the walk with FALSE. A device type outside the table is not translated and the position
// stays, so the later nodes are read at the same place. A node that fails does not end the walk.
int WalkNodes(BYTE* data, void* translatorMap, DWORD length, CEvtInfo& info)
{
    const bytes::Span block(data, length);
    const DWORD mask = bytes::Le32(block, kNodeMaskOffset).value_or(0);
    std::uint64_t position = kHeaderSize;
    bool translated = false;
    int last = 1;
    for (unsigned node = 0; node < kNodeCount; ++node) {
        if (((mask >> node) & 1) == 0)
            continue;
        const std::optional<DWORD> deviceType = bytes::Le32(block, position + kDeviceTypeOffset);
        if (!deviceType)
            return 0;
        const NodeKind* kind = KindOf(*deviceType);
        if (kind == nullptr)
            continue;
        if (!bytes::Fits(length, position, kind->size))
            return 0;
        last = kind->translate(data + position, translatorMap, kind->size, info, static_cast<WORD>(node), 0);
        translated = true;
        position += kind->size;
    }
    return !translated || last || length == kHeaderSize;
}

}  // namespace

// The header needs its 16 bytes. A pattern pass has no length to keep the walk within, so it walks no
// node: its self-test's header is zero-filled and names none anyway.
extern "C" int Translate_SYS12_QKSB_HDR(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(PellmontModule());
    if (length == kSelfTestLength)
        return RunSelfTest(
            &Translate_SYS12_QKSB_HDR, "Translate_SYS12_QKSB_HDR", kHeaderSize, translatorMap, info, instance);
    const bool pattern = IsPatternPass(length);
    if (!pattern && (length < kHeaderSize || data == nullptr))
        return 0;
    if (!zv6::Translate_SYS12_QKSB_BASE_ADDR(pellmont::Member(data, kBaseAddressOffset),
                                             pattern ? length : 8,
                                             info,
                                             instance,
                                             MakeFieldId(TABLE_QKSB_HDR, 3)))
        return 0;
    if (pattern)
        return 1;
    return WalkNodes(static_cast<BYTE*>(data), translatorMap, length, info);
}

// The I/O-port error entry: software flags, the I/O port's node subpacket and, when flag 15 says so, the
// channel subpacket: its header and one PCI-adapter subpacket (without its 8-byte header) per channel.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/IoEntries.h"
#include "rules/kestral/IoMembers.h"
#include "rules/kestral/IoNames.h"
#include "rules/kestral/IoStrings.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/PlainField.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

namespace {

using brannock::FieldMember;
using brannock::Plain;

constexpr DWORD kEntrySize = 176;
constexpr DWORD kNodeOffset = 24;
constexpr DWORD kNodeSize = 152;
constexpr DWORD kChannelHeaderSize = 8;
constexpr DWORD kChannelCountOffset = 6;
constexpr DWORD kElementSize = 432;
constexpr DWORD kElementTypeOffset = 2;
constexpr WORD kTranslatedElementType = 3;

constexpr kestral::PlainField kRevision{IDS_CHANNEL_REVISION, kestral::ValueKind::Dword, CField::DECIMAL};
constexpr kestral::PlainField kFlags{IDS_CHANNEL_FLAGS, kestral::ValueKind::Word, CField::DECIMAL};
constexpr kestral::PlainField kCount{IDS_CHANNEL_COUNT, kestral::ValueKind::Word, CField::DECIMAL};

const FieldMember kChannelMembers[] = {
    Plain(0, MakeFieldId(TABLE_CHANNEL_SUBPACKET_HEADER, 1), kRevision),
    Plain(4, MakeFieldId(TABLE_CHANNEL_SUBPACKET_HEADER, 2), kFlags),
    Plain(kChannelCountOffset, MakeFieldId(TABLE_CHANNEL_SUBPACKET_HEADER, 3), kCount),
};

WORD WordAt(const BYTE* data, DWORD offset)
{
    return bytes::Le16({data + offset, 2}, 0).value_or(0);
}

}  // namespace

extern "C" int Translate_CHANNEL_SUBPACKET_HEADER(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(&Translate_CHANNEL_SUBPACKET_HEADER,
                           "Translate_CHANNEL_SUBPACKET_HEADER",
                           kChannelHeaderSize,
                           translatorMap,
                           info,
                           instance);
    }
    // The heading comes before any length check; its result is not looked at.
    brannock::AddHeading(info, IDS_CHANNEL_HEADER);
    const bool pattern = IsPatternPass(length);
    if (!pattern && (length < kChannelHeaderSize || data == nullptr))
        return 0;
    if (!brannock::TranslateMembers(kChannelMembers, data, length, info, instance))
        return 0;
    if (data == nullptr)
        return 1;  // a pattern pass without a record walks no element
    BYTE* bytes = static_cast<BYTE*>(data);
    DWORD remaining = length - kChannelHeaderSize;
    DWORD offset = kChannelHeaderSize;
    for (WORD i = 0; i < WordAt(bytes, kChannelCountOffset); ++i) {
        // An element that would run past the record is not read.
        if (!pattern && remaining < kElementSize)
            return 0;
        // Only PCI-adapter elements (type 3) are translated; another ends the walk.
        if (WordAt(bytes, offset + kElementTypeOffset) != kTranslatedElementType)
            break;
        if (!Translate_PCIA_SUBPACKET(
                bytes + offset, translatorMap, brannock::MemberLength(length, kElementSize), info, i, 2, 0, 2))
            return 0;
        remaining -= kElementSize;
        offset += kElementSize;
    }
    return pattern || remaining == 0;
}

extern "C" int Translate_QKIOP_ERROR_ENTRY(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        // The software generic flags are cleared before the run with 176 bytes, so that it translates the
        // fixed part alone (the pattern pass leaves flag 15 set); the sub-structures keep their values.
        return RunSelfTest(&Translate_QKIOP_ERROR_ENTRY,
                           "Translate_QKIOP_ERROR_ENTRY",
                           kEntrySize,
                           translatorMap,
                           info,
                           instance,
                           {{0, 16}, {kNodeOffset, kNodeSize}});
    }
    const bool pattern = IsPatternPass(length);
    if (!pattern && (length < kEntrySize || data == nullptr))
        return 0;
    brannock::MarkForAnalysis(info);
    using brannock::Member;
    using brannock::MemberLength;
    if (!Translate_SW_ERR_FLAGS(data, translatorMap, MemberLength(length, 24), info, instance, 0))
        return 0;
    if (!Translate_QKIOP_SUBPACKET(
            Member(data, kNodeOffset), translatorMap, MemberLength(length, kNodeSize), info, instance, 0))
        return 0;
    if (data == nullptr)
        return 1;
    // The pattern pass always reaches the channel subpacket, which then runs its own self-test.
    if (pattern)
        brannock::SetGenericFlag(data, brannock::kChannelFlag);
    if (!brannock::GenericFlag(data, brannock::kChannelFlag))
        return pattern || length == kEntrySize;
    // The channel subpacket takes the rest of the record.
    return Translate_CHANNEL_SUBPACKET_HEADER(Member(data, kEntrySize),
                                              translatorMap,
                                              pattern ? kSelfTestLength : length - kEntrySize,
                                              info,
                                              instance,
                                              0) != 0;
}

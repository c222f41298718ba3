// The PCI-adapter subpacket (one PCI adapter on a hose of an I/O port: its channel, subtype, slots and the
// status blocks of its three HPCs) and the PCI-adapter error entry that carries it, with the PCI bus
// snapshot and the EISA system component that its software flags announce.
#include "rules/kestral/BasePhysAddr.h"
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/HpcRegisters.h"
#include "rules/kestral/IoEntries.h"
#include "rules/kestral/IoMembers.h"
#include "rules/kestral/IoNames.h"
#include "rules/kestral/IoStrings.h"
#include "rules/kestral/Members.h"
#include "rules/kestral/shared/DecodedField.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <array>
#include <cstring>

namespace {

constexpr DWORD kFullSize = 440;    // with the 8-byte header (the base physical address)
constexpr DWORD kHeaderless = 432;  // starting at the channel number
constexpr DWORD kHeaderSize = kFullSize - kHeaderless;
constexpr DWORD kSelectionOffset = 12;
constexpr DWORD kSlotsOffset = 24;
constexpr DWORD kHpcOffset = 32;
constexpr DWORD kHpcBlockSize = 136;
constexpr DWORD kHpcCount = 3;

constexpr DWORD kEntrySize = 464;
constexpr DWORD kEntrySubpacketOffset = 24;

enum GroupKind : DWORD { kNoGroup = 0, kPciaGroup = 1, kChannelGroup = 2 };

constexpr std::array<WORD, 6> kChannelPattern{0xFFFF, 0, 0, 1, 2, 3};

int TranslateChannelNumber(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return kestral::TranslateDecodedField<WORD>(
        {IDS_CHANNEL_NUMBER, CField::DECIMAL}, kChannelPattern, field, length, info, instance, fieldId, [&](WORD v) {
            // Hoses 0-3 are named; another number is no failure.
            return v > 3 || kestral::AddTextLine(info, IDS_HOSE_0 + v, instance);
        });
}

// The subpacket as its own self-test runs it: key 0, the 440-byte form in a "PCIA_SUBPACKET" group.
int TranslateFullSubpacket(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    return Translate_PCIA_SUBPACKET(data, translatorMap, length, info, instance, 0, 0, 0);
}

// The record of either form, addressed by the offsets of the 440-byte form.
struct Record {
    BYTE* data;
    DWORD base;  // 8 when the data begins at the channel number

    void* At(DWORD offset) const { return data != nullptr ? data + (offset - base) : nullptr; }
};

bool AddGroupAndHeading(CEvtInfo& info, DWORD kind, DWORD groupId, WORD instance)
{
    if (kind == kNoGroup)
        return true;
    brannock::AddGroupLine(
        info, kind == kPciaGroup ? IDS_GROUP_PCIA_SUBPACKET : IDS_GROUP_CHANNEL_SUBPACKET, groupId, instance);
    return groupId != FID_GROUP_START || brannock::AddHeading(info, IDS_PCIA_SUBPACKET_HEADING);
}

}  // namespace

extern "C" int Translate_PCIA_SUBPACKET(void* data,
                                        void* translatorMap,
                                        DWORD length,
                                        CEvtInfo& info,
                                        WORD instance,
                                        DWORD key,
                                        DWORD headerFlag,
                                        DWORD groupKind)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        // The HPC status blocks keep what the pattern pass left in them.
        return RunSelfTest(&TranslateFullSubpacket,
                           "Translate_PCIA_SUBPACKET",
                           kFullSize,
                           translatorMap,
                           info,
                           instance,
                           {{kHpcOffset, kHpcCount * kHpcBlockSize}});
    }
    // Key 0: the 440-byte form in a "PCIA_SUBPACKET" group; key 1: the form from the header flag, the same
    // group; key 2 and up: the group kind as well. Only the low bytes of the two are read.
    const bool withHeader = key == 0 || (headerFlag & 0xFF) != 0;
    const DWORD kind = key >= 2 ? groupKind & 0xFF : kPciaGroup;
    if (kind > kChannelGroup)
        return 0;
    const DWORD size = withHeader ? kFullSize : kHeaderless;
    // Length 0 stands for the whole form: the caller vouches that its bytes are there.
    if (length == 0)
        length = size;
    const bool pattern = IsPatternPass(length);
    if (!pattern && (length < size || data == nullptr))
        return 0;
    const Record record{static_cast<BYTE*>(data), withHeader ? 0 : kHeaderSize};
    if (!AddGroupAndHeading(info, kind, FID_GROUP_START, instance))
        return 0;
    using brannock::MemberLength;
    if (withHeader && !brannock::Translate_BASE_PHYS_ADDR(
                          record.At(0), MemberLength(length, 8), info, instance, MakeFieldId(TABLE_PCIA_SUBPACKET, 1)))
        return 0;
    if (!TranslateChannelNumber(
            record.At(8), MemberLength(length, 2), info, instance, MakeFieldId(TABLE_PCIA_SUBPACKET, 2)))
        return 0;
    if (!brannock::TranslateSubpacketType(
            record.At(10), MemberLength(length, 2), info, instance, MakeFieldId(TABLE_PCIA_SUBPACKET, 3)))
        return 0;
    DWORD selections[kHpcCount] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    if (record.data != nullptr) {
        BYTE* words = static_cast<BYTE*>(record.At(kSelectionOffset));
        if (pattern)
            std::memset(words, 0xFF, sizeof selections);
        std::memcpy(selections, words, sizeof selections);
    }
    if (selections[2] == 0) {
        if (!brannock::AddHeading(info, IDS_INTERNAL_PCI))
            return 0;
    } else if (!brannock::TranslatePciaSlotPresent(record.At(kSlotsOffset),
                                                   MemberLength(length, 4),
                                                   info,
                                                   instance,
                                                   MakeFieldId(TABLE_PCIA_SUBPACKET, 5))) {
        return 0;
    }
    for (DWORD i = 0; i < kHpcCount; ++i) {
        if (!Translate_HPC_STATUS(record.At(kHpcOffset + kHpcBlockSize * i),
                                  translatorMap,
                                  MemberLength(length, kHpcBlockSize),
                                  info,
                                  static_cast<WORD>(i),
                                  1,
                                  selections[i]))
            return 0;
    }
    if (!AddGroupAndHeading(info, kind, FID_GROUP_END, instance))
        return 0;
    return brannock::StructureResult(length, size);
}

extern "C" int Translate_PCIA_ERROR_ENTRY(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        // Every member is a structure of its own: nothing is zeroed between the two runs.
        return RunSelfTest(&Translate_PCIA_ERROR_ENTRY,
                           "Translate_PCIA_ERROR_ENTRY",
                           kEntrySize,
                           translatorMap,
                           info,
                           instance,
                           {{0, kEntrySize}});
    }
    const bool pattern = IsPatternPass(length);
    if (!pattern && (length < kEntrySize || data == nullptr))
        return 0;
    brannock::MarkForAnalysis(info);
    using brannock::Member;
    using brannock::MemberLength;
    if (!Translate_SW_ERR_FLAGS(data, translatorMap, MemberLength(length, 24), info, instance, 0))
        return 0;
    if (!Translate_PCIA_SUBPACKET(Member(data, kEntrySubpacketOffset),
                                  translatorMap,
                                  MemberLength(length, kFullSize),
                                  info,
                                  instance,
                                  2,
                                  1,
                                  kNoGroup))
        return 0;
    if (data == nullptr)
        return 1;  // a pattern pass without a record has no flags to read
    const bytes::Span record(static_cast<const BYTE*>(data), pattern ? kEntrySize : length);
    return brannock::TranslateOptionalParts(record, kEntrySize, 0, pattern, translatorMap, info);
}

// The I/O database information: how an I/O port is populated, and for each of its four PCI adapters how
// many HPCs it has and which are present. Every field is labelled "USHORT"; the analysis names tell them
// apart.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/IoMembers.h"
#include "rules/kestral/IoNames.h"
#include "rules/kestral/IoStrings.h"
#include "rules/kestral/Members.h"
#include "rules/toolkit/kit/RuleKit.h"

namespace {

using brannock::FieldMember;
using brannock::Plain;

constexpr DWORD kPortInfoSize = 20;
constexpr DWORD kAdapterInfoSize = 4;
constexpr DWORD kAdapterCount = 4;

constexpr kestral::PlainField kUshort{IDS_USHORT, kestral::ValueKind::Word, CField::DECIMAL};

const FieldMember kPortMembers[] = {
    Plain(0, MakeFieldId(TABLE_IODB_QKIOP_INFO, 1), kUshort),
    Plain(2, MakeFieldId(TABLE_IODB_QKIOP_INFO, 2), kUshort),
};

const FieldMember kAdapterMembers[] = {
    Plain(0, MakeFieldId(TABLE_IODB_PCIA_INFO, 1), kUshort),
    Plain(2, MakeFieldId(TABLE_IODB_PCIA_INFO, 2), kUshort),
};

}  // namespace

extern "C" int Translate_IODB_PCIA_INFO(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(
            &Translate_IODB_PCIA_INFO, "Translate_IODB_PCIA_INFO", kAdapterInfoSize, translatorMap, info, instance);
    }
    if (!IsPatternPass(length) && (length < kAdapterInfoSize || data == nullptr))
        return 0;
    if (!brannock::TranslateMembers(kAdapterMembers, data, length, info, instance))
        return 0;
    return brannock::StructureResult(length, kAdapterInfoSize);
}

extern "C" int Translate_IODB_QKIOP_INFO(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        // The adapter records keep what the pattern pass left (zero).
        return RunSelfTest(&Translate_IODB_QKIOP_INFO,
                           "Translate_IODB_QKIOP_INFO",
                           kPortInfoSize,
                           translatorMap,
                           info,
                           instance,
                           {{4, kAdapterCount * kAdapterInfoSize}});
    }
    if (!IsPatternPass(length) && (length < kPortInfoSize || data == nullptr))
        return 0;
    if (!brannock::TranslateMembers(kPortMembers, data, length, info, instance))
        return 0;
    for (DWORD i = 0; i < kAdapterCount; ++i) {
        if (!Translate_IODB_PCIA_INFO(brannock::Member(data, 4 + kAdapterInfoSize * i),
                                      translatorMap,
                                      brannock::MemberLength(length, kAdapterInfoSize),
                                      info,
                                      static_cast<WORD>(i),
                                      0))
            return 0;
    }
    return brannock::StructureResult(length, kPortInfoSize);
}

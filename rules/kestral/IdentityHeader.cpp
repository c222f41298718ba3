// The system identity header of the Kestral processor entries: active CPUs, revisions and the system and
// module serial numbers.
#include "rules/kestral/Brannock.h"
#include "rules/kestral/BrannockModule.h"
#include "rules/kestral/BrannockNames.h"
#include "rules/kestral/BrannockStrings.h"
#include "rules/kestral/FieldLines.h"
#include "rules/kestral/Members.h"
#include "rules/toolkit/kit/RuleKit.h"

namespace {

constexpr DWORD kHeaderSize = 64;
constexpr DWORD kSerialNumSize = 16;
constexpr DWORD kSerialTextWidth = 10;
constexpr DWORD kValueWidth = 4;

// Serial-number structure: the text at offset 0, then reserved words that are not shown.
int TranslateSerialNum(FieldTranslator* text, DWORD table, void* data, DWORD length, CEvtInfo& info, WORD instance)
{
    if (!IsPatternPass(length) && (length < kSerialNumSize || data == nullptr))
        return 0;
    if (!text(data,
              brannock::MemberLength(length, kSerialTextWidth),
              info,
              instance,
              MakeFieldId(table, SERIAL_NUM_SN_ENTRY)))
        return 0;
    return brannock::StructureResult(length, kSerialNumSize);
}

}  // namespace

extern "C" int Translate_SYS12_ACT_CPUS(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    CIDSResource resources(BrannockModule());
    return brannock::TranslateDwordField(IDS_ACTIVE_CPUS, field, length, info, instance, fieldId);
}

extern "C" int Translate_SYS12_HW_REV(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    CIDSResource resources(BrannockModule());
    return brannock::TranslateDwordField(IDS_HARDWARE_REV, field, length, info, instance, fieldId);
}

extern "C" int Translate_SYS12_QKEP_SYS_REV(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    CIDSResource resources(BrannockModule());
    return brannock::TranslateDwordField(IDS_SYSTEM_REVISION, field, length, info, instance, fieldId);
}

extern "C" int Translate_SYS12_QKSB_NODES(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    CIDSResource resources(BrannockModule());
    return brannock::TranslateDwordField(IDS_PRESENT_NODES, field, length, info, instance, fieldId);
}

extern "C" int Translate_SYS12_SYS_SN(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    CIDSResource resources(BrannockModule());
    return brannock::TranslateTextField(
        IDS_SYSTEM_SERIAL_NUMBER, kSerialTextWidth, field, length, info, instance, fieldId);
}

extern "C" int Translate_SYS12_MOD_SN(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    CIDSResource resources(BrannockModule());
    return brannock::TranslateTextField(
        IDS_MODULE_SERIAL_NUMBER, kSerialTextWidth, field, length, info, instance, fieldId);
}

extern "C" int Translate_SERIAL_NUM(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength)
        return RunSelfTest(
            &Translate_SERIAL_NUM, "Translate_SERIAL_NUM", kSerialNumSize, translatorMap, info, instance);
    return TranslateSerialNum(&Translate_SYS12_SYS_SN, TABLE_SERIAL_NUM, data, length, info, instance);
}

extern "C" int Translate_MOD_SERIAL_NUM(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(
            &Translate_MOD_SERIAL_NUM, "Translate_MOD_SERIAL_NUM", kSerialNumSize, translatorMap, info, instance);
    }
    return TranslateSerialNum(&Translate_SYS12_MOD_SN, TABLE_MOD_SERIAL_NUM, data, length, info, instance);
}

extern "C" int Translate_COMMON_QKEP_HEADER(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD /*key*/)
{
    CIDSResource resources(BrannockModule());
    if (length == kSelfTestLength) {
        // The serial-number structures (offsets 24-55) keep the letters of the pattern pass.
        return RunSelfTest(&Translate_COMMON_QKEP_HEADER,
                           "Translate_COMMON_QKEP_HEADER",
                           kHeaderSize,
                           translatorMap,
                           info,
                           instance,
                           {{24, 2 * kSerialNumSize}});
    }
    if (!IsPatternPass(length) && (length < kHeaderSize || data == nullptr))
        return 0;
    using brannock::Member;
    using brannock::MemberLength;
    const DWORD value = MemberLength(length, kValueWidth);
    const DWORD serial = MemberLength(length, kSerialNumSize);
    const bool ok =
        Translate_SYS12_ACT_CPUS(Member(data, 16),
                                 value,
                                 info,
                                 instance,
                                 MakeFieldId(TABLE_COMMON_QKEP_HEADER, QKEP_HEADER_ACT_CPUS_ENTRY)) &&
        Translate_SYS12_HW_REV(
            Member(data, 20), value, info, instance, MakeFieldId(TABLE_COMMON_QKEP_HEADER, QKEP_HEADER_HW_REV_ENTRY)) &&
        Translate_SERIAL_NUM(Member(data, 24), translatorMap, serial, info, instance, 0) &&
        Translate_MOD_SERIAL_NUM(Member(data, 40), translatorMap, serial, info, instance, 0) &&
        Translate_SYS12_QKEP_SYS_REV(
            Member(data, 60), value, info, instance, MakeFieldId(TABLE_COMMON_QKEP_HEADER, QKEP_HEADER_SYS_REV_ENTRY));
    return ok && brannock::StructureResult(length, kHeaderSize);
}

#include "rules/config/CountedStrings.h"

#include "rules/config/QuenbyStrings.h"
#include "rules/toolkit/kit/FieldDecoder.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <cstring>
#include <string>

namespace quenby {
namespace {

enum class TextRule { Plain, NotLogged, MultiLine };

CString BuildText(const char* text, std::size_t length, TextRule rule)
{
    std::string built;
    if (rule == TextRule::MultiLine) {
        for (std::size_t i = 0; i < length && text[i] != '\0'; ++i) {
            if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
                built += "\r\n          ";
            else
                built += text[i];
        }
    } else {
        const void* nul = std::memchr(text, '\0', length);
        built.assign(text, nul != nullptr ? static_cast<const char*>(nul) - text : length);
        if (built.empty() && rule == TextRule::NotLogged)
            return LoadText(IDS_NOT_LOGGED);
    }
    return CString(built.data(), static_cast<int>(built.size()));
}

int DecodeCountedString(
    UINT label, TextRule rule, DWORD nominal, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    if (IsPatternPass(length) || length < nominal || field == nullptr)
        return 0;
    const BYTE* head = static_cast<const BYTE*>(field);
    const WORD textLength = ReadFieldValue<WORD>(head + 2);
    const CString text = BuildText(reinterpret_cast<const char*>(head + kStringHead), textLength, rule);
    return AddILV(info, label, fieldId, instance, text, CString(), CField::TEXT) && length == nominal;
}

template <UINT Label, TextRule Rule, DWORD Nominal>
int CountedString(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return DecodeCountedString(Label, Rule, Nominal, field, length, info, instance, fieldId);
}

template <int Index>
constexpr FieldTranslator* Environment = &CountedString<IDS_ENV_VAR_1 + Index, TextRule::Plain, kEnvironmentNominal>;

}  // namespace

FieldTranslator* const Translate_TLV_STR_MFG = &CountedString<IDS_TLV_MFG, TextRule::Plain, kStringNominal>;
FieldTranslator* const Translate_TLV_STR_MODEL = &CountedString<IDS_TLV_MODEL, TextRule::NotLogged, kStringNominal>;
FieldTranslator* const Translate_TLV_STR_PART_NUM =
    &CountedString<IDS_TLV_PART_NUM, TextRule::NotLogged, kStringNominal>;
FieldTranslator* const Translate_TLV_STR_SERIAL_NUM =
    &CountedString<IDS_TLV_SERIAL_NUM, TextRule::NotLogged, kStringNominal>;
FieldTranslator* const Translate_TLV_STR_REV_LEVEL =
    &CountedString<IDS_TLV_REV_LEVEL, TextRule::NotLogged, kStringNominal>;
FieldTranslator* const Translate_TLV_STR_FIRMWARE_REV =
    &CountedString<IDS_TLV_FIRMWARE_REV, TextRule::NotLogged, kStringNominal>;
FieldTranslator* const Translate_TLV_STR_SELF_TEST =
    &CountedString<IDS_TLV_SELF_TEST, TextRule::NotLogged, kStringNominal>;
FieldTranslator* const Translate_TLV_STR_CONSOLE_REV =
    &CountedString<IDS_TLV_CONSOLE_REV, TextRule::Plain, kStringNominal>;
FieldTranslator* const Translate_TLV_STR_INIT_LOG =
    &CountedString<IDS_TLV_INIT_LOG, TextRule::MultiLine, kStringNominal>;
FieldTranslator* const Translate_TLV_STR_INTER_LEAVE =
    &CountedString<IDS_TLV_INTER_LEAVE, TextRule::MultiLine, kStringNominal>;

FieldTranslator* const kEnvironmentDecoders[kEnvironmentStrings] = {
    Environment<0>,
    Environment<1>,
    Environment<2>,
    Environment<3>,
    Environment<4>,
    Environment<5>,
    Environment<6>,
    Environment<7>,
    Environment<8>,
    Environment<9>,
    Environment<10>,
};

std::array<CountedField, kFruStrings> FruIdentityStrings(DWORD table, DWORD firstEntry)
{
    FieldTranslator* const decoders[kFruStrings] = {Translate_TLV_STR_MFG,
                                                    Translate_TLV_STR_MODEL,
                                                    Translate_TLV_STR_PART_NUM,
                                                    Translate_TLV_STR_SERIAL_NUM,
                                                    Translate_TLV_STR_REV_LEVEL,
                                                    Translate_TLV_STR_FIRMWARE_REV,
                                                    Translate_TLV_STR_SELF_TEST};
    std::array<CountedField, kFruStrings> fields{};
    for (int i = 0; i < kFruStrings; ++i)
        fields[i] = {decoders[i], MakeFieldId(table, firstEntry + i)};
    return fields;
}

int DecodeStrings(void* data,
                  DWORD length,
                  DWORD bound,
                  DWORD& at,
                  std::span<const CountedField> fields,
                  DWORD nominal,
                  CEvtInfo& info,
                  WORD instance,
                  DWORD* consumed)
{
    BYTE* base = static_cast<BYTE*>(data);
    if (IsPatternPass(length))
        return fields[0].decode(base != nullptr ? base + at : nullptr, length, info, instance, fields[0].fieldId);
    if (base == nullptr)
        return 0;
    int result = 1;
    for (const CountedField& field : fields) {
        const bytes::Span within(base, bound);
        const std::optional<WORD> textLength = bytes::Le16(within, std::uint64_t{at} + 2);
        if (!textLength || !bytes::Fits(bound, at, std::uint64_t{kStringHead} + *textLength))
            return 0;
        result = field.decode(base + at, nominal, info, instance, field.fieldId);
        if (!result)
            return 0;
        const DWORD size = kStringHead + *textLength;
        at += size;
        if (consumed != nullptr)
            *consumed += size;
    }
    return result;
}

}  // namespace quenby

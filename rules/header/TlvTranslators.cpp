/*
 * Turns one TLV into one text line, for the exported translators and for the header translator
 * alike. An exported function goes through TranslateExported, which settles the self-test and null
 * data, then TranslateTlv, which strips the tag word, then TranslateCountedString, which reads
 * count and text. Two sizes travel side by side: length is the nominal size that decides success,
 * and bound is the number of bytes that may be read.
 */
#include "port/translation/TransHelpers.h"
#include "rules/header/Corriden.h"
#include "rules/header/CorridenStrings.h"
#include "rules/header/HeaderNames.h"
#include "rules/header/TlvTranslate.h"
#include "rules/toolkit/kit/RuleKit.h"
#include "util/Bytes.h"

#include <algorithm>
#include <cstring>

namespace {

// The nominal 16 bytes of the TLV less its 2-byte tag word.
constexpr DWORD kStringLeafWidth = 14;
constexpr DWORD kCountWidth = 2;

// Where a TLV's text goes: the name table for its field id and the string id of its label.
struct TlvFieldInfo {
    DWORD table;
    UINT label;
};

TlvFieldInfo InfoOf(TlvField field)
{
    switch (field) {
    case TlvField::SystemType:
        return {TABLE_DSR_TLV, IDS_SYSTEM_TYPE};
    case TlvField::OsVersion:
        return {TABLE_OS_VER_TLV, IDS_OS_VER_TLV};
    case TlvField::SerialNumber:
        return {TABLE_SERIAL_NUMBER_TLV, IDS_SYSTEM_SERIAL_NUMBER};
    case TlvField::DeviceType:
        return {TABLE_DDR_TLV, IDS_DEVICE_TYPE};
    }
    // Reached only by a value outside the enumeration; a new TlvField needs its own case, or its
    // text lands under table 0 with label 0.
    return {0, 0};
}

int AddText(const TlvFieldInfo& target, const CString& text, CEvtInfo& info, WORD instance)
{
    return AddILV(
        info, target.label, MakeFieldId(target.table, TLV_TEXT_ENTRY), instance, text, CString(), CField::TEXT);
}

// The counted string at field: 14 bytes nominal, read within bound bytes.
int TranslateCountedString(
    const TlvFieldInfo& target, const BYTE* field, DWORD length, DWORD bound, CEvtInfo& info, WORD instance)
{
    // Must come before any use of field, which is null in this pass. The text is 12 letters long.
    if (IsPatternPass(length)) {
        // A buffer of the leaf's width filled with 'a', its count the width less the count word.
        return AddText(target, CString('a', kStringLeafWidth - kCountWidth), info, instance);
    }
    if (length < kStringLeafWidth || bound < kCountWidth)
        return 0;
    const char* text = reinterpret_cast<const char*>(field + kCountWidth);
    // The count comes from the data and is capped by what is left after the count word. For the
    // bytes 60 00 04 00 and a four-character text with its NUL, bound is 9 for the TLV and 7 here,
    // so room is min(4, 5) = 4.
    const DWORD room = std::min<DWORD>(bytes::Le16({field, bound}, 0).value_or(0), bound - kCountWidth);
    const void* nul = std::memchr(text, '\0', room);
    const DWORD count = nul != nullptr ? static_cast<DWORD>(static_cast<const char*>(nul) - text) : room;
    // The line is added before the length is judged: a TLV length of 20 arrives as 18, so the text
    // appears but the result is 0.
    return AddText(target, CString(text, static_cast<int>(count)), info, instance) && length == kStringLeafWidth;
}

// The common body of the exported functions; self is the exported function, handed to the
// self-test so that it can be run on test data.
int TranslateExported(TlvField field,
                      const char* name,
                      TRANSLATE_FUNC self,
                      void* data,
                      void* translatorMap,
                      DWORD length,
                      CEvtInfo& info,
                      WORD instance)
{
    CIDSResource resources(CorridenModule());
    if (length == kSelfTestLength) {
        return RunSelfTest(self, name, kTlvNominalLength, translatorMap, info, instance);
    }
    // A pattern pass needs no data, so null is refused only for a real length.
    if (!IsPatternPass(length) && data == nullptr)
        return 0;
    // The caller vouches for length bytes.
    return TranslateTlv(field, static_cast<const BYTE*>(data), length, length, info, instance);
}

}  // namespace

int TranslateTlv(TlvField field, const BYTE* tlv, DWORD length, DWORD bound, CEvtInfo& info, WORD instance)
{
    const TlvFieldInfo target = InfoOf(field);
    if (IsPatternPass(length))
        return TranslateCountedString(target, nullptr, length, 0, info, instance);
    // Keeps both subtractions below from wrapping. A bound of 2 or 3 gets through here but leaves
    // less than a count word, and the leaf then returns 0.
    if (length < kTlvNominalLength || bound < kCountWidth)
        return 0;
    // The leaf's length is the nominal one less the tag word; its bytes are the TLV's less the tag word.
    return TranslateCountedString(
               target, tlv + kCountWidth, length - kCountWidth, bound - kCountWidth, info, instance) &&
           length == kTlvNominalLength;
}

extern "C" {

// The unnamed last parameter is the key, which these translators ignore; they differ only in
// field, name and own address.
RULE_API int Translate_DSR_TLV(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    return TranslateExported(
        TlvField::SystemType, "Translate_DSR_TLV", &Translate_DSR_TLV, data, translatorMap, length, info, instance);
}

RULE_API int Translate_OS_VER_TLV(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    return TranslateExported(TlvField::OsVersion,
                             "Translate_OS_VER_TLV",
                             &Translate_OS_VER_TLV,
                             data,
                             translatorMap,
                             length,
                             info,
                             instance);
}

RULE_API int Translate_SERIAL_NUMBER_TLV(
    void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    return TranslateExported(TlvField::SerialNumber,
                             "Translate_SERIAL_NUMBER_TLV",
                             &Translate_SERIAL_NUMBER_TLV,
                             data,
                             translatorMap,
                             length,
                             info,
                             instance);
}

RULE_API int Translate_DDR_TLV(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD)
{
    return TranslateExported(
        TlvField::DeviceType, "Translate_DDR_TLV", &Translate_DDR_TLV, data, translatorMap, length, info, instance);
}

}  // extern "C"

// Counted strings: a 16-bit type, a 16-bit text length L and L text bytes, packed back to back. Each
// decoder is handed the nominal size of its string's type (6, or 8 for the environment variables) and
// reads L from the head; the structure around it guarantees that head and text lie within its data
// (DecodeStrings), so a decoder never reads past them.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

#include <array>
#include <span>

namespace quenby {

constexpr DWORD kStringNominal = 6;
constexpr DWORD kEnvironmentNominal = 8;
constexpr DWORD kStringHead = 4;
constexpr int kEnvironmentStrings = 11;

extern FieldTranslator* const Translate_TLV_STR_MFG;
extern FieldTranslator* const Translate_TLV_STR_MODEL;
extern FieldTranslator* const Translate_TLV_STR_PART_NUM;
extern FieldTranslator* const Translate_TLV_STR_SERIAL_NUM;
extern FieldTranslator* const Translate_TLV_STR_REV_LEVEL;
extern FieldTranslator* const Translate_TLV_STR_FIRMWARE_REV;
extern FieldTranslator* const Translate_TLV_STR_SELF_TEST;
extern FieldTranslator* const Translate_TLV_STR_CONSOLE_REV;
extern FieldTranslator* const Translate_TLV_STR_INIT_LOG;
extern FieldTranslator* const Translate_TLV_STR_INTER_LEAVE;
// Translate_TLV_STR_LB11 to Translate_TLV_STR_LB21, "   Environmental Var 1:" to "... 11:".
extern FieldTranslator* const kEnvironmentDecoders[kEnvironmentStrings];

struct CountedField {
    FieldTranslator* decode;
    DWORD fieldId;
};

// The seven identity strings of a FRU, manufacturer to self-test information, as entries firstEntry on
// of table.
constexpr int kFruStrings = 7;
std::array<CountedField, kFruStrings> FruIdentityStrings(DWORD table, DWORD firstEntry);

// The strings of a structure in order from offset at, each decoded with the nominal size when its head
// and text lie within the first bound bytes; at moves past each, and *consumed (when given) grows by
// each. 0 at the first string that does not fit or fails, else the last decoder's result. A pattern pass
// (length negative) hands the first decoder that length, which fails.
int DecodeStrings(void* data,
                  DWORD length,
                  DWORD bound,
                  DWORD& at,
                  std::span<const CountedField> fields,
                  DWORD nominal,
                  CEvtInfo& info,
                  WORD instance,
                  DWORD* consumed = nullptr);

}  // namespace quenby

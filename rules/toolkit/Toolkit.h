// The rule-library contract: what every rule library and the translation library agree on. Declares
// nothing of any one library; the toolkit's services below are exported by Ambrith, which every rule
// library links (Ambrith's own translators are in rules/toolkit/Ambrith.h).
//
// A translator is a plain function with an unmangled name, found by name in the translator map:
//   structure translator: int f(void* data, void* translatorMap, DWORD length, CEvtInfo& info,
//                               WORD instance, DWORD fieldId)
//   field translator:     int f(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
// A translator that reads further arguments has a prototype of its own and is called only through it.
// Nonzero is success. The length is read as a signed 32-bit number: -1 asks for the self-test, any other
// negative value for the pattern pass, and a length below the structure's size fails at once.
//
// A field id holds the table number in bits 31-20, the entry index in bits 19-4 and the instance in
// bits 3-0; tables are registered by number with SetNameArray and read with LookupName.
//
// A rule library is built with hidden visibility and marks with RULE_API only what it exports: its
// EnumerateFunctions and its translators, all extern "C".
#pragma once

#include "port/afx/CString.h"
#include "port/afx/Lists.h"
#include "port/afx/Time.h"
#include "port/translation/EvtInfo.h"
#include "port/translation/Field.h"
#include "port/translation/Trans.h"
#include "port/translation/TransHelpers.h"
#include "port/win32/WinTypes.h"

#define RULE_API __attribute__((visibility("default")))

// The two translator shapes. A library declares its translators by shape (`RULE_API StructureTranslator
// Translate_X;` inside extern "C") and defines them with the parameter list spelled out.
using StructureTranslator =
    int(void* data, void* translatorMap, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
using FieldTranslator = int(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);
using TRANSLATE_FUNC = StructureTranslator*;
using FIELD_TRANSLATE_FUNC = FieldTranslator*;

// One row of a field-name table: the field's analysis name (may hold a '%' conversion that the
// instance fills in) and its outputs mask. The name is lasting, so that the fields named by it share
// its text; `formatted` records once whether the name holds a '%'.
struct FIELD_DATA {
    FIELD_DATA(CString rowName, DWORD rowOutputs)
        : name(CString::Lasting(rowName, rowName.GetLength())), outputs(rowOutputs), formatted(name.Find('%') >= 0)
    {
    }
    CString name;
    DWORD outputs;
    bool formatted;
};

// Outputs mask bits of a row.
constexpr DWORD OUTPUT_TYPED = 1;  // to the inference engine with its typed value
constexpr DWORD OUTPUT_HEX = 8;    // to the inference engine as a hexadecimal number

constexpr DWORD MakeFieldId(DWORD table, DWORD entry)
{
    return (table << 20) | ((entry & 0xFFFF) << 4);
}
constexpr DWORD FieldTable(DWORD fieldId)
{
    return fieldId >> 20;
}
constexpr DWORD FieldEntry(DWORD fieldId)
{
    return (fieldId >> 4) & 0xFFFF;
}
constexpr DWORD FieldInstance(DWORD fieldId)
{
    return fieldId & 0xF;
}

// Reserved ids of table 0: lines that are not structure fields.
constexpr DWORD FID_PLAIN = 0;          // label and value, no analysis name
constexpr DWORD FID_HEX_DUMP = 176;     // a hex-dump line (also the string dump)
constexpr DWORD FID_BRIEF = 192;        // the event's short translation
constexpr DWORD FID_FREE_TEXT = 208;    // a free text line
constexpr DWORD FID_FRAMED = 224;       // a framed heading
constexpr DWORD FID_GROUP_START = 240;  // start of a group; its label is the group's name
constexpr DWORD FID_GROUP_END = 256;    // end of a group

// The value that marks a field that is not present (the DWORD form of AddILV only).
constexpr DWORD FIELD_NOT_PRESENT = 0xDEADBEEF;

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

extern "C" {

// Each library's registration, found by the translation library with dlsym in that library (so every
// library links with -Bsymbolic): appends the names of its translators to names, registers its name
// tables and returns 1.
RULE_API int EnumerateFunctions(CStringList* names);

// Name tables: one process-wide registry from table number to the table's first row. Registering a
// number again replaces the earlier table.
RULE_API void SetNameArray(DWORD table, FIELD_DATA* rows);
// The name of the entry, formatted with the instance; outputs gets the entry's mask. A table that is not
// registered, or an entry past the end of a table whose length is known, gives "" and leaves outputs.
RULE_API CString LookupName(DWORD fieldId, DWORD& outputs);

// Gathers the bits of value that mask selects into the low bits of the result, lowest first; bytes gets
// the storage width of the gathered field (1, 2, 4 or 8).
RULE_API ULONGLONG bitslam(ULONGLONG value, ULONGLONG mask, int& bytes);
// The inverse: spreads the low bits of value over the set bits of mask, lowest first.
RULE_API ULONGLONG bitunslam(ULONGLONG mask, ULONGLONG value);

// The translator registered under name, else the hex dump. Throws a CString when neither is registered
// (a null map has neither).
RULE_API TRANSLATE_FUNC GetAddressFromMap(CTranslatorMap* map, CString name);

// Pass flags: the translation-only flag (DoTrans/EndTrans) and the analysis-only flag
// (DoAnalysis/EndAnalysis), read by the storage-event translation.
RULE_API void DoTrans();
RULE_API void EndTrans();
RULE_API void DoAnalysis();
RULE_API void EndAnalysis();

}  // extern "C"

#if defined(__clang__)
#pragma clang diagnostic pop
#endif

// AddILV: adds one display field. The label is string labelId of the current resource module (0: none),
// formatted with the instance when it holds '%'; the id is fieldId OR (instance AND 15); the analysis
// name and outputs come from LookupName. An empty text is made from a numeric value by format (0 hex,
// 1 decimal, 2 octal; 4 keeps it empty). The result is CEvtInfo::AddField's. The DWORD form adds nothing
// for FIELD_NOT_PRESENT and returns 1. These are overloads, so they carry C++ names; other rule libraries
// reach them by linking Ambrith.
RULE_API int AddILV(
    CEvtInfo& info, UINT labelId, DWORD fieldId, DWORD instance, CString value, CString text, CField::OUTFORMAT format);
RULE_API int AddILV(
    CEvtInfo& info, UINT labelId, DWORD fieldId, DWORD instance, DWORD value, CString text, CField::OUTFORMAT format);
RULE_API int AddILV(
    CEvtInfo& info, UINT labelId, DWORD fieldId, DWORD instance, WORD value, CString text, CField::OUTFORMAT format);
RULE_API int AddILV(
    CEvtInfo& info, UINT labelId, DWORD fieldId, DWORD instance, int value, CString text, CField::OUTFORMAT format);
RULE_API int AddILV(CEvtInfo& info,
                    UINT labelId,
                    DWORD fieldId,
                    DWORD instance,
                    ULONGLONG value,
                    CString text,
                    CField::OUTFORMAT format);
RULE_API int AddILV(
    CEvtInfo& info, UINT labelId, DWORD fieldId, DWORD instance, CTime value, CString text, CField::OUTFORMAT format);
// SetNameArray with the table's row count, so that LookupName refuses entries past its end.
RULE_API void RegisterNameTable(DWORD table, FIELD_DATA* rows, DWORD rowCount);

// RuleKit: the functions every rule library shares beyond the contract (rules/toolkit/Toolkit.h),
// compiled into each library from one source rather than exported by any.
//
// Use: in the library's CMakeLists, `target_link_libraries(<library> PRIVATE RuleKit Ambrith)` (Ambrith
// itself links RuleKit alone). The objects are built position-independent with hidden visibility, so
// each library holds its own copy and exports none of it. LoadText reads the current resource module:
// a translator selects its own library's strings (CIDSResource) before it calls into the kit. Code that
// a second library needs goes here, never into a copy. The parts of field decoders are in FieldDecoder.h.
#pragma once

#include "port/afx/CString.h"
#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

#include <cstdint>
#include <initializer_list>
#include <span>

inline constexpr DWORD kSelfTestLength = 0xFFFFFFFF;  // -1
inline constexpr DWORD kPatternLength = 0xFFFFFFFE;   // -2, the pattern pass of the self-test

// A negative length other than -1 asks for the pattern pass (the caller tests -1 first).
inline bool IsPatternPass(DWORD length)
{
    return static_cast<std::int32_t>(length) < 0;
}

// The self-test of a structure translator of size bytes: a pattern pass over a zero-filled buffer and,
// when that succeeds, a run over the zeroed buffer with the real size, then the free-text line
// "<name> returned TRUE" or "... FALSE". The run's result; 0 without a line when the pattern pass fails.
int RunSelfTest(
    TRANSLATE_FUNC translator, const char* name, DWORD size, void* translatorMap, CEvtInfo& info, WORD instance);

// Bytes [offset, offset + length) of a self-test's work area.
struct ByteRange {
    DWORD offset;
    DWORD length;
};
// The same, but the kept ranges (embedded sub-structures) are not zeroed between the two runs and keep
// what the pattern pass left in them.
int RunSelfTest(TRANSLATE_FUNC translator,
                const char* name,
                DWORD size,
                void* translatorMap,
                CEvtInfo& info,
                WORD instance,
                std::initializer_list<ByteRange> kept);

// What a self-test's work area holds before the run with the real size; it gets what the pattern pass left.
using SelfTestPreparation = void(std::span<BYTE> buffer);
// The same, with prepare setting the work area between the two runs.
int RunSelfTest(TRANSLATE_FUNC translator,
                const char* name,
                DWORD size,
                void* translatorMap,
                CEvtInfo& info,
                WORD instance,
                SelfTestPreparation* prepare);

// The self-test's closing line: "<name> returned TRUE" or "<name> returned FALSE" as result says.
int AddSelfTestLine(CEvtInfo& info, const char* name, int result, WORD instance);

// A heading line: label (formatted with instance when it holds "%d"), no value, field id 0.
int AddHeadingLine(CEvtInfo& info, UINT label, WORD instance);
// A free-text line (id 208, no label) holding text (a text made for it is handed on, not copied).
int AddFreeText(CEvtInfo& info, CString text, WORD instance);
// String id of the current resource module.
CString LoadText(UINT id);
// "first second": the two texts, each up to its first NUL, one blank between (what "%s %s" makes).
CString JoinedText(const CString& first, const CString& second);

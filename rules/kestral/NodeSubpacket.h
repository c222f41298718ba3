// The walk every system-bus node subpacket makes: a heading, the node's base address, then each field
// whose valid bit is set, in layout order. A layout is the subpacket's table; the walk only follows it.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/Toolkit.h"

#include <span>

namespace brannock {

inline constexpr int kAlwaysValid = -1;

struct NodeField {
    DWORD offset;
    DWORD width;
    int validBit;  // kAlwaysValid: translated whatever the valid bits say
    DWORD entry;
    // Null: the four error syndrome registers, decoded as the node's bus error register says.
    FieldTranslator* translate;
    int instance = -1;  // the field's own instance; -1: the subpacket's
};

struct NodeLayout {
    DWORD table;
    DWORD size;
    UINT heading;
    bool headingCounts;  // whether a refused heading ends the subpacket
    std::span<const NodeField> fields;
    // Consulted before each field: false skips it. May write into the data in a pattern pass.
    bool (*admit)(const NodeField& field, BYTE* data, bool pattern) = nullptr;
};

// The subpacket's lines after the length dispatch (the caller runs the self-test).
int TranslateNodeSubpacket(const NodeLayout& layout, void* data, DWORD length, CEvtInfo& info, WORD instance);

// The self-test of a node subpacket: the pattern pass, a zeroed run, one run for each single valid bit
// below singleBits, then one with validBits; a result line after each run but the pattern pass.
int RunNodeSelfTest(TRANSLATE_FUNC translator,
                    const char* name,
                    DWORD size,
                    unsigned singleBits,
                    ULONGLONG validBits,
                    void* translatorMap,
                    CEvtInfo& info,
                    WORD instance);

}  // namespace brannock

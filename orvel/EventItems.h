// What one translated field becomes in the engine: the class and typed value of its item
// instance. Text from an event stays data: it is handed over as a string, never as syntax.
#pragma once

#include <string>

#include "orvel/engine/Engine.h"
#include "port/win32/WinTypes.h"

class CField;

namespace orvel {

inline constexpr DWORD kGroupStartId = 0xF0;  // compared with the id's low four bits cleared
inline constexpr DWORD kGroupEndId = 0x100;
inline constexpr DWORD kEngineOutputs = 1 | 8;  // typed value, or hexadecimal number

struct ItemValue {
    const char* className;
    engine::Value value;
};

bool IsGroupStart(const CField& field);
bool IsGroupEnd(const CField& field);

// The item of a field that is not a group.
ItemValue ItemOf(const CField& field);
// The Value slot of a group instance.
engine::Value GroupValueOf(const CField& field);

// "SorvikNT v" and the suite's version from the machine's registry, or "(unknown)".
std::string SourceModuleText();

}  // namespace orvel

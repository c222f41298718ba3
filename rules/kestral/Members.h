// How Brannock's structure translators hand their members on: where a member lies and the length it gets.
#pragma once

#include "port/win32/WinTypes.h"
#include "rules/toolkit/kit/RuleKit.h"

namespace brannock {

// The member at offset of a structure at data (null stays null: a pattern pass may run without data).
inline void* Member(void* data, DWORD offset)
{
    return data != nullptr ? static_cast<BYTE*>(data) + offset : nullptr;
}

// A member's length: its width, or in a pattern pass the structure's negative length itself.
inline DWORD MemberLength(DWORD length, DWORD width)
{
    return IsPatternPass(length) ? length : width;
}

// The result of a structure whose members all succeeded.
inline int StructureResult(DWORD length, DWORD size)
{
    return IsPatternPass(length) || length == size;
}

}  // namespace brannock

// The pattern pass of a field translator: each test value in turn, translated at the field's width,
// the next only while the previous run succeeded. Length -2 (the self-test of the structure around the
// field) writes the values into the field itself, which keeps the last; any other negative length uses a
// value of the translator's own.
#pragma once

#include "port/win32/WinTypes.h"
#include "rules/toolkit/kit/RuleKit.h"

#include <cstring>
#include <initializer_list>

namespace kestral {

// translate(void* field, DWORD width) translates the field in place.
template <typename T, typename Translate>
int RunFieldPattern(void* field, DWORD length, std::initializer_list<T> values, Translate translate)
{
    T local{};
    void* target = length == kPatternLength && field != nullptr ? field : &local;
    int result = 1;
    for (const T value : values) {
        std::memcpy(target, &value, sizeof(T));
        result = translate(target, static_cast<DWORD>(sizeof(T)));
        if (!result)
            break;
    }
    return result;
}

}  // namespace kestral

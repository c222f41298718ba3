// The string ids of the ZV6 and QK6 register decoders. The decoders' texts carry the numbers of the
// Pellmont layouts; a carrier compiles these sources with ZV6_TEXT_BASE, and its string table holds
// text n at ZV6_TEXT_BASE + n, so a carrier whose own numbers meet Pellmont's moves them apart.
#pragma once

#include "port/afx/Modules.h"
#include "port/win32/WinTypes.h"
#include "rules/zv6/decoders/Engine.h"

#include <vector>

#ifndef ZV6_TEXT_BASE
#error "A carrier of the ZV6 decoders defines ZV6_TEXT_BASE"
#endif

namespace zv6 {

constexpr UINT Id(UINT number)
{
    return ZV6_TEXT_BASE + number;
}

constexpr Text Str(UINT number, const char* text)
{
    return {Id(number), text};
}

// Every text of the decoders, as registered for the carrier's module.
const std::vector<ModuleString>& Texts();

}  // namespace zv6

// The 32 registers of the PAL temporaries block: PAL shadow registers 0-7, then PAL temporaries 0-23,
// each an unsigned 64-bit field shown in hexadecimal under its own label.
#pragma once

#include "port/translation/EvtInfo.h"
#include "port/win32/WinTypes.h"
#include "rules/toolkit/kit/Structure.h"

#include <array>
#include <cstddef>
#include <utility>

namespace kestral {

inline constexpr unsigned kPalRegisterCount = 32;

// Register index (0-31) at field; the length conventions of a field translator of width 8.
int TranslatePalRegister(unsigned index, void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId);

// Register Index as a field translator of its own.
template <unsigned Index>
int TranslatePalRegisterAt(void* field, DWORD length, CEvtInfo& info, WORD instance, DWORD fieldId)
{
    return TranslatePalRegister(Index, field, length, info, instance, fieldId);
}

// The 32 registers as the parts of a structure: at offset, offset + 8, ..., under the entries
// firstEntry, firstEntry + 1, ... of its table.
constexpr std::array<StructurePart, kPalRegisterCount> PalRegisterParts(DWORD offset, DWORD firstEntry)
{
    return [&]<std::size_t... Index>(std::index_sequence<Index...>)
    {
        return std::array<StructurePart, kPalRegisterCount>{StructurePart{static_cast<DWORD>(offset + 8 * Index),
                                                                          8,
                                                                          static_cast<DWORD>(firstEntry + Index),
                                                                          &TranslatePalRegisterAt<Index>}...};
    }
    (std::make_index_sequence<kPalRegisterCount>());
}

}  // namespace kestral

// The 72 syndromes of the single-error-correcting code over 64 data bits and 8 check bits that the fill
// syndrome and the node error syndrome registers report, ascending, each with its "Data Bit = " text.
#pragma once

#include "rules/kestral/shared/RegisterDecoder.h"

#include <array>
#include <cstddef>

namespace kestral {

inline constexpr BYTE kSyndromes[] = {
    0x01, 0x02, 0x04, 0x08, 0x0B, 0x0E, 0x10, 0x13, 0x15, 0x16, 0x19, 0x1A, 0x1C, 0x20, 0x23, 0x25, 0x26, 0x29,
    0x2A, 0x2C, 0x31, 0x34, 0x40, 0x4A, 0x4F, 0x52, 0x54, 0x57, 0x58, 0x5B, 0x5D, 0x62, 0x64, 0x67, 0x68, 0x6B,
    0x6D, 0x70, 0x75, 0x80, 0x8A, 0x8F, 0x92, 0x94, 0x97, 0x98, 0x9B, 0x9D, 0xA2, 0xA4, 0xA7, 0xA8, 0xAB, 0xAD,
    0xB0, 0xB5, 0xCB, 0xCE, 0xD3, 0xD5, 0xD6, 0xD9, 0xDA, 0xDC, 0xE3, 0xE5, 0xE6, 0xE9, 0xEA, 0xEC, 0xF1, 0xF4,
};
inline constexpr std::size_t kSyndromeCount = std::size(kSyndromes);
static_assert(kSyndromeCount == 72);

// The syndromes with their texts, which follow in the syndromes' order from firstText on.
constexpr std::array<RegisterCode, kSyndromeCount> SyndromeCodes(UINT firstText)
{
    std::array<RegisterCode, kSyndromeCount> codes{};
    for (std::size_t k = 0; k < kSyndromeCount; ++k)
        codes[k] = {kSyndromes[k], static_cast<UINT>(firstText + k)};
    return codes;
}

// Texts 6572-6643: data bits 000-063, check bits C00-C07.
inline constexpr auto kLowSyndromes = SyndromeCodes(6572);
// Texts 6644-6715: the high quadword's, data bits 064-127, check bits C08-C15.
inline constexpr auto kHighSyndromes = SyndromeCodes(6644);

}  // namespace kestral

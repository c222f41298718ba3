/*
 * Answers lead-byte queries from a table of 256 atomic flags, which each call of the setter clears
 * and refills.
 */
#include "port/win32/CodePage.h"

#include <array>
#include <atomic>

namespace {

std::array<std::atomic<bool>, 256> leadBytes{};

}  // namespace

BOOL IsDBCSLeadByte(BYTE testChar)
{
    return leadBytes[testChar].load(std::memory_order_relaxed) ? TRUE : FALSE;
}

void SetTestCodePageLeadBytes(std::initializer_list<std::pair<BYTE, BYTE>> ranges)
{
    for (auto& lead : leadBytes)
        lead.store(false, std::memory_order_relaxed);
    // The counter is wider than BYTE, so a range ending at 0xFF terminates.
    for (const auto& [first, last] : ranges)
        for (unsigned byte = first; byte <= last; ++byte)
            leadBytes[byte].store(true, std::memory_order_relaxed);
}

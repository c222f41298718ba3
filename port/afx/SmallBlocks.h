// Small blocks of memory kept per thread for reuse: the texts of CStrings and the fields of a
// translation come and go by the hundred for every event, and a block freed by one event serves the
// next without a trip through the general allocator. Each thread keeps at most kHeldLimit bytes; the
// rest go back to the allocator. Under AddressSanitizer every block comes from the allocator, so that
// misuse stays visible.
#pragma once

#include <cstddef>

namespace smallblocks {

// The largest block kept; larger requests go to the allocator.
inline constexpr std::size_t kLargest = 512;
inline constexpr std::size_t kHeldLimit = 1u << 20;

// The size of the block that a request of bytes gets (bytes itself beyond kLargest).
std::size_t Granted(std::size_t bytes);
// A block of Granted(bytes) bytes; throws std::bad_alloc.
void* Allocate(std::size_t bytes);
// Gives back a block that Allocate(bytes) made, with any bytes of the same Granted size.
void Free(void* block, std::size_t bytes) noexcept;

}  // namespace smallblocks

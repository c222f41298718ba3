// Small blocks of memory kept per thread for reuse: the texts of CStrings and the fields of a
// translation come and go by the hundred for every event, and a block freed by one event serves the
// next without a trip through the general allocator. Each thread keeps at most kHeldLimit bytes; the
// rest go back to the allocator. Under AddressSanitizer every block comes from the allocator, so that
// misuse stays visible.
#pragma once

#include <cstddef>
#include <new>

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

// The base of a final class whose objects come and go by the hundred for every event: their memory is
// taken from the blocks. Final, because the block is given back by the size of the deleted type.
struct Pooled {
    static void* operator new(std::size_t size) { return Allocate(size); }
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept
    {
        try {
            return Allocate(size);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    static void operator delete(void* block, std::size_t size) noexcept { Free(block, size); }
};

}  // namespace smallblocks

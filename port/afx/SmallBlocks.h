// Small blocks of memory kept per thread for reuse: the texts of CStrings and the fields of a
// translation come and go by the hundred for every event, and a block freed by one event serves the
// next without a trip through the general allocator. Each thread keeps at most kHeldLimit bytes; the
// rest go back to the allocator. Under AddressSanitizer every block comes from the allocator, so that
// misuse stays visible.
//
// Taking and giving back a kept block is inline (a few instructions on the thread's own lists): it
// happens a million times for every ten thousand events translated.
#pragma once

#include <bit>
#include <cstddef>
#include <new>

namespace smallblocks {

// The largest block kept; larger requests go to the allocator.
inline constexpr std::size_t kLargest = 512;
inline constexpr std::size_t kHeldLimit = 1u << 20;

namespace detail {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kKeepBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kKeepBlocks = false;
#else
inline constexpr bool kKeepBlocks = true;
#endif
#else
inline constexpr bool kKeepBlocks = true;
#endif

// Blocks of 32, 64, 128, 256 and 512 bytes.
inline constexpr std::size_t kSmallest = 32;
inline constexpr int kClasses = 5;

struct FreeBlock {
    FreeBlock* next;
};

// Plain data, so that it stays usable while the thread's other objects are destroyed and needs no
// initialisation call on access. It takes the fast thread-data model, also where other libraries use
// it; a program that does not link this library (a host that opens a rule library or the applet) has
// only a few hundred bytes of room for such data, so the library keeps no more than that (its larger
// per-thread caches are made on first use and reached through a pointer).
struct Cache {
    FreeBlock* heads[kClasses];
    // The bytes the thread may keep besides those it holds: none until its Drain is set up and none
    // once the thread is ending, so that one test tells whether a freed block is kept.
    std::size_t room;
    bool opened;  // the thread's Drain is set up
};
extern __thread Cache cache __attribute__((tls_model("initial-exec")));

inline int ClassOf(std::size_t bytes)
{
    return bytes <= kSmallest ? 0 : std::bit_width(bytes - 1) - std::bit_width(kSmallest - 1);
}

// No kept block of the size: a new one from the allocator (and the thread's Drain set up).
void* AllocateNew(std::size_t bytes);

}  // namespace detail

// The size of the block that a request of bytes gets (bytes itself beyond kLargest).
inline std::size_t Granted(std::size_t bytes)
{
    return bytes > kLargest ? bytes : detail::kSmallest << detail::ClassOf(bytes);
}

// A block of Granted(bytes) bytes; throws std::bad_alloc.
inline void* Allocate(std::size_t bytes)
{
    using namespace detail;
    if (kKeepBlocks && bytes <= kLargest) {
        const int c = ClassOf(bytes);
        if (FreeBlock* block = cache.heads[c]) {
            cache.heads[c] = block->next;
            cache.room += kSmallest << c;
            return block;
        }
    }
    return AllocateNew(bytes);
}

// Gives back a block that Allocate(bytes) made, with any bytes of the same Granted size.
inline void Free(void* block, std::size_t bytes) noexcept
{
    using namespace detail;
    if (kKeepBlocks && bytes <= kLargest && block != nullptr) {
        // A thread keeps blocks once it allocated one (its Drain is set up) and until it ends.
        const int c = ClassOf(bytes);
        const std::size_t granted = kSmallest << c;
        if (granted <= cache.room) {
            FreeBlock* freed = static_cast<FreeBlock*>(block);
            freed->next = cache.heads[c];
            cache.heads[c] = freed;
            cache.room -= granted;
            return;
        }
    }
    ::operator delete(block);
}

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

#include "port/afx/SmallBlocks.h"

#include <bit>
#include <new>

namespace smallblocks {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif
#else
constexpr bool kKeepBlocks = true;
#endif

// Blocks of 32, 64, 128, 256 and 512 bytes.
constexpr std::size_t kSmallest = 32;
constexpr int kClasses = 5;

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so that it stays usable while the thread's other objects are destroyed. The
// library is linked by the programs, never opened later, so its thread data can take the fast model.
struct Cache {
    FreeBlock* heads[kClasses];
    std::size_t held;
    bool opened;  // the thread's Drain is set up
    bool closed;  // the thread is ending: blocks go to the allocator
};
thread_local Cache cache __attribute__((tls_model("initial-exec")));

// Gives the thread's blocks back when it ends; later frees go to the allocator.
struct Drain {
    ~Drain()
    {
        cache.closed = true;
        for (int c = 0; c < kClasses; ++c) {
            while (FreeBlock* block = cache.heads[c]) {
                cache.heads[c] = block->next;
                ::operator delete(block);
            }
        }
        cache.held = 0;
    }
};

void OpenCache()
{
    if (cache.opened)
        return;
    thread_local Drain drain;
    (void)drain;
    cache.opened = true;
}

inline int ClassOf(std::size_t bytes)
{
    return bytes <= kSmallest ? 0 : std::bit_width(bytes - 1) - std::bit_width(kSmallest - 1);
}

}  // namespace

std::size_t Granted(std::size_t bytes)
{
    return bytes > kLargest ? bytes : kSmallest << ClassOf(bytes);
}

void* Allocate(std::size_t bytes)
{
    if (!kKeepBlocks || bytes > kLargest)
        return ::operator new(Granted(bytes));
    const int c = ClassOf(bytes);
    if (FreeBlock* block = cache.heads[c]) {
        cache.heads[c] = block->next;
        cache.held -= kSmallest << c;
        return block;
    }
    OpenCache();
    return ::operator new(kSmallest << c);
}

void Free(void* block, std::size_t bytes) noexcept
{
    if (kKeepBlocks && bytes <= kLargest && block != nullptr) {
        // A thread keeps blocks once it allocated one (its Drain is set up) and until it ends.
        const int c = ClassOf(bytes);
        const std::size_t granted = kSmallest << c;
        if (cache.opened && !cache.closed && cache.held + granted <= kHeldLimit) {
            FreeBlock* freed = static_cast<FreeBlock*>(block);
            freed->next = cache.heads[c];
            cache.heads[c] = freed;
            cache.held += granted;
            return;
        }
    }
    ::operator delete(block);
}

}  // namespace smallblocks

#include "port/afx/SmallBlocks.h"

#include <new>

namespace smallblocks::detail {

__thread Cache cache __attribute__((tls_model("initial-exec")));

namespace {

// Gives the thread's blocks back when it ends; later frees go to the allocator.
struct Drain {
    ~Drain()
    {
        cache.room = 0;
        for (int c = 0; c < kClasses; ++c) {
            while (FreeBlock* block = cache.heads[c]) {
                cache.heads[c] = block->next;
                ::operator delete(block);
            }
        }
    }
};

void OpenCache()
{
    if (cache.opened)
        return;
    thread_local Drain drain;
    (void)drain;
    cache.opened = true;
    cache.room = kHeldLimit;
}

}  // namespace

void* AllocateNew(std::size_t bytes)
{
    if (!kKeepBlocks || bytes > kLargest)
        return ::operator new(Granted(bytes));
    OpenCache();
    return ::operator new(kSmallest << ClassOf(bytes));
}

}  // namespace smallblocks::detail

// Nodes of the lists and maps, taken from blocks of a fixed number of nodes, as the home platform's
// collections allocate them; freed nodes are reused, and the blocks go when the collection empties.
// The blocks are chained through their first word and come from the thread's small blocks: the lists
// of a translation fill and empty for every event.
#pragma once

#include "port/afx/SmallBlocks.h"

#include <cstddef>
#include <new>
#include <utility>

template <class Node>
class NodePool {
public:
    explicit NodePool(int blockSize) : blockSize(blockSize > 0 ? blockSize : 10) {}
    ~NodePool() { ReleaseBlocks(); }
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    template <class... Args>
    Node* New(Args&&... args)
    {
        if (freeList == nullptr)
            Grow();
        Slot* slot = freeList;
        freeList = slot->nextFree;
        try {
            return ::new (static_cast<void*>(&slot->node)) Node(std::forward<Args>(args)...);
        } catch (...) {
            slot->nextFree = freeList;
            freeList = slot;
            throw;
        }
    }

    void Delete(Node* node)
    {
        node->~Node();
        Slot* slot = reinterpret_cast<Slot*>(node);
        slot->nextFree = freeList;
        freeList = slot;
    }

    // Every node of a type with a destructor must have been deleted.
    void ReleaseBlocks()
    {
        while (blocks != nullptr) {
            Block* next = blocks->next;
            smallblocks::Free(blocks, BlockBytes());
            blocks = next;
        }
        freeList = nullptr;
    }

private:
    union Slot {
        Slot() : nextFree(nullptr) {}
        ~Slot() {}
        Slot* nextFree;
        Node node;
    };
    struct Block {
        Block* next;
    };
    static constexpr std::size_t kSlotsAt = (sizeof(Block) + alignof(Slot) - 1) / alignof(Slot) * alignof(Slot);
    static_assert(alignof(Slot) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    std::size_t BlockBytes() const { return kSlotsAt + static_cast<std::size_t>(blockSize) * sizeof(Slot); }

    void Grow()
    {
        void* memory = smallblocks::Allocate(BlockBytes());
        Block* block = ::new (memory) Block{blocks};
        blocks = block;
        Slot* slots = reinterpret_cast<Slot*>(static_cast<char*>(memory) + kSlotsAt);
        for (int i = blockSize - 1; i >= 0; --i) {
            Slot* slot = ::new (static_cast<void*>(&slots[i])) Slot;
            slot->nextFree = freeList;
            freeList = slot;
        }
    }

    int blockSize;
    Block* blocks = nullptr;
    Slot* freeList = nullptr;
};

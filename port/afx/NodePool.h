// Nodes of the lists and maps, taken from blocks of a fixed number of nodes, as the home platform's
// collections allocate them; freed nodes are reused, and the blocks go when the collection empties.
#pragma once

#include <memory>
#include <new>
#include <utility>
#include <vector>

template <class Node>
class NodePool {
public:
    explicit NodePool(int blockSize) : blockSize(blockSize > 0 ? blockSize : 10) {}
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

    // Every node must have been deleted.
    void ReleaseBlocks()
    {
        blocks.clear();
        freeList = nullptr;
    }

private:
    union Slot {
        Slot() : nextFree(nullptr) {}
        ~Slot() {}
        Slot* nextFree;
        Node node;
    };

    void Grow()
    {
        blocks.push_back(std::make_unique<Slot[]>(static_cast<std::size_t>(blockSize)));
        Slot* block = blocks.back().get();
        for (int i = blockSize - 1; i >= 0; --i) {
            block[i].nextFree = freeList;
            freeList = &block[i];
        }
    }

    int blockSize;
    std::vector<std::unique_ptr<Slot[]>> blocks;
    Slot* freeList = nullptr;
};

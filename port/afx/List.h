// CList: the class library's doubly linked list, with POSITION iteration and nodes allocated in blocks.
// Reading an element that is not there (an empty list's head, a null POSITION) throws std::out_of_range
// where the home platform asserts.
#pragma once

#include "port/afx/NodePool.h"
#include "port/afx/Position.h"
#include "port/win32/WinTypes.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList {
public:
    explicit CList(int nBlockSize = 10) : pool(nBlockSize) {}
    ~CList() { RemoveAll(); }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    int GetCount() const { return count; }
    BOOL IsEmpty() const { return count == 0; }

    TYPE& GetHead() { return Existing(head).data; }
    const TYPE& GetHead() const { return Existing(head).data; }
    TYPE& GetTail() { return Existing(tail).data; }
    const TYPE& GetTail() const { return Existing(tail).data; }

    TYPE RemoveHead()
    {
        Node& node = Existing(head);
        TYPE value = std::move(node.data);
        Unlink(&node);
        return value;
    }
    TYPE RemoveTail()
    {
        Node& node = Existing(tail);
        TYPE value = std::move(node.data);
        Unlink(&node);
        return value;
    }

    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(AsPosition(head), newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(AsPosition(tail), newElement); }
    // Copies the other list's elements, keeping their order; the list may be this one.
    void AddHead(const CList* newList)
    {
        Node* n = newList->tail;
        for (int left = newList->count; left > 0; --left, n = n->prev)
            AddHead(n->data);
    }
    void AddTail(const CList* newList)
    {
        Node* n = newList->head;
        for (int left = newList->count; left > 0; --left, n = n->next)
            AddTail(n->data);
    }

    void RemoveAll()
    {
        // The blocks go as a whole: only elements with a destructor are visited.
        if constexpr (!std::is_trivially_destructible_v<TYPE>) {
            for (Node* n = head; n != nullptr;) {
                Node* next = n->next;
                pool.Delete(n);
                n = next;
            }
        }
        head = tail = nullptr;
        count = 0;
        pool.ReleaseBlocks();
    }

    POSITION GetHeadPosition() const { return AsPosition(head); }
    POSITION GetTailPosition() const { return AsPosition(tail); }

    TYPE& GetNext(POSITION& rPosition)
    {
        Node& node = At(rPosition);
        rPosition = AsPosition(node.next);
        return node.data;
    }
    const TYPE& GetNext(POSITION& rPosition) const
    {
        Node& node = At(rPosition);
        rPosition = AsPosition(node.next);
        return node.data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        Node& node = At(rPosition);
        rPosition = AsPosition(node.prev);
        return node.data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const
    {
        Node& node = At(rPosition);
        rPosition = AsPosition(node.prev);
        return node.data;
    }

    TYPE& GetAt(POSITION position) { return At(position).data; }
    const TYPE& GetAt(POSITION position) const { return At(position).data; }
    void SetAt(POSITION position, ARG_TYPE newElement) { At(position).data = newElement; }
    void RemoveAt(POSITION position) { Unlink(&At(position)); }

    // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        Node* before = FromPosition(position);
        Node* node = pool.New(newElement);
        node->next = before != nullptr ? before : head;
        node->prev = node->next != nullptr ? node->next->prev : nullptr;
        Link(node);
        return AsPosition(node);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        Node* after = FromPosition(position);
        Node* node = pool.New(newElement);
        node->prev = after != nullptr ? after : tail;
        node->next = node->prev != nullptr ? node->prev->next : nullptr;
        Link(node);
        return AsPosition(node);
    }

    // The first element equal to searchValue after startAfter (from the head when null); null if none.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const
    {
        Node* n = startAfter == nullptr ? head : At(startAfter).next;
        for (; n != nullptr; n = n->next) {
            if (n->data == searchValue)
                return AsPosition(n);
        }
        return nullptr;
    }
    // The position of the element with that zero-based index; null when out of range.
    POSITION FindIndex(int nIndex) const
    {
        if (nIndex < 0 || nIndex >= count)
            return nullptr;
        Node* n = head;
        while (nIndex-- > 0)
            n = n->next;
        return AsPosition(n);
    }

private:
    struct Node {
        template <class A>
        explicit Node(A&& value) : data(std::forward<A>(value))
        {
        }
        Node* next = nullptr;
        Node* prev = nullptr;
        TYPE data;
    };

    static POSITION AsPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
    static Node* FromPosition(POSITION position) { return reinterpret_cast<Node*>(position); }
    static Node& At(POSITION position)
    {
        if (position == nullptr)
            throw std::out_of_range("CList: null POSITION");
        return *FromPosition(position);
    }
    static Node& Existing(Node* node)
    {
        if (node == nullptr)
            throw std::out_of_range("CList: the list is empty");
        return *node;
    }

    // Links a node whose prev and next are already set.
    void Link(Node* node)
    {
        (node->prev != nullptr ? node->prev->next : head) = node;
        (node->next != nullptr ? node->next->prev : tail) = node;
        ++count;
    }
    void Unlink(Node* node)
    {
        (node->prev != nullptr ? node->prev->next : head) = node->next;
        (node->next != nullptr ? node->next->prev : tail) = node->prev;
        pool.Delete(node);
        if (--count == 0)
            pool.ReleaseBlocks();
    }

    NodePool<Node> pool;
    Node* head = nullptr;
    Node* tail = nullptr;
    int count = 0;
};

#include "layvex/framework/Xlate.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace {

// Line arrays and owned texts come and go by the dozen for every translated map: they are small blocks
// with their size kept in front, so that freeing one needs nothing but its pointer.
void* NewBlock(std::size_t bytes)
{
    const std::size_t total = bytes + sizeof(std::size_t);
    void* block = nullptr;
    try {
        block = smallblocks::Allocate(total);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    *static_cast<std::size_t*>(block) = total;
    return static_cast<std::size_t*>(block) + 1;
}

void FreeBlock(const void* text)
{
    if (!text)
        return;
    std::size_t* block = const_cast<std::size_t*>(static_cast<const std::size_t*>(text)) - 1;
    smallblocks::Free(block, *block);
}

bool InRoom(const LineRoom& room, const void* p)
{
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    const auto start = reinterpret_cast<std::uintptr_t>(room.bytes);
    return address >= start && address < start + LineRoom::SIZE;
}

void FreeUnlessInRoom(const LineRoom& room, const void* p)
{
    if (!InRoom(room, p))
        FreeBlock(p);
}

void FreeArray(const LineRoom& room, const char** texts, INT count, bool owned)
{
    if (owned)
        for (INT i = 0; i < count; ++i)
            FreeUnlessInRoom(room, texts[i]);
    FreeUnlessInRoom(room, texts);
}

// Most lines have no bit texts, and a line being filled no values yet: a missing array costs a test.
inline void FreeTexts(const LineRoom& room, const char** texts, INT count, bool owned)
{
    if (texts)
        FreeArray(room, texts, count, owned);
}

bool AllocTextArray(LineRoom& room, const char**& texts, INT& count, DWORD& flags, DWORD ownFlag, INT n)
{
    FreeTexts(room, texts, count, (flags & ownFlag) != 0);
    flags &= ~ownFlag;
    texts = nullptr;
    count = 0;
    if (n <= 0)
        return n == 0;
    const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(const char*);
    void* array = room.Take(bytes);
    if (!array)
        array = NewBlock(bytes);
    if (!array)
        return false;
    texts = static_cast<const char**>(array);
    std::memset(texts, 0, bytes);
    count = n;
    return true;
}

}  // namespace

Xlate::~Xlate()
{
    FreeTexts(m_room, values, valueCount, (flags & XLATE_OWNS_VALUES) != 0);
    FreeTexts(m_room, bitTexts, bitTextCount, (flags & XLATE_OWNS_BIT_TEXTS) != 0);
    if (flags & XLATE_OWNS_NAME)
        FreeUnlessInRoom(m_room, name);
    // Iterative, so that a long chain cannot exhaust the stack.
    Xlate* rest = next;
    next = nullptr;
    while (rest) {
        Xlate* after = rest->next;
        rest->next = nullptr;
        delete rest;
        rest = after;
    }
}

bool Xlate::AllocValueArray(INT n)
{
    return AllocTextArray(m_room, values, valueCount, flags, XLATE_OWNS_VALUES, n);
}

bool Xlate::AllocBTTArray(INT n)
{
    return AllocTextArray(m_room, bitTexts, bitTextCount, flags, XLATE_OWNS_BIT_TEXTS, n);
}

Xlate* Xlate::operator+=(Xlate* tail)
{
    if (tail) {
        Xlate* last = this;
        while (last->next)
            last = last->next;
        last->next = tail;
    }
    return this;
}

char* Xlate::NewText(const char* text)
{
    return text ? NewText(text, std::strlen(text)) : NewText("", 0);
}

char* Xlate::NewText(const char* text, std::size_t length)
{
    char* copy = static_cast<char*>(NewBlock(length + 1));
    if (copy) {
        std::memcpy(copy, text, length);
        copy[length] = '\0';
    }
    return copy;
}

void BitBucket(Xlate* head)
{
    delete head;
}

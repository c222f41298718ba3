#include "layvex/framework/Xlate.h"

#include <cstring>
#include <new>

namespace {

void FreeTexts(const char** texts, INT count, bool owned)
{
    if (owned && texts)
        for (INT i = 0; i < count; ++i)
            delete[] texts[i];
    delete[] texts;
}

bool AllocTextArray(const char**& texts, INT& count, DWORD& flags, DWORD ownFlag, INT n)
{
    FreeTexts(texts, count, (flags & ownFlag) != 0);
    flags &= ~ownFlag;
    texts = nullptr;
    count = 0;
    if (n <= 0)
        return n == 0;
    texts = new (std::nothrow) const char*[static_cast<size_t>(n)]();
    if (!texts)
        return false;
    count = n;
    return true;
}

}  // namespace

Xlate::~Xlate()
{
    FreeTexts(values, valueCount, (flags & XLATE_OWNS_VALUES) != 0);
    FreeTexts(bitTexts, bitTextCount, (flags & XLATE_OWNS_BIT_TEXTS) != 0);
    if (flags & XLATE_OWNS_NAME)
        delete[] name;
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
    return AllocTextArray(values, valueCount, flags, XLATE_OWNS_VALUES, n);
}

bool Xlate::AllocBTTArray(INT n)
{
    return AllocTextArray(bitTexts, bitTextCount, flags, XLATE_OWNS_BIT_TEXTS, n);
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
    if (!text)
        text = "";
    const size_t length = std::strlen(text);
    char* copy = new (std::nothrow) char[length + 1];
    if (copy)
        std::memcpy(copy, text, length + 1);
    return copy;
}

void BitBucket(Xlate* head)
{
    delete head;
}

// Translated text lines: what a map's translation gives its callers, and what decoders fill.
//
// Ownership: a line always owns its two arrays. It owns the texts they point at only with
// XLATE_OWNS_VALUES (values) or XLATE_OWNS_BIT_TEXTS (bit texts), and its name only with
// XLATE_OWNS_NAME. Owned texts are allocated with Xlate::NewText or the line's own KeepText and no
// other way (they are freed as its blocks, or with the line). Texts that point into a map or a code
// table are never owned. A chain belongs to whoever received it and is freed with BitBucket.
#pragma once

#include <cstddef>
#include <cstring>

#include "port/afx/SmallBlocks.h"
#include "port/win32/WinTypes.h"

class DataField;

// Line flags.
constexpr DWORD XLATE_OWNS_NAME = 1;
constexpr DWORD XLATE_OWNS_VALUES = 2;
constexpr DWORD XLATE_OWNS_BIT_TEXTS = 4;
constexpr DWORD XLATE_MAP_HEADER = 8;    // the line carries a map's display name
constexpr DWORD XLATE_LAST_OF_MAP = 16;  // the last line of a map

// The arrays and texts of most lines fit into the line itself, so that a line is one allocation.
// What lies in the room is never freed on its own: it goes with the line (and is not reused before).
struct LineRoom {
    static constexpr std::size_t SIZE = 64;
    std::size_t used = 0;
    alignas(const char*) char bytes[SIZE];

    // A piece of the room, or null when it does not fit; every piece starts aligned for an array.
    void* Take(std::size_t size)
    {
        const std::size_t taken = (size + alignof(const char*) - 1) & ~(alignof(const char*) - 1);
        if (taken > SIZE - used)
            return nullptr;
        void* piece = bytes + used;
        used += taken;
        return piece;
    }
};

struct Xlate final : smallblocks::Pooled {
    Xlate() = default;
    // Destroys the rest of the chain after this line too.
    ~Xlate();
    Xlate(const Xlate&) = delete;
    Xlate& operator=(const Xlate&) = delete;

    // Frees the old values (their texts too when owned, clearing XLATE_OWNS_VALUES) and makes n
    // null entries. Never sets XLATE_OWNS_VALUES: whoever stores allocated texts sets it.
    bool AllocValueArray(INT n);
    // The same for the bit texts and XLATE_OWNS_BIT_TEXTS.
    bool AllocBTTArray(INT n);
    // Appends the chain `tail` at the end of this chain; returns this line.
    Xlate* operator+=(Xlate* tail);

    // A copy of `text` that a line may own; null when out of memory.
    static char* NewText(const char* text);
    // The same for `length` characters at `text`, which need no terminator.
    static char* NewText(const char* text, std::size_t length);
    // A copy that only this line may own: kept inside the line while there is room, a NewText beyond.
    char* KeepText(const char* text, std::size_t length)
    {
        char* copy = static_cast<char*>(m_room.Take(length + 1));
        if (!copy)
            return NewText(text, length);
        std::memcpy(copy, text, length);
        copy[length] = '\0';
        return copy;
    }

    DWORD flags = 0;
    const char* name = nullptr;
    INT valueCount = 0;
    const char** values = nullptr;
    INT bitTextCount = 0;
    const char** bitTexts = nullptr;
    Xlate* next = nullptr;

private:
    LineRoom m_room;
};

// A decoder: fills the line's values or bit texts for the field; returns nothing.
using XlateCallback = void (*)(Xlate* line, DataField* field);

// Destroys a whole chain; null is allowed.
void BitBucket(Xlate* head);

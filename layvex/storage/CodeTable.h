// Key-to-text tables that name the small codes of event records: constexpr rows sorted by key,
// searched in place. A table is read-only from the library's load on, so lookups from any number of
// threads need no lock, no fill and no heap.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>

#include "port/afx/Object.h"
#include "port/win32/WinTypes.h"

template <typename K>
struct CodeRow {
    K key;
    const char* text;
};

// Whether the rows' keys strictly ascend: each key once, so a lookup finds the one text of a key.
template <typename K, std::size_t N>
consteval bool KeysAscend(const CodeRow<K> (&rows)[N])
{
    for (std::size_t i = 1; i < N; ++i)
        if (!(rows[i - 1].key < rows[i].key))
            return false;
    return true;
}

// Whether the keys are 0, 1, 2, ...: then a key is the index of its row.
template <typename K, std::size_t N>
constexpr bool KeysFromZero(const CodeRow<K> (&rows)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].key != i)
            return false;
    return true;
}

// The one text of every key width that stands for every code a table lacks. Lines point at it, and
// at the rows' texts, without copying them.
inline constexpr char InvalidCodeText[] = "Invalid";

// A code table with 8-, 16- or 32-bit unsigned keys over its constexpr rows. It has no run-time class
// record of its own and no archive form.
template <typename K>
class CodeTable : public CObject {
    static_assert(std::is_same_v<K, BYTE> || std::is_same_v<K, WORD> || std::is_same_v<K, DWORD>,
                  "code tables have 8-, 16- or 32-bit unsigned keys");

public:
    using Key = K;

    template <std::size_t N>
    constexpr explicit CodeTable(const CodeRow<K> (&rows)[N]) : m_Rows(rows), m_bKeysAreIndexes(KeysFromZero(rows))
    {
    }
    CodeTable(const CodeTable&) = delete;
    CodeTable& operator=(const CodeTable&) = delete;
    ~CodeTable() override = default;

    // The text of the key's row, or "Invalid" when the table has none.
    virtual const char* Lookup(K key) const
    {
        if (m_bKeysAreIndexes)
            return key < m_Rows.size() ? m_Rows[key].text : InvalidCodeText;
        auto row =
            std::lower_bound(m_Rows.begin(), m_Rows.end(), key, [](const CodeRow<K>& r, K k) { return r.key < k; });
        return row != m_Rows.end() && row->key == key ? row->text : InvalidCodeText;
    }

    std::size_t Size() const { return m_Rows.size(); }
    std::span<const CodeRow<K>> Rows() const { return m_Rows; }

private:
    std::span<const CodeRow<K>> m_Rows;
    bool m_bKeysAreIndexes;
};

// Declares a table class: no members, a static table, and its Lookup. The rows live in the .cpp.
#define CODE_TABLE_CLASS(Class, KeyType)                                       \
    class Class {                                                              \
    public:                                                                    \
        using Key = KeyType;                                                   \
        virtual ~Class() = default;                                            \
        static const CodeTable<KeyType>& Table();                              \
        static const char* Lookup(KeyType key) { return Table().Lookup(key); } \
    }

// Defines a table class's table over its rows, checking at compile time that the keys ascend. The
// table is constant-initialised, so it is there before any code of the library runs.
#define CODE_TABLE_ROWS(Class, rows)                                      \
    static_assert(KeysAscend(rows), #rows ": keys must strictly ascend"); \
    static constinit const CodeTable<Class::Key> Class##Table_(rows);     \
    const CodeTable<Class::Key>& Class::Table()                           \
    {                                                                     \
        return Class##Table_;                                             \
    }

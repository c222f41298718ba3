// Key-to-text tables that name the small codes of event records.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <type_traits>

#include "port/afx/Object.h"
#include "port/win32/WinTypes.h"

// A code table with 8-, 16- or 32-bit unsigned keys. Keys are unique; the first row inserted under
// a key keeps its text. It has no run-time class record of its own and no archive form.
template <typename K>
class CodeTable : public CObject {
    static_assert(std::is_same_v<K, BYTE> || std::is_same_v<K, WORD> || std::is_same_v<K, DWORD>,
                  "code tables have 8-, 16- or 32-bit unsigned keys");

public:
    CodeTable() = default;
    CodeTable(const CodeTable&) = delete;
    CodeTable& operator=(const CodeTable&) = delete;
    ~CodeTable() override = default;

    // The text stored under the key, or the "Invalid" text that all tables of this key width share.
    // Lines point at the returned characters without copying them, so they stay put until unload.
    virtual const std::string& Lookup(K key) const
    {
        auto row = m_Texts.find(key);
        return row != m_Texts.end() ? row->second : InvalidText();
    }

    // Written only by the one fill of the table class that owns the table; read-only afterwards.
    std::map<K, std::string> m_Texts;

private:
    static const std::string& InvalidText();
};

// The one text of each key width that stands for every code a table lacks.
template <typename K>
const std::string& CodeTable<K>::InvalidText()
{
    static const std::string invalid("Invalid");
    return invalid;
}

// The three widths are instantiated once, inside the library, so that every caller shares one
// "Invalid" text per width.
extern template class CodeTable<BYTE>;
extern template class CodeTable<WORD>;
extern template class CodeTable<DWORD>;

template <typename K>
struct CodeRow {
    K key;
    const char* text;
};

// The process-wide table of one table class. Decoders on several threads may build their table
// class at the same time; the rows go in exactly once and are all in before any of them reads.
template <typename K>
class StaticCodeTable {
public:
    template <std::size_t N>
    void FillOnce(const CodeRow<K> (&rows)[N])
    {
        std::call_once(m_Filled, [&rows, this] {
            for (const CodeRow<K>& row : rows)
                m_Table.m_Texts.emplace(row.key, row.text);
        });
    }

    const CodeTable<K>& Table() const { return m_Table; }

private:
    CodeTable<K> m_Table;
    std::once_flag m_Filled;
};

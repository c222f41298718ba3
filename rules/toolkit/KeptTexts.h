// Strings made once from the texts of map rows and shared by the fields of every event after.
//
// The names of translated lines are the texts of the maps' rows: the same few hundred, at the same
// addresses, for every event. A table keeps, per address, a lasting string made from the text found
// there and hands it out again while the address still holds that text. A changed text, and every
// text past the table's bound, is made afresh each time: the table never grows with the log.
#pragma once

#include "port/afx/CString.h"

#include <cstddef>
#include <cstring>
#include <unordered_map>
#include <utility>

class KeptTexts {
public:
    explicit KeptTexts(std::size_t bound) : m_bound(bound) {}

    // The string that make(text) gives for the text at `text`; make is called when it is not kept.
    template <class Make>
    CString Find(const char* text, Make make)
    {
        if (const auto hit = m_byAddress.find(text); hit != m_byAddress.end())
            return std::strcmp(hit->second.source, text) == 0 ? hit->second.made : make(text);
        if (m_byAddress.size() >= m_bound)
            return make(text);
        const CString made = make(text);
        Kept kept{CString::Lasting(text, static_cast<int>(std::strlen(text))),
                  CString::Lasting(made, made.GetLength())};
        return m_byAddress.emplace(text, std::move(kept)).first->second.made;
    }

private:
    struct Kept {
        CString source;  // what the address held when it was kept
        CString made;
    };
    std::size_t m_bound;
    std::unordered_map<const char*, Kept> m_byAddress;
};

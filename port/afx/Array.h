// CArray: the class library's growable array, and CStringArray. An index outside the array throws
// std::out_of_range where the home platform asserts; SetAtGrow and SetSize grow it.
#pragma once

#include "port/afx/CString.h"
#include "port/win32/WinTypes.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
    static_assert(!std::is_same_v<TYPE, bool>, "CArray keeps its elements in one block; use BOOL");

public:
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    int GetSize() const { return static_cast<int>(elements.size()); }
    int GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return elements.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }

    // New elements are value-initialised (zero for numbers and pointers). growBy is the home platform's
    // allocation hint, kept for the callers' sake; growth here is geometric.
    void SetSize(int nNewSize, int nGrowBy = -1)
    {
        (void)nGrowBy;
        elements.resize(static_cast<std::size_t>(std::max(nNewSize, 0)));
    }
    void FreeExtra() { elements.shrink_to_fit(); }
    void RemoveAll() { elements.clear(); }

    TYPE& GetAt(int nIndex) { return elements.at(Checked(nIndex)); }
    const TYPE& GetAt(int nIndex) const { return elements.at(Checked(nIndex)); }
    void SetAt(int nIndex, ARG_TYPE newElement) { elements.at(Checked(nIndex)) = newElement; }
    TYPE& ElementAt(int nIndex) { return GetAt(nIndex); }
    TYPE& operator[](int nIndex) { return GetAt(nIndex); }
    const TYPE& operator[](int nIndex) const { return GetAt(nIndex); }
    TYPE* GetData() { return elements.data(); }
    const TYPE* GetData() const { return elements.data(); }

    void SetAtGrow(int nIndex, ARG_TYPE newElement)
    {
        std::size_t at = Checked(nIndex);
        if (at >= elements.size()) {
            TYPE copy(newElement);  // the argument may be an element that the growth moves
            elements.resize(at + 1);
            elements[at] = std::move(copy);
        } else {
            elements[at] = newElement;
        }
    }
    int Add(ARG_TYPE newElement)
    {
        elements.push_back(TYPE(newElement));
        return GetUpperBound();
    }
    // Appends the other array's elements and returns the index of the first of them.
    int Append(const CArray& src)
    {
        int first = GetSize();
        std::vector<TYPE> copy(src.elements);
        elements.insert(elements.end(), copy.begin(), copy.end());
        return first;
    }
    void Copy(const CArray& src)
    {
        if (&src != this)
            elements = src.elements;
    }

    // Inserts nCount copies at nIndex; an index past the end grows the array up to it first.
    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1)
    {
        std::size_t at = Checked(nIndex);
        if (nCount <= 0)
            return;
        TYPE copy(newElement);
        if (at > elements.size())
            elements.resize(at);
        elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::size_t>(nCount), copy);
    }
    // Removes up to nCount elements from nIndex.
    void RemoveAt(int nIndex, int nCount = 1)
    {
        std::size_t at = Checked(nIndex);
        if (at >= elements.size())
            throw std::out_of_range("CArray: index outside the array");
        if (nCount <= 0)
            return;
        std::size_t n = std::min(static_cast<std::size_t>(nCount), elements.size() - at);
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(at),
                       elements.begin() + static_cast<std::ptrdiff_t>(at + n));
    }

private:
    static std::size_t Checked(int nIndex)
    {
        if (nIndex < 0)
            throw std::out_of_range("CArray: negative index");
        return static_cast<std::size_t>(nIndex);
    }

    std::vector<TYPE> elements;
};

class CStringArray : public CArray<CString, const CString&> {};

// CString: the class library's 8-bit string.
//
// Its only data member is a pointer to the text, with the length and capacity kept in a header just
// before it, so a CString is one pointer wide as at home and a debugger shows the text. Texts live in
// per-thread reused blocks (SmallBlocks.h), and a string keeps its capacity when emptied or given a
// shorter text, so refilling a string allocates nothing. The texts that every event reads again (the
// labels of the string tables, the names of fields) can be made lasting: kept once for the process,
// shared by every copy, and copied only when a copy is changed. Unlike at home
// that does NOT make a CString passed through a C "..." read as a char*: the Itanium C++ ABI passes an
// object with a copy constructor by the address of a temporary (clang refuses to compile it), so the
// printf family must get (LPCTSTR)s, which -Wformat enforces. Format is therefore a template that
// turns each CString argument into its text before the printf engine sees it, and it reads only the
// arguments it was given.
//
// An index outside the text reads as '\0' and SetAt ignores it, where the home platform asserts.
#pragma once

#include "port/afx/PrintfFormat.h"
#include "port/win32/WinTypes.h"

#include <concepts>
#include <cstdarg>
#include <cstddef>
#include <utility>

class CString {
public:
    CString() : m_pchData(EmptyData()) {}
    CString(const CString& other);
    CString(CString&& other) noexcept : m_pchData(other.m_pchData) { other.m_pchData = EmptyData(); }
    CString(const char* text);  // implicit, as at home; null gives an empty string
    CString(const char* text, int length);
    CString(char ch, int repeat = 1);
    // The string of a text kept, once for each distinct text, for the rest of the process: copies share
    // it and allocate nothing. For texts of a bounded set only (the entries of static tables).
    static CString Lasting(const char* text, int length);
    ~CString() { Release(); }

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept
    {
        if (this != &other) {
            Release();
            m_pchData = other.m_pchData;
            other.m_pchData = EmptyData();
        }
        return *this;
    }
    CString& operator=(const char* text);
    CString& operator=(char ch);

    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);

    operator LPCTSTR() const { return m_pchData; }  // implicit, as at home

    int GetLength() const { return GetHeader()->length; }
    BOOL IsEmpty() const { return GetLength() == 0; }
    // Keeps the capacity.
    void Empty();

    // Out of range reads give '\0'.
    char GetAt(int index) const;
    template <std::integral I>
    char operator[](I index) const
    {
        return (std::cmp_less(index, 0) || std::cmp_greater(index, INT32_MAX)) ? '\0' : GetAt(static_cast<int>(index));
    }
    // Out of range writes do nothing.
    void SetAt(int index, char ch);

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;

    // Positions are zero-based; -1 when not found (also for a start outside the text).
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;

    // Letter case changes touch ASCII letters only, as the home platform's "C" locale does.
    void MakeUpper();
    void MakeLower();
    void TrimLeft();
    void TrimRight();

    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;

    // Both return the number of replacements; an empty old text replaces nothing.
    int Replace(char oldChar, char newChar);
    int Replace(const char* oldText, const char* newText);

    // A writable buffer of at least minLength characters plus the terminator; ReleaseBuffer ends the
    // writing and takes the new length (-1: up to the first '\0').
    LPTSTR GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);

    // The string of that number as the current module's lookup finds it (see Modules.h); FALSE when
    // there is none (or it is empty), which leaves the string empty.
    BOOL LoadString(UINT id);

    // The arguments are taken by value, so that bit-fields pass as they do through a C argument list.
    template <class... Args>
    void Format(const char* format, Args... args)
    {
        const FormatArgument list[] = {FormatArgument{}, MakeFormatArgument(args)...};
        FormatFrom(format, list + 1, sizeof...(Args));
    }
    // The format is string id of the current module.
    template <class... Args>
    void Format(UINT formatId, Args... args)
    {
        CString format;
        format.LoadString(formatId);
        Format(static_cast<const char*>(format), args...);
    }
    void FormatV(const char* format, va_list args);

private:
    // Placed right before the text; capacity 0 marks a text the string does not own and never writes:
    // the shared empty text or a lasting one.
    struct Header {
        int length;
        int capacity;
    };
    Header* GetHeader() const { return reinterpret_cast<Header*>(m_pchData - sizeof(Header)); }
    // The text of every empty string that has no buffer of its own. Making, moving and destroying
    // strings is inline: a translation does it millions of times.
    struct EmptyText {
        Header header;
        char terminator;
    };
    static EmptyText s_emptyText;
    static char* EmptyData() { return &s_emptyText.terminator; }
    class FormatOutput;
    class LastingTexts;
    // The module lookup hands out lasting texts it keeps per thread.
    friend bool CopyModuleString(UINT id, CString& text);
    bool Holds(const void* address) const;
    // A new, empty text of at least capacity characters.
    static char* NewText(int capacity);
    void Release()
    {
        if (GetHeader()->capacity != 0)
            FreeText();
    }
    void FreeText();
    // Gives a string that owns no text a text of its own: length characters from text.
    void Fill(const char* text, int length);
    void Assign(const char* text, int length);
    void Append(const char* text, int length);
    void Reserve(int capacity);  // keeps the text; capacity excludes the terminator
    // Before a change in place: a text of its own.
    void Own()
    {
        if (GetHeader()->capacity == 0 && GetLength() != 0)
            Reserve(GetLength());
    }
    void FormatFrom(const char* format, const FormatArgument* args, std::size_t count);

    char* m_pchData;
};

inline FormatArgument MakeFormatArgument(const CString& s)
{
    return FormatArgument::Text(s);
}

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, const char* b);
bool operator<(const char* a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator>=(const CString& a, const CString& b);
